// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "control/settings_file.h"
#include "control/settings_options.h"

using namespace dv;

namespace {

struct Options {
    TSettings s;
    TMatchState m;
    bool passed = false;
    OptionClick Click(SettingsOption o, bool backwards = false) {
        return ClickOption(o, backwards, s, m, passed);
    }
};

} // namespace

TEST(SettingsOptions, TwoColumnsOfThirteenInScreenOrder) {
    const struct {
        SettingsOption Option;
        std::string_view Name;
        int Column, Row;
    } corners[] = {
        {SettingsOption::CheckerSpeed, "Checker speed", 0, 0},
        {SettingsOption::ForcedMoves, "Forced moves", 0, SettingsRowsPerColumn - 1},
        {SettingsOption::DoublingCube, "Doubling cube", 1, 0},
        {SettingsOption::Windowed, "Full screen", 1, SettingsRowsPerColumn - 2},
        {SettingsOption::FlipSides, "Flip sides", 1, SettingsRowsPerColumn - 1},
    };
    for (const auto& c : corners) {
        EXPECT_EQ(OptionName(c.Option), c.Name);
        EXPECT_EQ(EntryOf(c.Option).Place.Column, c.Column) << c.Name;
        EXPECT_EQ(EntryOf(c.Option).Place.Row, c.Row) << c.Name;
    }
    EXPECT_FALSE(EntryOf(SettingsOption::ShowTitleBar).Place.Shown()); // key 3 only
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
    o.passed = true;
    o.Click(SettingsOption::AutoPassTurn);
    EXPECT_EQ(o.s.AutoPassTurn, 0);
    EXPECT_FALSE(o.passed);
}

// What a new entry of the table must keep: a byte of the settings file or a key of the options
// file of its own, a free place on the screen, a name where it has a control, two values or more.
TEST(SettingsOptions, EveryEntryHasAPlaceAndAStoreOfItsOwn) {
    std::set<int> bytes;
    std::set<std::string_view> keys;
    std::set<std::tuple<int, int, int>> places;
    for (const OptionEntry& entry : SettingsOptionTable()) {
        SCOPED_TRACE(static_cast<int>(entry.Option));
        EXPECT_EQ(&EntryOf(entry.Option), &entry);
        const bool inFile = entry.Store.Offset >= 0;
        EXPECT_NE(inFile, !entry.Store.Key.empty()) << "stored in exactly one file";
        if (inFile) {
            const int size = entry.Field ? 1 : 4; // the match length takes four bytes
            for (int b = entry.Store.Offset; b < entry.Store.Offset + size; ++b)
                EXPECT_TRUE(bytes.insert(b).second) << "byte " << b << " taken twice";
        } else {
            EXPECT_TRUE(keys.insert(entry.Store.Key).second) << entry.Store.Key;
            EXPECT_EQ(entry.Store.Key.find_first_of("=\r\n"), std::string_view::npos);
        }
        if (entry.Field) {
            EXPECT_GE(entry.Labels.size(), 2u);
            EXPECT_LE(entry.Labels.size(), 256u);
        }
        if (entry.Place.Shown()) {
            EXPECT_FALSE(entry.Name.empty());
            EXPECT_LT(entry.Place.Column, SettingsColumns);
            EXPECT_GE(entry.Place.Row, 0);
            EXPECT_LT(entry.Place.Row, SettingsRowsPerColumn);
            EXPECT_GE(entry.Place.Page, 0);
            EXPECT_TRUE(
                places.insert({entry.Place.Page, entry.Place.Column, entry.Place.Row}).second);
        }
        for (auto other : {entry.Needs, entry.GivesWayTo}) {
            if (!other) continue;
            EXPECT_NE(EntryOf(*other).Field, nullptr) << "ties only to byte options";
        }
    }
    EXPECT_EQ(bytes.size(), SettingsFileSize); // the whole settings file, nothing past it
    EXPECT_EQ(*bytes.rbegin(), static_cast<int>(SettingsFileSize) - 1);
}

TEST(SettingsOptions, ValuesReadAsTheirLabels) {
    TSettings s;
    TMatchState m;
    const struct {
        SettingsOption Option;
        std::function<void()> set;
        const char* text;
    } cases[] = {
        {SettingsOption::CheckerSpeed, [&] { s.CheckerSpeed = 0; }, "instant"},
        {SettingsOption::LinearMovement, [&] { s.LinearMovement = 1; }, "linear"},
        {SettingsOption::DiceGenerator, [&] { s.DiceGenerator = 1; }, "random.org"},
        {SettingsOption::BarDisplay, [&] { s.BarDisplay = 5; }, "numbers"}, // kept as read
        {SettingsOption::Board, [&] { s.Board = 0; }, "wood 2 - 3D"},
        {SettingsOption::Board, [&] { s.Board = 9; }, "wood 3"},
        {SettingsOption::MatchLength, [&] { m.MatchLength = 1; }, "1 point"},
        {SettingsOption::MatchLength, [&] { m.MatchLength = 25; }, "25 points"},
        {SettingsOption::Windowed, [&] { s.Windowed = 0; }, "enabled"}, // stored inverted
        {SettingsOption::Windowed, [&] { s.Windowed = 1; }, "disabled"},
        {SettingsOption::RatedMatches, [&] { s.RatedMatches = 200; }, "enabled"}, // any non-zero
        {SettingsOption::AutomaticPlayerDice, [&] { s.AutomaticPlayerDice = 0; }, "mouse click"},
        {SettingsOption::LeftButtonBiggestDie, [&] { s.LeftButtonBiggestDie = 0; }, "left die"},
    };
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(OptionValueText(c.Option, s, m), c.text);
    }
}
