// SPDX-License-Identifier: GPL-3.0-or-later
// Where the cube decisions' correction of the network's chances comes from (ai/cube_chances.h):
// the Strong level plays itself from the opening; a share of the contact positions along the
// way (every ply after the first two, with the side on roll winning 50 to 95 % by the network)
// is judged at Master's two plies and rolled out to the end by Strong's plays, the first two
// rolls spread evenly over the 36 x 36 pairs. It prints the fitted correction (least squares
// against the rollouts): the shift of the chance of winning by the gammons (CubeGammonWinShift)
// and the scale of the side ahead's gammons over the positions it leads by the full-scale
// margin, both for the two-ply figures and for the network's own, and the figures by band of
// the chance of winning, as estimated, corrected and rolled out.
//
//   dorvanta_cube_calibration --games N [--trials T] [--keep PERMILLE] [--seed S] [--threads T]
//
// The shipped correction: --games 600 --trials 648 --keep 100 --seed 1 --threads 4.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ai/built_in_network.h"
#include "ai/cube_chances.h"
#include "ai/neural_computer.h"
#include "ai/neural_play.h"
#include "ai/shared_bear_off_tables.h"
#include "engine/play_walk.h"

using namespace dv;

namespace {

uint8_t OtherOf(uint8_t side) {
    return side == PlayerSide ? ComputerSide : PlayerSide;
}

bool BothHome(const TBoardState& b) {
    TSideView v;
    ViewFor(b, ComputerSide, v);
    return AllOwnHome(v) && AllOwnHome(Swapped(v));
}

// One sampled position: the network's chances, Master's two-ply ones and the rollout's.
struct Sample {
    TGameChances Net, TwoPly, Rollout;
};

class Player {
  public:
    explicit Player(const TNeuralWeights& w) : eval_(w), master_(w, 1) {}

    // Strong's play for the roll; true when it finishes the game.
    bool Play(TBoardState& b, uint8_t side, int d1, int d2) {
        outcomes_->Generate(*plays_, b, d1, d2, side == PlayerSide);
        ApplyPlay(b, (*outcomes_)[BestNeuralOutcome(eval_, *outcomes_, side)].Play,
                  side == PlayerSide);
        return (side == PlayerSide ? b.PlayerOff : b.ComputerOff) == CheckersPerSide;
    }

    // The cubeless outcome shares of side, on roll, over trials games played to the end.
    TGameChances Rollout(const TBoardState& start, uint8_t side, int trials, uint64_t seed) {
        std::mt19937_64 rng(seed);
        std::uniform_int_distribution<int> die(1, 6);
        double sum[GameChanceCount] = {};
        for (int k = 0; k < trials; ++k) {
            TBoardState b = start;
            uint8_t mover = side;
            for (int ply = 0;; ++ply) {
                // The first two rolls run through the 1296 pairs in turn.
                const int spread = ply == 0 ? k % 36 : k / 36 % 36;
                const int d1 = ply < 2 ? spread % 6 + 1 : die(rng);
                const int d2 = ply < 2 ? spread / 6 + 1 : die(rng);
                if (Play(b, mover, d1, d2)) {
                    TSideView v;
                    ViewFor(b, mover, v);
                    const int level = WinLevelIfOwnFinishes(v);
                    if (mover == side) {
                        sum[0] += 1;
                        sum[1] += level >= 2;
                        sum[2] += level >= 3;
                    } else {
                        sum[3] += level >= 2;
                        sum[4] += level >= 3;
                    }
                    break;
                }
                mover = OtherOf(mover);
            }
        }
        return {static_cast<float>(sum[0] / trials), static_cast<float>(sum[1] / trials),
                static_cast<float>(sum[2] / trials), static_cast<float>(sum[3] / trials),
                static_cast<float>(sum[4] / trials)};
    }

    // One game of Strong against itself; the sampled positions go to out.
    void SampleGame(uint64_t seed, double keep, int trials, std::vector<Sample>& out) {
        std::mt19937_64 rng(seed);
        std::uniform_int_distribution<int> die(1, 6);
        std::uniform_real_distribution<double> share(0, 1);
        TBoardState b;
        SetInitialPosition(b);
        uint8_t side = ComputerSide;
        for (int ply = 0;; ++ply) {
            const bool sampled = share(rng) < keep;
            if (ply >= 2 && sampled && !BothHome(b)) {
                TSideView v;
                ViewFor(b, side, v);
                const TGameChances net = eval_.Evaluate(v);
                if (InContact(v) && net.Win >= 0.5f && net.Win <= 0.95f) {
                    const TGameChances two =
                        master_.ChancesOnRoll(*plays_, b, side, ComputerLevel::Master);
                    out.push_back({net, two, Rollout(b, side, trials, rng())});
                }
            }
            int d1 = die(rng), d2 = die(rng);
            while (ply == 0 && d1 == d2)
                d2 = die(rng);
            if (Play(b, side, d1, d2)) return;
            side = OtherOf(side);
        }
    }

