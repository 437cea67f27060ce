// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/side_rules.h"

using namespace dv;

TEST(Board, InitialPositionIsConsistentWith167PipsEach) {
    TBoardState b;
    SetInitialPosition(b);
    EXPECT_TRUE(BoardIsConsistent(b));
    EXPECT_EQ(PipCount(b, Side::Player), 167);
    EXPECT_EQ(PipCount(b, Side::Computer), 167);
    EXPECT_EQ(PhaseOf(b, Side::Player), 2);
    EXPECT_EQ(PhaseOf(b, Side::Computer), 2);
}
