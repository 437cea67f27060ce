// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fixture.h"

namespace dv::test {

using Turn = GameFixture;

// C and D can play 6 then 5 (1 -> 7, 2 -> 7); the 5 first (1 -> 6) leaves no 6 to play.
TEST_F(Turn, UnderusedDiceShowMessage4AndOkRestoresTheTurn) {
    Settings().ForcedMoves = 0;
    SetPosition({{{1, 1}, {2, 1}, {24, 13}}, {{8, 2}, {12, 2}, {14, 11}}});
    Rolled(PlayerSide, 6, 5);
    Click(1, RightButton);
    ASSERT_EQ(S().Board.PointCount[6], 1);
    Click(0);
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::PlayAllDice);
    EXPECT_EQ(S().OpenPanel.Line1, "You have to play all the");
    EXPECT_EQ(S().OpenPanel.Line3, "Restoring position...");
    G().PanelYesClick();
    EXPECT_EQ(S().Board.PointCount[1], 1);
    EXPECT_EQ(S().Board.PointCount[6], 0);
    EXPECT_EQ(S().Board.DiceLeft[1], 6);
    EXPECT_EQ(S().Board.DiceLeft[2], 5);
    EXPECT_EQ(S().Match.PlayerTurn, 1);
}

class ClosedOut : public GameFixture, public ::testing::WithParamInterface<bool> {};

// The Player on the bar against a closed board, waiting for the roll.
TEST_P(ClosedOut, ThePlayersTurnPassesWithOrWithoutARoll) {
    const bool autoPass = GetParam();
    Settings().AutoPassTurn = autoPass;
    SetPosition({{{24, 14}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {13, 3}}, 1});
    Rolled(ComputerSide, 3, 1);
    S().Match.PlayerTurn = 0;
    const int64_t waited = H().Waiter.WaitedMs;
    Click(0);
    EXPECT_EQ(S().PlayerRolls, autoPass ? 0 : 1);
    EXPECT_EQ(S().ComputerRolls, 1);
    EXPECT_EQ(S().Match.PlayerTurn, 0);
    EXPECT_EQ(S().Board.PlayerBar, 1);
    EXPECT_GE(H().Waiter.WaitedMs - waited, autoPass ? 100 : 1500);
    EXPECT_GE(Count(SoundClip::ErrorBuzz), 1);
}

INSTANTIATE_TEST_SUITE_P(AutoPassTurn, ClosedOut, ::testing::Bool());

TEST_F(Turn, BothSidesClosedOutDoNotPassForever) {
    Settings().AutoPassTurn = 1;
    SetPosition({{{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {12, 2}},
                 {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {13, 2}},
                 1,
                 1});
    Rolled(PlayerSide, 3, 1);
    Click(0); // the Player cannot enter: the turn ends and the passes begin
    EXPECT_FALSE(S().Flags.Busy);
    EXPECT_TRUE(S().Match.GameInProgress);
    // "End game" stops too and gives the board back.
    G().EndGameClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Flags.AutoFinish);
    EXPECT_FALSE(S().Flags.EndGameTimerOn);
}

