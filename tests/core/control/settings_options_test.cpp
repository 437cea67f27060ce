#include <gtest/gtest.h>

#include "control/settings_options.h"

using namespace dv;

namespace {

struct Options {
    TSettings s;
    TMatchState m;
    uint8_t passed = 0;
    OptionClick Click(SettingsOption o, bool backwards = false) {
        return ClickOption(o, backwards, s, m, passed);
    }
};

} // namespace

TEST(SettingsOptions, TwoColumnsOfThirteenInScreenOrder) {
    const auto all = AllSettingsOptions();
    EXPECT_EQ(OptionName(all[0]), "Checker speed");
    EXPECT_EQ(OptionName(all[SettingsRowsPerColumn - 1]), "Forced moves");
    EXPECT_EQ(OptionName(all[SettingsRowsPerColumn]), "Doubling cube");
    EXPECT_EQ(OptionName(all[SettingsOptionCount - 2]), "Full screen");
    EXPECT_EQ(OptionName(all[SettingsOptionCount - 1]), "Flip sides");
}

TEST(SettingsOptions, CyclingOptionsWrapAround) {
    Options o;
    o.s.CheckerSpeed = 3;
    o.s.CheckerType = 3;
    o.s.BarDisplay = 2;
    o.s.DiceGenerator = 2;
    o.s.Board = 9;
    for (SettingsOption opt :
         {SettingsOption::CheckerSpeed, SettingsOption::CheckerType, SettingsOption::BarDisplay,
          SettingsOption::DiceGenerator, SettingsOption::Board})
        EXPECT_EQ(o.Click(opt), OptionClick::Changed);
    EXPECT_EQ(o.s.CheckerSpeed, 0);
    EXPECT_EQ(o.s.CheckerType, 0);
    EXPECT_EQ(o.s.BarDisplay, 0);
    EXPECT_EQ(o.s.DiceGenerator, 0);
    EXPECT_EQ(o.s.Board, 0);
    o.Click(SettingsOption::DiceGenerator);
    EXPECT_EQ(o.s.DiceGenerator, 1);
}

TEST(SettingsOptions, TheBoardKeysCycleBothWaysAndOnlyCyclingOptions) {
    TSettings s;
    s.Board = 0;
    EXPECT_TRUE(CycleOption(SettingsOption::Board, s, true));
    EXPECT_EQ(s.Board, 9);
    EXPECT_TRUE(CycleOption(SettingsOption::Board, s));
    EXPECT_EQ(s.Board, 0);
    const TSettings before = s;
    EXPECT_FALSE(CycleOption(SettingsOption::FlipSides, s));
    EXPECT_FALSE(CycleOption(SettingsOption::MatchLength, s, true));
    EXPECT_EQ(s.FlipSides, before.FlipSides);
    // The settings screen's backwards click steps only the match length back.
    Options o;
    o.s.Board = 0;
    o.Click(SettingsOption::Board, true);
    EXPECT_EQ(o.s.Board, 1);
}

TEST(SettingsOptions, MatchLengthStepsBothWays) {
    Options o;
    o.m.MatchLength = 25;
    o.Click(SettingsOption::MatchLength);
    EXPECT_EQ(o.m.MatchLength, 1u);
    o.Click(SettingsOption::MatchLength, true);
    EXPECT_EQ(o.m.MatchLength, 25u);
    o.Click(SettingsOption::MatchLength, true);
    EXPECT_EQ(o.m.MatchLength, 15u);
}

TEST(SettingsOptions, RuleOptionsAreLockedDuringAGameOrAMatchOrWithAScore) {
    const SettingsOption rules[] = {
        SettingsOption::RatedMatches, SettingsOption::DoublingCube,
        SettingsOption::CrawfordRule, SettingsOption::JacobyRule,
        SettingsOption::MatchLength,  SettingsOption::AutomaticPlayerDice};
    for (int lock = 0; lock < 3; ++lock) {
        Options o;
        if (lock == 0) o.m.GameInProgress = 1;
        if (lock == 1) o.m.MatchInProgress = 1;
        if (lock == 2) o.m.ComputerScore = 2;
        const TSettings before = o.s;
        const uint32_t length = o.m.MatchLength;
        for (SettingsOption r : rules)
            EXPECT_EQ(o.Click(r), OptionClick::Locked);
        EXPECT_EQ(o.Click(SettingsOption::ForcedMoves), OptionClick::Changed);
        EXPECT_EQ(o.s.DoublingCube, before.DoublingCube);
        EXPECT_EQ(o.s.RatedMatches, before.RatedMatches);
        EXPECT_EQ(o.m.MatchLength, length);
    }
}

TEST(SettingsOptions, LinkedChangesAndConditions) {
    Options o;
    // The cube off: its copy follows, the Crawford and Jacoby rules stay as they are, greyed.
    o.Click(SettingsOption::DoublingCube);
    EXPECT_EQ(o.s.SavedDoublingCube, 0);
    EXPECT_TRUE(OptionGreyed(SettingsOption::CrawfordRule, o.s));
    EXPECT_EQ(o.Click(SettingsOption::CrawfordRule), OptionClick::Unchanged);
    EXPECT_EQ(o.Click(SettingsOption::JacobyRule), OptionClick::Unchanged);
    EXPECT_EQ(o.s.CrawfordRule, 1);
    EXPECT_EQ(o.s.JacobyRule, 0);
    // The cube on again; Crawford off takes its copy along.
    o.Click(SettingsOption::DoublingCube);
    o.Click(SettingsOption::CrawfordRule);
    EXPECT_EQ(o.s.CrawfordRule, 0);
    EXPECT_EQ(o.s.SavedCrawfordRule, 0);
    // The spoken dice follow the voice.
    o.Click(SettingsOption::VoiceAlerts);
    EXPECT_TRUE(OptionGreyed(SettingsOption::SayPlayerDice, o.s));
    EXPECT_EQ(o.Click(SettingsOption::SayPlayerDice), OptionClick::Unchanged);
    EXPECT_EQ(o.s.SayPlayerDice, 1);
    // Auto pass turn forgets a passed turn.
    o.passed = 1;
    o.Click(SettingsOption::AutoPassTurn);
    EXPECT_EQ(o.s.AutoPassTurn, 0);
    EXPECT_EQ(o.passed, 0);
}
