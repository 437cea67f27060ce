// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fixture.h"

namespace dv::test {

using PlayerInput = GameFixture;

TEST_F(PlayerInput, PickDieFollowsTheButtonInBothModes) {
    SetPosition({{{1, 15}}, {{24, 15}}});
    struct Case {
        uint8_t biggest;
        int d1, d2, button, expected;
    } cases[] = {
        {1, 2, 5, LeftButton, 5}, {1, 2, 5, RightButton, 2}, {1, 2, 5, MiddleButton, 2},
        {0, 2, 5, LeftButton, 2}, {0, 2, 5, RightButton, 5}, {0, 6, 1, LeftButton, 6},
    };
    for (const Case& c : cases) {
        Settings().LeftButtonBiggestDie = c.biggest;
        Rolled(PlayerSide, c.d1, c.d2);
        EXPECT_EQ(G().PickDie(c.button), c.expected) << int(c.biggest) << c.d1 << c.d2 << c.button;
    }
    // With one die played the other button falls back to the die that is left.
    Settings().LeftButtonBiggestDie = 1;
    Rolled(PlayerSide, 6, 3);
    S().Board.DiceLeft[1] = 0;
    EXPECT_EQ(G().PickDie(LeftButton), 3);
    Settings().LeftButtonBiggestDie = 0;
    EXPECT_EQ(G().PickDie(LeftButton), 3);
    // Doubles: slots 3 and 4 once the first two are played.
    Rolled(PlayerSide, 4, 4);
    S().Board.DiceLeft[1] = S().Board.DiceLeft[2] = 0;
    Settings().LeftButtonBiggestDie = 1;
    EXPECT_EQ(G().PickDie(RightButton), 4);
}

TEST_F(PlayerInput, TheSixBearsOffFromTheOnePointAndABlockedSixUsesTheOne) {
    // All home, the last two on the one-point: the 6 bears one off.
    SetPosition({{{24, 2}}, {{1, 2}}});
    Rolled(PlayerSide, 6, 1);
    Click(24);
    EXPECT_EQ(S().PlayerPlay.Pair[0], (TMove{24, 6}));
    EXPECT_EQ(S().Board.PlayerOff, 14);

    // A checker farther from home on 20: the 6 may not bear off from 24, the exact 1 does.
    SetPosition({{{24, 1}, {20, 2}}, {{1, 2}}});
    Rolled(PlayerSide, 6, 1);
    Click(24);
    EXPECT_EQ(S().PlayerPlay.Pair[0], (TMove{24, 1}));
    EXPECT_EQ(S().Board.PointCount[24], 0);

    // 1 + 6 = 7 is held: the 1 is used instead.
    SetPosition({{{1, 2}, {24, 13}}, {{7, 2}, {12, 13}}});
    Rolled(PlayerSide, 6, 1);
    Click(1);
    EXPECT_EQ(S().PlayerPlay.Pair[0], (TMove{1, 1}));
    EXPECT_EQ(S().Board.PointCount[2], 1);
    EXPECT_EQ(S().Board.DiceLeft[2], 0);
}

TEST_F(PlayerInput, ClickingAPictureOfTheDieMovesItToTheLeftButton) {
    Settings().LeftButtonBiggestDie = 0;
    SetPosition({{{1, 2}, {24, 13}}, {{23, 15}}});
    Rolled(PlayerSide, 2, 5);
    BoardHit die;
    die.Die = 2; // the picture of the 5
    G().BoardClicked(LeftButton, die);
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Input.SelectedDie, 2);
    Click(1);
    EXPECT_EQ(S().PlayerPlay.Pair[0], (TMove{1, 5}));
}

TEST_F(PlayerInput, ADoubleTakesFourClicksAndAFifthEndsTheTurn) {
    SetPosition({{{1, 4}, {24, 11}}, {{18, 15}}});
    Rolled(PlayerSide, 2, 2);
    for (int k = 0; k < 4; ++k)
        Click(1);
    EXPECT_EQ(S().Board.PointCount[3], 4);
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    Click(0);
    EXPECT_EQ(S().Match.PlayerTurn, 0); // the Computer has rolled and played
    EXPECT_EQ(S().ComputerRolls, 1);
}

