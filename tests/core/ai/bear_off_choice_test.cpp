// SPDX-License-Identifier: GPL-3.0-or-later
// Once both sides bear off, the neural levels judge by the exact tables: the evaluator's
// figures are the tables' (read in place, nothing allocated), and Strong plays what the tables like
// best whatever its networks think.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../allocation_counter.h"
#include "ai/bear_off_chances.h"
#include "ai/neural_computer.h"
#include "ai/race_backgammons.h"
#include "ai/shared_bear_off_tables.h"
#include "engine/play_walk.h"
#include "test_board.h"

using namespace dv;
using namespace dv::test;

namespace {

// Boards where both sides bear off: the Player's checkers on 19..24, the Computer's on 1..6,
// from random home boards.
std::vector<TBoardState> BearOffBoards(int count) {
    std::mt19937 rng(21);
    std::vector<TBoardState> boards;
    while (static_cast<int>(boards.size()) < count) {
        const THomeBoard player = HomeBoardAt(static_cast<int>(rng() % HomeBoardCount));
        const THomeBoard computer = HomeBoardAt(static_cast<int>(rng() % HomeBoardCount));
        if (player.Checkers() < 4 || computer.Checkers() < 4) continue;
        TBoardState b;
        for (int i = 0; i < HomePoints; ++i) {
            b.PointCount[24 - i] = player.Count[i];
            b.PointOwner[24 - i] = PlayerSide;
            b.PointCount[i + 1] = computer.Count[i];
            b.PointOwner[i + 1] = ComputerSide;
        }
        b.PlayerOff = static_cast<uint8_t>(CheckersPerSide - player.Checkers());
        b.ComputerOff = static_cast<uint8_t>(CheckersPerSide - computer.Checkers());
        boards.push_back(b);
    }
    return boards;
}

} // namespace

TEST(BearOffJudgement, TheEvaluatorGivesTheTablesFiguresOnlyWhereBothBearOff) {
    const TNeuralWeights w = RandomNeuralWeights(16, 16, 7);
    const NeuralEvaluator tables(w), network(w, BearOffJudge::Network);
    for (const TBoardState& b : BearOffBoards(50)) {
        TSideView v;
        ViewFor(b, PlayerSide, v);
        const TGameChances c = tables.Evaluate(v), want = BearOffChances(SharedBearOffTables(), v);
        EXPECT_EQ(std::memcmp(&c, &want, sizeof c), 0);
    }
    // A lookup reads the tables in place.
    std::vector<TSideView> views;
    for (const TBoardState& b : BearOffBoards(50))
        ViewFor(b, ComputerSide, views.emplace_back());
    const long before = AllocationCount();
    float sum = 0;
    for (const TSideView& v : views)
        sum += tables.Evaluate(v).Win;
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_GT(sum, 0);

    // One checker still on the way home: the race network judges, backgammons counted apart.
    const TBoardState race = MakeBoard({{18, 1}, {20, 5}}, {{3, 6}});
    TSideView v;
    ViewFor(race, PlayerSide, v);
    ASSERT_FALSE(BothBearingOff(v));
    const TGameChances a = tables.Evaluate(v),
                       b = WithRaceBackgammons(SharedBearOffTables(), v, network.Evaluate(v));
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(BearOffJudgement, StrongPlaysWhatTheTablesLikeBest) {
    const TNeuralWeights w = RandomNeuralWeights(16, 16, 7);
    NeuralComputer withTables(w, 1), networkOnly(w, 1, BearOffJudge::Network);
    const BearOffTables& t = SharedBearOffTables();
    auto plays = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    const TCubeSituation money;
    int differ = 0, choices = 0;
    std::mt19937 rng(4);
    for (const TBoardState& b : BearOffBoards(60)) {
        const int d1 = 1 + rng() % 6, d2 = 1 + rng() % 6;
        outcomes->Generate(*plays, b, d1, d2, true);
        if (outcomes->Count() < 2) continue;
        // The tables' equity of each play: the other side on roll after it.
        auto equity = [&](const TBoardState& after) {
            TSideView v;
            ViewFor(after, ComputerSide, v);
            return after.PlayerOff == CheckersPerSide ? 1.0f + (after.ComputerOff == 0)
                                                      : -CubelessEquity(BearOffChances(t, v));
        };
        float best = -10;
        for (int i = 0; i < outcomes->Count(); ++i)
            best = std::max(best, equity((*outcomes)[i].Board));
        auto equityOf = [&](const TPlay& play) {
            TBoardState after = b;
            ApplyPlay(after, play, true);
            return equity(after);
        };
        const TPlay chosen =
            withTables.ChoosePlay(*plays, b, d1, d2, PlayerSide, money, ComputerLevel::Strong);
        EXPECT_NEAR(equityOf(chosen), best, 1e-6) << "roll " << d1 << "-" << d2;
        const TPlay blind =
            networkOnly.ChoosePlay(*plays, b, d1, d2, PlayerSide, money, ComputerLevel::Strong);
        differ += equityOf(blind) < best - 1e-4f;
        ++choices;
    }
    EXPECT_GT(choices, 30);
    EXPECT_GT(differ, 0) << "the networks alone choose otherwise somewhere";
}
