// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window and its screens change in the game: the options, the current
// player and the update check's question.
#include "control/game.h"
#include "control/settings_file.h"
#include "records/grid_file.h"
#include "records/players.h"

namespace dv {

void Game::ChangeOption(SettingsOption option, bool backwards) {
    if (!settings_.Cycle(option, backwards)) PressOption(option, backwards);
}

void Game::ToggleTitleBar() {
    settings_.ToggleTitleBar();
}

OptionClick Game::PressOption(SettingsOption option, bool backwards) {
    return settings_.Click(option, backwards, S.Match, S.Flags.PlayerPassed);
}

void Game::RestoreDefaultSettings() {
    settings_.LoadDefaults(S.Match);
}

void Game::SaveSettings() {
    NoteSaved(settings_.Write(Paths().DataFolder, S.Match.MatchLength), SettingsFileName);
}

void Game::ChooseSelectedPlayer() {
    players_.ChooseSelected(S.Profile, S.Match, SystemGridRandom());
}

void Game::AskedForUpdate() {
    S.Flags.UpdateAsked = true;
}

int Game::DrawUpdateCheckNumber() {
    // Gives 0 to 29, and moves on the generator that the dice also draw from.
    return int(S.Dice.General.Integer(30));
}

} // namespace dv
