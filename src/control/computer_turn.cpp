// SPDX-License-Identifier: GPL-3.0-or-later
// The Computer plays: its own roll (ComputerPlaysItsRoll), the Player's roll on request
// (ComputerPlaysPlayersRoll) and the Player's forced moves (QueuePlayersForcedMoves). The choice
// itself is made by the play selection; here the play is handed to the game timer's queue with its
// pauses and sounds.
#include "control/drawing_guard.h"
#include "control/game.h"
#include "engine/forced_moves.h"

namespace dv {

void Game::StartQueue(uint8_t& cursor) {
    ProcessMessages();
    S.Flags.QueuedMoveRunning = false;
    S.Flags.QueueFinished = false;
    cursor = 1;
}

void Game::ComputerPlaysItsRoll() {
    ControllerFlags& f = S.Flags;
    f.Busy = true;
    RecomputePhasesAndPips();
    if (!ChooseComputerPlay()) {
        ErrorClick({RefusedPart::Dice, 0, ComputerSide}, ComputerCannotMoveText);
        {
            DrawingGuard drawing(f);
            ports_.View.RefreshSidePlates();
        }
        Delay(Pause::ComputerNoMoveShown);
        {
            DrawingGuard drawing(f);
            ports_.View.DrawDice(ComputerSide, S.Board.Dice1, S.Board.Dice2, 255, 255, false);
        }
        f.Busy = false;
        // While the Computer finishes the game the timer closes each turn's records; a turn
        // without a move is closed here, as an ordinary turn's would be.
        if (f.AutoFinish) CloseComputerTurnRecords();
        if (settings_.Values().AutomaticPlayerDice && !f.AutoFinish && !f.ReplayActive)
            MainStep();
        else
            TellWhatComesNext();
        return;
    }
    ProcessMessages();
    Delay(Pause::BeforeComputerPlays);
    StartQueue(f.ComputerMoveCursor);
}

void Game::ComputerPlaysPlayersRoll() {
    ControllerFlags& f = S.Flags;
    f.Busy = true;
    Delay(Pause::BeforeComputerPlays);
    RecomputePhasesAndPips();
    if (!ChoosePlayerPlay()) {
        ErrorClick({RefusedPart::Dice});
        Delay(Pause::NoMoveForPlayersRoll);
        f.Busy = false;
        if (f.AutoFinish) ClosePlayerTurnRecords();
        return;
    }
    StartQueue(f.PlayerMoveCursor);
}

void Game::QueuePlayersForcedMoves() {
    ControllerFlags& f = S.Flags;
    f.Busy = true;
    Delay(Pause::BeforeForcedMoves);
    RecomputePhasesAndPips();
    if (!AnalyseForcedMoves(*plays_, S.Snapshot, S.PlayerPlay)) {
        f.Busy = false;
        return;
    }
    StartQueue(f.PlayerMoveCursor);
}

} // namespace dv
