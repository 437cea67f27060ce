// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel of the game answered both ways (yes or OK with Enter, no with Escape or N): the
// program is never left locked, a panel with only OK does the same whatever the answer, and the
// state after the answer is the one the panel promises.
#include <tuple>

#include "game_fixture.h"
#include "records/position_file.h"
#include "records/resume_text.h"

namespace dv::test {

class PanelAnswers : public GameFixture,
                     public ::testing::WithParamInterface<std::tuple<PanelCode, bool>> {
  protected:
    // A match game in progress, waiting for the Player.
    void MatchGameRunning() {
        S().Match.MatchLength = 5;
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        ASSERT_TRUE(G().IsIdle());
    }
    // The starting position with the Computer's dice shown: the Player is to roll.
    void WaitingForThePlayersRoll() {
        SetInitialPosition(S().Board);
        S().Match.GameInProgress = 1;
        S().Match.MatchInProgress = 1;
        S().Match.GameNumber = 1;
        Rolled(ComputerSide, 3, 1);
    }
    void ClickCube() {
        BoardHit hit;
        hit.OnCube = true;
        G().BoardClicked(LeftButton, hit);
    }
    void CubeInUse() {
        Settings().DoublingCube = 1;
        Settings().SavedDoublingCube = 1;
    }

    void Show(PanelCode code);
    void Check(PanelCode code, bool yes);

    int64_t movesBefore_ = 0;
    uint16_t playerRollsBefore_ = 0;
};

void PanelAnswers::Show(PanelCode code) {
    switch (code) {
    case PanelCode::ResumeGame: { // a resumed match with the Computer to move
        SetInitialPosition(S().Board);
        Rolled(ComputerSide, 3, 1);
        S().Profile.ResumeData = sj(S().Snapshot, 2, 0);
        G().RestoreUnfinishedMatch();
        G().BoardEntered();
        break;
    }
    case PanelCode::ResignBeforePosition: // a game outside a match: inside one L is refused
        SetInitialPosition(S().Board);
        Rolled(PlayerSide, 3, 1);
        ASSERT_TRUE(
            WritePositionFile(Folder() / "Saved" / "start.sav", S().Snapshot, false, S().Match));
        ASSERT_TRUE(G().PlayPositionFile(Folder() / "Saved" / "start.sav"));
        ASSERT_TRUE(H().Settle());
        G().LoadPosition();
        break;
    case PanelCode::ResignBeforeNewGame:
        MatchGameRunning();
        G().PlayClick();
        break;
    case PanelCode::PlayAllDice: // 6-5 where the 5 first leaves no 6: the turn cannot end
        Settings().ForcedMoves = 0;
        SetPosition({{{1, 1}, {2, 1}, {24, 13}}, {{8, 2}, {12, 2}, {14, 11}}});
        Rolled(PlayerSide, 6, 5);
        Click(1, RightButton);
        Click(0);
        break;
    case PanelCode::Time:
        G().ShowTimePanel();
        break;
    case PanelCode::Resign:
        MatchGameRunning();
        G().StopClick();
        break;
    case PanelCode::GameOver: // the end of an unrated match
        Settings().RatedMatches = 0;
        S().Match.MatchLength = 1;
        PlayGameToTheEnd();
        break;
    case PanelCode::PositionAfterMatch: // between two games of a match
        MatchGameRunning();
        G().EndGameClick();
        ASSERT_TRUE(H().Settle());
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
        ASSERT_TRUE(S().Match.MatchInProgress);
        G().LoadPosition();
        break;
    case PanelCode::PlayerDoubles:
        CubeInUse();
        WaitingForThePlayersRoll();
        ClickCube();
        break;
    case PanelCode::CrawfordNotice: // the Crawford game of a 3-point match, the Player trailing 0-2
        CubeInUse();
        Settings().CrawfordRule = 1;
        S().Match.MatchLength = 3;
        S().Match.ComputerScore = 2;
        WaitingForThePlayersRoll();
        S().Match.CrawfordGame = 1;
        ClickCube();
        break;
    case PanelCode::ComputerDoubles: // the Computer far ahead in a race doubles before its roll
        PlayUpToTheComputersDouble();
        break;
    case PanelCode::ReplayNotice: // the last line of a replayed game
        G().StartReplay("Player turn\nComputer wins 1\n");
        ASSERT_TRUE(H().Settle());
        break;
    case PanelCode::About:
        G().ShowAboutPanel();
        break;
    case PanelCode::Information:
        G().ShowInformationPanel(324);
        break;
    case PanelCode::Concede:
        MatchGameRunning();
        G().ConcedeKey();
        break;
    default:
        FAIL() << "no panel " << static_cast<int>(code);
    }
}

void PanelAnswers::Check(PanelCode code, bool yes) {
    const TMatchState& m = S().Match;
    const ControllerFlags& f = S().Flags;
    switch (code) {
    case PanelCode::ResumeGame:
        // The Computer plays its roll; the Player's click then rolls for the Player.
        EXPECT_FALSE(f.ResumePending);
        EXPECT_GT(S().MovesMade, movesBefore_);
        EXPECT_EQ(m.PlayerTurn, 0);
        Click(0);
        EXPECT_EQ(S().PlayerRolls, playerRollsBefore_ + 1);
        break;
    case PanelCode::ResignBeforePosition:
    case PanelCode::ResignBeforeNewGame:
    case PanelCode::Resign:
        if (yes) { // the game is lost (outside a match nothing is scored)
            ASSERT_TRUE(f.MessageOpen);
            EXPECT_EQ(f.MessageCode, PanelCode::GameOver);
            const bool inMatch = code != PanelCode::ResignBeforePosition;
            if (inMatch) {
                EXPECT_GE(m.ComputerScore, 1u);
            }
            // Outside a match the result is the panel's only line.
            EXPECT_EQ(inMatch ? S().OpenPanel.Line1 : S().OpenPanel.Line2,
                      code == PanelCode::Resign ? "Player resigned the game"
                                                : "Computer wins the game");
        } else {
            EXPECT_TRUE(m.GameInProgress);
            EXPECT_EQ(f.PendingAction, PendingNothing);
        }
        break;
    case PanelCode::PlayAllDice: // the turn is back at its start
        EXPECT_EQ(S().Board.PointCount[1], 1);
        EXPECT_EQ(S().Board.PointCount[6], 0);
        EXPECT_EQ(S().Board.DiceLeft[1], 6);
        EXPECT_EQ(S().Board.DiceLeft[2], 5);
        EXPECT_EQ(m.PlayerTurn, 1);
        break;
    case PanelCode::GameOver: // the match is over: the next match starts at 0-0
        EXPECT_EQ(m.PlayerScore, 0u);
        EXPECT_EQ(m.ComputerScore, 0u);
        EXPECT_FALSE(m.MatchInProgress);
        // The board says how to review it.
        ASSERT_FALSE(H().View.Notices.empty());
        EXPECT_EQ(H().View.Notices.back(), ReviewMatchText);
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        EXPECT_EQ(m.GameNumber, 1);
        EXPECT_EQ(m.PlayerScore + m.ComputerScore, 0u);
        break;
    case PanelCode::PositionAfterMatch: // nothing loaded: no dialog opened
        EXPECT_TRUE(H().Dialogs.Requests.empty());
        EXPECT_TRUE(m.MatchInProgress);
        EXPECT_FALSE(m.GameInProgress);
        break;
    case PanelCode::PlayerDoubles:
        EXPECT_TRUE(f.CubeClickReady);
        if (yes) { // an even game: the Computer takes and the Player rolls
            EXPECT_EQ(m.CubeValue, 2);
            EXPECT_EQ(m.CubeOwner, 0);
            EXPECT_EQ(m.PlayerTurn, 1);
            EXPECT_EQ(S().PlayerRolls, playerRollsBefore_ + 1);
        } else {
            EXPECT_EQ(m.CubeValue, 1);
            EXPECT_EQ(S().PlayerRolls, playerRollsBefore_);
        }
        break;
    case PanelCode::CrawfordNotice: // the cube answers again
        EXPECT_TRUE(f.CubeClickReady);
        ClickCube();
        EXPECT_TRUE(f.MessageOpen);
        EXPECT_EQ(f.MessageCode, PanelCode::CrawfordNotice);
        break;
    case PanelCode::ComputerDoubles:
        if (yes) {
            EXPECT_EQ(m.CubeValue, 2);
            EXPECT_EQ(m.CubeOwner, 1);
            EXPECT_EQ(m.PlayerTurn, 0);
        } else {
            ASSERT_EQ(f.MessageCode, PanelCode::GameOver);
            EXPECT_EQ(S().OpenPanel.Line1, "Player declined the double");
        }
        break;
    case PanelCode::ReplayNotice: // the replay is over and the board is free
        EXPECT_FALSE(f.ReplayActive);
        EXPECT_FALSE(m.GameInProgress);
        break;
    case PanelCode::Concede:
        if (yes) {
            ASSERT_EQ(f.MessageCode, PanelCode::GameOver);
            EXPECT_EQ(S().OpenPanel.Line1, "Player conceded the match");
            EXPECT_EQ(S().OpenPanel.Title.rfind("Match over", 0), 0u);
            EXPECT_FALSE(m.MatchInProgress);
        } else {
            EXPECT_FALSE(m.ConcedeMatch);
            EXPECT_TRUE(m.GameInProgress);
            EXPECT_TRUE(m.MatchInProgress);
        }
        break;
    default:
        break; // the notices only close
    }
}

TEST_P(PanelAnswers, NeverLeaveTheProgramLocked) {
    const auto [code, yes] = GetParam();
    Show(code);
    ASSERT_TRUE(S().Flags.MessageOpen);
    ASSERT_EQ(S().Flags.MessageCode, code);
    movesBefore_ = S().MovesMade;
    playerRollsBefore_ = S().PlayerRolls;
    if (yes)
        G().PanelYesClick();
    else
        G().PanelNoClick();
    ASSERT_TRUE(H().Settle());
    // Either the next question is asked or the program takes commands again.
    EXPECT_TRUE(S().Flags.MessageOpen || G().IsIdle()) << "busy " << int(S().Flags.Busy);
    if (!S().Flags.MessageOpen) {
        EXPECT_FALSE(S().Flags.EndGameTimerOn);
    }
    Check(code, yes);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, PanelAnswers,
    ::testing::Combine(::testing::Values(PanelCode::ResumeGame, PanelCode::ResignBeforePosition,
                                         PanelCode::ResignBeforeNewGame, PanelCode::PlayAllDice,
                                         PanelCode::Time, PanelCode::Resign, PanelCode::GameOver,
                                         PanelCode::PositionAfterMatch, PanelCode::PlayerDoubles,
                                         PanelCode::CrawfordNotice, PanelCode::ComputerDoubles,
                                         PanelCode::ReplayNotice, PanelCode::About,
                                         PanelCode::Information, PanelCode::Concede),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<PanelCode, bool>>& tested) {
        return "Code" + std::to_string(static_cast<int>(std::get<0>(tested.param))) +
               (std::get<1>(tested.param) ? "Yes" : "No");
    });

// The replay's cube message has no button and closes itself after its pause; a key pressed
// meanwhile neither closes it early nor frees the replay before the pause is over.
using PanelWithoutButtons = GameFixture;

TEST_F(PanelWithoutButtons, AKeyChangesNothing) {
    int answered = 0;
    H().Waiter.OnMessages = [&] {
        const ControllerFlags& f = S().Flags;
        if (!f.MessageOpen || S().OpenPanel.Buttons != PanelButtons::None) return;
        G().PanelYesClick();
        G().PanelNoClick();
        ++answered;
        EXPECT_TRUE(f.MessageOpen);
        EXPECT_TRUE(f.Busy);
    };
    G().StartReplay("Computer turn\nDice 3:1\nMoves 8-3, 6-1\nComputer doubles, accepted\n");
    ASSERT_TRUE(H().Settle());
    EXPECT_GT(answered, 0);
    EXPECT_EQ(S().Match.CubeValue, 2);
    EXPECT_FALSE(S().Flags.ReplayActive);
}

using BetweenGames = GameFixture;

TEST_F(BetweenGames, TheBoardSaysStartPlaysTheNextGameOfTheMatch) {
    S().Match.MatchLength = 25;
    PlayGameToTheEnd();
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Match.MatchInProgress);
    ASSERT_FALSE(S().Match.GameInProgress);
    ASSERT_FALSE(H().View.Notices.empty());
    EXPECT_EQ(H().View.Notices.back(), NextGameText);
    // And so again when the Player comes back to the board between the games.
    G().BoardEntered();
    EXPECT_EQ(H().View.Notices.back(), NextGameText);
}

} // namespace dv::test
