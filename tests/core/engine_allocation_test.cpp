// The search allocates nothing: every global allocation made while it runs is counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine_setup.h"

namespace {
bool counting = false;
int allocations = 0;
} // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using namespace dv;
using namespace dv::test;

TEST(MoveGen, SearchesAndForcedMoveAnalysisAllocateNothing) {
    Position spread{.computer = {{24, 2}}, .playerBar = 1, .dice1 = 2, .dice2 = 2};
    for (int p = 3; p <= 16; ++p)
        spread.player.push_back({p, 1});
    const TTurnSnapshot snap = SnapshotOf(spread);
    auto search = std::make_unique<PlaySearch>();
    search->Root = &snap;
    TPlay forced;
    const uint8_t diceLeft[5] = {0, 2, 2, 0, 0};

    counting = true;
    search->GenerateBothOrders(true);
    search->GenerateBothOrders(false);
    AnalyseForcedMoves(*search, forced);
    PlayerUnderusesDice(*search, diceLeft, 1);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(search->PlayCount, 1000);
}
