// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the user options: every option is declared once, with its name on the settings
// screen, the labels of its values, where the screen shows it, what "Load default values" does
// with it, where it is stored, whether it is locked during a match and how it is tied to the
// other options. The settings files, the cycling, the clicks and the screen are derived from it.
// The table is made from the list of model/option_list.h, where adding an option is one line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/match_state.h"
#include "model/settings.h"

namespace dv {

// The options, by name, in the order of model/option_list.h.
enum class SettingsOption : uint8_t {
#define DV_ENUMERATOR(name, ...) name,
    DV_USER_OPTIONS(DV_ENUMERATOR, DV_ENUMERATOR)
#undef DV_ENUMERATOR
};

// The settings screen's grid: two columns of thirteen rows a page. The first page holds the
// game's first 26 options; the options added since go on the next page ("More options").
constexpr int SettingsColumns = 2;
constexpr int SettingsRowsPerColumn = 13;

// Where the settings screen shows an option; an option without a place has no control there.
struct OptionPlace {
    int Column = -1;
    int Row = -1;
    int Page = 0;
    constexpr bool Shown() const { return Column >= 0; }
};

// What "Load default values" sets.
enum class OptionReset : uint8_t {
    ToDefault,
    Off,  // 0, whatever the default
    Keep, // the button leaves the option alone
};

// Where an option is stored: at a byte offset of the 30-byte settings file, or under a key of
// the options file (the options the settings file has no room for).
struct OptionStore {
    int Offset = -1;           // in the settings file; the match length takes 4 bytes
    std::string_view Key = {}; // in the options file
};

struct OptionEntry {
    SettingsOption Option;
    uint8_t TSettings::*Field; // nullptr for the match length, which lives in TMatchState
    std::string_view Name;     // "Checker speed"; empty for an option without a control
    // The value labels by stored value ("curved", "linear"). The value count is their number: a
    // click steps to the next one, after the last back to the first. Empty for the match length,
    // which steps through its own lengths.
    std::span<const std::string_view> Labels = {};
    OptionPlace Place = {};
    OptionStore Store = {};
    OptionReset Reset = OptionReset::ToDefault;
    // A rule option: it cannot change while a game or a match runs or a score is not 0, and
    // "Load default values" sets it only when it is free.
    bool LockedDuringMatch = false;
    // A stored value past the last label is read as the default (false: kept as read, shown by
    // the remainder, a flag by being non-zero).
    bool RepairOutOfRange = false;
    // Only while this other option is on: otherwise greyed, a click does nothing, and read as off.
    std::optional<SettingsOption> Needs = {};
    // Never on together with this other option: switching either on switches the other off, and
    // read with both on, this one is off.
    std::optional<SettingsOption> GivesWayTo = {};
    // A copy kept equal to the option whenever it changes (SavedDoublingCube).
    uint8_t TSettings::*Copy = nullptr;
    // A change forgets that the Player's turn was passed.
    bool ForgetsPassedTurn = false;
};

// Every option, in screen order (the left column top to bottom, then the right one), the
// options without a control last.
std::span<const OptionEntry> SettingsOptionTable();
const OptionEntry& EntryOf(SettingsOption option);

// The value of an option as stored (the match length is not a byte: see TMatchState).
uint8_t OptionValue(const OptionEntry& entry, const TSettings& s);
// The default of an option (TSettings' own initial value).
uint8_t OptionDefault(const OptionEntry& entry);
// The option's value is not 0.
bool OptionOn(SettingsOption option, const TSettings& s);
// Sets an option and its copy.
void SetOption(const OptionEntry& entry, TSettings& s, uint8_t value);

// "Checker speed", "Full screen" ...
std::string_view OptionName(SettingsOption option);
// The value as the settings screen writes it: "medium", "enabled", "wood 2 - 3D", "3 points".
std::string OptionValueText(SettingsOption option, const TSettings& s, const TMatchState& m);
// The option is drawn greyed: Crawford and Jacoby with the cube off, the spoken Player dice
// with the voice off.
bool OptionGreyed(SettingsOption option, const TSettings& s);
// The rule options that cannot change during a game or a match.
bool OptionLockable(SettingsOption option);

// Steps a cycling option (one of more than two values: checker speed and type, dice
// generator, bar display, board) to its next value, after the last back to the first;
// backwards the other way. False, nothing changed, for an option that does not cycle.
bool CycleOption(SettingsOption option, TSettings& s, bool backwards = false);

// What a click on an option's button did.
enum class OptionClick {
    Changed,
    Locked,   // a rule option during a game or a match: the notice is shown instead
    Unchanged // the click does nothing (Crawford or Jacoby with the cube off, ...)
};

// A click on an option's button. backwards steps the match length back (the right button, or
// Shift held); the other options always step forwards. Toggling Auto pass turn also forgets that
// the Player's turn was passed.
OptionClick ClickOption(SettingsOption option, bool backwards, TSettings& s, TMatchState& m,
                        bool& playerPassed);

} // namespace dv
