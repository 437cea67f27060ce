// The Computer plays: its own roll (p106), the Player's roll on request (p107) and the Player's
// forced moves (p207). The choice itself is made by the play selection; here the play is
// handed to the game timer's queue with its pauses and sounds.
#include "control/drawing_guard.h"
#include "control/game.h"

namespace dv {

void Game::StartQueue(uint8_t& cursor) {
    ProcessMessages();
    S.Flags.QueuedMoveRunning = 0;
    S.Flags.QueueFinished = 0;
    cursor = 1;
}

void Game::p106() {
    ControllerFlags& f = S.Flags;
    f.Busy = 1;
    RecomputePhasesAndPips();
    if (!ChooseComputerPlay()) {
        ErrorClick({RefusedPart::Dice});
        {
            DrawingGuard drawing(f);
            ports_.View.p013();
        }
        p001(1000);
        {
            DrawingGuard drawing(f);
            ports_.View.p053(ComputerSide, S.Board.Dice1, S.Board.Dice2, 255, 255, false);
        }
        f.Busy = 0;
        // While the Computer finishes the game the timer closes each turn's records; a turn
        // without a move is closed here, as an ordinary turn's would be.
        if (f.AutoFinish) CloseComputerTurnRecords();
        if (S.Settings.AutomaticPlayerDice && !f.AutoFinish && !f.ReplayActive) MainStep();
        return;
    }
    ProcessMessages();
    p001(500);
    StartQueue(f.ComputerMoveCursor);
}

void Game::p107() {
    ControllerFlags& f = S.Flags;
    f.Busy = 1;
    p001(500);
    RecomputePhasesAndPips();
    if (!ChoosePlayerPlay()) {
        ErrorClick({RefusedPart::Dice});
        p001(200);
        f.Busy = 0;
        if (f.AutoFinish) ClosePlayerTurnRecords();
        return;
    }
    StartQueue(f.PlayerMoveCursor);
}

void Game::p207() {
    ControllerFlags& f = S.Flags;
    f.Busy = 1;
    p001(200);
    RecomputePhasesAndPips();
    if (!AnalyseForcedMoves(*search_, S.PlayerPlay)) {
        f.Busy = 0;
        return;
    }
    StartQueue(f.PlayerMoveCursor);
}

}  // namespace dv
