#include <QGraphicsView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "presentation/scaled_page.h"

using namespace dv;

// In full screen a window's controls go onto the enlarged page at their area places, keep
// whether they were shown, take clicks at their enlarged places, and come back at scale 1.
TEST(ScaledPage, ControlsMoveOntoTheEnlargedPageAndBack) {
    QWidget window;
    window.resize(1536, 1152); // the area at 1.5
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(100, 50, 40, 20);
    auto* hidden = new QWidget(&window);
    hidden->hide();
    ScaledPage page(&window, [](QPainter&) {});
    page.Apply(1.5);
    ASSERT_TRUE(page.Scaled());
    EXPECT_NE(button->parentWidget(), &window);
    EXPECT_EQ(button->pos(), QPoint(100, 50));
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(hidden->isHidden());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* view = window.findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    const QPoint at = view->mapFromScene(QPointF(120, 60));
    EXPECT_EQ(at, QPoint(180, 90));
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 1);

    page.Apply(1);
    EXPECT_FALSE(page.Scaled());
    EXPECT_EQ(button->parentWidget(), &window);
    EXPECT_EQ(button->pos(), QPoint(100, 50));
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(view->isVisible());
}
