// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/user_settings.h"

#include "control/settings_file.h"

namespace dv {

bool UserSettings::Read(const std::filesystem::path& dataFolder, uint32_t& matchLength) {
    return ReadSettings(dataFolder, values_, matchLength);
}

bool UserSettings::Write(const std::filesystem::path& dataFolder, uint32_t matchLength) const {
    return WriteSettings(dataFolder, values_, matchLength);
}

bool UserSettings::Cycle(SettingsOption option, bool backwards) {
    return CycleOption(option, values_, backwards);
}

OptionClick UserSettings::Click(SettingsOption option, bool backwards, TMatchState& m,
                                bool& playerPassed) {
    return ClickOption(option, backwards, values_, m, playerPassed);
}

void UserSettings::LoadDefaults(TMatchState& m) {
    LoadDefaultValues(values_, m);
}

void UserSettings::ToggleTitleBar() {
    values_.ShowTitleBar ^= 1;
}

bool UserSettings::StepReplaySpeed(bool faster, uint8_t paces) {
    uint8_t& speed = values_.ReplaySpeed;
    if (speed >= paces) speed = 1;
    if (faster ? speed + 1 >= paces : speed == 0) return false;
    speed = static_cast<uint8_t>(faster ? speed + 1 : speed - 1);
    return true;
}

void UserSettings::KeepRulesForPositionGame() {
    TSettings& s = values_;
    s.SavedCrawfordRule = s.CrawfordRule;
    s.CrawfordRule = 0;
    s.SavedDoublingCube = s.DoublingCube;
}

void UserSettings::RestoreSavedRules() {
    TSettings& s = values_;
    s.CrawfordRule = s.SavedCrawfordRule;
    s.DoublingCube = s.SavedDoublingCube;
    if (s.DoublingCube) s.AutomaticPlayerDice = 0;
}

void UserSettings::TakeCubeRuleOf(const TSettings& loaded) {
    values_.DoublingCube = loaded.DoublingCube;
    values_.AutomaticPlayerDice = loaded.AutomaticPlayerDice;
}

} // namespace dv
