// SPDX-License-Identifier: GPL-3.0-or-later
// The neural evaluator: a position and its mirror image judged alike, the chances consistent,
// finished games certain, and no allocation per evaluation or per choice.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "../allocation_counter.h"
#include "ai/escape_rolls.h"
#include "ai/neural_play.h"
#include "ai/shared_bear_off_tables.h"
#include "cli/level_judge.h"
#include "test_board.h"

using namespace dv;
using namespace dv::test;

namespace {

// Positions of a few random games between the networks, both sides to move.
std::vector<TBoardState> GamePositions(const TNeuralWeights& w, int count) {
    std::mt19937 rng(5);
    const NeuralEvaluator e(w);
    auto search = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    std::vector<TBoardState> boards;
    TBoardState b;
    SetInitialPosition(b);
    bool player = true;
    while (static_cast<int>(boards.size()) < count) {
        boards.push_back(b);
        outcomes->Generate(*search, b, 1 + rng() % 6, 1 + rng() % 6, player);
        const uint8_t side = player ? PlayerSide : ComputerSide;
        b = (*outcomes)[rng() % 3 == 0 ? static_cast<int>(rng() % outcomes->Count())
                                       : BestNeuralOutcome(e, *outcomes, side)]
                .Board;
        if (b.PlayerOff == CheckersPerSide || b.ComputerOff == CheckersPerSide)
            SetInitialPosition(b);
        player = !player;
    }
    return boards;
}

} // namespace

TEST(NeuralEvaluator, MirrorImagesGetTheSameChancesAndTheOtherSideTheComplement) {
    const TNeuralWeights w = RandomNeuralWeights(32, 16, 11);
    const NeuralEvaluator e(w);
    int contact = 0, race = 0;
    for (const TBoardState& b : GamePositions(w, 400)) {
        const TBoardState m = ColoursSwapped(b);
        for (uint8_t side : {PlayerSide, ComputerSide}) {
            const uint8_t other = side == PlayerSide ? ComputerSide : PlayerSide;
            TSideView v, mv;
            ViewFor(b, side, v);
            ViewFor(m, other, mv);
            const TGameChances c = e.Evaluate(v), mc = e.Evaluate(mv);
            ASSERT_EQ(std::memcmp(&c, &mc, sizeof c), 0);
            (NetKindFor(v) == NeuralNetKind::Contact ? contact : race)++;

            // What the mover gets after a play is the complement of what the opponent on roll
            // gets from the same position.
            TSideView opp;
            ViewFor(b, other, opp);
            const TGameChances after = e.AfterPlay(b, side), onRoll = e.Evaluate(opp);
            EXPECT_FLOAT_EQ(after.Win, 1.0f - onRoll.Win);
            EXPECT_EQ(after.WinGammon, onRoll.LoseGammon);
            EXPECT_EQ(after.LoseBackgammon, onRoll.WinBackgammon);
            EXPECT_NEAR(CubelessEquity(after), -CubelessEquity(onRoll), 1e-5);

            EXPECT_LE(c.WinBackgammon, c.WinGammon);
            EXPECT_LE(c.WinGammon, c.Win);
            EXPECT_LE(c.LoseBackgammon, c.LoseGammon);
            EXPECT_LE(c.LoseGammon, 1.0f - c.Win + 1e-6f);
        }
    }
    EXPECT_GT(contact, 0);
    EXPECT_GT(race, 0);
}

TEST(NeuralEvaluator, AFinishedGameIsCertain) {
    const TNeuralWeights w = RandomNeuralWeights(8, 8, 2);
    const NeuralEvaluator e(w);
    struct Case {
        const char* name;
        TBoardState board;
        float equity; // for the Computer, who has just borne off his last checker
    };
    const Case cases[] = {
        {"single", MakeBoard({{20, 10}}, {}), 1.0f},
        {"gammon", MakeBoard({{20, 15}}, {}), 2.0f},
        {"backgammon", MakeBoard({{3, 1}, {20, 14}}, {}), 3.0f},
        {"backgammon from the bar", MakeBoard({{20, 14}}, {}, 1), 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CubelessEquity(e.AfterPlay(c.board, ComputerSide)), c.equity) << c.name;
        TSideView v;
        ViewFor(c.board, PlayerSide, v);
        EXPECT_EQ(CubelessEquity(e.Evaluate(v)), -c.equity) << c.name;
    }
}

TEST(NeuralEvaluator, ChoosingAllocatesNothing) {
    const TNeuralWeights w = RandomNeuralWeights(64, 32, 4);
    const NeuralEvaluator e(w);
    const std::vector<TBoardState> boards = GamePositions(w, 100);
    auto search = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    SharedBearOffTables(); // made once, at their first use, like the escape rolls
    SharedEscapeRolls(1);
    const long before = AllocationCount();
    int doubles = 0;
    for (size_t i = 0; i < boards.size(); ++i) {
        const int d1 = 1 + i % 6, d2 = 1 + (i / 6) % 6;
        doubles += d1 == d2;
        outcomes->Generate(*search, boards[i], d1, d2, i % 2 == 0);
        BestNeuralOutcome(e, *outcomes, i % 2 == 0 ? PlayerSide : ComputerSide);
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_GT(doubles, 0);
}
