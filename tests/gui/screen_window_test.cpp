#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "presentation/screen_window.h"

using namespace dv;

TEST(ScreenWindow, TakesTheMainWindowsPlaceAndClosesOnItsKeys) {
    QWidget mainWindow;
    mainWindow.setGeometry(40, 30, 1024, 768);
    ScreenWindow w(&mainWindow, QStringLiteral("Settings"));
    w.ShowOverMain();
    EXPECT_EQ(w.size(), QSize(1024, 768));
    EXPECT_EQ(w.Origin(), QPoint(0, 0));
    QSignalSpy closes(&w, &ScreenWindow::CloseRequested);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) QTest::keyClick(&w, key);
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_EQ(closes.count(), 3);
}
