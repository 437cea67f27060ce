#pragma once
// What the full-size windows of the game (settings, players, history, statistics) reach: the
// game with its state, the sound clips, the wait and the data folder.
#include "control/game.h"
#include "ports/file_dialogs.h"
#include "ports/sounds.h"
#include "ports/waiter.h"

namespace dv {

struct ScreenContext {
    Game& G;
    Sounds& Sound;
    Waiter& Wait;
    DataPaths Paths;

    GameState& S() const { return G.S; }
    // The click with its 30 ms wait, with Sound FX on.
    void ClickSound() const {
        if (Sound.Play(SoundClip::Click, G.S.Settings)) Wait.Delay(Pause::AfterClick);
    }
    // The refusal buzz, with Sound FX on.
    void ErrorSound() const { Sound.Play(SoundClip::ErrorBuzz, G.S.Settings); }
};

} // namespace dv
