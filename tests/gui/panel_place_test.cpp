// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMouseEvent>

#include "game_window_fixture.h"
#include "presentation/area_scale.h"
#include "presentation/panel_place.h"
#include "screens/hint_panel.h"

using namespace dv;

namespace {

struct PlaceCase {
    const char* Name;
    QSize Window;
    QSize Panel;
    std::vector<SightPart> Parts;
    QPoint Near;
    QPoint Expected;
};

TEST(PanelPlace, TakesThePlaceThatHidesLeast) {
    const SightPart everythingButTheBottomRight[] = {{QRect(0, 0, 400, 200), SightCost::Control},
                                                     {QRect(0, 200, 300, 100), SightCost::Control}};
    const PlaceCase cases[] = {
        {"a free corner",
         QSize(400, 300),
         QSize(100, 100),
         {everythingButTheBottomRight[0], everythingButTheBottomRight[1]},
         QPoint(0, 0),
         QPoint(300, 200)},
        {"checkers rather than the cube: the cube in the middle, checkers on the left",
         QSize(300, 100),
         QSize(100, 100),
         {{QRect(100, 0, 100, 100), SightCost::Control},
          {QRect(0, 0, 100, 100), SightCost::Checker},
          {QRect(200, 0, 100, 100), SightCost::Checker},
          {QRect(200, 0, 100, 100), SightCost::EmptyBoard}},
         QPoint(300, 0),
         QPoint(0, 0)},
        {"of two free places the one nearest where it was",
         QSize(300, 100),
         QSize(100, 100),
         {{QRect(100, 0, 100, 100), SightCost::Control}},
         QPoint(190, 0),
         QPoint(200, 0)},
        {"a panel larger than the window",
         QSize(80, 60),
         QSize(100, 100),
         {},
         QPoint(50, 50),
         QPoint(0, 0)},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(LeastHidingPlace(c.Window, c.Panel, c.Parts, c.Near), c.Expected) << c.Name;
}

class HintPlace : public test::GameWindowFixture {
  protected:
    HintPanel* Hint() { return Main().findChild<HintPanel*>(QStringLiteral("hint")); }
    void Drag(QWidget* w, QPoint from, QPoint to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
};

} // namespace

TEST_F(HintPlace, OpensClearOfTheCubeDicePlatesAndButtonsAndKeepsWhereItWasDragged) {
    OpenForPlay();
    StartGame();
    PlayerRolled(5, 5);
    ASSERT_EQ(Main().size(), AreaSize);
    std::vector<SightPart> parts = Main().PartsInSight();
    // The parts hold the cube as the board shows it, in window pixels.
    const BoardRect cube =
        CubeRect(Flat(), CubeTop(Flat(), S().Match.CubeValue, S().Match.CubeOwner));
    const QRect cubeShown = QRect(cube.Left, cube.Top, cube.Width, cube.Height)
                                .translated(Main().Board()->geometry().topLeft());
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const SightPart& p) {
        return p.Cost == SightCost::Control && p.Rect.intersects(cubeShown);
    }));

    HintPanel* hint = Hint();
    ASSERT_NE(hint, nullptr);
    Char('?');
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(hint->isVisible());
    EXPECT_TRUE(Main().rect().contains(hint->geometry()));
    for (const SightPart& p : parts)
        if (p.Cost == SightCost::Control) {
            EXPECT_FALSE(hint->geometry().intersects(p.Rect))
                << "hides a control at " << p.Rect.x() << "," << p.Rect.y();
        }

    // Dragged by its title, it opens there again.
    const QPoint before = hint->pos();
    Drag(hint, QPoint(60, 20), QPoint(20, 60));
    const QPoint dragged = before + QPoint(-40, 40);
    EXPECT_EQ(hint->pos(), dragged);
    QTest::keyClick(hint, Qt::Key_Escape);
    EXPECT_TRUE(hint->isHidden());
    Char('?');
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->pos(), dragged);
}
