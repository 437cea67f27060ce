// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons under the board: each one where nothing else stands, and the hint's button opens
// the hint on the Player's roll.
#include <QWidget>

#include <vector>

#include "game_window_fixture.h"
#include "presentation/area_scale.h"

using namespace dv;
using namespace dv::test;

namespace {

using GameButtons = GameWindowFixture;

constexpr const char* kNames[] = {"menu", "music", "undo",     "stop",     "start",
                                  "move", "hint",  "end-game", "minimize", "exit"};

TEST_F(GameButtons, StandInARowWithoutCoveringEachOtherTheClockOrTheBubble) {
    OpenForPlay();
    EnterBoard();
    std::vector<QRect> taken;
    // The clock and the bubble: the main window's two 142 x 42 surfaces under the board.
    for (const QWidget* w : Main().findChildren<SurfaceWidget*>())
        if (w->isVisible() && w->size() == ToWindow(QSize(142, 42))) taken.push_back(w->geometry());
    ASSERT_EQ(taken.size(), 2u);
    int left = -1;
    for (const char* name : kNames) {
        const RoundButton* b = Main().GameButton(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isVisible()) << name;
        const QRect r = b->geometry();
        for (const QRect& other : taken)
            EXPECT_FALSE(r.intersects(other)) << name;
        EXPECT_GT(r.left(), left) << name << " stands left of the button before it";
        EXPECT_GE(r.top(), Main().Board()->geometry().bottom()) << name;
        left = r.left();
        taken.push_back(r);
    }
}

TEST_F(GameButtons, TheHintButtonOpensTheHintOnThePlayersRoll) {
    OpenForPlay();
    StartGame();
    PlayerRolled(6, 5);
    QWidget* hint = Main().findChild<QWidget*>(QStringLiteral("hint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isHidden());
    QTest::mouseClick(Main().GameButton("hint"), Qt::LeftButton);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(hint->isHidden());
}

} // namespace
