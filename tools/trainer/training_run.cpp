// SPDX-License-Identifier: GPL-3.0-or-later
#include "training_run.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "classic_benchmark.h"

namespace dv {

namespace {

// Trains by self-play in rounds: the threads play a batch of games on unchanging weights, then the
// calling thread applies the finished lessons in game order, one Adam step per game and network,
// so the thread count does not affect the weights. Logging, saving and benchmarking follow a round
// when the game count passes a multiple of their interval. Quotients are compared because a round
// can jump over the multiple: from 960 to 1024 with 1000 gives 0 and 1. The interval must not be
// zero.
bool Crossed(uint64_t before, uint64_t after, uint64_t every) {
    return before / every != after / every;
}

float StepRate(const TTrainingOptions& o, uint64_t games) {
    // A RateHalf of 0 keeps the rate constant and avoids the division. Otherwise the rate is down
    // to a half at RateHalf games and to a quarter at three times as many.
    if (o.RateHalf == 0) return o.Rate;
    return static_cast<float>(o.Rate / (1.0 + static_cast<double>(games) / o.RateHalf));
}

} // namespace

bool RunTraining(const TTrainingOptions& o, TTrainingState& state, std::FILE* log,
                 std::vector<TTrainingLogLine>& lines, std::string& error) {
    std::vector<std::unique_ptr<TSelfPlayWorker>> workers;
    for (int t = 0; t < o.Threads; ++t)
        workers.push_back(std::make_unique<TSelfPlayWorker>());
    std::vector<TGameLesson> lessons(o.Round);

    TTrainingLogLine line;
    double samples[2] = {}, games = 0;
    auto clock = std::chrono::steady_clock::now();
    // A reference into the state, so the count advances together with the weights, and a run given
    // a partly trained state continues with the next game's seed.
    uint64_t& done = state.Weights.GamesTrained;
    while (done < o.Games) {
        const int n = static_cast<int>(std::min<uint64_t>(o.Round, o.Games - done));
        std::vector<std::thread> pool;
        for (int t = 0; t < o.Threads; ++t)
            pool.emplace_back([&, t] {
                for (int i = t; i < n; i += o.Threads)
                    PlaySelfPlayGame(state.Weights, GameSeed(o.Seed, done + i), o.Lambda,
                                     *workers[t], lessons[i], o.BearOff);
            });
        for (std::thread& th : pool)
            th.join();
        const float rate = StepRate(o, done);
        for (int i = 0; i < n; ++i) {
            const TGameLesson& l = lessons[i];
            // Games that hit the ply limit count towards done but not towards the averages.
            if (!l.Finished) continue;
            for (int k = 0; k < 2; ++k) {
                if (l.Samples[k] == 0) continue;
                AdamStep(k == 0 ? state.Weights.Contact : state.Weights.Race, l.Gradient[k],
                         state.Adam[k], rate);
                line.Loss[k] += l.Loss[k];
                samples[k] += l.Samples[k];
            }
            line.Plies += l.Plies;
            games += 1;
        }
        const uint64_t before = done;
        done += n;

        if (Crossed(before, done, o.LogEvery) || done == o.Games) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - clock).count();
            line.Games = done;
            line.GamesPerSecond = seconds > 0 ? games / seconds : 0;
            line.Rate = rate;
            // Until here Plies and Loss hold sums; they turn into means just before printing, the
            // loss also divided by the number of outputs.
            line.Plies = games > 0 ? line.Plies / games : 0;
            for (int k = 0; k < 2; ++k)
                line.Loss[k] = samples[k] > 0 ? line.Loss[k] / samples[k] / GameChanceCount : 0;
            std::fprintf(log,
                         "games %llu  %.0f games/s  rate %.6f  plies %.1f  loss contact %.5f "
                         "race %.5f\n",
                         static_cast<unsigned long long>(done), line.GamesPerSecond, line.Rate,
                         line.Plies, line.Loss[0], line.Loss[1]);
            std::fflush(log);
            lines.push_back(line);
            line = TTrainingLogLine{};
            samples[0] = samples[1] = games = 0;
            clock = std::chrono::steady_clock::now();
        }
        if ((Crossed(before, done, o.SaveEvery) || done == o.Games) &&
            !SaveCheckpoint(o.Folder, state, error))
            return false;
        // BenchEvery is used as a divisor only when BenchGames is positive, so it may be 0 with
        // the benchmark off.
        if (o.BenchGames > 0 && (Crossed(before, done, o.BenchEvery) || done == o.Games)) {
            const std::string kept = o.Folder + "/weights-" + std::to_string(done) + ".dvnn";
            if (!SaveNeuralWeights(kept, state.Weights, error)) return false;
            const TBenchmarkResult r =
                BenchmarkAgainstClassic(state.Weights, o.BenchGames, 20270101, o.Threads);
            std::fprintf(log,
                         "bench %llu games: %+.3f points per game against Classic (+-%.3f, %d "
                         "games)\n",
                         static_cast<unsigned long long>(done), r.PointsPerGame, r.Interval95,
                         r.Games);
            std::fflush(log);
            clock = std::chrono::steady_clock::now();
        }
    }
    return true;
}

} // namespace dv
