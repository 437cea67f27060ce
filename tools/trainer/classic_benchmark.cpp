// SPDX-License-Identifier: GPL-3.0-or-later
#include "classic_benchmark.h"

#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "ai/neural_play.h"
#include "ai/play_choice.h"
#include "engine/play_walk.h"
#include "td_learning.h"

namespace dv {

namespace {

// Points the networks win (negative: lose) in one game against Classic.
int PlayBenchmarkGame(const TNeuralWeights& w, uint64_t seed, PlayList& s, PlayOutcomes& o) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> die(1, 6);
    const Random100 random = [&rng] { return static_cast<int>(rng() % 100); };
    const NeuralEvaluator eval(w, BearOffJudge::Network);
    TBoardState board;
    SetInitialPosition(board);
    auto [d1, d2, mover] = DrawOpeningRoll(rng);
    TRollCounts rolls;
    for (int ply = 0; ply < 2000; ++ply) {
        if (ply > 0) {
            d1 = die(rng);
            d2 = die(rng);
        }
        if (mover == PlayerSide) {
            ++rolls.PlayerRolls;
            o.Generate(s, board, d1, d2, true);
            board = o[BestNeuralOutcome(eval, o, PlayerSide)].Board;
        } else {
            ++rolls.ComputerRolls;
            TMainBoard main;
            static_cast<TBoardState&>(main) = board;
            main.Dice1 = static_cast<uint8_t>(d1);
            main.Dice2 = static_cast<uint8_t>(d2);
            TTurnSnapshot snap;
            TakeSnapshot(snap, main, 1, 0, 0, 0);
            ApplyPlay(board, ChooseComputerPlay(s, snap, TMatchContext{}, rolls, random), false);
        }
        TSideView v;
        ViewFor(board, mover, v);
        if (v.Own[0] == CheckersPerSide) {
            const int points = WinLevelIfOwnFinishes(v);
            return mover == PlayerSide ? points : -points;
        }
        mover = mover == PlayerSide ? ComputerSide : PlayerSide;
    }
    return 0;
}

} // namespace

TBenchmarkResult BenchmarkAgainstClassic(const TNeuralWeights& w, int games, uint64_t seed,
                                         int threads) {
    std::vector<int> points(games, 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            auto s = std::make_unique<PlayList>();
            auto o = std::make_unique<PlayOutcomes>();
            for (int g = t; g < games; g += threads)
                points[g] = PlayBenchmarkGame(w, GameSeed(seed, g), *s, *o);
        });
    for (std::thread& th : pool)
        th.join();
    TBenchmarkResult r;
    r.Games = games;
    double sum = 0, squares = 0;
    for (int p : points) {
        sum += p;
        squares += static_cast<double>(p) * p;
    }
    if (games == 0) return r;
    r.PointsPerGame = sum / games;
    const double variance = games > 1 ? (squares - sum * sum / games) / (games - 1) : 0;
    r.Interval95 = 1.96 * std::sqrt(variance / games);
    return r;
}

} // namespace dv
