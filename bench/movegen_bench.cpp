// SPDX-License-Identifier: GPL-3.0-or-later
// Enumerating every play of a roll (both dice orders, nothing scored) over a fixed set of
// positions from seeded random games: the median time per position, separately for
// non-doubles and doubles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "cli/bench_positions.h"
#include "engine/play_list.h"
#include "engine/side_rules.h"

namespace {

using namespace dv;

constexpr size_t kPositionsEach = 200;

// The first kPositionsEach positions of the fixed games whose roll is (or is not) a double.
std::vector<TTurnSnapshot> Positions(bool doubles) {
    std::vector<TTurnSnapshot> chosen;
    for (const TTurnSnapshot& s : BenchPositions(1500))
        if ((s.SnapDice1 == s.SnapDice2) == doubles && chosen.size() < kPositionsEach)
            chosen.push_back(s);
    return chosen;
}

void Enumerate(benchmark::State& state, bool doubles) {
    const std::vector<TTurnSnapshot> positions = Positions(doubles);
    auto list = std::make_unique<PlayList>();
    int onBar = 0, bearingOff = 0;
    for (const TTurnSnapshot& s : positions) {
        TBoardState b;
        SnapshotPosition(s, b);
        const uint8_t phase = s.PlayerTurn ? PhaseOf(b, Side::Player) : PhaseOf(b, Side::Computer);
        onBar += phase == 1;
        bearingOff += phase >= 3;
    }

    std::vector<double> micros(positions.size());
    for (auto _ : state) {
        for (size_t i = 0; i < positions.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            GeneratePlays(positions[i], positions[i].PlayerTurn ? Side::Player : Side::Computer,
                          *list);
            benchmark::DoNotOptimize(list->Longest());
            micros[i] +=
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
        }
    }
    for (double& t : micros)
        t /= static_cast<double>(state.iterations());
    std::sort(micros.begin(), micros.end());
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["on_bar"] = onBar;
    state.counters["bearing_off"] = bearingOff;
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    state.counters["max_us"] = micros.back();
}

void BM_EnumerateNonDoubles(benchmark::State& state) {
    Enumerate(state, false);
}
void BM_EnumerateDoubles(benchmark::State& state) {
    Enumerate(state, true);
}

BENCHMARK(BM_EnumerateNonDoubles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnumerateDoubles)->Unit(benchmark::kMillisecond);

} // namespace
