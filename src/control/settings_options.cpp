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
constexpr OptionStore At(int offset) {
    return {.Offset = offset};
}

using T = TSettings;

constexpr OptionEntry Table[] = {
    {.Option = O::CheckerSpeed,
     .Name = "Checker speed",
     .Labels = Speeds,
     .Field = &T::CheckerSpeed,
     .Place = Left(0),
     .Store = At(1),
     .RepairOutOfRange = true},
    {.Option = O::LinearMovement,
     .Name = "Checker movement",
     .Labels = Movements,
     .Field = &T::LinearMovement,
     .Place = Left(1),
     .Store = At(25)},
    {.Option = O::CheckerType,
     .Name = "Checker type",
     .Labels = CheckerTypes,
     .Field = &T::CheckerType,
     .Place = Left(2),
     .Store = At(13),
     .RepairOutOfRange = true},
    {.Option = O::CheckerInversion,
     .Name = "Checker inversion",
     .Labels = OnOff,
     .Field = &T::CheckerInversion,
     .Place = Left(3),
     .Store = At(24)},
    {.Option = O::DiceAnimation,
     .Name = "Dice animation",
     .Labels = OnOff,
     .Field = &T::DiceAnimation,
     .Place = Left(4),
     .Store = At(2)},
    {.Option = O::DiceGenerator,
     .Name = "Dice generator",
     .Labels = DiceGenerators,
     .Field = &T::DiceGenerator,
     .Place = Left(5),
     .Store = At(4),
     .RepairOutOfRange = true},
    {.Option = O::BarDisplay,
     .Name = "Bar display",
     .Labels = BarDisplays,
     .Field = &T::BarDisplay,
     .Place = Left(6),
     .Store = At(3)},
    {.Option = O::AlternateFirstMove,
     .Name = "First move",
     .Labels = FirstMoves,
     .Field = &T::AlternateFirstMove,
     .Place = Left(7),
     .Store = At(10)},
    {.Option = O::LeftButtonBiggestDie,
     .Name = "Left mouse button",
     .Labels = LeftButtons,
     .Field = &T::LeftButtonBiggestDie,
     .Place = Left(8),
     .Store = At(11)},
    {.Option = O::Board,
     .Name = "Select board",
     .Labels = Boards,
     .Field = &T::Board,
     .Place = Left(9),
     .Store = At(12),
     .RepairOutOfRange = true},
    {.Option = O::RatedMatches,
     .Name = "Rated matches",
     .Labels = OnOff,
     .Field = &T::RatedMatches,
     .Place = Left(10),
     .Store = At(26),
     .LockedDuringMatch = true},
    {.Option = O::AutoPassTurn,
     .Name = "Auto pass turn",
     .Labels = OnOff,
     .Field = &T::AutoPassTurn,
     .Place = Left(11),
     .Store = At(27),
     .ForgetsPassedTurn = true},
    {.Option = O::ForcedMoves,
     .Name = "Forced moves",
     .Labels = OnOff,
     .Field = &T::ForcedMoves,
     .Place = Left(12),
     .Store = At(28)},

    {.Option = O::DoublingCube,
     .Name = "Doubling cube",
     .Labels = OnOff,
     .Field = &T::DoublingCube,
     .Place = Right(0),
     .Store = At(5),
     .LockedDuringMatch = true,
     .Copy = &T::SavedDoublingCube},
    {.Option = O::CrawfordRule,
     .Name = "Crawford rule",
     .Labels = OnOff,
     .Field = &T::CrawfordRule,
     .Place = Right(1),
     .Store = At(14),
     .LockedDuringMatch = true,
     .Needs = O::DoublingCube,
     .Copy = &T::SavedCrawfordRule},
    {.Option = O::JacobyRule,
     .Name = "Jacoby rule",
     .Labels = OnOff,
     .Field = &T::JacobyRule,
     .Place = Right(2),
     .Store = At(15),
     .LockedDuringMatch = true,
     .Needs = O::DoublingCube},
    {.Option = O::MatchLength,
     .Name = "Match length",
     .Field = nullptr,
     .Place = Right(3),
     .Store = At(6),
     .LockedDuringMatch = true},
    {.Option = O::ShowScoreBar,
     .Name = "Show score bar",
     .Labels = OnOff,
     .Field = &T::ShowScoreBar,
     .Place = Right(4),
     .Store = At(20)},
    {.Option = O::SoundFx,
     .Name = "Sound FX",
     .Labels = OnOff,
     .Field = &T::SoundFx,
     .Place = Right(5),
     .Store = At(18)},
    {.Option = O::VoiceAlerts,
     .Name = "Voice alerts",
     .Labels = OnOff,
     .Field = &T::VoiceAlerts,
     .Place = Right(6),
     .Store = At(19)},
    {.Option = O::SayPlayerDice,
     .Name = "Say player dice",
     .Labels = OnOff,
     .Field = &T::SayPlayerDice,
     .Place = Right(7),
     .Store = At(22),
     .Reset = OptionReset::Off,
     .Needs = O::VoiceAlerts},
    {.Option = O::GameAutostart,
     .Name = "Game autostart",
     .Labels = OnOff,
     .Field = &T::GameAutostart,
     .Place = Right(8),
     .Store = At(23)},
    {.Option = O::AutomaticPlayerDice,
     .Name = "Player dice",
     .Labels = PlayerDice,
     .Field = &T::AutomaticPlayerDice,
     .Place = Right(9),
     .Store = At(16),
     .LockedDuringMatch = true,
     .GivesWayTo = O::DoublingCube},
    {.Option = O::LogFile,
     .Name = "Log file",
     .Labels = OnOff,
     .Field = &T::LogFile,
     .Place = Right(10),
     .Store = At(17)},
    {.Option = O::Windowed,
     .Name = "Full screen",
     .Labels = FullScreen,
     .Field = &T::Windowed,
     .Place = Right(11),
     .Store = At(21)},
    {.Option = O::FlipSides,
     .Name = "Flip sides",
     .Labels = OnOff,
     .Field = &T::FlipSides,
     .Place = Right(12),
     .Store = At(0)},

    // Key 3 of the main screen.
    {.Option = O::ShowTitleBar,
     .Name = "",
     .Labels = OnOff,
     .Field = &T::ShowTitleBar,
     .Store = At(29),
     .Reset = OptionReset::Keep},

    {.Option = O::VerifiableDice,
     .Name = "Verifiable dice",
     .Labels = OnOff,
     .Field = &T::VerifiableDice,
     .Place = {.Column = 0, .Row = 1, .Page = 1},
     .Store = {.Key = "verifiable_dice"},
     .LockedDuringMatch = true},
    {.Option = O::PickAndPlace,
     .Name = "Click checker, then point",
     .Labels = OnOff,
     .Field = &T::PickAndPlace,
     .Place = {.Column = 1, .Row = 0, .Page = 1},
     .Store = {.Key = "pick_and_place"}},

    {.Option = O::ComputerLevel,
     .Name = "Computer",
     .Labels = ComputerLevelNames,
     .Field = &T::ComputerLevel,
     .Place = {.Column = 0, .Row = 0, .Page = 1},
     .Store = {.Key = "computer"},
     .LockedDuringMatch = true,
     .RepairOutOfRange = true},

    // The replay's speed buttons and keys.
    {.Option = O::ReplaySpeed,
     .Name = "",
     .Labels = ReplaySpeeds,
     .Field = &T::ReplaySpeed,
     .Store = {.Key = "replay_speed"},
     .Reset = OptionReset::Keep,
     .RepairOutOfRange = true},
    {.Option = O::PipsAndAwayScore,
     .Name = "Pip lead, N-away score",
     .Labels = OnOff,
     .Field = &T::PipsAndAwayScore,
     .Place = {.Column = 1, .Row = 1, .Page = 1},
     .Store = {.Key = "pips_and_away"}},
    {.Option = O::Tutor,
     .Name = "Tutor",
     .Labels = TutorLevels,
     .Field = &T::Tutor,
     .Place = {.Column = 0, .Row = 2, .Page = 1},
     .Store = {.Key = "tutor"},
     .RepairOutOfRange = true},
};

constexpr bool TableIndexedByOption() {
    for (std::size_t i = 0; i < std::size(Table); ++i)
        if (static_cast<std::size_t>(Table[i].Option) != i) return false;
    return true;
}
static_assert(TableIndexedByOption(), "one entry per SettingsOption, in the enum's order");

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
