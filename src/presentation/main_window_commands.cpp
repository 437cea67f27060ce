// The main window's commands: the start screen's and the game screen's buttons and the command
// keys, each with the guards of its button.
#include <QKeyEvent>

#include "control/button_sounds.h"
#include "presentation/main_window.h"

namespace dv {

void MainWindow::Click() {
    ButtonSounds{sounds_, game_.State().Settings, waiter_}.Click();
}

void MainWindow::Voice(SoundClip clip, Pause after) {
    if (!sounds_.Play(clip, game_.State().Settings))
        Click();
    else if (after != Pause::None)
        waiter_.Delay(after);
}

void MainWindow::ShowInfoPanel(int plate) {
    if (!Idle()) return;
    Click();
    game_.ShowInformationPanel(plate);
}

void MainWindow::StartButtonClicked(const QString& name) {
    auto open = [](const std::function<void()>& f) {
        if (f) f();
    };
    if (name == "intro-website") {
        Voice(SoundClip::VoiceWebsite, Pause::BeforeNetworkWait);
        open(Open.Website);
    } else if (name == "intro-players") {
        Voice(SoundClip::VoicePlayers);
        open(Open.Players);
    } else if (name == "intro-top20") {
        Voice(SoundClip::VoiceTop20, Pause::BeforeNetworkWait);
        open(Open.Top20);
    } else if (name == "intro-editor") {
        Voice(SoundClip::VoiceEditor);
        open(Open.Editor);
    } else if (name == "intro-play") {
        Voice(SoundClip::VoicePlayBackgammon);
        if (Idle()) EnterBoard();
    } else if (name == "intro-statistics") {
        Voice(SoundClip::VoiceStatistics, Pause::AfterButtonVoice);
        if (Idle()) open(Open.Statistics);
    } else if (name == "intro-settings") {
        open(Open.Settings); // the settings screen plays its own sounds and checks the guard
    } else if (name == "intro-history") {
        Voice(SoundClip::VoiceHistory, Pause::AfterButtonVoice);
        if (Idle()) open(Open.History);
    } else if (name == "intro-help") {
        Voice(SoundClip::VoiceHelp, Pause::AfterButtonVoice);
        open(Open.Help);
    } else if (name == "intro-exit") {
        buton_exitClick();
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
        buton_exitClick();
    }
    SyncTimers();
}

void MainWindow::buton_exitClick() {
    game_.ExitClick();
}

void MainWindow::fullsClick() {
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

bool MainWindow::BoardKey(int key, QChar c) {
    if (!Idle()) return true; // a panel is answered before any board key comes here
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        game_.PlayClick();
    else if (key == Qt::Key_Backspace)
        game_.UndoPlayerMoves();
    else if (c == 'M')
        game_.MoveClick();
    else if (c == 'D')
        game_.DoubleKey();
    else if (c == 'F')
        game_.EndGameClick();
    else if (c == 'P')
        game_.StopClick();
    else if (c == 'Q')
        game_.ConcedeKey();
    else if (c == 'G')
        game_.SaveGameOrMatch();
    else if (c == 'W')
        game_.LoadGameForReplay();
    else if (c == 'L')
        game_.LoadPosition();
    else if (c == 'V')
        game_.SavePosition();
    else if (c == 'N')
        GameButtonClicked(QStringLiteral("menu"));
    else if (c == 'I')
        ShowInfoPanel(330);
    else if (c == '1')
        game_.ShowAboutPanel();
    else if (c == '2')
        game_.ShowTimePanel();
    else if (c == 'T')
        StartButtonClicked(QStringLiteral("intro-settings"));
    else if (c == 'A')
        StartButtonClicked(QStringLiteral("intro-statistics"));
    else if (c == 'H')
        StartButtonClicked(QStringLiteral("intro-history"));
    else if (c == 'Y')
        StartButtonClicked(QStringLiteral("intro-players"));
    else if (c == 'E')
        StartButtonClicked(QStringLiteral("intro-editor"));
    else if (c == 'J')
        StartButtonClicked(QStringLiteral("intro-top20"));
    else if (c == 'K')
        StartButtonClicked(QStringLiteral("intro-help"));
    else if (c == 'O')
        fullsClick();
    else if (QStringLiteral("SBC.,3").contains(c))
        OptionKey(c);
    else
        return false;
    return true;
}

bool MainWindow::CommandKey(int key, const QString& text) {
    const QChar c = text.isEmpty() ? QChar() : text.at(0).toUpper();
    const bool panel = game_.State().Flags.MessageOpen != 0;
    if (c == '4') {
        if (Open.MusicKey) Open.MusicKey();
        return true;
    }
    if (c == 'X') {
        buton_exitClick();
        return true;
    }
    if (!startScreen_ && panel) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || c == ' ')
            game_.PanelYesClick();
        else if (key == Qt::Key_Escape || c == 'N')
            game_.PanelNoClick();
        return true;
    }
    if (c == ' ' || c == 'Z') {
        if (Idle() && !panel) showMinimized();
        return true;
    }
    if (c == 'U') {
        if (Open.UpdateCheck) Open.UpdateCheck();
        return true;
    }
    if (startScreen_) return false;
    return BoardKey(key, c);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!CommandKey(event->key(), event->text())) QWidget::keyPressEvent(event);
    SyncTimers();
}

} // namespace dv
