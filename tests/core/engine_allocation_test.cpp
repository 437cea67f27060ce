// SPDX-License-Identifier: GPL-3.0-or-later
// The search and the forced-move analysis allocate nothing.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "engine/forced_moves.h"
#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

TEST(MoveGen, SearchesAndForcedMoveAnalysisAllocateNothing) {
    TurnSetup spread{.computer = {{24, 2}}, .playerBar = 1, .dice1 = 2, .dice2 = 2};
    for (int p = 3; p <= 16; ++p)
        spread.player.push_back({p, 1});
    const TTurnSnapshot snap = SnapshotOf(spread);
    auto list = std::make_unique<PlayList>();
    TPlay forced;
    const uint8_t diceLeft[5] = {0, 2, 2, 0, 0};

    const long before = AllocationCount();
    GeneratePlays(snap, Side::Computer, *list);
    GeneratePlays(snap, Side::Player, *list);
    const int plays = list->Count();
    AnalyseForcedMoves(*list, snap, forced);
    PlayerUnderusesDice(*list, snap, diceLeft, true);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_GT(plays, 1000);
}
