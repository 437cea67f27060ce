// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/headless_game.h"

namespace dv {

HeadlessGame::HeadlessGame(const std::filesystem::path& dataFolder, uint64_t seed)
    : G(GamePorts{View, Sound, Waiter, Clock, Dialogs, Http, DataPaths{dataFolder, dataFolder}},
        seed) {}

void HeadlessGame::Tick() {
    ++Ticks;
    while (G.IdleWorkPending())
        G.LandGlideAndCloseQueue();
    G.GameTimerTick();
    if (Ticks % 4 == 0) {
        G.EndGameTick();
        G.ReplayTick();
    }
    Clock.Advance(50);
}

bool HeadlessGame::Quiet() const {
    const ControllerFlags& f = G.State().Flags;
    if (f.MessageOpen) return true;
    return !G.IdleWorkPending() && !f.Busy && !f.Animating && f.ComputerMoveCursor == 0 &&
           f.PlayerMoveCursor == 0 && !f.EndGameTimerOn &&
           (!f.ReplayTimerOn || G.State().ReplayControl.Held());
}

bool HeadlessGame::Settle(int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
        if (Quiet()) {
            Tick();
            if (Quiet()) return true;
        } else {
            Tick();
        }
    }
    return false;
}

} // namespace dv
