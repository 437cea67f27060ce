// SPDX-License-Identifier: GPL-3.0-or-later
// Backgammons in a race, counted from the winner's bear-off and the rolls the loser needs to
// bring his checkers out of the winner's home board: exact, whatever the network says.
#include <gtest/gtest.h>

#include <numeric>

#include "ai/escape_rolls.h"
#include "ai/neural_evaluator.h"
#include "test_board.h"

using namespace dv;
using namespace dv::test;

namespace {

// The escape row of `checkers` checkers `pips` from the edge.
std::span<const float, EscapeRolls::Length> EscapeRow(const EscapeRolls& t, int pips,
                                                      int checkers) {
    THomeBoard b;
    b.Count[pips - 1] = static_cast<uint8_t>(checkers);
    return t.RollsToEscape(HomeBoardIndex(b));
}

} // namespace

TEST(EscapeRolls, EachRowCountsTheRollsThatBringTheLastCheckerOut) {
    const EscapeRolls& few = SharedEscapeRolls(1);
    // One checker 6 pips from the edge: out at once unless the roll is 1-1, 1-2, 1-3, 1-4 or
    // 2-3; three checkers 5 pips from it in one roll only by 5-5 or 6-6.
    const auto one = EscapeRow(few, 6, 1), three = EscapeRow(few, 5, 3);
    EXPECT_FLOAT_EQ(one[1], 27.0f / 36);
    EXPECT_FLOAT_EQ(one[2], 9.0f / 36);
    EXPECT_FLOAT_EQ(three[1], 2.0f / 36);
    EXPECT_FLOAT_EQ(std::accumulate(three.begin(), three.end(), 0.0f), 1.0f);
    // Fifteen checkers 6 pips from the edge: the longest rows fit (the maker stops otherwise).
    const EscapeRolls all = EscapeRolls::Compute();
    const auto most = EscapeRow(all, 6, 15);
    EXPECT_NEAR(std::accumulate(most.begin(), most.end(), 0.0), 1.0, 1e-5);
    EXPECT_EQ(most[1], 0.0f);
    for (int n = 0; n < EscapeRolls::Length; ++n)
        EXPECT_FLOAT_EQ(EscapeRow(all, 5, 3)[n], three[n]) << n;
}

TEST(RaceBackgammons, TheEvaluatorCountsThemExactlyWhateverItsNetwork) {
    const TNeuralWeights w = RandomNeuralWeights(16, 8, 3);
    const NeuralEvaluator e(w);
    struct Case {
        const char* What;
        TBoardState Board;
        uint8_t OnRoll;
        float WinBackgammon, LoseBackgammon; // for the side on roll
    } cases[] = {
        // The Player on roll, three checkers on the Computer's 2 point: only 5-5 and 6-6 bring
        // them out before the Computer's last checker comes off.
        {"three deep, the loser on roll", MakeBoard({{12, 12}, {2, 3}}, {{1, 1}}), PlayerSide, 0,
         34.0f / 36},
        {"three deep, the winner on roll", MakeBoard({{12, 12}, {2, 3}}, {{1, 1}}), ComputerSide, 1,
         0},
        // The Computer needs two rolls unless it rolls a double; the Player's checker 5 pips from
        // the edge stays in after 1-1, 1-2 or 1-3: 1/6 + 5/6 x 5/36.
        {"one checker, the winner on roll", MakeBoard({{2, 1}, {19, 14}}, {{1, 4}}), ComputerSide,
         61.0f / 216, 0},
        {"one checker, the loser has one off", MakeBoard({{2, 1}, {19, 13}}, {{1, 4}}),
         ComputerSide, 0, 0},
        {"no checker in the winner's home board", MakeBoard({{7, 1}, {19, 14}}, {{1, 4}}),
         ComputerSide, 0, 0},
    };
    for (const Case& c : cases) {
        TSideView v;
        ViewFor(c.Board, c.OnRoll, v);
        ASSERT_EQ(NetKindFor(v), NeuralNetKind::Race) << c.What;
        const TGameChances g = e.Evaluate(v);
        EXPECT_NEAR(g.WinBackgammon, c.WinBackgammon, 1e-6) << c.What;
        EXPECT_NEAR(g.LoseBackgammon, c.LoseBackgammon, 1e-6) << c.What;
        EXPECT_GE(g.WinGammon, g.WinBackgammon) << c.What;
        EXPECT_GE(g.LoseGammon, g.LoseBackgammon) << c.What;
        EXPECT_GE(g.Win, g.WinBackgammon) << c.What;
        EXPECT_LE(g.Win, 1 - g.LoseBackgammon) << c.What;
    }
}
