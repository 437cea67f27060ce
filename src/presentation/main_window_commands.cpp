// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: the start screen's and the game screen's buttons and the command
// keys, each with the guards of its button.
#include <QKeyEvent>

#include "control/button_sounds.h"
#include "presentation/main_window.h"

namespace dv {

void MainWindow::Click() {
    ButtonSounds{sounds_, game_.Settings().Values(), waiter_}.Click();
}

void MainWindow::Voice(SoundClip clip, Pause after) {
    if (!sounds_.Play(clip, game_.Settings().Values()))
        Click();
    else if (after != Pause::None)
        waiter_.Delay(after);
}

void MainWindow::ShowInfoPanel(int plate) {
    if (!Idle()) return;
    Click();
    game_.ShowInformationPanel(plate);
}

void MainWindow::OpenScreen(const std::function<void()>& screen) {
    if (screen) screen();
}

void MainWindow::StartButtonClicked(const QString& name) {
    if (name == "intro-website") {
        Voice(SoundClip::VoiceWebsite, Pause::BeforeNetworkWait);
        OpenScreen(Open.Website);
    } else if (name == "intro-players") {
        Voice(SoundClip::VoicePlayers);
        OpenScreen(Open.Players);
    } else if (name == "intro-top20") {
        Voice(SoundClip::VoiceTop20, Pause::BeforeNetworkWait);
        OpenScreen(Open.Top20);
    } else if (name == "intro-editor") {
        Voice(SoundClip::VoiceEditor);
        OpenScreen(Open.Editor);
    } else if (name == "intro-play") {
        Voice(SoundClip::VoicePlayBackgammon);
        if (Idle()) EnterBoard();
    } else if (name == "intro-statistics") {
        Voice(SoundClip::VoiceStatistics, Pause::AfterButtonVoice);
        if (Idle()) OpenScreen(Open.Statistics);
    } else if (name == "intro-settings") {
        OpenScreen(Open.Settings); // the settings screen plays its own sounds and checks the guard
    } else if (name == "intro-history") {
        Voice(SoundClip::VoiceHistory, Pause::AfterButtonVoice);
        if (Idle()) OpenScreen(Open.History);
    } else if (name == "intro-help") {
        Voice(SoundClip::VoiceHelp, Pause::AfterButtonVoice);
        OpenScreen(Open.Help);
    } else if (name == "intro-exit") {
        ExitClick();
    }
}

void MainWindow::GameButtonClicked(const QString& name) {
    if (name == "start")
        game_.PlayClick();
    else if (name == "undo")
        game_.UndoPlayerMoves();
    else if (name == "stop")
        game_.StopClick();
    else if (name == "move")
        game_.MoveClick();
    else if (name == "hint")
        OpenScreen(Open.Hint);
    else if (name == "end-game")
        game_.EndGameClick();
    else if (name == "menu") {
        Voice(SoundClip::VoiceMenu);
        if (Idle()) {
            waiter_.Delay(Pause::BeforeMenu);
            BackToStart();
        }
    } else if (name == "music") {
        Voice(SoundClip::VoiceMusic, Pause::AfterButtonVoice);
        if (Open.Music) Open.Music();
    } else if (name == "minimize") {
        Click();
        if (Idle()) showMinimized();
    } else if (name == "exit") {
        ExitClick();
    }
    SyncTimers();
}

void MainWindow::ExitClick() {
    game_.ExitClick();
}

void MainWindow::FullScreenClick() {
    Click();
    if (!Idle()) return;
    game_.ChangeOption(SettingsOption::Windowed);
    ApplyOptions(true);
}

void MainWindow::OptionKey(QChar c) {
    Click();
    if (c == '.' || c == ',') {
        game_.ChangeOption(SettingsOption::Board, c == ',');
        if (Open.ApplySettings)
            Open.ApplySettings();
        else
            ApplyOptions(false);
        return;
    }
    if (c == 'S') game_.ChangeOption(SettingsOption::FlipSides);
    if (c == 'B') game_.ChangeOption(SettingsOption::CheckerInversion);
    if (c == 'C') game_.ChangeOption(SettingsOption::CheckerType);
    if (c == '3') game_.ToggleTitleBar();
    ApplyOptions(false, c == 'S');
}

namespace {

using Guard = MainWindow::CommandGuard;
using Where = MainWindow::CommandScreen;

constexpr MainWindow::CommandKeyCode Special(int key) {
    return {key, 0};
}

constexpr MainWindow::CommandKeyCode Letter(char letter) {
    return {0, letter};
}

} // namespace

bool MainWindow::CommandKeyCode::Matches(int key, QChar c) const {
    if (Special != 0) return key == Special || (Special == Qt::Key_Return && key == Qt::Key_Enter);
    return Char != 0 && c == QLatin1Char(Char);
}

std::span<const MainWindow::Command> MainWindow::Commands() {
    // In order: the first row whose key matches, on its screen, with its guard holding, runs.
    static const Command table[] = {
        {"Music player",
         "4",
         {Letter('4')},
         Where::Any,
         Guard::Always,
         [](MainWindow& w) { w.OpenScreen(w.Open.MusicKey); }},
        {"Exit",
         "X",
         {Letter('X')},
         Where::Any,
         Guard::Always,
         [](MainWindow& w) { w.ExitClick(); }},
        {"Yes",
         "Enter",
         {Special(Qt::Key_Return), Letter(' ')},
         Where::Board,
         Guard::PanelOpen,
         [](MainWindow& w) { w.game_.PanelYesClick(); }},
        {"No",
         "Esc",
         {Special(Qt::Key_Escape), Letter('N')},
         Where::Board,
         Guard::PanelOpen,
         [](MainWindow& w) { w.game_.PanelNoClick(); }},
        {"Next kind of resignation",
         "P",
         {Letter('P'), Special(Qt::Key_Down)},
         Where::Board,
         Guard::ResignationAsked,
         [](MainWindow& w) { w.game_.ChooseResignation(0); }},
        {"End the replay",
         "Esc",
         {Special(Qt::Key_Escape)},
         Where::Board,
         Guard::Replay,
         [](MainWindow& w) {
             w.game_.EndReplay();
             if (!w.game_.State().Flags.ReplayActive && w.Open.ReplayEnded) w.Open.ReplayEnded();
         }},
        {"Pause or go on",
         "Space",
         {Letter(' ')},
         Where::Board,
         Guard::Replay,
         [](MainWindow& w) { w.game_.ReplayPauseOrResume(); }},
        {"Step back",
         "Left",
         {Special(Qt::Key_Left)},
         Where::Board,
         Guard::Replay,
         [](MainWindow& w) { w.game_.ReplayStepBack(); }},
        {"Step forward",
         "Right",
         {Special(Qt::Key_Right)},
         Where::Board,
         Guard::Replay,
         [](MainWindow& w) { w.game_.ReplayStepForward(); }},
        {"Slower",
         "Down",
         {Special(Qt::Key_Down), Letter('-')},
         Where::Board,
         Guard::Replay,
         [](MainWindow& w) { w.game_.ReplaySpeedStep(false); }},
        {"Faster",
         "Up",
         {Special(Qt::Key_Up), Letter('+')},
         Where::Board,
         Guard::Replay,
         [](MainWindow& w) { w.game_.ReplaySpeedStep(true); }},
        {"Play on from here",
         "R",
         {Letter('R')},
         Where::Board,
         Guard::Replay,
         [](MainWindow& w) { w.game_.ReplayPlayOn(); }},
        {"Minimise",
         "Z",
         {Letter('Z'), Letter(' ')},
         Where::Any,
         Guard::Idle,
         [](MainWindow& w) { w.showMinimized(); }},
        {"Check for updates",
         "U",
         {Letter('U')},
         Where::Any,
         Guard::Always,
         [](MainWindow& w) { w.OpenScreen(w.Open.UpdateCheck); }},
        {"Play",
         "Enter",
         {Special(Qt::Key_Return)},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.PlayClick(); }},
        {"Undo",
         "Backspace",
         {Special(Qt::Key_Backspace)},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.UndoPlayerMoves(); }},
        {"Take back one checker",
         "Delete",
         {Special(Qt::Key_Delete)},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.UndoLastChecker(); }},
        {"Move",
         "M",
         {Letter('M')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.MoveClick(); }},
        {"Hint",
         "?",
         {Letter('?')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.OpenScreen(w.Open.Hint); }},
        {"Double",
         "D",
         {Letter('D')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.DoubleKey(); }},
        {"End game",
         "F",
         {Letter('F')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.EndGameClick(); }},
        {"Resign",
         "P",
         {Letter('P')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.StopClick(); }},
        {"Concede the match",
         "Q",
         {Letter('Q')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.ConcedeKey(); }},
        {"Save the game",
         "G",
         {Letter('G')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.SaveGameOrMatch(); }},
        {"Replay a game",
         "W",
         {Letter('W')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.LoadGameForReplay(); }},
        {"Load a position",
         "L",
         {Letter('L')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.LoadPosition(); }},
        {"Save the position",
         "V",
         {Letter('V')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.SavePosition(); }},
        {"Menu",
         "N",
         {Letter('N')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.GameButtonClicked(QStringLiteral("menu")); }},
        {"Player information",
         "I",
         {Letter('I')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.ShowInfoPanel(330); }},
        {"About",
         "1",
         {Letter('1')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.ShowAboutPanel(); }},
        {"Time",
         "2",
         {Letter('2')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.game_.ShowTimePanel(); }},
        {"Settings",
         "T",
         {Letter('T')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.StartButtonClicked(QStringLiteral("intro-settings")); }},
        {"Statistics",
         "A",
         {Letter('A')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.StartButtonClicked(QStringLiteral("intro-statistics")); }},
        {"History",
         "H",
         {Letter('H')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.StartButtonClicked(QStringLiteral("intro-history")); }},
        {"Review the match",
         "R",
         {Letter('R')},
         Where::Any,
         // During a replay R plays on from there (above); the menu entry reviews the game.
         Guard::Always,
         [](MainWindow& w) { w.OpenScreen(w.Open.Review); }},
        {"Players",
         "Y",
         {Letter('Y')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.StartButtonClicked(QStringLiteral("intro-players")); }},
        {"Position editor",
         "E",
         {Letter('E')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.StartButtonClicked(QStringLiteral("intro-editor")); }},
        {"Top 20",
         "J",
         {Letter('J')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.StartButtonClicked(QStringLiteral("intro-top20")); }},
        {"Help",
         "K",
         {Letter('K')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.StartButtonClicked(QStringLiteral("intro-help")); }},
        {"Full screen",
         "O",
         {Letter('O')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.FullScreenClick(); }},
        {"Flip sides",
         "S",
         {Letter('S')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.OptionKey('S'); }},
        {"Checker colours",
         "B",
         {Letter('B')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.OptionKey('B'); }},
        {"Next checkers",
         "C",
         {Letter('C')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.OptionKey('C'); }},
        {"Next board",
         ".",
         {Letter('.')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.OptionKey('.'); }},
        {"Previous board",
         ",",
         {Letter(',')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.OptionKey(','); }},
        {"Title bar",
         "3",
         {Letter('3')},
         Where::Board,
         Guard::Idle,
         [](MainWindow& w) { w.OptionKey('3'); }},
    };
    return table;
}

