// SPDX-License-Identifier: GPL-3.0-or-later
#include <fstream>

#include "game_fixture.h"

namespace dv::test {

namespace {

// One game from the starting position: a double taken, two hits, a roll of doubles entering
// from the bar, and the Computer's resignation at a cube of 2.
const char* const Record = "Player turn\r\nDice 3:1\r\nMoves 17-3, 19-1\r\n"
                           "Computer turn\r\nDice 6:4\r\nMoves 24-6, 13-4\r\n"
                           "Player doubles, accepted\r\n"
                           "Player turn\r\nDice 6:5\r\nMoves 12-6, 12-5\r\n"
                           "Computer turn\r\nDice 1:1\r\nMoves 24-1, 24-1, 23-1, 6-1\r\n"
                           "Player turn\r\nDice 4:2\r\nMoves 18-4, 20-2\r\n"
                           "Player wins 2\r\n";

// What the board shows, compared as a whole.
struct Shown {
    TMainBoard Board;
    uint8_t PlayerTurn, CubeValue, CubeOwner;
};

Shown ShownOf(const GameState& s) {
    return {s.Board, s.Match.PlayerTurn, s.Match.CubeValue, s.Match.CubeOwner};
}

Shown ShownOf(const TReplayFrame& f) {
    return {f.Board, f.PlayerTurn, f.CubeValue, f.CubeOwner};
}

void ExpectSame(const Shown& a, const Shown& b, int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    for (int p = 1; p <= 24; ++p) {
        EXPECT_EQ(a.Board.PointCount[p], b.Board.PointCount[p]) << "point " << p;
        if (a.Board.PointCount[p]) {
            EXPECT_EQ(a.Board.PointOwner[p], b.Board.PointOwner[p]) << p;
        }
    }
    EXPECT_EQ(a.Board.PlayerBar, b.Board.PlayerBar);
    EXPECT_EQ(a.Board.ComputerBar, b.Board.ComputerBar);
    EXPECT_EQ(a.Board.PlayerOff, b.Board.PlayerOff);
    EXPECT_EQ(a.Board.ComputerOff, b.Board.ComputerOff);
    EXPECT_EQ(a.Board.Dice1, b.Board.Dice1);
    EXPECT_EQ(a.Board.Dice2, b.Board.Dice2);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(a.Board.DiceLeft[k], b.Board.DiceLeft[k]) << "die left " << k;
    EXPECT_EQ(a.Board.PlayerPips, b.Board.PlayerPips);
    EXPECT_EQ(a.Board.ComputerPips, b.Board.ComputerPips);
    EXPECT_EQ(a.PlayerTurn, b.PlayerTurn);
    EXPECT_EQ(a.CubeValue, b.CubeValue);
    EXPECT_EQ(a.CubeOwner, b.CubeOwner);
}

} // namespace

class ReplayControls : public GameFixture {
  protected:
    ReplayControls() { Settings().DoublingCube = 1; }
    TReplayControl& R() { return S().ReplayControl; }
    // Ticks until the replay has made `moves` moves and waits between two lines.
    void RunUntilMoves(int moves) {
        for (int i = 0; i < 20000; ++i) {
            H().Tick();
            if (R().Trail.MovesPassed() == moves && !S().Flags.Busy) return;
        }
        FAIL() << "the replay never made " << moves << " moves";
    }
};

TEST_F(ReplayControls, StepsBackAndForwardShowTheStraightReplaysPositions) {
    G().StartReplay(Record);
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Flags.MessageOpen); // the result waits for its OK
    const std::vector<TReplayFrame> straight = R().Trail.Frames();
    const Shown end = ShownOf(S());
    ASSERT_EQ(straight.size(), 5u);
    EXPECT_EQ(R().Moves, 5);

    // Each frame is the position before its move, with the roll it plays and the cube then.
    struct Expected {
        uint8_t Turn, Dice1, Dice2, Cube, Owner, PlayerBar, ComputerBar;
    };
    const Expected table[] = {
        {1, 3, 1, 1, 0, 0, 0}, // the opening roll
        {0, 6, 4, 1, 0, 0, 0},
        {1, 6, 5, 2, 0, 0, 0}, // the Player's double taken: the Computer owns the cube
        {0, 1, 1, 2, 0, 0, 1}, // hit on 18, the Computer's doubles from the bar
        {1, 4, 2, 2, 0, 0, 0},
    };
    for (std::size_t i = 0; i < straight.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const TReplayFrame& f = straight[i];
        EXPECT_EQ(f.PlayerTurn, table[i].Turn);
        EXPECT_EQ(f.Board.Dice1, table[i].Dice1);
        EXPECT_EQ(f.Board.Dice2, table[i].Dice2);
        EXPECT_EQ(f.CubeValue, table[i].Cube);
        EXPECT_EQ(f.CubeOwner, table[i].Owner);
        EXPECT_EQ(f.Board.PlayerBar, table[i].PlayerBar);
        EXPECT_EQ(f.Board.ComputerBar, table[i].ComputerBar);
    }
    EXPECT_EQ(end.Board.ComputerBar, 1); // the second hit, on 22

