// The Computer's choice allocates nothing once the search stack exists: every operator new in
// this test program is counted while a choice runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "ai/play_choice.h"
#include "cli/bench_positions.h"

namespace {
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace dv;

TEST(NoAllocation, ChoosingAPlayAllocatesNothing) {
    const std::vector<TTurnSnapshot> positions = BenchPositions(120);
    auto search = std::make_unique<PlaySearch>();
    const Random100 random = [] { return 0; };
    const TMatchContext match;
    int doubles = 0;
    for (const TTurnSnapshot& snap : positions) {
        const long before = g_allocations.load();
        const TPlay play = snap.PlayerTurn ? ChoosePlayerPlay(*search, snap, match, {}, random)
                                           : ChooseComputerPlay(*search, snap, match, {}, random);
        EXPECT_EQ(g_allocations.load(), before) << FormatPlayPairs(play);
        doubles += snap.SnapDice1 == snap.SnapDice2;
    }
    EXPECT_GT(doubles, 0);

    const long before = g_allocations.load();
    const auto counted = std::make_unique<TPlay>(); // the counter does see allocations
    EXPECT_EQ(g_allocations.load(), before + 1);
}
