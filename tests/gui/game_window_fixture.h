// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game as the program builds it (the real main window, the real turn controller, the
// real board) on a data folder of its own, with waits and timer periods shrunk to nothing, and
// the clicks and keys a player would give.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "../support/test_position.h"
#include "app/game_windows.h"
#include "control/game_quiet.h"
#include "control/state_for_setup.h"
#include "presentation/board_geometry.h"
#include "presentation/round_button.h"
#include "presentation/surface_widget.h"

namespace dv::test {

class GameWindowFixture : public ::testing::Test {
  protected:
    GameWindowFixture() : paths_{dir_.path().toStdString(), dir_.path().toStdString()} {
        paths_.EnsureFolders();
        // The start's update check, when it falls due, asks a port where nobody answers.
        ::setenv("DORVANTA_LIST_BASE", "http://127.0.0.1:9", 1);
    }
    ~GameWindowFixture() override {
        windows_.reset();
        ::unsetenv("DORVANTA_LIST_BASE");
    }

    // Builds the windows, reads the stored data and runs the start sequence to its buttons.
    // `prepare` runs on the game and its options after the stored data has been read.
    void Open(const std::function<void(GameState&, TSettings&)>& prepare = {}) {
        windows_ = std::make_unique<GameWindows>(paths_, 4711);
        windows_->Wait().TimeScale = 0;
        quit_ = false;
        windows_->OnQuit = [this] { quit_ = true; };
        windows_->Start();
        Settings().VoiceAlerts = 0;
        if (prepare) prepare(S(), Settings());
        ASSERT_TRUE(Until([this] { return Main().StartButton("intro-play")->isVisible(); }));
    }
    // "Play Backgammon".
    void EnterBoard() {
        QTest::mouseClick(Main().StartButton("intro-play"), Qt::LeftButton);
        ASSERT_FALSE(Main().OnStartScreen());
        ASSERT_TRUE(Settle());
    }
    // Enter the board and start a game (Enter), and let it settle.
    void StartGame() {
        EnterBoard();
        Key(Qt::Key_Return);
        ASSERT_TRUE(S().Match.GameInProgress);
        ASSERT_TRUE(Settle());
    }
    // A window for playing by hand: windowed, forced moves left to the Player, a 5-point match.
    void OpenForPlay() {
        Open([](GameState& s, TSettings& settings) {
            settings.Windowed = 1;
            settings.ForcedMoves = 0;
            s.Match.MatchLength = 5;
        });
    }
    // The code of the open panel, 0 when none is open.
    dv::PanelCode Code() {
        return S().Flags.MessageOpen ? S().Flags.MessageCode : dv::PanelCode::None;
    }

    // The Player has just rolled d1 (Dice1) and d2 (Dice2) in the given position: the turn's
    // snapshot is taken and the board and the dice are drawn.
    void PlayerRolled(int d1, int d2) { PlayerRolled(d1, d2, Position{}); }
    void PlayerRolled(int d1, int d2, const Position& p) {
        TMainBoard& b = S().Board;
        if (p.Player.empty()) {
            SetInitialPosition(b);
            RecountBoard(b);
        } else {
            PlacePosition(b, p);
        }
        TMatchState& m = S().Match;
        m.PlayerTurn = 1;
        b.Dice1 = static_cast<uint8_t>(d1);
        b.Dice2 = static_cast<uint8_t>(d2);
        SetDiceLeft(b);
        TakeSnapshot(S().Snapshot, b, m.CubeValue, m.PlayerTurn, m.CubeOwner,
                     Settings().DoublingCube);
        S().PlayerPlay = TPlay{};
        S().Input = TInputState{};
        S().Input.DiceShown = true;
        View().RedrawBoard(true);
        View().DrawDice(PlayerSide, d1, d2, 255, 255, false);
    }

