// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the game is doing nothing by itself: no glide, drawing, wait, Computer move or
// "End game" or unpaused replay running, no idle step pending; a panel counts as quiet once it
// is drawn.
#include "control/game.h"

namespace dv {

inline bool GameQuiet(const Game& game) {
    const ControllerFlags& f = game.State().Flags;
    if (f.MessageOpen) return !f.Drawing;
    return !game.IdleWorkPending() && !f.Busy && !f.Animating && !f.Drawing && !f.ClickBusy &&
           f.ComputerMoveCursor == 0 && f.PlayerMoveCursor == 0 && !f.EndGameTimerOn &&
           (!f.ReplayTimerOn || game.State().ReplayControl.Held());
}

} // namespace dv