bool MainWindow::CommandAllowed(const Command& command) const {
    if (command.Screen == CommandScreen::Board && startScreen_) return false;
    switch (command.Guard) {
    case CommandGuard::Always:
        return true;
    case CommandGuard::PanelOpen:
        return game_.State().Flags.MessageOpen != 0;
    case CommandGuard::ResignationAsked:
        return game_.State().Flags.MessageOpen != 0 &&
               game_.State().Flags.MessageCode == PanelCode::Resign;
    case CommandGuard::Idle:
        return Idle();
    case CommandGuard::Replay:
        return game_.State().Flags.ReplayActive != 0;
    }
    return false;
}

void MainWindow::RunCommand(const Command& command) {
    game_.Submit([this, &command] {
        if (CommandAllowed(command)) command.Handler(*this);
        SyncTimers();
    });
}

const MainWindow::Command* MainWindow::CommandFor(int key, const QString& text) const {
    const QChar c = text.isEmpty() ? QChar() : text.at(0).toUpper();
    for (const Command& command : Commands())
        if ((command.Keys[0].Matches(key, c) || command.Keys[1].Matches(key, c)) &&
            CommandAllowed(command))
            return &command;
    return nullptr;
}

bool MainWindow::CommandKey(int key, const QString& text) {
    const Command* command = CommandFor(key, text);
    if (command) command->Handler(*this);
    return command != nullptr;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const QChar c = event->text().isEmpty() ? QChar() : event->text().at(0).toUpper();
    bool command = false;
    for (const Command& row : Commands())
        command =
            command || row.Keys[0].Matches(event->key(), c) || row.Keys[1].Matches(event->key(), c);
    if (!command) return QWidget::keyPressEvent(event);
    // A key pressed while a panel is on show is meant for that panel: it takes the command it
    // gives now and, kept through a wait, acts only if that command's guard still holds once the
    // wait is over (Escape at a replayed double's message does not end the replay after it).
    if (game_.State().Flags.MessageOpen) {
        if (const Command* now = CommandFor(event->key(), event->text())) RunCommand(*now);
        return;
    }
    // Through the game's input gate: a key pressed while the game waits acts after the wait.
    game_.Submit([this, key = event->key(), text = event->text()] {
        CommandKey(key, text);
        SyncTimers();
    });
}

} // namespace dv
