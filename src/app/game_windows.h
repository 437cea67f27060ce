// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game on Qt: the ports the game reaches (board, sounds, clock, wait, dialogs,
// network), the game itself, the main window and every other window, wired together. The
// program makes one at start-up; the tests make one on a folder of their own.
#include <QString>
#include <memory>
#include <string>

#include "control/game.h"
#include "help/help_window.h"
#include "music/music_window.h"
#include "music/qt_music_back_end.h"
#include "platform/http_client.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_time.h"
#include "presentation/main_window.h"
#include "presentation/qt_board_view.h"
#include "presentation/qt_sounds.h"

namespace dv {

class SettingsScreen;
class StatisticsScreen;
class HistoryScreen;
class NameWindow;
class PlayersScreen;
class PositionEditor;
class Top20Screen;
class UpdateWindow;
class HintPanel;
class ReviewScreen;

class GameWindows {
  public:
    // `paths`: the data folder (made already) and the folder of the program's files ("rnd.bin",
    // the manual): beside the program in a build, share/dorvanta when installed.
    GameWindows(const DataPaths& paths, uint64_t seed);
    ~GameWindows();

    // Reads the stored data (settings, statistics, players, history, the unfinished match) and
    // opens the main window on its start screen.
    void Start();

    Game& G() { return game_; }
    MainWindow& Main() { return *main_; }
    QtBoardView& View() { return view_; }
    QtSounds& Sound() { return sounds_; }
    SettingsScreen& Settings() { return *settings_; }
    PositionEditor& Editor() { return *editor_; }
    MusicWindow& Music() { return *music_; }
    HelpWindow& Help() { return *help_; }
    // The one wait of the game; tests set its time scale to 0.
    QtWaiter& Wait() { return waiter_; }
    Top20Screen& Top20() { return *top20_; }
    UpdateWindow& Update() { return *update_; }

    // Called when the program has said good bye.
    std::function<void()> OnQuit;
    // The first start (no players file yet) asks for the player's name over the start screen.
    bool AskNameAtFirstStart = false;
    NameWindow& Name() { return *name_; }

  private:
    void WireScreens();
    // A full-size window takes the main window's mode (full screen or a window).
    void InMainMode(ScreenWindow& window);
    // Website and Online help: the product's web page in the browser, or the manual when this
    // build has only the placeholder address.
    void OpenWebPage();
    // The review window on the replayed game during a replay, else on the match's record.
    void OpenReview();
    // The history's "Review": the chosen row's match, from the record it keeps.
    void OpenHistoryReview(int row);

    DataPaths paths_;
    QtClock clock_;
    QtWaiter waiter_;
    QtSounds sounds_;
    QtBoardView view_;
    QtHttpGet http_;
    QtFileDialogs dialogs_{nullptr};
    QtMusicBackEnd musicDevice_;
    Game game_;
    std::unique_ptr<MainWindow> main_;
    // The screens are windows of their own (no parent): they go before the main window.
    std::unique_ptr<SettingsScreen> settings_;
    std::unique_ptr<StatisticsScreen> statistics_;
    std::unique_ptr<HistoryScreen> history_;
    std::string historyReplay_;       // the record of the replay started from the history, if any
    std::string historyReplayRecord_; // and the text record its match keeps, for a review
    std::unique_ptr<PlayersScreen> players_;
    std::unique_ptr<NameWindow> name_;
    std::unique_ptr<PositionEditor> editor_;
    std::unique_ptr<MusicWindow> music_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<Top20Screen> top20_;
    std::unique_ptr<ReviewScreen> review_;
    UpdateWindow* update_ = nullptr; // a child of the main window
    HintPanel* hint_ = nullptr;      // a child of the main window, over the board
};

} // namespace dv
