#include "control/settings_options.h"

#include "control/match_rules.h"
#include "control/settings_file.h"

namespace dv {

namespace {

constexpr std::string_view Names[SettingsOptionCount] = {
    "Checker speed",   "Checker movement", "Checker type",   "Checker inversion", "Dice animation",
    "Dice generator",  "Bar display",      "First move",     "Left mouse button", "Select board",
    "Rated matches",   "Auto pass turn",   "Forced moves",   "Doubling cube",     "Crawford rule",
    "Jacoby rule",     "Match length",     "Show score bar", "Sound FX",          "Voice alerts",
    "Say player dice", "Game autostart",   "Player dice",    "Log file",          "Full screen",
    "Flip sides",
};

void Toggle(uint8_t& flag) {
    flag = flag ? 0 : 1;
}

// The flag of a plain on/off option (one without a condition or a linked change).
uint8_t* FlagOf(SettingsOption option, TSettings& s) {
    switch (option) {
    case SettingsOption::LinearMovement:
        return &s.LinearMovement;
    case SettingsOption::CheckerInversion:
        return &s.CheckerInversion;
    case SettingsOption::DiceAnimation:
        return &s.DiceAnimation;
    case SettingsOption::AlternateFirstMove:
        return &s.AlternateFirstMove;
    case SettingsOption::LeftButtonBiggestDie:
        return &s.LeftButtonBiggestDie;
    case SettingsOption::RatedMatches:
        return &s.RatedMatches;
    case SettingsOption::ForcedMoves:
        return &s.ForcedMoves;
    case SettingsOption::ShowScoreBar:
        return &s.ShowScoreBar;
    case SettingsOption::SoundFx:
        return &s.SoundFx;
    case SettingsOption::VoiceAlerts:
        return &s.VoiceAlerts;
    case SettingsOption::GameAutostart:
        return &s.GameAutostart;
    case SettingsOption::LogFile:
        return &s.LogFile;
    case SettingsOption::Windowed:
        return &s.Windowed;
    case SettingsOption::FlipSides:
        return &s.FlipSides;
    default:
        return nullptr;
    }
}

} // namespace

bool CycleOption(SettingsOption option, TSettings& s, bool backwards) {
    const struct {
        SettingsOption Option;
        uint8_t TSettings::*Value;
        int Count;
    } cycles[] = {
        {SettingsOption::CheckerSpeed, &TSettings::CheckerSpeed, 4},
        {SettingsOption::CheckerType, &TSettings::CheckerType, 4},
        {SettingsOption::DiceGenerator, &TSettings::DiceGenerator, 3},
        {SettingsOption::BarDisplay, &TSettings::BarDisplay, 3},
        {SettingsOption::Board, &TSettings::Board, 10},
    };
    for (const auto& c : cycles) {
        if (c.Option != option) continue;
        uint8_t& value = s.*c.Value;
        value = static_cast<uint8_t>((value + (backwards ? c.Count - 1 : 1)) % c.Count);
        return true;
    }
    return false;
}

std::array<SettingsOption, SettingsOptionCount> AllSettingsOptions() {
    std::array<SettingsOption, SettingsOptionCount> all{};
    for (int i = 0; i < SettingsOptionCount; ++i)
        all[i] = static_cast<SettingsOption>(i);
    return all;
}

std::string_view OptionName(SettingsOption option) {
    return Names[static_cast<int>(option)];
}

bool OptionGreyed(SettingsOption option, const TSettings& s) {
    switch (option) {
    case SettingsOption::CrawfordRule:
    case SettingsOption::JacobyRule:
        return !s.DoublingCube;
    case SettingsOption::SayPlayerDice:
        return !s.VoiceAlerts;
    default:
        return false;
    }
}

bool OptionLockable(SettingsOption option) {
    switch (option) {
    case SettingsOption::RatedMatches:
    case SettingsOption::DoublingCube:
    case SettingsOption::CrawfordRule:
    case SettingsOption::JacobyRule:
    case SettingsOption::MatchLength:
    case SettingsOption::AutomaticPlayerDice:
        return true;
    default:
        return false;
    }
}

OptionClick ClickOption(SettingsOption option, bool backwards, TSettings& s, TMatchState& m,
                        uint8_t& playerPassed) {
    if (OptionLockable(option) && RuleOptionsLocked(m)) return OptionClick::Locked;
    if (CycleOption(option, s)) return OptionClick::Changed;
    switch (option) {
    case SettingsOption::MatchLength:
        m.MatchLength = NextMatchLength(m.MatchLength, backwards);
        break;
    case SettingsOption::CrawfordRule:
        if (!s.DoublingCube) return OptionClick::Unchanged;
        Toggle(s.CrawfordRule);
        s.SavedCrawfordRule = s.CrawfordRule;
        break;
    case SettingsOption::JacobyRule:
        if (!s.DoublingCube) return OptionClick::Unchanged;
        Toggle(s.JacobyRule);
        break;
    case SettingsOption::SayPlayerDice:
        if (!s.VoiceAlerts) return OptionClick::Unchanged;
        Toggle(s.SayPlayerDice);
        break;
    case SettingsOption::DoublingCube:
        Toggle(s.DoublingCube);
        s.SavedDoublingCube = s.DoublingCube;
        if (s.DoublingCube) s.AutomaticPlayerDice = 0;
        break;
    case SettingsOption::AutomaticPlayerDice:
        Toggle(s.AutomaticPlayerDice);
        if (s.AutomaticPlayerDice) {
            s.DoublingCube = 0;
            s.SavedDoublingCube = 0;
        }
        break;
    case SettingsOption::AutoPassTurn:
        Toggle(s.AutoPassTurn);
        playerPassed = 0;
        break;
    default:
        if (uint8_t* flag = FlagOf(option, s)) Toggle(*flag);
        break;
    }
    return OptionClick::Changed;
}

} // namespace dv
