// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor on the headless game: the Player's play judged when his turn would end, the panel
// that tells what it costs, and its two answers.
#include <memory>
#include <string>
#include <vector>

#include "ai/built_in_network.h"
#include "ai/hint_ranking.h"
#include "control/computer_levels.h"
#include "control/tutor_advice.h"
#include "game_fixture.h"
#include "records/match_review.h"

namespace dv::test {

namespace {

struct PlayerClick {
    int Point; // 25 the bar
    int Button = LeftButton;
};

struct PlayCase {
    const char* Name;
    Position Board;
    int Die1, Die2;
    std::vector<PlayerClick> Clicks; // the Player's moves, before the click that ends the turn
};

// The last two checkers of each side, the Player to roll 6-5: bearing both off wins; the 5
// played from the six point leaves a checker behind, and the Computer bears off next.
const PlayCase RaceBlunder{"a checker left behind in the last race",
                           {{{19, 1}, {20, 1}}, {{1, 1}, {2, 1}}},
                           6,
                           5,
                           {{19, RightButton}, {20, LeftButton}}};
// The opening 6-5 played 13/7 13/8 instead of running a back checker.
const PlayCase OpeningError{
    "13/7 13/8 for the opening 6-5",
    {{{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{24, 2}, {13, 5}, {8, 3}, {6, 5}}},
    6,
    5,
    {{12, LeftButton}, {12, RightButton}}};
// On the bar against a five-point board: the 3 enters and the 6 must move the same checker on.
const PlayCase Forced{"a forced move",
                      {{{24, 14}}, {{1, 2}, {2, 2}, {4, 2}, {5, 2}, {6, 2}, {12, 5}}, 1, 0},
                      6,
                      3,
                      {{25}, {3}}};

class Tutor : public GameFixture {
  protected:
    // The case's roll with the tutor at level: the Player's moves, then the click that ends his
    // turn.
    void PlayAndEndTheTurn(const PlayCase& c, uint8_t level) {
        Settings().Tutor = level;
        SetPosition(c.Board);
        Rolled(PlayerSide, c.Die1, c.Die2);
        for (const PlayerClick& k : c.Clicks)
            Click(k.Point, k.Button);
        ASSERT_EQ(S().Match.PlayerTurn, 1) << c.Name;
        Click(0);
    }
    bool TutorAsks() {
        return S().Flags.MessageOpen && S().Flags.MessageCode == PanelCode::TutorPlay &&
               H().View.PanelOpen;
    }
    int TimesAsked() {
        int n = 0;
        for (const std::string& call : H().View.Calls)
            n += call == "ShowMessagePanel " + std::to_string(int(PanelCode::TutorPlay));
        return n;
    }
    // What the hint's ranking says the case's play gives away.
    ErrorSize SizeOf(const PlayCase& c) {
        SetPosition(c.Board);
        const TBoardState start = S().Board;
        Rolled(PlayerSide, c.Die1, c.Die2);
        for (const PlayerClick& k : c.Clicks)
            Click(k.Point, k.Button);
        const TBoardState played = S().Board;
        auto plays = std::make_unique<PlayList>();
        auto outcomes = std::make_unique<PlayOutcomes>();
        outcomes->Generate(*plays, start, c.Die1, c.Die2, true);
        std::vector<THintPlay> ranked;
        RankPlays(NeuralEvaluator(*SharedNetworks()), *outcomes, PlayerSide,
                  CubeSituationFor(S().Match, Settings(), PlayerSide), ranked);
        for (const THintPlay& h : ranked)
            if (SamePosition(h.After, played)) return ErrorSizeOf(-h.Difference);
        ADD_FAILURE() << c.Name << ": the play is not among the ranked ones";
        return ErrorSize::None;
    }
};

TEST_F(Tutor, AsksExactlyWhenThePlayGivesAwayTheChosenSize) {
    ASSERT_NE(SharedNetworks(), nullptr);
    // The opening error's size is the network's; with the shipped one it is an error, which
    // "blunders only" lets pass and "errors and blunders" does not.
    const ErrorSize openingError = SizeOf(OpeningError);
    EXPECT_NE(openingError, ErrorSize::None);
    const struct {
        const PlayCase& Case;
        ErrorSize Size;
    } cases[] = {
        {RaceBlunder, ErrorSize::Blunder},
        {OpeningError, openingError},
        {Forced, ErrorSize::None},
    };
    for (const auto& c : cases)
        for (uint8_t level = 0; level <= 3; ++level) {
            Restart();
            PlayAndEndTheTurn(c.Case, level);
            const bool expected = level != 0 && c.Size >= TutorThreshold(level);
            EXPECT_EQ(TutorAsks(), expected) << c.Case.Name << " at level " << int(level);
            // The Player's turn waits while the tutor asks, and ends at once otherwise.
            EXPECT_EQ(S().Match.PlayerTurn == 1, expected) << c.Case.Name << int(level);
        }
}

TEST_F(Tutor, SaysWhatThePlayCostsAndWhatIsBest) {
    PlayAndEndTheTurn(RaceBlunder, 1);
    ASSERT_TRUE(TutorAsks());
    const MessagePanel& p = H().View.Panel;
    EXPECT_EQ(p.Title, "Tutor");
    EXPECT_EQ(p.Line1.rfind("A blunder: this play costs ", 0), 0u) << p.Line1;
    EXPECT_EQ(p.Line2, "Best: 6/off 5/off");
    EXPECT_EQ(p.Buttons, PanelButtons::YesNo);
    EXPECT_EQ(p.YesCaption, "Play it");
    EXPECT_EQ(p.NoCaption, "Take back");
}

TEST_F(Tutor, TakeBackRestoresTheTurnsStartWithItsDice) {
    PlayAndEndTheTurn(RaceBlunder, 3);
    ASSERT_TRUE(TutorAsks());
    TMainBoard start;
    SnapshotPosition(S().Snapshot, start);
    const std::string playerColumn = S().Record.PlayerColumn;
    G().PanelNoClick(); // Escape and N: the cross, "Take back"
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.MessageOpen);
    EXPECT_TRUE(SamePosition(S().Board, start));
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    EXPECT_EQ(S().Board.Dice1, 6);
    EXPECT_EQ(S().Board.Dice2, 5);
    EXPECT_EQ(S().Board.DiceLeft[1], 6);
    EXPECT_EQ(S().Board.DiceLeft[2], 5);
    EXPECT_TRUE(PlayIsEmpty(S().PlayerPlay));
    EXPECT_EQ(S().Record.PlayerColumn, playerColumn);
    EXPECT_TRUE(G().IsIdle());
    // The best play now: both checkers off, and the Player wins.
    Click(19);
    Click(20);
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
    EXPECT_EQ(TimesAsked(), 1);
}

TEST_F(Tutor, PlayItAnywayEndsTheTurnAndAsksNoMore) {
    PlayAndEndTheTurn(RaceBlunder, 1);
    ASSERT_TRUE(TutorAsks());
    G().PanelYesClick(); // Enter: the check, "Play it"
    ASSERT_TRUE(H().Settle());
    // The Computer bears its last two off.
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
    EXPECT_EQ(S().Board.ComputerOff, 15);
    EXPECT_EQ(TimesAsked(), 1);
}

TEST_F(Tutor, AnAnswerGivenDuringTheWaitBeforeTheQuestionIsKeptForIt) {
    Settings().Tutor = 1;
    SetPosition(RaceBlunder.Board);
    Rolled(PlayerSide, 6, 5);
    Click(19, RightButton);
    Click(20);
    TMainBoard start;
    SnapshotPosition(S().Snapshot, start);
    // Escape pressed while the game waits before it checks the turn: kept, and it answers the
    // tutor's question once that is asked.
    bool pressed = false;
    H().Waiter.OnMessages = [this, &pressed] {
        if (std::exchange(pressed, true)) return;
        G().PanelNoClick();
    };
    Click(0);
    H().Waiter.OnMessages = nullptr;
    EXPECT_TRUE(pressed);
    EXPECT_EQ(TimesAsked(), 1);
    EXPECT_FALSE(S().Flags.MessageOpen);
    EXPECT_TRUE(SamePosition(S().Board, start));
    EXPECT_EQ(S().Match.PlayerTurn, 1);
}

TEST_F(Tutor, NeverJudgesWhatTheComputerPlays) {
    Settings().Tutor = 3;
    S().Match.MatchLength = 3;
    G().PlayClick();
    ASSERT_TRUE(H().Settle());
    // "Move" plays the Player's roll by the Computer's choice: not his, not judged.
    int moved = 0;
    for (int turn = 0; turn < 8 && !S().Flags.MessageOpen; ++turn) {
        if (S().Match.PlayerTurn != 1) Click(0); // the Player rolls
        if (S().Flags.MessageOpen || S().Match.PlayerTurn != 1) continue;
        G().MoveClick();
        ASSERT_TRUE(H().Settle());
        moved += !PlayIsEmpty(S().PlayerPlay);
        Click(0);
    }
    EXPECT_GT(moved, 0);
    // "End game" plays both sides to the end.
    if (!S().Flags.MessageOpen) {
        G().EndGameClick();
        ASSERT_TRUE(H().Settle());
    }
    EXPECT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
    EXPECT_EQ(TimesAsked(), 0);
}

// The cube: the starting position with the Computer on roll doubling is a sure take; with one
// checker of the Computer left against fifteen, the Player's double only raises his loss.
class TutorOnTheCube : public Tutor {
  protected:
    void CubeInUse(uint8_t level) {
        Settings().Tutor = level;
        Settings().DoublingCube = 1;
        Settings().SavedDoublingCube = 1;
    }
    // The Computer, on roll before its roll, offers the cube.
    void TheComputerDoublesAtTheStart() {
        SetInitialPosition(S().Board);
        S().Match.GameInProgress = 1;
        Rolled(ComputerSide, 0, 0);
        G().ShowPanel(Panel::ComputerDoubles, "Computer doubles the stake.",
                      "Do you accept this offer?", "");
    }
    PanelCode Open() { return S().Flags.MessageOpen ? S().Flags.MessageCode : PanelCode::None; }
};

TEST_F(TutorOnTheCube, APassOfASureTakeIsABlunderAndATakeIsNot) {
    for (uint8_t level = 0; level <= 3; ++level)
        for (bool takes : {false, true}) {
            Restart();
            CubeInUse(level);
            TheComputerDoublesAtTheStart();
            takes ? G().PanelYesClick() : G().PanelNoClick();
            ASSERT_TRUE(H().Settle());
            const bool asks = level != 0 && !takes;
            EXPECT_EQ(Open() == PanelCode::TutorPass, asks) << int(level) << takes;
            if (takes) {
                EXPECT_EQ(S().Match.CubeValue, 2) << int(level);
            }
        }
}

TEST_F(TutorOnTheCube, SaysWhatThePassCostsTakeBackAsksAgainAndPassAnywayGivesTheGameUp) {
    CubeInUse(1);
    TheComputerDoublesAtTheStart();
    G().PanelNoClick(); // pass
    ASSERT_EQ(Open(), PanelCode::TutorPass);
    const MessagePanel& p = H().View.Panel;
    EXPECT_EQ(p.Line1.rfind("A blunder: passing costs ", 0), 0u) << p.Line1;
    EXPECT_EQ(p.Line2, "Best: take");
    EXPECT_EQ(p.YesCaption, "Pass");
    EXPECT_EQ(p.NoCaption, "Take back");
    G().PanelNoClick(); // take back: the double is asked again
    EXPECT_EQ(Open(), PanelCode::ComputerDoubles);
    EXPECT_EQ(S().Match.CubeValue, 1);
    G().PanelNoClick(); // pass again, and anyway
    ASSERT_EQ(Open(), PanelCode::TutorPass);
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(Open(), PanelCode::GameOver);
    EXPECT_FALSE(S().Match.GameInProgress);
}

TEST_F(TutorOnTheCube, ADoubleFarBehindIsABlunderAndTakeBackKeepsTheCube) {
    CubeInUse(1);
    S().Match.MatchLength = 5;
    S().Match.MatchInProgress = 1;
    S().Match.GameNumber = 1;
    SetPosition({{{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{6, 1}}});
    Rolled(ComputerSide, 3, 1);
    BoardHit cube;
    cube.OnCube = true;
    G().BoardClicked(LeftButton, cube);
    ASSERT_TRUE(H().Settle());
    ASSERT_EQ(Open(), PanelCode::PlayerDoubles);
    G().PanelYesClick();
    ASSERT_EQ(Open(), PanelCode::TutorDouble);
    EXPECT_EQ(H().View.Panel.Line1.rfind("A blunder: doubling costs ", 0), 0u);
    G().PanelNoClick(); // take back
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(Open(), PanelCode::None);
    EXPECT_EQ(S().Match.CubeValue, 1);
    EXPECT_EQ(S().Match.PlayerTurn, 0); // still to roll, free to double after all
    G().BoardClicked(LeftButton, cube);
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(Open(), PanelCode::PlayerDoubles);
}

} // namespace
} // namespace dv::test