    // Back from the result through every move: each step shows the straight replay's frame, and
    // the paused replay stays there.
    for (int k = 4; k >= 0; --k) {
        G().ReplayStepBack();
        EXPECT_FALSE(S().Flags.MessageOpen);
        ASSERT_TRUE(H().Settle());
        ExpectSame(ShownOf(S()), ShownOf(straight[k]), k);
        EXPECT_TRUE(S().Flags.ReplayActive);
    }
    // Before the first move there is nowhere further back.
    const int buzzes = Count(SoundClip::ErrorBuzz);
    G().ReplayStepBack();
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), buzzes + 1);
    ExpectSame(ShownOf(S()), ShownOf(straight[0]), 0);

    // Forward again: each step makes one move and stops with the next roll on show.
    for (int k = 1; k <= 4; ++k) {
        G().ReplayStepForward();
        ASSERT_TRUE(H().Settle());
        ExpectSame(ShownOf(S()), ShownOf(straight[k]), k);
        EXPECT_EQ(R().Trail.MovesPassed(), k);
    }
    // Back two, then forward past the last move, the steps asked at once: the record's end as
    // the straight replay left it.
    G().ReplayStepBack();
    G().ReplayStepBack();
    ASSERT_TRUE(H().Settle());
    ExpectSame(ShownOf(S()), ShownOf(straight[2]), 2);
    for (int i = 0; i < 3; ++i)
        G().ReplayStepForward();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().OpenPanel.Line2, "Player wins 2");
    ExpectSame(ShownOf(S()), end, 5);
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.ReplayActive); // paused or not, the record runs out after its result
    EXPECT_FALSE(S().Match.GameInProgress);
}

TEST_F(ReplayControls, PauseHoldsAndResumeGoesOn) {
    G().StartReplay(Record);
    RunUntilMoves(2);
    G().ReplayPauseOrResume();
    const Shown paused = ShownOf(S());
    for (int i = 0; i < 400; ++i)
        H().Tick();
    ExpectSame(ShownOf(S()), paused, 2);
    EXPECT_EQ(R().Trail.MovesPassed(), 2);
    EXPECT_TRUE(S().Flags.ReplayActive);
    EXPECT_TRUE(H().Quiet()); // held: nothing moves until it is told to
    G().ReplayPauseOrResume();
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(R().Trail.MovesPassed(), 5);
}

TEST_F(ReplayControls, AStepAskedWhileRunningStopsBeforeTheNextMove) {
    G().StartReplay(Record);
    RunUntilMoves(1);
    G().ReplayStepForward();
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(R().Trail.MovesPassed(), 1);
    EXPECT_TRUE(R().RollShown);
    EXPECT_EQ(S().Board.Dice1, 6); // the Computer's 6-4 on show, not played
    EXPECT_EQ(S().Board.Dice2, 4);
    EXPECT_EQ(S().Match.PlayerTurn, 0);
}

TEST_F(ReplayControls, PlayOnStartsAPositionGameWithTheSideToMoveAndItsRoll) {
    std::filesystem::path file = Folder() / "Games" / "kept.gam";
    {
        std::ofstream out(file, std::ios::binary);
        out << Record;
    }
    H().Dialogs.Answers.push_back({true, file, 1});
    G().LoadGameForReplay();
    ASSERT_TRUE(S().Flags.ReplayActive);
    // Paused at the Player's 6-5 with the cube at 2 on the Computer's side.
    G().ReplayPauseOrResume();
    G().ReplayStepForward();
    G().ReplayStepForward();
    G().ReplayStepForward();
    ASSERT_TRUE(H().Settle());
    ASSERT_EQ(R().Trail.MovesPassed(), 2);
    const Shown atRoll = ShownOf(S());
    EXPECT_TRUE(G().ReplayPlayOnAllowed());
    G().ReplayPlayOn();
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_EQ(S().Match.GameInProgress, 1);
    EXPECT_EQ(S().Match.MatchInProgress, 0);
    ExpectSame(ShownOf(S()), atRoll, 2); // the Player's turn, the 6-5 to play
    EXPECT_EQ(S().Snapshot.SnapDice1, 6);
    EXPECT_EQ(Settings().DoublingCube, 1);
    // The Player plays on: the game answers as in any position game.
    G().MoveClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Board.PlayerPips, atRoll.Board.PlayerPips - 11);
    std::string kept;
    ReadWholeFile(file, kept);
    EXPECT_EQ(kept, Record); // the record is left as it was
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Games" / "dvn.gam"));
}

