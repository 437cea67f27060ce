// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the full-size windows of the game (settings, players, history, statistics) reach: the
// game's state and options to read and its commands, the sound clips and the wait.
#include "control/button_sounds.h"
#include "control/game.h"
#include "ports/sounds.h"
#include "ports/waiter.h"

namespace dv {

struct ScreenContext {
    Game& G; // the commands
    Sounds& Sound;
    Waiter& Wait;

    const GameState& State() const { return G.State(); }
    const TSettings& Settings() const { return G.Settings().Values(); }
    // The click with its 30 ms wait, with Sound FX on.
    void ClickSound() const { ButtonSounds{Sound, Settings(), Wait}.Click(); }
    // The refusal buzz, with Sound FX on.
    void ErrorSound() const { Sound.Play(SoundClip::ErrorBuzz, Settings()); }
};

} // namespace dv
