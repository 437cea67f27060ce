// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/settings_options.h"

#include <array>

#include "ai/computer_level.h"
#include "control/addresses.h"
#include "control/match_rules.h"
#include "control/settings_file.h"

namespace dv {

namespace {

using O = SettingsOption;
using Labels = std::span<const std::string_view>;

constexpr std::string_view OnOff[] = {"disabled", "enabled"};
constexpr std::string_view Speeds[] = {"instant", "fast", "medium", "slow"};
constexpr std::string_view Movements[] = {"curved", "linear"};
constexpr std::string_view CheckerTypes[] = {"new", "classic", "simple", "modern"};
constexpr std::string_view DiceGenerators[] = {"internal", DiceServiceLabel, "external"};
constexpr std::string_view BarDisplays[] = {"nothing", "dots", "numbers"};
constexpr std::string_view FirstMoves[] = {"roll dice", "alternate"};
constexpr std::string_view LeftButtons[] = {"left die", "biggest die"};
constexpr std::string_view Boards[] = {"wood 2 - 3D", "blue",  "blue - 3D", "wood 1",
                                       "wood 1 - 3D", "red",   "red - 3D",  "wood 2",
                                       "wood 3 - 3D", "wood 3"};
constexpr std::string_view PlayerDice[] = {"mouse click", "automatic"};
constexpr std::string_view ReplaySpeeds[] = {"slow", "normal", "fast", "very fast"};
constexpr std::string_view TutorLevels[] = {"disabled", "blunders only", "errors and blunders",
                                            "all doubtful plays"};
constexpr std::string_view FullScreen[] = {"enabled", "disabled"}; // Windowed, stored inverted

constexpr OptionPlace Left(int row) {
    return {0, row};
}
constexpr OptionPlace Right(int row) {
    return {1, row};
}
// On the next page of the screen.
constexpr OptionPlace NextPage(int column, int row) {
    return {column, row, 1};
}
constexpr OptionStore At(int offset) {
    return {.Offset = offset};
}
constexpr OptionStore Key(std::string_view key) {
    return {.Key = key};
}

using T = TSettings;

constexpr OptionEntry Table[] = {
#define DV_ENTRY(name, value, ...) {.Option = O::name, .Field = &T::name, __VA_ARGS__},
#define DV_MATCH_LENGTH(name, ...) {.Option = O::name, .Field = nullptr, __VA_ARGS__},
    DV_USER_OPTIONS(DV_ENTRY, DV_MATCH_LENGTH)
#undef DV_ENTRY
#undef DV_MATCH_LENGTH
};

// The label a value shows: a flag is on for any non-zero value, another option shows the
// remainder of an out-of-range value.
std::size_t LabelIndex(const OptionEntry& entry, uint8_t value) {
    const std::size_t count = entry.Labels.size();
    return count == 2 ? (value != 0 ? 1 : 0) : value % count;
}

uint8_t Stepped(const OptionEntry& entry, uint8_t value, bool backwards) {
    const std::size_t count = entry.Labels.size();
    return static_cast<uint8_t>((LabelIndex(entry, value) + (backwards ? count - 1 : 1)) % count);
}

// An option switched on switches off the options it cannot be on with.
void SwitchOffRivals(const OptionEntry& entry, TSettings& s) {
    if (s.*entry.Field == 0) return;
    for (const OptionEntry& other : Table) {
        if (other.GivesWayTo == entry.Option) SetOption(other, s, 0);
        if (entry.GivesWayTo == other.Option) SetOption(other, s, 0);
    }
}

} // namespace

std::span<const OptionEntry> SettingsOptionTable() {
    return Table;
}

const OptionEntry& EntryOf(SettingsOption option) {
    return Table[static_cast<std::size_t>(option)];
}

uint8_t OptionValue(const OptionEntry& entry, const TSettings& s) {
    return s.*entry.Field;
}

uint8_t OptionDefault(const OptionEntry& entry) {
    return OptionValue(entry, TSettings{});
}

bool OptionOn(SettingsOption option, const TSettings& s) {
    return OptionValue(EntryOf(option), s) != 0;
}

void SetOption(const OptionEntry& entry, TSettings& s, uint8_t value) {
    s.*entry.Field = value;
    if (entry.Copy) s.*entry.Copy = value;
}

std::string_view OptionName(SettingsOption option) {
    return EntryOf(option).Name;
}

std::string OptionValueText(SettingsOption option, const TSettings& s, const TMatchState& m) {
    const OptionEntry& entry = EntryOf(option);
    if (!entry.Field) return MatchLengthLabel(m.MatchLength);
    return std::string(entry.Labels[LabelIndex(entry, OptionValue(entry, s))]);
}

bool OptionGreyed(SettingsOption option, const TSettings& s) {
    const OptionEntry& entry = EntryOf(option);
    return entry.Needs && !OptionOn(*entry.Needs, s);
}

bool OptionLockable(SettingsOption option) {
    return EntryOf(option).LockedDuringMatch;
}

bool CycleOption(SettingsOption option, TSettings& s, bool backwards) {
    const OptionEntry& entry = EntryOf(option);
    if (!entry.Field || entry.Labels.size() <= 2) return false;
    s.*entry.Field = Stepped(entry, s.*entry.Field, backwards);
    return true;
}

OptionClick ClickOption(SettingsOption option, bool backwards, TSettings& s, TMatchState& m,
                        bool& playerPassed) {
    const OptionEntry& entry = EntryOf(option);
    if (entry.LockedDuringMatch && RuleOptionsLocked(m)) return OptionClick::Locked;
    if (OptionGreyed(option, s)) return OptionClick::Unchanged;
    if (!entry.Field) {
        m.MatchLength = NextMatchLength(m.MatchLength, backwards);
        return OptionClick::Changed;
    }
    SetOption(entry, s, Stepped(entry, s.*entry.Field, false));
    SwitchOffRivals(entry, s);
    if (entry.ForgetsPassedTurn) playerPassed = false;
    return OptionClick::Changed;
}

} // namespace dv
