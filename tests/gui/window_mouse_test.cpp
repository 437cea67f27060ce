// SPDX-License-Identifier: GPL-3.0-or-later
// The Player's clicks on the game window's board: checkers moved by the die of the mouse button,
// a die chosen by clicking its picture, entering from the bar, ending the turn, the dice-usage
// rule, and the cube.
#include "game_window_fixture.h"

using namespace dv;
using namespace dv::test;

namespace {

class WindowMouse : public GameWindowFixture {
  protected:
    void SetUp() override {
        OpenForPlay();
        StartGame();
    }
    // Checkers of the Player on a point (0 when the Computer holds it).
    int Player(int point) {
        const TMainBoard& b = S().Board;
        return b.PointOwner[point] == PlayerSide ? b.PointCount[point] : 0;
    }
};

} // namespace

TEST_F(WindowMouse, TheMouseButtonsPlayTheDiceOfTheChosenMode) {
    // Dice1 = 2, Dice2 = 5; a checker on 12 goes to 14 with the 2 and to 17 with the 5.
    struct Case {
        int biggestDie;
        int clickedDie; // 0: none
        Qt::MouseButton button;
        int target;
    } cases[] = {
        {0, 0, Qt::LeftButton, 14},  {0, 0, Qt::RightButton, 17}, {1, 0, Qt::LeftButton, 17},
        {1, 0, Qt::RightButton, 14}, {0, 2, Qt::LeftButton, 17},  {0, 2, Qt::RightButton, 14},
        {1, 1, Qt::LeftButton, 14},  {1, 1, Qt::RightButton, 17},
    };
    for (const Case& c : cases) {
        Settings().LeftButtonBiggestDie = static_cast<uint8_t>(c.biggestDie);
        PlayerRolled(2, 5,
                     {{{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{24, 2}, {13, 5}, {8, 3}, {6, 5}}});
        if (c.clickedDie) ClickDie(c.clickedDie);
        ClickPoint(12, c.button);
        EXPECT_EQ(Player(12), 4) << c.biggestDie << " " << c.clickedDie << " " << c.button;
        EXPECT_EQ(Player(c.target), c.target == 17 ? 4 : 1)
            << c.biggestDie << " " << c.clickedDie << " " << c.button;
        EXPECT_TRUE(View().Scene().SpritesMatchModel());
    }
}

TEST_F(WindowMouse, ABlockedDieGivesWayToTheOtherAndABearOffTakesTheHighestChecker) {
    Settings().LeftButtonBiggestDie = 1;
    // 6-1: from 10 the 6 would land on the Computer's point 16; the 1 is played instead.
    PlayerRolled(6, 1, {{{10, 1}, {19, 14}}, {{16, 2}, {1, 13}}});
    ClickPoint(10);
    EXPECT_EQ(Player(11), 1);
    EXPECT_EQ(S().Board.DiceLeft[1], 6);

    // All home: the 6 bears off the checker on 24 (the Player's 1-point).
    PlayerRolled(6, 1, {{{24, 2}}, {{1, 15}}});
    ClickPoint(24);
    EXPECT_EQ(S().Board.PlayerOff, 14);
    EXPECT_EQ(Player(24), 1);
}

TEST_F(WindowMouse, ADoubleTakesOneDieAClickAndAFurtherClickEndsTheTurn) {
    PlayerRolled(3, 3);
    for (int i = 0; i < 4; ++i)
        ClickPoint(19);
    EXPECT_EQ(Player(22), 4);
    EXPECT_EQ(S().Board.DiceLeft[4], 0);
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    ClickPoint(19); // nothing left to play: the turn ends and the Computer plays
    EXPECT_EQ(S().Match.PlayerTurn, 0);
}

TEST_F(WindowMouse, FromTheBarOnlyAClickOnTheBarEnters) {
    PlayerRolled(4, 2, {{{1, 1}, {19, 13}}, {{2, 1}, {4, 2}, {13, 12}}, 1});
    const auto badgeShown = [this](int badge) {
        return View().Surface().Rect(FirstBadgeLayer + badge).width() > 0;
    };
    EXPECT_TRUE(badgeShown(PlayerBarBadge));
    ClickPoint(1); // on the bar, a click on a point moves nothing
    EXPECT_EQ(Player(1), 1);
    EXPECT_EQ(S().Board.PlayerBar, 1);
    ClickSlot(25); // the 4 is blocked: the 2 enters and hits
    EXPECT_EQ(S().Board.PlayerBar, 0);
    EXPECT_EQ(Player(2), 1);
    EXPECT_EQ(S().Board.ComputerBar, 1);
    EXPECT_EQ(S().Board.DiceLeft[1], 4);
    // The counts beside the bar follow the move at once.
    EXPECT_FALSE(badgeShown(PlayerBarBadge));
    EXPECT_TRUE(badgeShown(ComputerBarBadge));
}

TEST_F(WindowMouse, PlayingTooFewDiceShowsTheRuleAndItsOkRestoresTheTurn) {
    // 6-1: the 1 from 5 to 6 leaves no 6 to play, while 5-11 and 10-11 use both dice.
    Settings().LeftButtonBiggestDie = 0;
    PlayerRolled(6, 1, {{{5, 1}, {10, 1}, {24, 13}}, {{12, 2}, {16, 2}, {1, 11}}});
    ClickPoint(5, Qt::RightButton);
    ASSERT_EQ(Player(6), 1);
    ClickEmpty();
    ASSERT_EQ(Code(), dv::PanelCode::PlayAllDice);
    EXPECT_EQ(S().OpenPanel.Line1, "You have to play all the");
    Yes();
    EXPECT_EQ(Player(5), 1);
    EXPECT_EQ(Player(6), 0);
    EXPECT_EQ(S().Board.DiceLeft[1], 6);
    EXPECT_EQ(S().Board.DiceLeft[2], 1);
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    EXPECT_TRUE(View().Scene().SpritesMatchModel());
    ClickPoint(5); // the 6 first
    ClickPoint(10);
    ClickEmpty();
    EXPECT_EQ(S().Match.PlayerTurn, 0);
}

TEST_F(WindowMouse, TheCubeIsOfferedBeforeTheRollAndAnswered) {
    PlayerRolled(3, 1);
    ClickCube(); // after the roll: only the error click
    EXPECT_EQ(Code(), dv::PanelCode::None);
    S().Match.PlayerTurn = 0;
    ClickCube();
    ASSERT_EQ(Code(), dv::PanelCode::PlayerDoubles);
    Yes();
    // The Computer takes (the cube at 2 on its side) or drops (the game is over).
    if (S().Match.GameInProgress) {
        EXPECT_EQ(S().Match.CubeValue, 2);
        EXPECT_EQ(S().Match.CubeOwner, 0);
    } else {
        EXPECT_EQ(Code(), dv::PanelCode::GameOver);
    }
}

TEST_F(WindowMouse, ADoubleOfferedCanBeTakenBack) {
    S().Match.PlayerTurn = 0;
    ClickCube();
    ASSERT_EQ(Code(), dv::PanelCode::PlayerDoubles);
    No();
    EXPECT_EQ(S().Match.CubeValue, 1);
    ClickCube(); // ready again
    EXPECT_EQ(Code(), dv::PanelCode::PlayerDoubles);
}

TEST_F(WindowMouse, TheRollOfAClickIsSpokenDieByDie) {
    Settings().VoiceAlerts = 1;
    Settings().SayPlayerDice = 1;
    PlayerRolled(3, 1);
    S().Match.PlayerTurn = 0; // the Computer has played: the Player's click rolls
    ClickEmpty();
    ASSERT_EQ(S().Match.PlayerTurn, 1);
    QtSounds& sounds = Windows().Sound();
    const SoundClip first = *DieVoiceClip(S().Board.Dice1);
    const SoundClip second = *DieVoiceClip(S().Board.Dice2);
    EXPECT_TRUE(
        Until([&] { return sounds.TimesStarted(first) > 0 && sounds.TimesStarted(second) > 0; }));
}
