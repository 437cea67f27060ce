// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's options with the commands that change them. Game holds the one of the running
// program; everything else reads the options through Values(), and changes them only through
// Game's commands, which call these.
#include <cstdint>
#include <filesystem>

#include "control/settings_options.h"
#include "model/match_state.h"
#include "model/settings.h"

namespace dv {

class UserSettings {
  public:
    // The options as they stand.
    const TSettings& Values() const { return values_; }

    // Start-up: both settings files read, repaired and written again; false when that write
    // failed (control/settings_file.h). The match length is read into matchLength.
    bool Read(const std::filesystem::path& dataFolder, uint32_t& matchLength);
    // Both settings files written whole; false (the old files intact) when either failed.
    bool Write(const std::filesystem::path& dataFolder, uint32_t matchLength) const;

    // A cycling option one value on (backwards: back); false, nothing changed, for an option
    // that does not cycle.
    bool Cycle(SettingsOption option, bool backwards);
    // A click on the option's button (control/settings_options.h): the match length is m's, a
    // rule option is locked while m runs, and Auto pass turn forgets playerPassed.
    OptionClick Click(SettingsOption option, bool backwards, TMatchState& m, bool& playerPassed);
    // "Load default values"; the rule options only while m leaves them free.
    void LoadDefaults(TMatchState& m);
    void ToggleTitleBar(); // key 3
    // The replay's pace one step faster or slower among paces of them (a pace past them is
    // read as the second); false when it is at the first or the last already.
    bool StepReplaySpeed(bool faster, uint8_t paces);

    // "End game" moves the checkers at once while it runs and gives the speed back after.
    void SetCheckerSpeed(uint8_t speed) { values_.CheckerSpeed = speed; }

    // A game played from a position: the Crawford rule off for it, and the Crawford rule and
    // the cube kept aside to come back afterwards.
    void KeepRulesForPositionGame();
    // After a refused position or at the end of a game outside a match: the rules kept aside
    // come back (the cube on excludes automatic Player dice).
    void RestoreSavedRules();
    // A position taken: its cube switch, as the load set it in loaded (the cube on excludes
    // automatic Player dice).
    void TakeCubeRuleOf(const TSettings& loaded);

  private:
    friend TSettings& SettingsForSetup(UserSettings& settings);
    TSettings values_;
};

} // namespace dv
