#pragma once
// The options of the settings screen in the order it shows them (the left column top to bottom,
// then the right one): their names, which are greyed or locked, and what a click on an option's
// button does (cycling or toggling, the lock of the rule options, the linked changes).
#include <array>
#include <cstdint>
#include <string_view>

#include "model/match_state.h"
#include "model/settings.h"

namespace dv {

enum class SettingsOption : uint8_t {
    // Left column.
    CheckerSpeed,
    LinearMovement,
    CheckerType,
    CheckerInversion,
    DiceAnimation,
    DiceGenerator,
    BarDisplay,
    AlternateFirstMove,
    LeftButtonBiggestDie,
    Board,
    RatedMatches,
    AutoPassTurn,
    ForcedMoves,
    // Right column.
    DoublingCube,
    CrawfordRule,
    JacobyRule,
    MatchLength,
    ShowScoreBar,
    SoundFx,
    VoiceAlerts,
    SayPlayerDice,
    GameAutostart,
    AutomaticPlayerDice,
    LogFile,
    Windowed,
    FlipSides,
};
constexpr int SettingsOptionCount = 26;
constexpr int SettingsRowsPerColumn = 13;

// Every option in screen order.
std::array<SettingsOption, SettingsOptionCount> AllSettingsOptions();

// "Checker speed", "Full screen" ...
std::string_view OptionName(SettingsOption option);
// The option is drawn greyed: Crawford and Jacoby with the cube off, the spoken Player dice
// with the voice off.
bool OptionGreyed(SettingsOption option, const TSettings& s);
// The rule options that cannot change during a game or a match.
bool OptionLockable(SettingsOption option);

// Steps a cycling option (checker speed and type, dice generator, bar display, board) to its
// next value, after the last back to the first; backwards the other way. False, nothing changed,
// for an option that does not cycle.
bool CycleOption(SettingsOption option, TSettings& s, bool backwards = false);

// What a click on an option's button did.
enum class OptionClick {
    Changed,
    Locked,   // a rule option during a game or a match: the notice is shown instead
    Unchanged // the click does nothing (Crawford or Jacoby with the cube off, ...)
};

// A click on an option's button. backwards steps the match length back (the right button, or
// Shift held). Toggling Auto pass turn also forgets that the Player's turn was passed.
OptionClick ClickOption(SettingsOption option, bool backwards, TSettings& s, TMatchState& m,
                        uint8_t& playerPassed);

} // namespace dv
