// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's ranked list: exactly the distinct legal plays of the roll (against the rules written
// from scratch for the tests), best first by the evaluator's equity, its first play the one the
// level chooses; at Strong for the 21 opening rolls and 200 positions of the bench set, at
// Master for the openings and a sample of the positions (bench/strength/hint_check.cpp checks
// all of them with the shipped network and times them).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "../reference_rules.h"
#include "ai/cube_verdict.h"
#include "ai/hint_ranking.h"
#include "ai/neural_play.h"
#include "cli/bench_positions.h"
#include "engine/play_walk.h"

using namespace dv;

namespace {

// Every distinct legal play of the case's roll once, each leading to its position.
void ExpectEveryLegalPlayOnce(const TRollCase& c, const std::vector<THintPlay>& ranked) {
    const test::RefResults legal =
        test::RefLegalResults(test::RefFromBoard(c.Board, c.Player), c.Die1, c.Die2);
    std::set<test::RefPosition> listed;
    for (const THintPlay& h : ranked) {
        TBoardState played = c.Board;
        ApplyPlay(played, h.Play, c.Player);
        EXPECT_EQ(test::RefFromBoard(played, c.Player), test::RefFromBoard(h.After, c.Player));
        EXPECT_TRUE(listed.insert(test::RefFromBoard(h.After, c.Player)).second)
            << PlayNotation(c.Board, h.Play, c.Player) << " twice";
    }
    if (legal.positions.empty()) {
        ASSERT_EQ(ranked.size(), 1u);
        EXPECT_TRUE(PlayIsEmpty(ranked[0].Play));
    } else {
        EXPECT_EQ(listed, legal.positions);
    }
}

// Best first by the shown equity within each depth (the deep ones first), ties in first-found
// order, differences to the best.
void ExpectRankedByEquity(const std::vector<THintPlay>& ranked) {
    for (size_t i = 0; i < ranked.size(); ++i) {
        EXPECT_FLOAT_EQ(ranked[i].Difference, ranked[i].Equity - ranked[0].Equity);
        if (i == 0) continue;
        EXPECT_FALSE(ranked[i].Deep && !ranked[i - 1].Deep) << "a deep play after a shallow one";
        if (ranked[i].Deep != ranked[i - 1].Deep) continue;
        EXPECT_LE(ranked[i].Equity, ranked[i - 1].Equity);
        if (ranked[i].Equity == ranked[i - 1].Equity) {
            EXPECT_GT(ranked[i].FoundAt, ranked[i - 1].FoundAt);
        }
    }
}

struct HintRanking : ::testing::Test {
    TNeuralWeights weights = RandomNeuralWeights(32, 16, 27);
    NeuralEvaluator evaluator{weights};
    std::unique_ptr<PlayList> search = std::make_unique<PlayList>();
    std::unique_ptr<PlayOutcomes> outcomes = std::make_unique<PlayOutcomes>();
};

} // namespace

TEST_F(HintRanking, ListsEveryDistinctLegalPlayOnceBestFirstAsTheLevelChooses) {
    const std::vector<TRollCase> cases = OpeningsAndBenchRolls();
    ASSERT_EQ(cases.size(), 221u);
    std::vector<THintPlay> ranked;
    for (const TRollCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Die1 << "-" << c.Die2 << (c.Player ? " Player" : " Computer"));
        const uint8_t mover = c.Player ? PlayerSide : ComputerSide;
        outcomes->Generate(*search, c.Board, c.Die1, c.Die2, c.Player);
        RankPlays(evaluator, *outcomes, mover, ranked);
        ExpectEveryLegalPlayOnce(c, ranked);
        ExpectRankedByEquity(ranked);
        for (const THintPlay& h : ranked) {
            EXPECT_FALSE(h.Deep);
            EXPECT_FLOAT_EQ(h.Equity, CubelessEquity(h.Chances));
        }
        // The hint's first play is what the level plays.
        EXPECT_EQ(ranked[0].FoundAt, BestNeuralOutcome(evaluator, *outcomes, mover));
    }
}

// At each level the hint's first play is the one the level plays, outside a match and at a
// match score with the cube turned; at Master the plays its search weighed come first with its
// own figures, and a play asked for is weighed too.
TEST_F(HintRanking, RanksAsEachLevelPlaysOutsideAMatchAndInOne) {
    TCubeSituation match;
    match.Match = true;
    match.Away = 3;
    match.OtherAway = 5;
    match.Cube = 2;
    match.Holder = CubeHolder::Side;
    const struct {
        ComputerLevel Level;
        int Every; // every n-th bench position (the openings always)
    } levels[] = {{ComputerLevel::Strong, 1}, {ComputerLevel::Master, 8}};
    NeuralComputer judge(weights, 0), player(weights, 0);
    const std::vector<TRollCase> cases = OpeningsAndBenchRolls();
    std::vector<THintPlay> ranked, again;
    int shallow = 0;
    for (const auto& l : levels)
        for (const TCubeSituation& s : {TCubeSituation{}, match})
            for (size_t i = 0; i < cases.size(); ++i) {
                if (i >= 21 && (i - 21) % l.Every != 0) continue;
                const TRollCase& c = cases[i];
                SCOPED_TRACE(testing::Message()
                             << ComputerLevelName(l.Level) << " case " << i << " " << c.Die1 << "-"
                             << c.Die2 << " match " << s.Match);
                const uint8_t mover = c.Player ? PlayerSide : ComputerSide;
                outcomes->Generate(*search, c.Board, c.Die1, c.Die2, c.Player);
                RankPlays(judge, *search, *outcomes, mover, s, l.Level, ranked);
                ExpectEveryLegalPlayOnce(c, ranked);
                ExpectRankedByEquity(ranked);
                const TPlay played =
                    player.ChoosePlay(*search, c.Board, c.Die1, c.Die2, mover, s, l.Level);
                TBoardState after = c.Board;
                ApplyPlay(after, played, c.Player);
                EXPECT_TRUE(SamePosition(ranked[0].After, after))
                    << PlayNotation(c.Board, ranked[0].Play, c.Player) << " listed first, "
                    << PlayNotation(c.Board, played, c.Player) << " played";
                if (l.Level != ComputerLevel::Master || ranked.size() < 2) continue;
                EXPECT_TRUE(ranked[0].Deep);
                int deep = 0;
                for (const THintPlay& h : ranked) {
                    deep += h.Deep;
                    // The chances are those of the replies the equity was taken over.
                    if (h.Deep) {
                        EXPECT_NEAR(h.Equity, PointsAtCubeOfOne(s, DeadCubeEquity(h.Chances, s)),
                                    1e-4);
                    }
                }
                EXPECT_LE(deep, 8);
                shallow += static_cast<int>(ranked.size()) - deep;
                // The last play, asked for, is weighed as deep as the best ones and ranked among
                // them; the others keep their figures.
                const THintPlay last = ranked.back();
                RankPlays(judge, *search, *outcomes, mover, s, l.Level, again, last.FoundAt);
                int deepAgain = 0;
                for (const THintPlay& h : again) {
                    deepAgain += h.Deep;
                    if (h.FoundAt == last.FoundAt) {
                        EXPECT_TRUE(h.Deep);
                    }
                }
                EXPECT_EQ(deepAgain, last.Deep ? deep : deep + 1);
            }
    EXPECT_GT(shallow, 0); // the sample holds plays outside Master's second look
}
