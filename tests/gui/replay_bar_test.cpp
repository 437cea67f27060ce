// SPDX-License-Identifier: GPL-3.0-or-later
// The replay's controls in the window: they stand for the game buttons while a replay runs, and
// their clicks and the keys pause, step, change the speed and play on.
#include "game_window_fixture.h"
#include "presentation/replay_bar.h"

using namespace dv;
using namespace dv::test;

namespace {

const char* const Record = "Player turn\r\nDice 3:1\r\nMoves 17-3, 19-1\r\n"
                           "Computer turn\r\nDice 6:4\r\nMoves 24-6, 13-4\r\n"
                           "Player turn\r\nDice 6:5\r\nMoves 12-6, 12-5\r\n"
                           "Computer wins 1\r\n";

class ReplayBarTest : public GameWindowFixture {
  protected:
    void SetUp() override {
        OpenForPlay();
        EnterBoard();
    }
    ReplayBar& Bar() { return *Main().ReplayControls(); }
    void Press(ReplayBar::Control control) {
        const QRect place = Bar().Place(control);
        ASSERT_TRUE(Bar().Enabled(control));
        QTest::mouseClick(&Bar(), Qt::LeftButton, {}, place.center());
        ASSERT_TRUE(Settle());
    }
    void StartReplay() {
        G().StartReplay(Record);
        Main().Pump();
        ASSERT_TRUE(Until([this] { return Bar().isVisible(); }));
    }
};

} // namespace

TEST_F(ReplayBarTest, ItStandsForTheGameButtonsOnlyDuringAReplay) {
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_TRUE(Main().GameButton("start")->isVisible());
    StartReplay();
    for (const char* name : {"undo", "stop", "start", "move", "end-game"})
        EXPECT_FALSE(Main().GameButton(name)->isVisible()) << name;
    EXPECT_TRUE(Main().GameButton("menu")->isVisible());
    ASSERT_TRUE(Settle()); // to the result
    Yes();
    ASSERT_TRUE(Until([this] { return !S().Flags.ReplayActive; }));
    Main().Pump();
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_TRUE(Main().GameButton("start")->isVisible());
}

TEST_F(ReplayBarTest, ClicksAndKeysPauseStepAndPlayOn) {
    StartReplay();
    Press(ReplayBar::Control::PauseOrGoOn);
    EXPECT_TRUE(S().ReplayControl.Paused);
    // Each step ends at the next roll on show: the first, then the second after one move.
    Key(Qt::Key_Right);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(S().ReplayControl.Trail.MovesPassed(), 0);
    EXPECT_TRUE(S().ReplayControl.RollShown);
    Press(ReplayBar::Control::Forward);
    EXPECT_EQ(S().ReplayControl.Trail.MovesPassed(), 1);
    EXPECT_EQ(Bar().MoveText(), QStringLiteral("Move 2 of 3"));
    Key(Qt::Key_Left);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Bar().MoveText(), QStringLiteral("Move 1 of 3"));
    EXPECT_FALSE(Bar().Enabled(ReplayBar::Control::Back));
    EXPECT_EQ(S().Board.Dice1, 3);
    Key(Qt::Key_Up);
    EXPECT_EQ(Bar().SpeedText(), QStringLiteral("fast"));
    Press(ReplayBar::Control::Slower);
    EXPECT_EQ(Bar().SpeedText(), QStringLiteral("normal"));
    Char('r'); // play on from here
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_TRUE(S().Match.GameInProgress);
    EXPECT_EQ(S().Match.MatchInProgress, 0);
    EXPECT_EQ(S().Match.PlayerTurn, 1); // the Player's 3-1 to play
    EXPECT_EQ(S().Board.Dice1, 3);
    Main().Pump();
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_TRUE(Main().GameButton("start")->isVisible());
}
