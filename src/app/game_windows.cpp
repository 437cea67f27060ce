// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_windows.h"

#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "ai/built_in_network.h"
#include "control/addresses.h"
#include "editor/position_editor.h"
#include "engine/play_walk.h"
#include "online/user_id.h"
#include "platform/desktop.h"
#include "platform/nation_code.h"
#include "presentation/board_picture.h"
#include "presentation/position_picture.h"
#include "records/file_store.h"
#include "records/game_records.h"
#include "records/players.h"
#include "screens/hint_panel.h"
#include "screens/history_screen.h"
#include "screens/name_screen.h"
#include "screens/players_screen.h"
#include "screens/review_screen.h"
#include "screens/settings_screen.h"
#include "screens/statistics_screen.h"
#include "screens/top20_screen.h"
#include "screens/update_screen.h"

namespace dv {

GameWindows::GameWindows(const DataPaths& paths, uint64_t seed)
    : paths_(paths), view_(waiter_),
      game_(GamePorts{view_, sounds_, waiter_, clock_, dialogs_, http_, paths_}, seed),
      main_(std::make_unique<MainWindow>(game_, view_, sounds_, waiter_)) {
    dialogs_.SetParent(main_.get());
    WireScreens();
}

GameWindows::~GameWindows() = default;

void GameWindows::InMainMode(ScreenWindow& window) {
    window.SetFullScreen(!game_.Settings().Values().Windowed);
}

void GameWindows::WireScreens() {
    MainWindow* main = main_.get();
    const ScreenContext context{game_, sounds_, waiter_};
    settings_ = std::make_unique<SettingsScreen>(main, context);
    statistics_ = std::make_unique<StatisticsScreen>(
        main, context, game_.Statistics(),
        [](std::string& error) { return SharedNetworks(&error); });
    history_ = std::make_unique<HistoryScreen>(main, context, game_.History());
    players_ = std::make_unique<PlayersScreen>(main, context, game_.Players());
    name_ = std::make_unique<NameWindow>(main, context);
    editor_ = std::make_unique<PositionEditor>(
        main, EditorPorts{sounds_, game_.Settings().Values(), waiter_, dialogs_, paths_.Saved()});
    music_ =
        std::make_unique<MusicWindow>(main, MusicPorts{sounds_, game_.Settings().Values(), waiter_,
                                                       musicDevice_, paths_.File("mlist.txt")});
    help_ = std::make_unique<HelpWindow>(
        main, QString::fromStdString((paths_.ProgramFolder / "dorva.rtf").string()));
    top20_ = std::make_unique<Top20Screen>(
        main, context, http_, LoadOrMakeUserId(paths_.DataFolder),
        LoadOrMakeInstallationSecret(paths_.DataFolder), NationCode());
    review_ = std::make_unique<ReviewScreen>(
        main, context, [](std::string& error) { return SharedNetworks(&error); });
    update_ = new UpdateWindow(main, context, http_);
    hint_ = new HintPanel(
        main, context, [](std::string& error) { return SharedNetworks(&error); },
        [](const TBoardState& before, const TPlay& play) {
            return PlayNotation(before, play, true);
        });
    hint_->PartsInSight = [main] { return main->PartsInSight(); };
    update_->Quit = [main] { main->ExitProgram(); };

    settings_->OnApply = [main](bool windowModeChanged) { main->ApplyOptions(windowModeChanged); };
    editor_->GameInProgress = [this] { return game_.State().Match.GameInProgress != 0; };
    editor_->EnterGameScreen = [main] { main->EnterBoard(); };
    editor_->WhileEngineBusy = [this](const std::function<void()>& work) {
        const auto busy = game_.BusyWhile();
        work();
    };
    // A panel waiting for the Player's answer is no work of the game's own: a replay keeps the
    // game busy while its "Game over" waits, and the Player must get back to that panel.
    music_->EngineBusy = [this] {
        const ControllerFlags& f = game_.State().Flags;
        return f.Busy && !f.MessageOpen;
    };
    help_->OnClick = [this] { sounds_.Play(SoundClip::Click, game_.Settings().Values()); };
    help_->OnOnlineHelp = [this] { OpenWebPage(); };

    game_.SaveBoardPicture = [this](const std::filesystem::path& file,
                                    const std::optional<TTurnSnapshot>& position) {
        const TSettings& settings = game_.Settings().Values();
        const QString name = QString::fromStdString(file.string());
        if (!position)
            return SaveBoardPicture(view_.Surface().Surface(), FlatBoard(settings), name);
        PositionPicture picture;
        picture.Draw(*position, settings);
        return SaveBoardPicture(picture.Image(), FlatBoard(settings), name);
    };

    MainWindow::Screens& open = main->Open;
    open.Settings = [this] { settings_->Open(); };
    open.ApplySettings = [this] { settings_->ApplySettings(); };
    open.Statistics = [this] { statistics_->Open(); };
    open.Hint = [this] { hint_->Open(); };
    open.Review = [this] { OpenReview(); };
    history_->OnReview = [this] { OpenHistoryReview(history_->Chosen()); };
    history_->OnReplay = [this, main](int row) {
        const bool started = game_.ReplayHistoryMatch(row);
        historyReplay_ = started ? game_.State().Replay.Text() : std::string();
        historyReplayRecord_ = started ? game_.HistoryMatchRecord(row) : std::string();
        // A replay plays on the board: from the start screen's history the board comes first.
        if (started && main->OnStartScreen()) main->EnterBoard();
        return started;
    };
    // Escape in a replay started from the history comes back to it.
    open.ReplayEnded = [this] {
        const bool fromHistory =
            !historyReplay_.empty() && game_.State().Replay.Text() == historyReplay_;
        historyReplay_.clear();
        if (fromHistory) history_->Open();
    };
    open.History = [this] { history_->Open(); };
    open.Players = [this] { players_->Open(); };
    open.Top20 = [this] { top20_->Open(); };
    open.AutomaticUpdateCheck = [this] { update_->AutomaticCheck(); };
    open.UpdateCheck = [this] { update_->RequestedCheck(); };
    open.Editor = [this] {
        InMainMode(*editor_);
        editor_->ShowEditor();
    };
    open.Music = [this] {
        InMainMode(*music_);
        music_->ShowMusic();
    };
    open.MusicKey = [this] { music_->PlayStop(); };
    open.Help = [this] {
        InMainMode(*help_);
        help_->ShowOverMain();
    };
    open.Website = [this] { OpenWebPage(); };
    main->OnQuit = [this] {
        if (OnQuit) OnQuit();
    };
}

void GameWindows::OpenReview() {
    const GameState& s = game_.State();
    if (s.Flags.ReplayActive) {
        // A match replayed from the history is reviewed whole, from its text record.
        if (s.ReplayControl.WholeMatch && !historyReplayRecord_.empty())
            review_->Open(historyReplayRecord_, "The replayed match");
        else
            review_->Open(s.Replay.Text(), "The replayed game");
        return;
    }
    if (!game_.IsIdle()) {
        sounds_.Play(SoundClip::ErrorBuzz, game_.Settings().Values());
        return;
    }
    std::string text;
    const std::filesystem::path record = game_.Paths().Games() / RecordFileName;
    if (!ReadWholeFile(record, text, 16 << 20)) text.clear();
    if (s.Match.MatchInProgress)
        review_->Open(text, "This match so far",
                      "Nothing of this match has been played yet: review it after a few moves.");
    else
        review_->Open(text, "The last match");
}

void GameWindows::OpenHistoryReview(int row) {
    const std::string text = game_.HistoryMatchRecord(row);
    if (text.empty() && row == 1) return OpenReview(); // kept by no older version: the last one
    if (!game_.IsIdle()) {
        sounds_.Play(SoundClip::ErrorBuzz, game_.Settings().Values());
        return;
    }
    const TGrid& history = game_.History().Grid();
    review_->Open(text, "The match of " + history.Cell(4, row) + " " + history.Cell(5, row),
                  "The record of this match was not kept: the game keeps the records of the "
                  "matches it finishes from now on.");
}

void GameWindows::OpenWebPage() {
    const std::string webPage = WebPageAddress();
    if (!IsPlaceholderAddress(webPage)) {
        OpenWebAddressOrShow(main_.get(), QString::fromStdString(webPage));
        return;
    }
    // A build without the real web address: the manual installed with the game, from its top.
    InMainMode(*help_);
    help_->ShowOverMain();
    help_->View()->verticalScrollBar()->setValue(0);
}

void GameWindows::Start() {
    const bool firstStart =
        !std::filesystem::exists(game_.Paths().DataFolder / std::string(PlayersFileName));
    game_.LoadStoredData();
    main_->Start();
    // Once the start screen's buttons show.
    constexpr int NameQuestionAfterMs = 1600;
    if (AskNameAtFirstStart && firstStart)
        QTimer::singleShot(NameQuestionAfterMs, main_.get(), [this] { name_->Ask(); });
}

} // namespace dv
