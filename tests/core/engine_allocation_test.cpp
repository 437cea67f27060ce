// The search and the forced-move analysis allocate nothing.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine_setup.h"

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

    const long before = AllocationCount();
    search->GenerateBothOrders(true);
    search->GenerateBothOrders(false);
    AnalyseForcedMoves(*search, forced);
    PlayerUnderusesDice(*search, diceLeft, 1);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_GT(search->PlayCount, 1000);
}