  private:
    NeuralEvaluator eval_;
    NeuralComputer master_;
    std::unique_ptr<PlayList> plays_ = std::make_unique<PlayList>();
    std::unique_ptr<PlayOutcomes> outcomes_ = std::make_unique<PlayOutcomes>();
};

// The fitted correction of one estimate (the network's or the two-ply one).
void Fit(const std::vector<Sample>& samples, TGameChances Sample::*estimate, const char* name) {
    double bestShift = 0, bestError = 1e300;
    for (int permille = 0; permille <= 400; permille += 5) {
        const double shift = permille / 1000.0;
        double error = 0;
        for (const Sample& s : samples) {
            const TGameChances& e = s.*estimate;
            const double p = e.Win - shift * 4 * e.Win * (1 - e.Win) * (e.WinGammon - e.LoseGammon);
            error += (s.Rollout.Win - p) * (s.Rollout.Win - p);
        }
        if (error < bestError) bestError = error, bestShift = shift;
    }
    // The side behind's scale is only shown: the correction leaves its gammons as they are.
    double cross = 0, squares = 0, behindCross = 0, behindSquares = 0;
    for (const Sample& s : samples)
        if ((s.*estimate).Win >= 0.5 + CubeLeadForFullScale) {
            cross += s.Rollout.WinGammon * (s.*estimate).WinGammon;
            squares += (s.*estimate).WinGammon * (s.*estimate).WinGammon;
            behindCross += s.Rollout.LoseGammon * (s.*estimate).LoseGammon;
            behindSquares += (s.*estimate).LoseGammon * (s.*estimate).LoseGammon;
        }
    std::printf("%s: win shift %.3f, gammon scale of the side ahead %.3f (of the side behind "
                "%.3f)\n",
                name, bestShift, squares > 0 ? cross / squares : 1.0,
                behindSquares > 0 ? behindCross / behindSquares : 1.0);
    for (int band = 50; band < 95; band += 5) {
        double n = 0, w[3] = {}, g[3] = {}, l[3] = {};
        for (const Sample& s : samples) {
            const TGameChances& e = s.*estimate;
            if (e.Win * 100 < band || e.Win * 100 >= band + 5) continue;
            const TGameChances c = CubeCalibrated(e);
            const TGameChances* three[] = {&e, &c, &s.Rollout};
            for (int i = 0; i < 3; ++i)
                w[i] += three[i]->Win, g[i] += three[i]->WinGammon, l[i] += three[i]->LoseGammon;
            ++n;
        }
        if (n == 0) continue;
        std::printf("  %d-%d %%: %4.0f positions; win %.3f corrected %.3f rolled out %.3f; "
                    "gammons %.3f %.3f %.3f; lost gammons %.3f %.3f %.3f\n",
                    band, band + 5, n, w[0] / n, w[1] / n, w[2] / n, g[0] / n, g[1] / n, g[2] / n,
                    l[0] / n, l[1] / n, l[2] / n);
    }
}

} // namespace

int main(int argc, char** argv) {
    long games = 0, trials = 648, keep = 100, threads = 4;
    uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--games")
            games = value;
        else if (name == "--trials")
            trials = value;
        else if (name == "--keep")
            keep = value;
        else if (name == "--seed")
            seed = static_cast<uint64_t>(value);
        else if (name == "--threads")
            threads = value;
    }
    if (games <= 0 || trials <= 0 || keep <= 0 || threads <= 0) {
        std::fprintf(stderr, "usage: dorvanta_cube_calibration --games N [--trials T] "
                             "[--keep PERMILLE] [--seed S] [--threads T]\n");
        return 2;
    }
    std::string error;
    const TNeuralWeights* w = SharedNetworks(&error);
    if (!w) {
        std::fprintf(stderr, "dorvanta_cube_calibration: %s\n", error.c_str());
        return 1;
    }
    SharedBearOffTables();

    // Each game's samples apart, so that the result does not depend on the threads.
    std::vector<std::vector<Sample>> perGame(static_cast<size_t>(games));
    std::atomic<long> next{0};
    auto work = [&] {
        Player player(*w);
        for (long g = next++; g < games; g = next++)
            player.SampleGame(seed * 1000003ull + static_cast<uint64_t>(g), keep / 1000.0,
                              static_cast<int>(trials), perGame[g]);
    };
    std::vector<std::thread> pool;
    for (long t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();
    std::vector<Sample> samples;
    for (const auto& g : perGame)
        samples.insert(samples.end(), g.begin(), g.end());

    std::printf("%zu contact positions from %ld games of Strong against itself, each rolled "
                "out %ld times\n",
                samples.size(), games, trials);
    Fit(samples, &Sample::TwoPly, "Master's two plies");
    Fit(samples, &Sample::Net, "the network");
    return 0;
}
