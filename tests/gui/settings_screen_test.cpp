// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include "control/settings_file.h"
#include "presentation/round_button.h"
#include "records/file_store.h"
#include "screen_fixture.h"
#include "screens/settings_screen.h"

using namespace dv;

namespace {

class SettingsScreenTest : public test::ScreenFixture {
  protected:
    SettingsScreenTest() : screen(Main(), Context()) {}

    RoundButton* Button(SettingsOption o) {
        return screen.findChild<RoundButton*>(QStringLiteral("option-%1").arg(int(o)));
    }
    QLabel* Value(SettingsOption o) {
        return screen.findChild<QLabel*>(QStringLiteral("value-%1").arg(int(o)));
    }
    QLabel* Name(SettingsOption o) {
        return screen.findChild<QLabel*>(QStringLiteral("name-%1").arg(int(o)));
    }
    QWidget* Notice() { return screen.findChild<QWidget*>(QStringLiteral("lock-notice")); }
    void Click(SettingsOption o, Qt::MouseButton b = Qt::LeftButton) { Press(Button(o), b); }
    void StartMatch() {
        S().Match.MatchInProgress = 1;
        S().Match.PlayerScore = 1;
    }

    SettingsScreen screen;
};

} // namespace

TEST_F(SettingsScreenTest, ShowsBothColumnsWithTheirValues) {
    ASSERT_TRUE(screen.Open());
    EXPECT_EQ(Name(SettingsOption::CheckerSpeed)->text(), "Checker speed");
    EXPECT_EQ(Value(SettingsOption::CheckerSpeed)->text(), "medium");
    EXPECT_EQ(Value(SettingsOption::Board)->text(), "red");
    EXPECT_EQ(Value(SettingsOption::MatchLength)->text(), "3 points");
    EXPECT_EQ(Value(SettingsOption::Windowed)->text(), "disabled"); // a movable window
    EXPECT_EQ(Value(SettingsOption::AutomaticPlayerDice)->text(), "mouse click");
    // The right column stands right of the left one, rows 43 pixels apart.
    EXPECT_GT(Button(SettingsOption::DoublingCube)->x(), Value(SettingsOption::CheckerSpeed)->x());
    EXPECT_EQ(Button(SettingsOption::LinearMovement)->y() -
                  Button(SettingsOption::CheckerSpeed)->y(),
              43);
    EXPECT_EQ(Name(SettingsOption::CheckerSpeed)->palette().color(QPalette::WindowText),
              QColor(173, 173, 173));
    EXPECT_EQ(Value(SettingsOption::CheckerSpeed)->palette().color(QPalette::WindowText),
              QColor(194, 92, 58));
}