TEST_F(PlayerInput, OnTheBarOnlyTheBarEnters) {
    SetPosition({{{12, 14}}, {{13, 15}}, 1});
    Rolled(PlayerSide, 3, 5);
    Click(12); // ignored: MainStep does nothing while an entry is possible
    EXPECT_EQ(S().Board.PlayerBar, 1);
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    Click(25);
    EXPECT_EQ(S().Board.PlayerBar, 0);
    EXPECT_EQ(S().Board.PointCount[5], 1);
    EXPECT_EQ(S().PlayerPlay.Pair[0], (TMove{5, 5}));
}

TEST_F(PlayerInput, AClickOnACheckerThatCannotMoveDoesNotLockTheBoard) {
    SetPosition({{{1, 1}, {10, 14}}, {{7, 2}, {2, 2}, {16, 11}}});
    Rolled(PlayerSide, 6, 1);
    const int buzz = Count(SoundClip::ErrorBuzz);
    Click(1); // 7 and 2 are both held
    EXPECT_EQ(Count(SoundClip::ErrorBuzz), buzz + 1);
    EXPECT_FALSE(S().Flags.ClickBusy);
    Click(10); // 10 + 6 is held, the 1 moves
    EXPECT_EQ(S().PlayerPlay.Pair[0], (TMove{10, 1}));
}

TEST_F(PlayerInput, MarksShowReachablePointsOnlyWithABarDisplay) {
    SetPosition({{{1, 2}, {24, 13}}, {{5, 2}, {12, 13}}});
    Rolled(PlayerSide, 3, 1);
    G().MarkReachablePoints(Slot(1));
    const uint8_t* marks = S().Input.PointMarks;
    EXPECT_TRUE(marks[Slot(2) - 1]);
    EXPECT_TRUE(marks[Slot(4) - 1]);
    EXPECT_FALSE(marks[Slot(5) - 1]); // 1 + 3 + 1, held by the Computer
    Settings().BarDisplay = 0;
    G().MarkReachablePoints(Slot(1));
    for (int i = 0; i < 25; ++i)
        EXPECT_FALSE(marks[i]);
}

TEST_F(PlayerInput, UndoRestoresTheTurnStart) {
    SetPosition({{{1, 2}, {24, 13}}, {{18, 15}}});
    Rolled(PlayerSide, 6, 3);
    Click(1);
    ASSERT_EQ(S().Board.PointCount[7], 1);
    G().UndoPlayerMoves();
    EXPECT_EQ(S().Board.PointCount[1], 2);
    EXPECT_EQ(S().Board.PointCount[7], 0);
    EXPECT_EQ(S().Board.DiceLeft[1], 6);
    EXPECT_EQ(S().PlayerPlay, TPlay{});
}

TEST_F(PlayerInput, AClickWhileACheckerGlidesIsCarriedOutAfterTheGlide) {
    SetPosition({{{1, 2}, {12, 13}}, {{24, 15}}});
    // A second click while the first checker still glides: it lands, then the second moves.
    Rolled(PlayerSide, 6, 5);
    BoardHit on12;
    on12.Slot = Slot(12);
    G().BoardClicked(LeftButton, on12);
    ASSERT_TRUE(S().Flags.Animating);
    G().BoardClicked(LeftButton, on12);
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().PlayerPlay.Pair[0], (TMove{12, 6}));
    EXPECT_EQ(S().PlayerPlay.Pair[1], (TMove{12, 5}));
    EXPECT_EQ(H().View.Landings, 2);
    // With the dice played, a click during the last glide ends the turn once it has landed.
    Rolled(PlayerSide, 6, 5);
    G().BoardClicked(LeftButton, on12);
    G().BoardClicked(LeftButton, on12);
    ASSERT_TRUE(S().Flags.Animating);
    G().BoardClicked(LeftButton, BoardHit{});
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Match.PlayerTurn, 0);
}

} // namespace dv::test
