// SPDX-License-Identifier: GPL-3.0-or-later
// The single-move rules written once for both sides: every case for the Player, and mirrored
// (point p becomes 25 - p) for the Computer.
#include <gtest/gtest.h>

#include "engine/side_rules.h"
#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

namespace {

using Kind = MoveTarget::Kind;

// Checks where a single move lands, and what entering and moving do to the board, for both sides.
// Each table case is written from the Player's view, and the test asks TargetOf the same question
// on the mirrored board for the Computer. The last test plays an entry with a hit and then a move
// on two mirrored boards, and compares the results.
struct TargetCase {
    const char* name;
    TurnSetup setup; // the Player's view
    int from, die;
    bool mayBearOff;
    Kind what;
    int point; // the Player's landing point
};

// The caller's mayBearOff decides whether checkers may leave the board: in
// NoBearOffBeforeAllAreHome the only checker is on 22, and the false flag alone refuses the exact
// 3. With the flag set, a 6 takes the checker off 22 because 23 is nearer the end, while a 5 is
// refused because the checker on 20 is farther back.
const TargetCase kTargetCases[] = {
    {"ToAnEmptyPoint", {.player = {{1, 1}}}, 1, 5, false, Kind::Point, 6},
    {"OntoItsOwn", {.player = {{1, 1}, {6, 2}}}, 1, 5, false, Kind::Point, 6},
    {"HitsALoneChecker", {.player = {{1, 1}}, .computer = {{6, 1}}}, 1, 5, false, Kind::Hit, 6},
    {"BlockedByTwo", {.player = {{1, 1}}, .computer = {{6, 2}}}, 1, 5, false, Kind::Refused, 0},
    {"NothingToMove", {.player = {{1, 1}}, .computer = {{3, 1}}}, 3, 2, false, Kind::Refused, 0},
    {"NoBearOffBeforeAllAreHome", {.player = {{22, 1}}}, 22, 3, false, Kind::Refused, 0},
    {"ExactBearOff", {.player = {{22, 1}, {20, 1}}}, 22, 3, true, Kind::BearOff, 0},
    {"LargerDieWithNothingFarther", {.player = {{22, 1}, {23, 1}}}, 22, 6, true, Kind::BearOff, 0},
    {"LargerDieWithACheckerFarther", {.player = {{22, 1}, {20, 1}}}, 22, 5, true, Kind::Refused, 0},
    {"ABlockedPointIsNoBearOff",
     {.player = {{20, 1}}, .computer = {{22, 2}}},
     20,
     2,
     true,
     Kind::Refused,
     0},
};

class Targets : public testing::TestWithParam<TargetCase> {};

TEST_P(Targets, AreTheSameForBothSides) {
    const TargetCase& c = GetParam();
    const MoveTarget player = TargetOf(BoardOf(c.setup), Side::Player, c.from, c.die, c.mayBearOff);
    EXPECT_EQ(player.What, c.what);
    EXPECT_EQ(player.Point, c.point);
    const MoveTarget computer =
        TargetOf(BoardOf(Mirrored(c.setup)), Side::Computer, 25 - c.from, c.die, c.mayBearOff);
    EXPECT_EQ(computer.What, c.what);
    // Refusals and bear-offs have no landing point and report 0 for both sides; mirroring that 0
    // would wrongly expect 25.
    EXPECT_EQ(computer.Point, c.point == 0 ? 0 : 25 - c.point);
}

INSTANTIATE_TEST_SUITE_P(SideRules, Targets, testing::ValuesIn(kTargetCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(SideRules, EntriesAndMovesMirrorEachOther) {
    const TurnSetup setup{.player = {{5, 1}}, .computer = {{3, 1}, {24, 2}}, .playerBar = 1};
    TBoardState player = BoardOf(setup), computer = BoardOf(Mirrored(setup));
    EXPECT_EQ(EntryTargetOf(player, Side::Player, 3).What, Kind::Hit);
    // The Computer enters from the high end, so a 3 lands on 25 - 3 = 22.
    EXPECT_EQ(EntryTargetOf(computer, Side::Computer, 3).Point, 22);
    EXPECT_FALSE(EntryTargetOf(player, Side::Computer, 6).Legal()); // none on its bar
    // The entry comes first because a side with a checker on the bar may not move another. The
    // Player then goes from 5 to 11 and the Computer from 20 to 14, which is 25 - 11.
    Enter(player, Side::Player, 3);
    Enter(computer, Side::Computer, 3);
    Move(player, Side::Player, 5, 6);
    Move(computer, Side::Computer, 20, 6);
    EXPECT_EQ(player.ComputerBar, 1);
    EXPECT_EQ(computer.PlayerBar, 1);
    EXPECT_TRUE(Holds(player, Side::Player, 11));
    EXPECT_TRUE(Holds(computer, Side::Computer, 14));
    // The Player's checkers on 3 and 11 and the Computer's on 22 and 14 are equally far from
    // bearing off, 22 + 14 = 36 pips for each side.
    EXPECT_EQ(PipCount(player, Side::Player), PipCount(computer, Side::Computer));
    EXPECT_EQ(PhaseOf(player, Side::Player), PhaseOf(computer, Side::Computer));
    EXPECT_TRUE(BoardIsConsistent(player));
}

} // namespace