    // Lets the event loop run until the condition holds; false after `ms` milliseconds.
    template <typename Condition> bool Until(Condition condition, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > ms) return false;
            QTest::qWait(1);
        }
        return true;
    }
    // Nothing moves by itself any more: a panel waits, or the game waits for the Player.
    bool Quiet() const { return GameQuiet(windows_->G()); }
    bool Settle() {
        return Until([this] {
            if (!Quiet()) return false;
            QTest::qWait(3);
            return Quiet();
        });
    }

    // A press and release of a mouse button on a board slot (1..24 a point, 25 the bar).
    void ClickSlot(int slot, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = SlotPlace(slot);
        ASSERT_EQ(View().PointAt(at.x(), at.y()), slot);
        ASSERT_FALSE(View().CubeAt(at.x(), at.y()));
        ClickBoard(at, button);
    }
    void ClickPoint(int point, Qt::MouseButton button = Qt::LeftButton) {
        ClickSlot(View().Scene().SlotOf(point), button);
    }
    // A click on the board where there is nothing: no point, bar, cube or die.
    void ClickEmpty() {
        const QPoint at(8, 340); // the frame left of the points
        ASSERT_EQ(View().PointAt(at.x(), at.y()), 0);
        ASSERT_FALSE(View().CubeAt(at.x(), at.y()));
        ClickBoard(at);
    }
    void ClickCube() {
        const BoardRect r =
            CubeRect(Flat(), CubeTop(Flat(), S().Match.CubeValue, S().Match.CubeOwner));
        const QPoint at(r.Left + r.Width / 2, r.Top + r.Height / 2);
        ASSERT_TRUE(View().CubeAt(at.x(), at.y()));
        ClickBoard(at);
    }
    // A click on the picture of the Player's die 1 (Dice1) or 2 (Dice2).
    void ClickDie(int die) {
        const BoardPoint o = View().Dice().PlayerDieOrigin[die - 1];
        const QPoint at(o.X + 10, o.Y + 10);
        ASSERT_EQ(View().DieAt(at.x(), at.y()), die);
        ClickBoard(at);
    }
    void ClickBoard(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Main().Board(), button, {}, at);
        ASSERT_TRUE(Settle());
    }
    void Key(int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&Main(), &press);
    }
    void Char(char c) { Key(QChar(c).toUpper().unicode(), QString(QChar(c))); }
    // The panel's yes / no buttons, clicked.
    void Yes() {
        ASSERT_TRUE(Main().YesButton()->isVisible());
        QTest::mouseClick(Main().YesButton(), Qt::LeftButton);
        ASSERT_TRUE(Settle());
    }
    void No() {
        ASSERT_TRUE(Main().NoButton()->isVisible());
        QTest::mouseClick(Main().NoButton(), Qt::LeftButton);
        ASSERT_TRUE(Settle());
    }

    // Where a slot lies on the board: the middle of its first checker's place for a point, of
    // the Player's first bar checker's place for the bar.
    QPoint SlotPlace(int slot) const {
        const BoardRect r =
            slot <= 24 ? StackPosition(Flat(), slot, 1) : BarPosition(Flat(), PlayerSide, 1);
        return QPoint(r.Left + r.Width / 2, r.Top + r.Height / 2);
    }

    bool Flat() const { return FlatBoard(windows_->G().Settings().Values()); }
    GameState& S() { return StateForSetup(windows_->G()); }
    TSettings& Settings() { return SettingsForSetup(windows_->G()); }
    Game& G() { return windows_->G(); }
    MainWindow& Main() { return windows_->Main(); }
    QtBoardView& View() { return windows_->View(); }
    GameWindows& Windows() { return *windows_; }
    const DataPaths& Paths() const { return paths_; }
    bool Quit() const { return quit_; }
    void Close() { windows_.reset(); }

  private:
    QTemporaryDir dir_;
    DataPaths paths_;
    std::unique_ptr<GameWindows> windows_;
    bool quit_ = false;
};

} // namespace dv::test