TEST_F(Turn, AutomaticPlayerDiceRollAsSoonAsTheComputerHasLanded) {
    Settings().AutomaticPlayerDice = 1;
    Settings().ForcedMoves = 0;
    SetPosition({{{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{24, 2}, {13, 5}, {8, 3}, {6, 5}}});
    Rolled(PlayerSide, 6, 5);
    Click(12);
    Click(12);
    Click(0); // ends the turn: the Computer rolls and plays, then the Player's dice follow
    EXPECT_EQ(S().ComputerRolls, 1);
    EXPECT_EQ(S().PlayerRolls, 1);
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    EXPECT_NE(S().Board.DiceLeft[1], 0);
}

TEST_F(Turn, EndGameAfterOneMoveTakesItBackAndPlaysTheWholeRoll) {
    Settings().ForcedMoves = 0;
    SetPosition({{{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{24, 2}, {13, 5}, {8, 3}, {6, 5}}});
    Rolled(PlayerSide, 6, 4);
    Click(12);
    ASSERT_EQ(S().Board.PointCount[18], 1);
    G().EndGameClick();
    // The first step of "End game" replays the Player's turn from its start.
    EXPECT_EQ(PlayDiceTotal(S().PlayerPlay), 10);
    EXPECT_EQ(Settings().CheckerSpeed, 0);
    ASSERT_TRUE(H().Settle());
    EXPECT_FALSE(S().Match.GameInProgress);
    EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(Settings().CheckerSpeed, 2); // given back at the end of the game
}

} // namespace dv::test

namespace dv::test {

class EndGame : public GameFixture {
  protected:
    // A race without contact, the Computer having played: the Player is to roll.
    void RaceWaitingForThePlayer() {
        SetPosition({{{19, 5}, {20, 5}, {21, 5}}, {{1, 5}, {2, 5}, {3, 5}}});
        Rolled(ComputerSide, 3, 1);
    }
    // The Player's 6-5 bears off the last two checkers.
    void LastRollOfThePlayer() {
        SetPosition({{{23, 1}, {24, 1}}, {{6, 10}, {8, 5}}});
        Rolled(PlayerSide, 6, 5);
    }
    int exits_ = 0;
    void CountExits() {
        G().OnExit = [this] { ++exits_; };
    }
};

TEST_F(EndGame, TheSpeedComesBackWhenThePlayersRollEndsTheGame) {
    Settings().CheckerSpeed = 3;
    LastRollOfThePlayer();
    G().EndGameClick();
    EXPECT_EQ(Settings().CheckerSpeed, 0);
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(Settings().CheckerSpeed, 3);
    EXPECT_FALSE(S().Flags.EndGameTimerOn);
}

TEST_F(EndGame, PressedTwiceBeforeItStartsItKeepsTheSpeed) {
    Settings().CheckerSpeed = 1;
    RaceWaitingForThePlayer();
    G().EndGameClick();
    G().EndGameClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(Settings().CheckerSpeed, 1);
}

// X while the Computer finishes the game: it stops after the play under way and the program
// exits with the speed it had (the running game is kept for the next start).
TEST_F(EndGame, ExitStopsItAfterThePlayUnderWay) {
    CountExits();
    Settings().CheckerSpeed = 1;
    RaceWaitingForThePlayer();
    G().EndGameClick();
    for (int i = 0; i < 100 && !S().Flags.AutoFinish; ++i)
        H().Tick();
    ASSERT_TRUE(S().Flags.AutoFinish);
    ASSERT_TRUE(S().Flags.Busy);
    G().ExitClick();
    EXPECT_EQ(exits_, 0);
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(exits_, 1);
    EXPECT_FALSE(S().Flags.AutoFinish);
    EXPECT_FALSE(S().Flags.EndGameTimerOn);
    EXPECT_EQ(Settings().CheckerSpeed, 1);
    EXPECT_TRUE(S().Match.GameInProgress);
}

TEST_F(EndGame, ExitAskedAsTheGameEndsFollowsTheResultPanel) {
    CountExits();
    LastRollOfThePlayer();
    G().EndGameClick();
    G().ExitClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(exits_, 0);
    G().PanelNoClick(); // Escape on the result panel is its OK
    EXPECT_EQ(exits_, 1);
}

// Both sides closed out on the bar: "End game" gives the board back, and an exit asked for
// while it ran is carried out then (never left over for a later game).
TEST_F(EndGame, ExitAskedWhenTheGameCannotBeFinishedExitsAtOnce) {
    CountExits();
    SetPosition({{{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {12, 2}},
                 {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {13, 2}},
                 1,
                 1});
    Rolled(ComputerSide, 3, 1);
    G().EndGameClick();
    G().ExitClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(exits_, 1);
    EXPECT_FALSE(S().Flags.ExitAsked);
    EXPECT_FALSE(S().Flags.EndGameTimerOn);
}

TEST_F(Turn, NoCommandActsBetweenTwoForcedMoves) {
    // The dice come from a table of ones: every roll is 4-4. Both checkers on 1 go to 5 and no
    // further (9 is blocked); the checkers on 24 cannot move.
    Settings().DiceGenerator = 2;
    FillExternalTable(S().Dice, std::string(ExternalTableSize, '\x01'));
    SetPosition({{{1, 2}, {24, 13}}, {{9, 2}, {6, 13}}});
    Rolled(ComputerSide, 3, 1);
    G().BoardClicked(LeftButton, BoardHit{}); // the Player's roll
    ASSERT_EQ(S().Board.Dice1, 4);
    ASSERT_EQ(S().Flags.PlayerMoveCursor, 1);
    int gaps = 0;
    for (int i = 0; i < 100 && S().Flags.PlayerMoveCursor != 0; ++i) {
        while (G().IdleWorkPending())
            G().LandGlideAndCloseQueue();
        if (S().Flags.PlayerMoveCursor != 0) {
            ++gaps;
            EXPECT_FALSE(G().IsIdle());
            G().StopClick();
            G().ConcedeKey();
            G().PlayClick();
            EXPECT_FALSE(S().Flags.MessageOpen);
        }
        G().GameTimerTick();
    }
    EXPECT_GE(gaps, 2);
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Board.PointCount[5], 2);
    EXPECT_TRUE(S().Match.GameInProgress);
    EXPECT_TRUE(G().IsIdle());
}

} // namespace dv::test
