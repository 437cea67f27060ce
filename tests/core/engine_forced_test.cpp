// SPDX-License-Identifier: GPL-3.0-or-later
// The forced-move analysis and the list of plays behind it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/forced_moves.h"
#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

namespace {

struct ForcedCase {
    const char* name;
    TurnSetup setup;    // the Player to move
    std::string forced; // "" when nothing is forced
};

const ForcedCase kForcedCases[] = {
    {"NothingAtTheStart",
     {.player = {{1, 2}, {12, 5}, {17, 3}, {19, 5}},
      .computer = {{24, 2}, {13, 5}, {8, 3}, {6, 5}},
      .dice1 = 2,
      .dice2 = 1},
     ""},
    {"TheOnlyPlay",
     {.player = {{1, 1}}, .computer = {{7, 2}, {12, 2}}, .dice1 = 6, .dice2 = 5},
     "1-5, 0-0"},
    {"TheEntryEveryPlayStartsWith",
     {.player = {{12, 1}}, .computer = {{3, 2}, {2, 1}}, .playerBar = 1, .dice1 = 3, .dice2 = 2},
     "2-2, 0-0"},
    // Plays 22-6 23-1, 22-1 23-6 and 23-1 22-6: both 6s bear a checker off with a larger die.
    {"LargerDieBearOffsFromDifferentPointsAreOneMove",
     {.player = {{22, 1}, {23, 1}}, .dice1 = 6, .dice2 = 1},
     "22-6, 0-0"},
    // Every play enters twice with 3s; the third 3 is 3-3 in some plays, 10-3 in others.
    {"EachPairOfAPlayMatchesOnce",
     {.player = {{10, 1}}, .playerBar = 2, .dice1 = 3, .dice2 = 3},
     "3-3, 3-3"},
    {"NoLegalMove",
     {.player = {{12, 1}}, .computer = {{3, 2}, {2, 2}}, .playerBar = 1, .dice1 = 3, .dice2 = 2},
     ""},
};

class Forced : public testing::TestWithParam<ForcedCase> {};

TEST_P(Forced, AnalysisLeavesTheSharedMoves) {
    const ListedPlays run(GetParam().setup);
    TPlay forced;
    forced.Pair[0] = TMove{9, 9};
    const bool any = AnalyseForcedMoves(run.List(), run.Snap(), forced);
    EXPECT_EQ(any, !GetParam().forced.empty());
    EXPECT_EQ(any ? FormatPlayPairs(forced) : "", GetParam().forced);
    if (!any) {
        EXPECT_TRUE(PlayIsEmpty(forced));
    }
}

INSTANTIATE_TEST_SUITE_P(Forced, Forced, testing::ValuesIn(kForcedCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(Forced, LargerDieBearOffMatchesPointsFrom25MinusTheDieTo24) {
    struct Case {
        const char* other; // the second maximal play; the first is 23-6, 20-1
        bool matches;
    };
    const Case cases[] = {
        {"19-6, 20-1", true}, {"20-1, 24-6", true}, {"18-6, 20-1", false}, {"20-1, 23-6", true}};
    for (const Case& c : cases) {
        const TPlay plays[] = {PlayFromText("23-6, 20-1"), PlayFromText(c.other)}; // off from 23
        TPlay forced;
        EXPECT_TRUE(FindForcedMoves(plays, forced));
        EXPECT_EQ(FormatPlayPairs(forced), c.matches ? "23-6, 20-1" : "20-1, 0-0") << c.other;
    }

    // An exact bear-off in the reference matches only itself.
    const TPlay plays[] = {PlayFromText("19-6, 0-0"), PlayFromText("23-6, 0-0")};
    TPlay forced;
    EXPECT_FALSE(FindForcedMoves(plays, forced));
    EXPECT_TRUE(PlayIsEmpty(forced));
}

TEST(Forced, ShorterPlaysAreLeftOutOfTheComparison) {
    const TPlay plays[] = {PlayFromText("5-5, 0-0"), // the lower die alone: not compared
                           PlayFromText("8-5, 13-6"), PlayFromText("13-6, 7-5")};
    TPlay forced;
    EXPECT_TRUE(FindForcedMoves(plays, forced));
    EXPECT_EQ(FormatPlayPairs(forced), "13-6, 0-0");
    EXPECT_FALSE(FindForcedMoves({}, forced));
}

TEST(PlayList, ASearchOfTensOfThousandsOfPlaysKeepsEveryOne) {
    // Fifteen lone checkers and 1-1: every way of making four moves with them is a play.
    TurnSetup spread{.dice1 = 1, .dice2 = 1};
    for (int p = 1; p <= 15; ++p)
        spread.player.push_back({p, 1});
    const ListedPlays run(spread);
    const PlayList& list = run.List();
    EXPECT_GT(list.Count(), 25000);
    EXPECT_LE(list.Count(), PlayList::MaxPlays);
    EXPECT_LE(list.PositionCount(), PlayList::MaxPositions);
    EXPECT_EQ(list.Moves(), 4);
    EXPECT_EQ(FormatPlayPairs(list.Play(0)), "1-1, 2-1, 2-1, 3-1");
    EXPECT_EQ(FormatPlayPairs(list.Plays().back()), "15-1, 16-1, 17-1, 18-1");

    TPlay forced;
    EXPECT_FALSE(AnalyseForcedMoves(run.List(), run.Snap(), forced));
}

} // namespace
