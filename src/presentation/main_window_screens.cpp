// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's faces: the start screen's sequence and fades, entering the board, going
// back to the start screen, the option changes and the farewell at exit.
#include <QGuiApplication>
#include <algorithm>

#include "presentation/animation_tables.h"
#include "presentation/board_text.h"
#include "presentation/main_window.h"
#include "presentation/surface_widget.h"

namespace dv {

void MainWindow::FadeStartPictureIn() {
    startPictureWidget_->show();
    const auto drawing = game_.DrawingWhile();
    for (int i = 0; i <= 10; ++i) {
        startPicture_.SetAlpha(0, 25 * i + 5);
        startPicture_.RepaintNow();
        waiter_.Delay(FadeStepWaitMs);
    }
}

void MainWindow::FadeStartPictureOut() {
    {
        const auto drawing = game_.DrawingWhile();
        for (int i = 0; i <= 10; ++i) {
            startPicture_.SetAlpha(0, 255 - 25 * i);
            startPicture_.RepaintNow();
            waiter_.Delay(FadeStepWaitMs);
        }
    }
    startPictureWidget_->hide();
}

void MainWindow::Start() {
    // The timers' periods are delays of the game too: the time scale shrinks them (never below
    // 1 ms, so that a time scale of 0 still leaves the event loop its turn).
    const auto period = [this](int ms) { return std::max(1, int(ms * waiter_.TimeScale)); };
    startScreenTimer_.setInterval(period(200));
    gameTimer_.setInterval(period(50));
    endGameTimer_.setInterval(period(200));
    replayTimer_.setInterval(period(200));
    spokenDiceTimer_.setInterval(period(1000));
    FitWindowToScreen();
    PlaceGameScreenParts();
    show();
    startScreenTimer_.start();
    gameTimer_.start();
}

void MainWindow::StartScreenTick() {
    if (game_.State().Flags.Drawing) return;
    ++startTicks_;
    if (startTicks_ == 1) {
        FitWindowToScreen();
        PlaceGameScreenParts();
        FadeStartPictureIn();
        if (Open.AutomaticUpdateCheck) Open.AutomaticUpdateCheck();
        sounds_.Play(SoundClip::OpeningJingle, game_.Settings().Values());
    } else if (startTicks_ == 2) {
        ShowStartButtons(true);
        view_.ShowTip("Welcome");
    } else if (startTicks_ == 11) {
        sounds_.Play(SoundClip::VoiceGreeting, game_.Settings().Values());
    }
    if (startTicks_ >= 20) startScreenTimer_.stop();
}

void MainWindow::EnterBoard() {
    startScreen_ = false;
    ShowStartButtons(false);
    FadeStartPictureOut();
    // The start picture is let go while the board is shown.
    startPicture_.SetBackground(QImage());
    startPicture_.SetPicture(0, QImage());
    startPicture_.ReleaseSurface();
    PlaceGameScreenParts();
    ShowGameScreen(true);
    DrawTitleBar();
    view_.ApplyBoardType();
    view_.RedrawBoard(true);
    update();
    game_.BoardEntered();
    view_.FadeCheckersIn();
    SyncTimers();
}

void MainWindow::BackToStart() {
    const auto busy = game_.BusyWhile();
    view_.Status().ForgetTip();
    startScreen_ = true;
    title_->hide();
    ShowGameScreen(false);
    view_.FadeCheckersOut();
    ShowStartButtons(true);
    update();
    LoadStartPictures();
    FadeStartPictureIn();
}

void MainWindow::ExitProgram() {
    if (leaving_) return;
    leaving_ = true;
    game_.PrepareExit();
    waiter_.Delay(Pause::BeforeCommandVoice);
    if (sounds_.Play(SoundClip::VoiceExit, game_.Settings().Values()))
        waiter_.Delay(Pause::AfterCommandVoice);
    else if (sounds_.Play(SoundClip::Click, game_.Settings().Values()))
        waiter_.Delay(Pause::WithoutCommandVoice);
    startScreenTimer_.stop();
    gameTimer_.stop();
    endGameTimer_.stop();
    replayTimer_.stop();
    spokenDiceTimer_.stop();
    ShowGameScreen(false);
    ShowStartButtons(false);
    title_->hide();
    startScreen_ = true;
    // The farewell picture on a black window.
    QImage bye = view_.Pictures().At(50).copy();
    if (!bye.isNull()) {
        const QFont font = BoardFont(1248);
        const QString text =
            QStringLiteral("Good bye, ") + QString::fromStdString(game_.State().Profile.Name);
        DrawTextAt(bye, text, (800 - TextWidth(text, font)) / 2, 186, 0xFFA0A0A0, font);
    }
    startPicture_.SetPicture(0, bye);
    startPicture_.SetBackground(QImage());
    startTile_ = QImage();
    update();
    waiter_.ProcessMessages();
    FadeStartPictureIn();
    waiter_.Delay(Pause::FarewellShown);
    sounds_.Play(SoundClip::VoiceFarewell, game_.Settings().Values());
    waiter_.Delay(Pause::FarewellVoice);
    FadeStartPictureOut();
    game_.WriteAtExit();
    if (OnQuit) OnQuit();
}

void MainWindow::ExitAtOnce() {
    if (leaving_) return;
    game_.ExitAtOnce([this] {
        if (leaving_) return; // the farewell began meanwhile and ends the program itself
        leaving_ = true;
        for (QTimer* timer : {&startScreenTimer_, &gameTimer_, &endGameTimer_, &replayTimer_,
                              &spokenDiceTimer_, &idle_})
            timer->stop();
        if (OnQuit) OnQuit();
    });
}

void MainWindow::ApplyOptions(bool windowModeChanged, bool fadeBoard) {
    if (windowModeChanged || TitleBandAbove() != fittedBand_) FitWindowToScreen();
    PlaceGameScreenParts();
    view_.ApplyBoardType();
    if (startScreen_) {
        PlaceStartButtons();
    } else {
        ShowGameScreen(true);
        DrawTitleBar();
        const auto drawing = game_.DrawingWhile();
        view_.RedrawForOptions(fadeBoard);
    }
    update();
}

} // namespace dv
