// SPDX-License-Identifier: GPL-3.0-or-later
// The exact bear-off tables: the time to compute them from nothing, to read them from a cache
// file, and one lookup (the game chances of a position where both sides bear off).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "ai/bear_off_chances.h"
#include "ai/bear_off_file.h"
#include "ai/shared_bear_off_tables.h"
#include "records/bear_off_cache.h"

using namespace dv;

namespace {

void BM_BearOffTablesCompute(benchmark::State& state) {
    for (auto _ : state) {
        BearOffTables t = BearOffTables::Compute();
        benchmark::DoNotOptimize(t.FinishRows().data());
    }
}
BENCHMARK(BM_BearOffTablesCompute)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BearOffCacheRead(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "dorvanta_bench_bearoff.dvbo";
    CachedBearOffTables(file); // written once
    for (auto _ : state) {
        BearOffTables t = CachedBearOffTables(file);
        benchmark::DoNotOptimize(t.FinishRows().data());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_BearOffCacheRead)->Unit(benchmark::kMillisecond);

// Views of random boards of both sides bearing off, a few checkers off or none.
std::vector<TSideView> BearOffViews() {
    std::mt19937 rng(3);
    std::vector<TSideView> views(1000);
    for (TSideView& v : views) {
        for (uint8_t* side : {v.Own, v.Opp}) {
            const THomeBoard b = HomeBoardAt(static_cast<int>(rng() % HomeBoardCount));
            for (int i = 0; i < HomePoints; ++i)
                side[i + 1] = b.Count[i];
            side[0] = static_cast<uint8_t>(HomeBoardCheckers - b.Checkers());
        }
    }
    return views;
}

void BM_BearOffLookup(benchmark::State& state) {
    const BearOffTables& t = SharedBearOffTables();
    const std::vector<TSideView> views = BearOffViews();
    float sink = 0;
    for (auto _ : state)
        for (const TSideView& v : views)
            sink += BearOffChances(t, v).Win;
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(views.size()));
}
BENCHMARK(BM_BearOffLookup);

} // namespace
