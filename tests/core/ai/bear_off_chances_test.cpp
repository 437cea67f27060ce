// SPDX-License-Identifier: GPL-3.0-or-later
// Both sides bearing off: the chances of the side on roll from the two tables.
#include <gtest/gtest.h>

#include <random>

#include "ai/bear_off_chances.h"
#include "ai/shared_bear_off_tables.h"

using namespace dv;

namespace {

// A view with the side on roll's checkers `own` and the other side's `opp` (point, checkers) on
// their home boards, the rest off.
TSideView View(std::initializer_list<std::pair<int, int>> own,
               std::initializer_list<std::pair<int, int>> opp) {
    TSideView v;
    v.Own[0] = v.Opp[0] = CheckersPerSide;
    for (auto [point, n] : own) {
        v.Own[point] = static_cast<uint8_t>(n);
        v.Own[0] -= n;
    }
    for (auto [point, n] : opp) {
        v.Opp[point] = static_cast<uint8_t>(n);
        v.Opp[0] -= n;
    }
    return v;
}

} // namespace

TEST(BearOffChances, KnownRaces) {
    const BearOffTables& t = SharedBearOffTables();
    struct Case {
        const char* name;
        TSideView view;
        float win, winGammon, loseGammon;
    };
    const Case cases[] = {
        {"a last checker on the 1 point", View({{1, 1}}, {{1, 2}}), 1, 0, 0},
        // Off at once three times in four, or after the other side missed too.
        {"one on the 6 point each", View({{6, 1}}, {{6, 1}}), 0.75f + 0.25f * 0.25f, 0, 0},
        {"a gammon bearing off the last checker", View({{1, 1}}, {{6, 15}}), 1, 1, 0},
        // Saving the gammon takes a 6, 5-1, 4-2, 3-3 or 2-2.
        {"a gammon lost unless one comes off now", View({{6, 15}}, {{1, 1}}), 0, 0, 19 / 36.f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(BothBearingOff(c.view)) << c.name;
        const TGameChances g = BearOffChances(t, c.view);
        EXPECT_NEAR(g.Win, c.win, 1e-6) << c.name;
        EXPECT_NEAR(g.WinGammon, c.winGammon, 1e-6) << c.name;
        EXPECT_NEAR(g.LoseGammon, c.loseGammon, 1e-6) << c.name;
        EXPECT_EQ(g.WinBackgammon, 0) << c.name;
        EXPECT_EQ(g.LoseBackgammon, 0) << c.name;
    }
}

TEST(BearOffChances, GammonsAreWinsAndTheSideOnRollIsNeverWorseOff) {
    const BearOffTables& t = SharedBearOffTables();
    std::mt19937 rng(9);
    for (int k = 0; k < 2000; ++k) {
        TSideView v;
        for (uint8_t* side : {v.Own, v.Opp}) {
            // Every third board of all fifteen, so that gammons come up.
            THomeBoard b = HomeBoardAt(static_cast<int>(rng() % HomeBoardCount));
            while (k % 3 == 0 && b.Checkers() < HomeBoardCheckers)
                ++b.Count[rng() % HomePoints];
            for (int i = 0; i < HomePoints; ++i)
                side[i + 1] = b.Count[i];
            side[0] = static_cast<uint8_t>(HomeBoardCheckers - b.Checkers());
        }
        const TGameChances c = BearOffChances(t, v);
        const TGameChances other = BearOffChances(t, Swapped(v));
        EXPECT_LE(c.WinGammon, c.Win + 1e-6f);
        EXPECT_LE(c.LoseGammon, 1.0f - c.Win + 1e-6f);
        // Being on roll is worth something: the same boards with the other side on roll.
        EXPECT_GE(c.Win, 1.0f - other.Win - 1e-6f);
    }
}
