// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless game in a data folder of its own, a main window to place the screens over, and
// what the screens reach of the game.
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "control/headless_game.h"
#include "control/screen_context.h"
#include "control/state_for_setup.h"

namespace dv::test {

// Lets events run until the condition holds (or a second has passed); the condition's value.
template <typename Condition> bool WaitFor(Condition condition) {
    for (int i = 0; i < 100 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

class ScreenFixture : public ::testing::Test {
  protected:
    ScreenFixture()
        : folder_(dir_.path().toStdString()),
          game_(folder_, 4711), context_{game_.G, game_.Sound, game_.Waiter} {
        game_.G.Paths().EnsureFolders();
        main_.setGeometry(30, 20, 1024, 768);
        Settings().VoiceAlerts = 0;
        Settings().Windowed = 1;
    }

    HeadlessGame& H() { return game_; }
    GameState& S() { return StateForSetup(game_.G); }
    TSettings& Settings() { return SettingsForSetup(game_.G); }
    TGrid& PlayersGrid() { return PlayersForSetup(game_.G.Players()).Grid; }
    const ScreenContext& Context() const { return context_; }
    QWidget* Main() { return &main_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // A left (or right) press and release in the middle of a child widget.
    template <typename W>
    static void Press(W* widget, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {}) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, button, modifiers, widget->rect().center());
    }

  private:
    QTemporaryDir dir_;
    std::filesystem::path folder_;
    HeadlessGame game_;
    ScreenContext context_;
    QWidget main_;
};

} // namespace dv::test
