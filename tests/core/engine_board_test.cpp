// SPDX-License-Identifier: GPL-3.0-or-later
// Phases, single moves, stale owners, dice orders and the side-split board.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/side_count.h"
#include "engine/side_rules.h"
#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

namespace {

struct PhaseCase {
    const char* name;
    TurnSetup setup;
    int playerPhase;
};

// Each case is checked for the Player and, mirrored, for the Computer.
const PhaseCase kPhaseCases[] = {
    {"BarBeatsEverything", {.player = {{19, 14}}, .playerBar = 1}, 1},
    {"BarWithCheckersInOpponentHome", {.player = {{3, 2}, {19, 12}}, .playerBar = 1}, 1},
    {"CheckerInOpponentHomeBoard", {.player = {{6, 1}, {19, 14}}}, 2},
    {"AllFifteenHome", {.player = {{19, 5}, {24, 10}}}, 3},
    {"HomeWithSomeOff", {.player = {{24, 3}}}, 4},
    {"OneCheckerOutsideHome", {.player = {{18, 1}, {19, 14}}}, 0},
    {"OutsideWithSomeOff", {.player = {{18, 1}, {19, 4}}}, 0},
    {"AllOff", {}, 4},
};

class Phases : public testing::TestWithParam<PhaseCase> {};

TEST_P(Phases, ClassifyBothSidesAlike) {
    const TurnSetup& s = GetParam().setup;
    EXPECT_EQ(PhaseOf(BoardOf(s), Side::Player), GetParam().playerPhase);
    EXPECT_EQ(PhaseOf(BoardOf(Mirrored(s)), Side::Computer), GetParam().playerPhase);

    TMainBoard main;
    static_cast<TBoardState&>(main) = BoardOf(Mirrored(s));
    RefreshComputerPhase(main);
    RefreshPlayerPhase(main);
    EXPECT_EQ(main.ComputerPhase, GetParam().playerPhase);
}

INSTANTIATE_TEST_SUITE_P(Board, Phases, testing::ValuesIn(kPhaseCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Board, StaleOwnersOfEmptyPointsAreIgnored) {
    // Points the Player has left keep its owner byte: they count for neither phases nor pips,
    // and the Computer may land there as on any empty point.
    TBoardState b = BoardOf({.player = {{19, 15}}, .computer = {{6, 15}}});
    for (int p : {3, 20}) {
        b.PointOwner[p] = PlayerSide;
        b.PointOwner[p + 1] = ComputerSide;
    }
    EXPECT_EQ(PhaseOf(b, Side::Player), 3);
    EXPECT_EQ(PhaseOf(b, Side::Computer), 3);
    EXPECT_EQ(PipCount(b, Side::Player), 15 * 6);
    EXPECT_EQ(PipCount(b, Side::Computer), 15 * 6);
    EXPECT_TRUE(BoardIsConsistent(b));

    Move(b, Side::Computer, 6, 3); // onto the Player's stale point 3
    EXPECT_EQ(b.PointCount[3], 1);
    EXPECT_EQ(b.PointOwner[3], ComputerSide);
    EXPECT_EQ(b.PlayerBar, 0);
}

TEST(Board, HittingABlotLeavesOneCheckerAndRaisesTheBarByOne) {
    TBoardState b = BoardOf({.player = {{1, 15}}, .computer = {{4, 1}, {22, 1}, {6, 13}}});
    Move(b, Side::Player, 1, 3);
    EXPECT_EQ(b.PointCount[4], 1);
    EXPECT_EQ(b.PointOwner[4], PlayerSide);
    EXPECT_EQ(b.ComputerBar, 1);
    EXPECT_EQ(b.PointCount[1], 14);

    b.PlayerBar = 1;
    b.PointCount[1] = 13;
    Enter(b, Side::Computer, 3); // onto 22, its own blot
    EXPECT_EQ(b.PointCount[22], 2);
    EXPECT_EQ(b.ComputerBar, 0);
    Enter(b, Side::Player, 4); // onto its own checker on 4
    EXPECT_EQ(b.PointCount[4], 2);
    EXPECT_EQ(b.PlayerBar, 0);
    EXPECT_TRUE(BoardIsConsistent(b));

    Move(b, Side::Player, 4, 21); // past 24: borne off
    EXPECT_EQ(b.PlayerOff, 1);
    Move(b, Side::Computer, 6, 6); // past 1: borne off
    EXPECT_EQ(b.ComputerOff, 1);
    EXPECT_TRUE(BoardIsConsistent(b));
}

TEST(Board, InconsistentPositionsAreRecognised) {
    TBoardState b = BoardOf({.player = {{19, 15}}, .computer = {{6, 15}}});
    EXPECT_TRUE(BoardIsConsistent(b));
    b.PlayerOff = 1; // sixteen checkers
    EXPECT_FALSE(BoardIsConsistent(b));
    b.PlayerOff = 0;
    b.PointOwner[6] = 2; // a checker of no side
    EXPECT_FALSE(BoardIsConsistent(b));
}

TEST(Board, DiceLeftHighFirst) {
    struct Case {
        int d1, d2;
        std::array<int, 4> high;
    };
    const Case cases[] = {
        {6, 5, {6, 5, 0, 0}},
        {2, 4, {4, 2, 0, 0}},
        {3, 3, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        TMainBoard main;
        main.Dice1 = static_cast<uint8_t>(c.d1);
        main.Dice2 = static_cast<uint8_t>(c.d2);
        SetDiceLeft(main);
        EXPECT_EQ((std::array<int, 4>{main.DiceLeft[1], main.DiceLeft[2], main.DiceLeft[3],
                                      main.DiceLeft[4]}),
                  c.high);
        EXPECT_EQ(DiceMatch(c.d1, c.d2, c.d2, c.d1), true);
        EXPECT_EQ(DiceMatch(c.d1, c.d2, c.d1, 1), c.d2 == 1);
    }
}

TEST(Board, SideSplitRowsRunFromEachSidesStartToItsEnd) {
    TBoardState b = BoardOf({.player = {{1, 2}, {24, 3}},
                             .computer = {{24 - 1, 1}, {2, 4}},
                             .playerBar = 1,
                             .computerBar = 2});
    b.PointOwner[10] = ComputerSide; // stale owner of an empty point
    SideCount s;
    BuildSplitFromBoard(s, b);
    EXPECT_EQ(s.P[0], 1);  // Player's bar
    EXPECT_EQ(s.P[25], 9); // Player's borne-off checkers
    EXPECT_EQ(s.C[0], 8);  // Computer's borne-off checkers
    EXPECT_EQ(s.C[25], 2); // Computer's bar
    EXPECT_EQ(s.P[1], 2);
    EXPECT_EQ(s.P[24], 3);
    EXPECT_EQ(s.C[23], 1);
    EXPECT_EQ(s.C[2], 4);
    EXPECT_EQ(s.P[2], 0);
    EXPECT_EQ(s.C[24], 0);
    EXPECT_EQ(s.C[10], 0);
}

} // namespace