TEST_F(SettingsScreenTest, RefusedWhileTheGameIsBusy) {
    S().Flags.Animating = true;
    EXPECT_FALSE(screen.Open());
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(SettingsScreenTest, CrawfordDoesNothingWithTheCubeOffAndShowsTheNoticeDuringAMatch) {
    ASSERT_TRUE(screen.Open());
    Click(SettingsOption::DoublingCube);
    EXPECT_EQ(Settings().DoublingCube, 0);
    EXPECT_EQ(Name(SettingsOption::CrawfordRule)->palette().color(QPalette::WindowText),
              QColor(77, 77, 77));
    EXPECT_EQ(Value(SettingsOption::JacobyRule)->palette().color(QPalette::WindowText),
              QColor(98, 64, 32));
    Click(SettingsOption::CrawfordRule);
    EXPECT_EQ(Settings().CrawfordRule, 1);
    EXPECT_FALSE(Notice()->isVisible());

    StartMatch();
    Click(SettingsOption::CrawfordRule);
    EXPECT_EQ(Settings().CrawfordRule, 1);
    ASSERT_TRUE(Notice()->isVisible());
    auto* label = qobject_cast<QLabel*>(Notice());
    EXPECT_EQ(label->text(), "It cannot be changed during\na game or a match!");
    // Beside the mouse pointer (the press was in the middle of the button).
    const QPoint pointer = Button(SettingsOption::CrawfordRule)->geometry().center();
    EXPECT_EQ(Notice()->x(), pointer.x() + 20);
    auto* timer = screen.findChild<QTimer*>(QStringLiteral("notice-timer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    timer->start(1);
    EXPECT_TRUE(test::WaitFor([&] { return !Notice()->isVisible(); }));
}

TEST_F(SettingsScreenTest, AutomaticPlayerDiceTurnsTheCubeOffAndTheCubeTurnsThemBack) {
    ASSERT_TRUE(screen.Open());
    Click(SettingsOption::AutomaticPlayerDice);
    EXPECT_EQ(Settings().AutomaticPlayerDice, 1);
    EXPECT_EQ(Settings().DoublingCube, 0);
    EXPECT_EQ(Settings().SavedDoublingCube, 0);
    EXPECT_EQ(Value(SettingsOption::AutomaticPlayerDice)->text(), "automatic");
    EXPECT_EQ(Value(SettingsOption::DoublingCube)->text(), "disabled");
    Click(SettingsOption::DoublingCube);
    EXPECT_EQ(Settings().DoublingCube, 1);
    EXPECT_EQ(Settings().SavedDoublingCube, 1);
    EXPECT_EQ(Settings().AutomaticPlayerDice, 0);
    EXPECT_EQ(Value(SettingsOption::AutomaticPlayerDice)->text(), "mouse click");
}

TEST_F(SettingsScreenTest, LoadDefaultValuesDuringAMatchLeavesTheRuleOptionsAlone) {
    TSettings& s = Settings();
    s.DoublingCube = 0;
    s.CrawfordRule = 0;
    s.JacobyRule = 1;
    s.RatedMatches = 0;
    s.AutomaticPlayerDice = 1;
    s.CheckerSpeed = 0;
    s.Board = 2;
    s.SayPlayerDice = 1;
    s.VoiceAlerts = 1;
    S().Match.MatchLength = 11;
    StartMatch();
    ASSERT_TRUE(screen.Open());
    Press(screen.findChild<RoundButton*>(QStringLiteral("defaults")));
    EXPECT_EQ(s.DoublingCube, 0);
    EXPECT_EQ(s.CrawfordRule, 0);
    EXPECT_EQ(s.JacobyRule, 1);
    EXPECT_EQ(s.RatedMatches, 0);
    EXPECT_EQ(s.AutomaticPlayerDice, 1);
    EXPECT_EQ(S().Match.MatchLength, 11u);
    EXPECT_EQ(s.CheckerSpeed, 2);
    EXPECT_EQ(s.Board, 5);
    EXPECT_EQ(s.SayPlayerDice, 0);
    EXPECT_EQ(Value(SettingsOption::SayPlayerDice)->text(), "disabled");
    EXPECT_EQ(Value(SettingsOption::CheckerSpeed)->text(), "medium");
}

TEST_F(SettingsScreenTest, MatchLengthGoesBackWithTheRightButton) {
    ASSERT_TRUE(screen.Open());
    Click(SettingsOption::MatchLength);
    EXPECT_EQ(Value(SettingsOption::MatchLength)->text(), "5 points");
    Click(SettingsOption::MatchLength, Qt::RightButton);
    Click(SettingsOption::MatchLength, Qt::RightButton);
    EXPECT_EQ(Value(SettingsOption::MatchLength)->text(), "1 point");
}

TEST_F(SettingsScreenTest, OkAppliesTheOptionsWritesTheFileAndCloses) {
    std::vector<bool> applied;
    bool busyDuringApply = false;
    screen.OnApply = [&](bool windowModeChanged) {
        applied.push_back(windowModeChanged);
        busyDuringApply = S().Flags.Busy;
    };
    QSignalSpy closed(&screen, &SettingsScreen::Closed);
    ASSERT_TRUE(screen.Open());
    Click(SettingsOption::Windowed);
    Click(SettingsOption::FlipSides);
    QTest::keyClick(&screen, Qt::Key_Return);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(applied, std::vector<bool>{true});
    EXPECT_EQ(busyDuringApply, 1);
    EXPECT_FALSE(S().Flags.Busy);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(Folder() / "dorva.dat", bytes));
    EXPECT_EQ(bytes, EncodeSettings(Settings(), S().Match.MatchLength));
    EXPECT_EQ(Settings().FlipSides, 1);

    // Opened and closed again without a change of the window mode.
    ASSERT_TRUE(screen.Open());
    Press(screen.findChild<RoundButton*>(QStringLiteral("ok")));
    EXPECT_EQ(applied, (std::vector<bool>{true, false}));
}
