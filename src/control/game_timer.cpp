// SPDX-License-Identifier: GPL-3.0-or-later
// The game timer (every 50 ms) and the idle step: the queued moves of both sides are started one
// at a time, a landed checker closes its queue, and a finished game is noticed.
#include "control/drawing_guard.h"
#include "control/game.h"

namespace dv {

void Game::GameTimerTick() {
    {
        const InputGate::Tick tick(gate_);
        if (!tick.Skipped()) StartQueuedMoveAndNoticeGameEnd();
    }
    PresentationTick(); // the clock and the status texts go on inside a wait
}

void Game::StartQueuedMoveAndNoticeGameEnd() {
    ControllerFlags& f = S.Flags;
    if (!f.QueuedMoveRunning) {
        if (f.ComputerMoveCursor >= 1 && f.ComputerMoveCursor <= 4)
            StartQueueStep(true);
        else if (f.PlayerMoveCursor >= 1 && f.PlayerMoveCursor <= 4)
            StartQueueStep(false);
    }
    if (!f.ReplayActive && S.Match.GameInProgress && !f.Busy && !f.Drawing && !f.Animating &&
        !f.MessageOpen && SideHasBorneOffAll()) {
        if (!EndGameRuns()) { // "End game" wrote the last play's line when it queued it
            if (S.Match.PlayerTurn)
                ClosePlayerTurnRecords();
            else
                CloseComputerTurnRecords();
        }
        S.Match.CubeRefused = 0;
        FinishGame();
    }
}

void Game::StartQueueStep(bool computer) {
    ControllerFlags& f = S.Flags;
    uint8_t& cursor = computer ? f.ComputerMoveCursor : f.PlayerMoveCursor;
    const TPlay& play = computer ? S.ChosenPlay : S.PlayerPlay;
    const TMove pair = play.Pair[cursor - 1];
    if (pair.Die != 0) {
        f.QueuedMoveRunning = true;
        ExecuteQueuedPair(computer, pair);
    }
    f.QueueFinished = false;
    do
        ++cursor;
    while (cursor <= 4 && play.Pair[cursor - 1].Die == 0);
    if (cursor <= 4) return;
    cursor = 5;
    f.QueueFinished = true;
    if (f.AutoFinish && S.Match.MatchInProgress && !f.ReplayActive) {
        if (computer)
            CloseComputerTurnRecords();
        else
            ClosePlayerTurnRecords();
    }
}

void Game::ExecuteQueuedPair(bool computer, const TMove& pair) {
    RecomputePhasesAndPips();
    const Side side = computer ? Side::Computer : Side::Player;
    if ((computer ? S.Board.ComputerPhase : S.Board.PlayerPhase) == 1)
        QueuedEnter(side, pair.Die);
    else
        QueuedMove(side, pair.Point, pair.Die);
}

void Game::LandGlideAndCloseQueue() {
    const InputGate::Tick tick(gate_);
    if (tick.Skipped()) return;
    ControllerFlags& f = S.Flags;
    if (f.Animating && !f.Drawing) {
        const bool clicked = !f.QueuedMoveRunning;
        ports_.View.StepGlide();
        if (S.Match.PlayerTurn == 1) RefreshHover();
        if (f.QueuedMoveRunning) {
            if (settings_.Values().AutomaticPlayerDice || !f.QueueFinished)
                Delay(Pause::BetweenQueuedMoves);
            ProcessMessages();
            f.QueuedMoveRunning = false;
        }
        f.ClickBusy = false;
        f.Animating = false;
        if (clicked && S.Match.PlayerTurn == 1) TellWhatComesNext();
    }
    if (!f.QueueFinished || f.QueuedMoveRunning || f.Animating) return;
    if (f.ComputerMoveCursor == 5) {
        f.ComputerMoveCursor = 0;
        f.Busy = false;
        if (ComputerResignsNow())
            OfferComputerResignation();
        else
            PlayerRollFollows();
    } else if (f.PlayerMoveCursor == 5) {
        f.PlayerMoveCursor = 0;
        f.Busy = false;
        TellWhatComesNext();
    }
}

void Game::PresentationTick() {
    ports_.View.AdvanceTextCountdowns();
    const TDateTime now = ports_.Time.Now();
    const std::string clock = FormatHourMinute(now);
    if (clock != lastClock_) {
        lastClock_ = clock;
        ports_.View.ShowClock(clock);
    }
    if (S.Flags.MessageOpen && S.Flags.MessageCode == PanelCode::Time) {
        const std::string seconds = FormatTime(now);
        if (seconds != lastPanelTime_) {
            lastPanelTime_ = seconds;
            ports_.View.RedrawMessagePanel(TimePanel());
        }
    }
}

} // namespace dv
