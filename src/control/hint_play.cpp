// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's choice: a play of the Player's roll that the Player picked from the ranked list,
// made through the Player's queue from the start of the turn, as "Move" makes the Computer's.
#include "control/game.h"

namespace dv {

bool Game::HintAllowed() const {
    return PlayerTurnCommandAllowed() && S.Input.DiceShown;
}

bool Game::CubeHintAllowed() const {
    // The Computer's dice still lie on the board until the Player rolls.
    return IsIdle() && !QueueRunning() && S.Match.GameInProgress && S.Match.PlayerTurn == 0 &&
           S.Flags.CubeClickReady;
}

void Game::PlayChosenPlay(const TPlay& play) {
    const InputGate::Input input(gate_, [this, play] { PlayChosenPlay(play); });
    if (input.Deferred()) return;
    ClickSound();
    if (!HintAllowed()) return;
    ShowTurnStart();
    if (PlayIsEmpty(play)) return;
    S.Input.TutorQuiet = true; // chosen from the hint's list, its cost in view
    S.Flags.Busy = true;
    S.PlayerPlay = play;
    StartQueue(S.Flags.PlayerMoveCursor);
}

} // namespace dv
