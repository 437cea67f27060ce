// SPDX-License-Identifier: GPL-3.0-or-later
// What the exact bear-off tables are worth: Strong with them against Strong judging those
// positions by its race network, in money games (the cube on unless --cube 0). The games come in
// pairs on the same dice, the tables on one side and then on the other, so a pair where the
// tables change nothing scores exactly zero; the points per game of the side with the tables are
// printed with a 95 % interval over the pairs.
//
//   dorvanta_bear_off_duel --pairs N [--seed S] [--threads T] [--cube 0|1]
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ai/built_in_network.h"
#include "ai/neural_computer.h"
#include "ai/shared_bear_off_tables.h"
#include "engine/play_walk.h"

using namespace dv;

namespace {

uint8_t OtherOf(uint8_t side) {
    return side == PlayerSide ? ComputerSide : PlayerSide;
}

struct Players {
    NeuralComputer* Of[2]; // by side
};

// The cube as side sees it.
TCubeSituation CubeFor(bool cube, int value, int owner, uint8_t side) {
    TCubeSituation s;
    s.CubeInUse = cube;
    s.Cube = value;
    s.Holder = owner < 0       ? CubeHolder::Centred
               : owner == side ? CubeHolder::Side
                               : CubeHolder::Other;
    return s;
}

// One money game on the dice of seed; the points the Player's side wins (negative: loses).
int PlayGame(const Players& p, uint64_t seed, bool cube, PlayList& plays) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> die(1, 6);
    TBoardState b;
    SetInitialPosition(b);
    int d1 = die(rng), d2 = die(rng);
    while (d1 == d2)
        d2 = die(rng);
    uint8_t side = d1 > d2 ? PlayerSide : ComputerSide;
    int value = 1, owner = -1;
    for (int ply = 0;; ++ply) {
        NeuralComputer& mover = *p.Of[side];
        const uint8_t other = OtherOf(side);
        if (ply > 0) {
            const TCubeSituation s = CubeFor(cube, value, owner, side);
            if (SideMayDouble(s) && mover.Doubles(plays, b, side, s, ComputerLevel::Strong)) {
                if (!p.Of[other]->Takes(plays, b, other, CubeFor(cube, value, owner, other),
                                        ComputerLevel::Strong))
                    return side == PlayerSide ? value : -value;
                value *= 2;
                owner = other;
            }
            d1 = die(rng);
            d2 = die(rng);
        }
        const TPlay play = mover.ChoosePlay(
            plays, b, d1, d2, side, CubeFor(cube, value, owner, side), ComputerLevel::Strong);
        ApplyPlay(b, play, side == PlayerSide);
        if ((side == PlayerSide ? b.PlayerOff : b.ComputerOff) == CheckersPerSide) {
            TSideView v;
            ViewFor(b, side, v);
            const int points = value * WinLevelIfOwnFinishes(v);
            return side == PlayerSide ? points : -points;
        }
        side = other;
    }
}

} // namespace

int main(int argc, char** argv) {
    long pairs = 0;
    uint64_t seed = 1;
    int threads = 2;
    bool cube = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--pairs")
            pairs = value;
        else if (name == "--seed")
            seed = static_cast<uint64_t>(value);
        else if (name == "--threads")
            threads = static_cast<int>(value);
        else if (name == "--cube")
            cube = value != 0;
    }
    if (pairs <= 0 || threads <= 0) {
        std::fprintf(stderr, "usage: dorvanta_bear_off_duel --pairs N [--seed S] [--threads T] "
                             "[--cube 0|1]\n");
        return 2;
    }
    std::string error;
    const TNeuralWeights* w = SharedNetworks(&error);
    if (!w) {
        std::fprintf(stderr, "dorvanta_bear_off_duel: %s\n", error.c_str());
        return 1;
    }
    SharedBearOffTables();

    std::vector<double> pairPoints(static_cast<size_t>(pairs));
    std::vector<int> changed(static_cast<size_t>(pairs));
    std::atomic<long> next{0};
    auto work = [&] {
        NeuralComputer tables(*w, 1), network(*w, 1, BearOffJudge::Network);
        auto plays = std::make_unique<PlayList>();
        for (long k = next++; k < pairs; k = next++) {
            const uint64_t gameSeed = seed * 1000003ull + static_cast<uint64_t>(k);
            const int first = PlayGame({{&network, &tables}}, gameSeed, cube, *plays);
            const int second = -PlayGame({{&tables, &network}}, gameSeed, cube, *plays);
            // PlayerSide is 1 and ComputerSide 0: the side with the tables won first, then
            // second.
            pairPoints[k] = (first + second) / 2.0;
            changed[k] = first + second != 0;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();

    double sum = 0, squares = 0;
    long differing = 0;
    for (long k = 0; k < pairs; ++k) {
        sum += pairPoints[k];
        squares += pairPoints[k] * pairPoints[k];
        differing += changed[k];
    }
    const double n = static_cast<double>(pairs);
    const double mean = sum / n;
    const double variance = n > 1 ? (squares - sum * sum / n) / (n - 1) : 0;
    const double half = 1.96 * std::sqrt(variance / n);
    std::printf("Strong with the bear-off tables against Strong without: %ld pairs of money "
                "games (%ld games), cube %s\n",
                pairs, 2 * pairs, cube ? "on" : "off");
    std::printf("pairs whose result the tables changed: %ld\n", differing);
    std::printf("points per game, the side with the tables: %+.4f +- %.4f (95 %%)\n", mean, half);
    return 0;
}
