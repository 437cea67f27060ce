// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door to a game's state for headless drivers and tests: they set up positions,
// settings, flags and players that no command of the game makes. The window and its screens never
// include this; they read Game::State() and change the game through its commands.
#include "control/game.h"

namespace dv {

inline GameState& StateForSetup(Game& game) {
    return game.S;
}

inline TSettings& SettingsForSetup(UserSettings& settings) {
    return settings.values_;
}

// The options of the game, as a driver or a test sets them.
inline TSettings& SettingsForSetup(Game& game) {
    return SettingsForSetup(game.settings_);
}

inline TPlayers& PlayersForSetup(PlayersList& list) {
    return list.players_;
}

} // namespace dv
