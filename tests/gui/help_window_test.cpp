#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

#include "help/help_window.h"
#include "presentation/round_button.h"

using namespace dv;

TEST(HelpWindow, ShowsTheManualReadOnlyAndClosesOnEscape) {
    QWidget mainWindow;
    HelpWindow w(&mainWindow, QStringLiteral(DORVANTA_SOURCE_DIR "/assets/manual/dorva.rtf"));
    int clicks = 0;
    w.OnClick = [&] { ++clicks; };
    w.ShowOverMain();
    EXPECT_TRUE(w.View()->toPlainText().contains(QStringLiteral("Crawford")));
    const QString before = w.View()->toPlainText();
    QTest::keyClicks(w.View(), QStringLiteral("typingChangesNothing")); // Space would close
    EXPECT_EQ(w.View()->toPlainText(), before);
    QTest::keyClick(w.View(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(clicks, 1);
}

TEST(HelpWindow, SaysSoWithoutTheManual) {
    QTemporaryDir tmp;
    QWidget mainWindow;
    HelpWindow w(&mainWindow, tmp.filePath(QStringLiteral("dorva.rtf")));
    w.ShowOverMain();
    EXPECT_TRUE(w.View()->toPlainText().startsWith(QStringLiteral("The manual cannot be found")));
    bool opened = false;
    w.OnOnlineHelp = [&] { opened = true; };
    w.OnlineButton()->click();
    EXPECT_TRUE(opened);
}
