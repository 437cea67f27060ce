// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/cube_estimates.h"

#include <gtest/gtest.h>

#include "ai/cube_decisions.h"
#include "engine/side_rules.h"
#include "test_board.h"

using namespace dv;
using dv::test::MakeBoard;

namespace {

struct Both {
    TCubeEstimate forDouble, forTake;
};

Both Estimates(const TBoardState& b) {
    SideCount s;
    BuildSplitFromBoard(s, b);
    Both e;
    EstimateForDouble(s, PhaseOf(b, Side::Player), PhaseOf(b, Side::Computer), e.forDouble);
    EstimateForTake(s, PhaseOf(b, Side::Player), PhaseOf(b, Side::Computer), e.forTake);
    return e;
}

} // namespace

TEST(CubeEstimates, PureBearOffCutOffs) {
    // The Player has 4 checkers left, the Computer 5: the take estimate is cut to 0 and stays
    // there after the pip correction (4 pips against 5: -0.1), and the Computer drops.
    TBoardState b = MakeBoard({{24, 4}}, {{1, 5}});
    Both e = Estimates(b);
    EXPECT_EQ(e.forTake.CubeWinChance, 0);
    TCubeEstimate scratch;
    EXPECT_FALSE(ComputerTakes(b, scratch));

    // The Computer has 5 left, the Player 2: the doubling estimate is cut to 0, then the pip
    // correction (5 - 2 pips: -0.3) is a plain subtraction and only the final +2 clamps:
    // -0.3 + 2 = 1.7.
    b = MakeBoard({{24, 2}}, {{1, 5}});
    e = Estimates(b);
    EXPECT_DOUBLE_EQ(e.forDouble.CubeWinChance, 1.7);
    // Without a cut-off the doubling estimate is the share of checkers left, less the pips:
    // Computer 2 left, Player 5 left: 50 x (1 + 3 / 7) - 0.1 x (2 - 5) + 2.
    b = MakeBoard({{24, 5}}, {{1, 2}});
    e = Estimates(b);
    EXPECT_DOUBLE_EQ(e.forDouble.CubeWinChance, 50.0 * (1.0 + 3.0 / 7.0) + 0.3 + 2);
    // A pure bear-off never reports a gammon chance.
    EXPECT_EQ(e.forDouble.CubeGammonChance, 0);
}

TEST(CubeEstimates, BarAgainstAClosedBoardCostsFifty) {
    // Computer: one checker on the bar, 14 on its 1-point (39 pips, 15 left). Player: his home
    // board closed with two on each point and three on the bar (117 pips). 100 x 117 / 156 = 75;
    // bars 5 x (3 - 1) = +10; home points 2 x (1 - 6) = -10; the closed board -50; traps: the
    // Computer's bar checker faces six made points (6 + 50), the Player's three face the
    // Computer's 1-point (3): (3 - 56) / 3.
    const TBoardState b =
        MakeBoard({{19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}}, {{1, 14}}, 3, 1);
    const double expected = 75.0 + 10 - 10 - 50 + (3 - 56) / 3.0;
    EXPECT_NEAR(Estimates(b).forTake.CubeWinChance, expected, 1e-9);

    // The mirror situation gains 50 and gives the mirror chance.
    const TBoardState m =
        MakeBoard({{24, 14}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, 1, 3);
    EXPECT_NEAR(Estimates(m).forTake.CubeWinChance, 100 - expected, 1e-9);
}

TEST(CubeEstimates, ShotsMoveTheTwoEstimatesDifferently) {
    // Player: a blot on point 1, 14 on 24 (38 pips, phase 2). Computer: two on 4, a blot on 5,
    // twelve on 6 (85 pips, phase 3). Base 100 x 38 / 123. The Player hits the blot on 5 with a
    // 4: s1 = 1; the Computer hits the blot on 1 from 4, 5 and 6: s2 = 3. The Player's blot faces
    // the made 4- and 6-points: trap t2 = 2, +2/3 for both estimates.
    // Take: -s1/3 + (s2 - s1)/3 = (s2 - 2 s1)/3 = +1/3.
    // Double: (s2 - s1)/3 - s2/3 = -s1/3 = -1/3.
    const Both e = Estimates(MakeBoard({{1, 1}, {24, 14}}, {{4, 2}, {5, 1}, {6, 12}}));
    const double base = 100.0 * 38 / 123;
    EXPECT_NEAR(e.forTake.CubeWinChance, base + 1.0 / 3 + 2.0 / 3, 1e-9);
    EXPECT_NEAR(e.forDouble.CubeWinChance, base - 1.0 / 3 + 2.0 / 3, 1e-9);
    EXPECT_EQ(e.forDouble.CubeGammonChance, 0); // the Computer has not started bearing off
}

TEST(CubeEstimates, GammonChanceWhileThePlayerIsStillBack) {
    // The Computer bears off (phase 4, two borne off), the Player has two checkers on the
    // Computer's 2-point: G = 2 x 6 = 12 against the Computer's 16 pips.
    TBoardState b = MakeBoard({{2, 2}, {19, 13}}, {{4, 1}, {1, 12}});
    const double cp = 4 + 12;
    Both e = Estimates(b);
    EXPECT_DOUBLE_EQ(e.forDouble.CubeGammonChance, 50.0 * (1.0 + (12.0 - cp) / (12.0 + cp)));

    // With two Computer checkers left the +8 applies, inside "G > 0".
    b = MakeBoard({{2, 2}, {19, 13}}, {{1, 2}});
    e = Estimates(b);
    EXPECT_DOUBLE_EQ(e.forDouble.CubeGammonChance,
                     std::min(100.0, 50.0 * (1.0 + (12.0 - 2.0) / 14.0) + 8));
    // No Player checker back (one still in the outfield): G = 0, no gammon chance, no +8.
    b = MakeBoard({{10, 1}, {19, 14}}, {{1, 2}});
    EXPECT_EQ(Estimates(b).forDouble.CubeGammonChance, 0);
}

TEST(CubeDecisions, Thresholds) {
    struct Case {
        double w, g;
        uint8_t phase;
        int off;
        bool offers;
    } offers[] = {
        {60.5, 0, 2, 0, true}, {60, 0, 2, 0, false}, {61, 0, 3, 0, false},  {62.5, 0, 3, 0, true},
        {99, 61, 2, 0, false}, {99, 60, 2, 0, true}, {99, 0, 4, 13, false}, {99, 0, 4, 12, true},
    };
    for (const Case& c : offers)
        EXPECT_EQ(OffersDoubleAt(c.w, c.g, c.phase, c.off), c.offers) << c.w << " " << c.g;
    EXPECT_TRUE(TakesAt(43.5, 2));
    EXPECT_FALSE(TakesAt(43, 2));
    EXPECT_FALSE(TakesAt(45, 3));
    EXPECT_TRUE(TakesAt(48.5, 4));
}