TEST_F(ReplayControls, PlayOnBeforeARollLetsTheSideToMoveRoll) {
    struct Case {
        int MovesMade;
        uint8_t Next; // the side to roll next
    } cases[] = {{1, ComputerSide}, {2, PlayerSide}};
    for (const Case& c : cases) {
        SCOPED_TRACE("after move " + std::to_string(c.MovesMade));
        Restart();
        Settings().DoublingCube = 1;
        G().StartReplay(Record);
        RunUntilMoves(c.MovesMade);
        G().ReplayPauseOrResume();
        ASSERT_TRUE(H().Settle());
        // Paused between the move and the next roll (the turn line may have been read).
        if (R().RollShown) GTEST_SKIP() << "the next roll was shown already";
        const Shown atPause = ShownOf(S());
        EXPECT_EQ(R().SideToMove, c.Next);
        G().ReplayPlayOn();
        ASSERT_TRUE(H().Settle());
        EXPECT_FALSE(S().Flags.ReplayActive);
        EXPECT_EQ(S().Match.GameInProgress, 1);
        if (c.Next == ComputerSide) {
            // The Computer rolled and played: its pips went down.
            EXPECT_LT(S().Board.ComputerPips, atPause.Board.ComputerPips);
        } else {
            // The board waits for the Player's click to roll.
            EXPECT_EQ(S().Match.PlayerTurn, 0);
            EXPECT_FALSE(S().Input.DiceShown);
            Shown unrolled = atPause; // the last move's dice are no roll of the side to move
            unrolled.Board.Dice1 = unrolled.Board.Dice2 = 0;
            ExpectSame(ShownOf(S()), unrolled, c.MovesMade);
            Click(0);
            EXPECT_EQ(S().Match.PlayerTurn, 1);
            EXPECT_NE(S().Board.Dice1, 0);
        }
    }
}

TEST_F(ReplayControls, PlayOnIsRefusedOnceTheGameIsOver) {
    G().StartReplay(Record);
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_FALSE(G().ReplayPlayOnAllowed());
    const int buzzes = Count(SoundClip::ErrorBuzz);
    G().ReplayPlayOn();
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), buzzes + 1);
    EXPECT_TRUE(S().Flags.ReplayActive);
}

TEST_F(ReplayControls, APassedDoubleEndsTheGameItCannotBePlayedOn) {
    G().StartReplay("Player turn\r\nDice 3:1\r\nMoves 17-3, 19-1\r\n"
                    "Computer doubles, denied\r\nPlayer wins 1\r\n");
    for (int i = 0; i < 1000 && S().Replay.CurrentLine() != "Computer doubles, denied"; ++i)
        H().Tick();
    ASSERT_EQ(S().Replay.CurrentLine(), "Computer doubles, denied");
    EXPECT_FALSE(G().ReplayPlayOnAllowed());
    const int buzzes = Count(SoundClip::ErrorBuzz);
    G().ReplayStepForward();
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), buzzes + 1);
    G().ReplayPauseOrResume(); // paused or not, the result is shown
    ASSERT_TRUE(H().Settle());
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().OpenPanel.Line2, "Player wins 1");
}

TEST_F(ReplayControls, TheSpeedStepsWithinItsRangeAndIsKept) {
    G().StartReplay(Record);
    EXPECT_EQ(Settings().ReplaySpeed, 1);
    G().ReplaySpeedStep(false);
    EXPECT_EQ(Settings().ReplaySpeed, 0);
    const int buzzes = Count(SoundClip::ErrorBuzz);
    G().ReplaySpeedStep(false); // already the slowest
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), buzzes + 1);
    for (int i = 0; i < 4; ++i)
        G().ReplaySpeedStep(true);
    EXPECT_EQ(Settings().ReplaySpeed, 3);
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), buzzes + 2);
    ASSERT_TRUE(H().Settle()); // the fastest replay still performs every line
    EXPECT_EQ(R().Trail.MovesPassed(), 5);
    G().SaveSettings();
    EXPECT_NE(Read("options.txt").find("replay_speed=3\r\n"), std::string::npos);
}

TEST_F(ReplayControls, ADamagedRecordStopsWhereItBreaks) {
    const std::string record = Record;
    const std::size_t cut = record.find("Player doubles");
    G().StartReplay(record.substr(0, cut) + "\r\n\r\n" + record.substr(cut));
    G().ReplayPauseOrResume();
    for (int i = 0; i < 4; ++i)
        G().ReplayStepForward();
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.ReplayActive); // stopped at the empty line
    EXPECT_EQ(S().Match.GameInProgress, 0);
    G().ReplayStepBack(); // nothing left to step through
    G().ReplayPlayOn();
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_EQ(S().Match.GameInProgress, 0);
}

} // namespace dv::test
