// SPDX-License-Identifier: GPL-3.0-or-later
// The legal play generator: the order plays are found in, entering, bearing off, the dice the
// rules demand, and the dice-usage check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "engine/forced_moves.h"
#include "engine/play_walk.h"
#include "engine/side_count.h"
#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(MoveGen, FindsPlaysHighDieFirstThenAscendingPoints) {
    const ListedPlays player({.player = {{1, 1}, {5, 1}}, .dice1 = 1, .dice2 = 2});
    EXPECT_EQ(player.PlayText(),
              (std::vector<std::string>{"1-2, 3-1", "1-2, 5-1", "5-2, 1-1", "5-2, 7-1", "1-1, 2-2",
                                        "1-1, 5-2", "5-1, 1-2", "5-1, 6-2"}));
    EXPECT_EQ(player.Longest(), "1-2, 3-1"); // the first play of the largest total stays
    EXPECT_EQ(player.List().Moves(), 2);

    const ListedPlays computer(
        {.computer = {{24, 1}, {20, 1}}, .dice1 = 2, .dice2 = 1, .playerToMove = false});
    EXPECT_EQ(computer.PlayText(),
              (std::vector<std::string>{"20-2, 18-1", "20-2, 24-1", "24-2, 20-1", "24-2, 22-1",
                                        "20-1, 19-2", "20-1, 24-2", "24-1, 20-2", "24-1, 23-2"}));
    EXPECT_EQ(computer.Longest(), "20-2, 18-1");
}

TEST(MoveGen, ListsEachFinalPositionOnceWithTheFirstPlayThatReachesIt) {
    // 1-2 with checkers on 1 and 5: 1/3/4 and 1/2/4 end alike, as do 1/3 5/6 and 5/6 1/3, and so
    // on: eight plays, four positions.
    const ListedPlays player({.player = {{1, 1}, {5, 1}}, .dice1 = 1, .dice2 = 2});
    const PlayList& list = player.List();
    ASSERT_EQ(list.Count(), 8);
    const std::vector<int> firstOf = {0, 1, 2, 3, 0, 2, 1, 3};
    std::vector<int> positions;
    for (int i = 0; i < list.Count(); ++i)
        positions.push_back(list.PositionOf(i));
    EXPECT_EQ(positions, firstOf);
    ASSERT_EQ(list.PositionCount(), 4);
    for (int k = 0; k < list.PositionCount(); ++k) {
        const int first = list.FirstPlayTo(k);
        EXPECT_EQ(list.PositionOf(first), k);
        for (int i = 0; i < first; ++i)
            EXPECT_NE(list.PositionOf(i), k);
        TBoardState after = BoardOf({.player = {{1, 1}, {5, 1}}});
        ApplyPlay(after, list.Play(first), true);
        SideCount expected, listed;
        BuildSplitFromBoard(expected, after);
        BuildSplitFromBoard(listed, list.Position(k));
        EXPECT_EQ(0, std::memcmp(&expected, &listed, sizeof expected)) << k;
    }
}

TEST(MoveGen, AStaleOwnerDoesNotMakeAPositionNew) {
    // 6-1 from 8 and 13 for the Player: 8/14/15 leaves point 8 empty with its owner byte, as
    // 8/9/15 does; both reach one position.
    const ListedPlays player({.player = {{8, 1}, {13, 1}}, .dice1 = 6, .dice2 = 1});
    const PlayList& list = player.List();
    const std::vector<std::string> text = player.PlayText();
    const auto at = std::find(text.begin(), text.end(), "8-6, 14-1");
    ASSERT_NE(at, text.end());
    const int position = list.PositionOf(static_cast<int>(at - text.begin()));
    std::vector<std::string> same;
    for (int i = 0; i < list.Count(); ++i)
        if (list.PositionOf(i) == position) same.push_back(text[i]);
    EXPECT_EQ(same, (std::vector<std::string>{"8-6, 14-1", "8-1, 9-6"}));
    EXPECT_EQ(list.PositionCount(), 4);
}

TEST(MoveGen, AListIsReusedWithNothingLeftOfTheLastSearch) {
    auto reused = std::make_unique<PlayList>();
    GeneratePlays(SnapshotOf({.player = {{1, 1}, {5, 1}}, .dice1 = 4, .dice2 = 4}), Side::Player,
                  *reused);
    const int doubles = reused->Count();
    GeneratePlays(
        SnapshotOf({.player = {{1, 1}}, .computer = {{7, 2}, {12, 2}}, .dice1 = 6, .dice2 = 5}),
        Side::Player, *reused);
    EXPECT_GT(doubles, 1);
    EXPECT_EQ(reused->Count(), 1);
    EXPECT_EQ(reused->PositionCount(), 1);
    EXPECT_EQ(reused->Moves(), 1);
    EXPECT_EQ(FormatPlayPairs(reused->Longest()), "1-5, 0-0");
    GeneratePlays(SnapshotOf({.player = {{12, 1}},
                              .computer = {{3, 2}, {2, 2}},
                              .playerBar = 1,
                              .dice1 = 3,
                              .dice2 = 2}),
                  Side::Player, *reused);
    EXPECT_TRUE(reused->Empty());
    EXPECT_EQ(reused->Moves(), 0);
    EXPECT_TRUE(PlayIsEmpty(reused->Longest()));
}

TEST(MoveGen, DoublesSearchOnceWithUpToFourMoves) {
    const ListedPlays search(
        {.player = {{6, 2}, {8, 2}}, .computer = {{12, 2}, {14, 2}}, .dice1 = 3, .dice2 = 3});
    EXPECT_EQ(search.MaximalText(),
              (std::vector<std::string>{"6-3, 6-3, 8-3, 8-3", "6-3, 8-3, 6-3, 8-3",
                                        "6-3, 8-3, 8-3, 6-3", "8-3, 6-3, 6-3, 8-3",
                                        "8-3, 6-3, 8-3, 6-3", "8-3, 8-3, 6-3, 6-3"}));
}

struct PlayCase {
    const char* name;
    TurnSetup setup;                  // the Player to move
    std::vector<std::string> maximal; // in the order found
};

const PlayCase kPlayCases[] = {
    {"SixFiveWithOnlyTheFivePlayable",
     {.player = {{1, 1}}, .computer = {{7, 2}, {12, 2}}, .dice1 = 6, .dice2 = 5},
     {"1-5, 0-0"}},
    {"SixFiveWithEitherDieButNotBothTakesTheSix",
     {.player = {{1, 1}}, .computer = {{12, 2}}, .dice1 = 5, .dice2 = 6},
     {"1-6, 0-0"}},
    {"NoBearOffFrom22WhileACheckerIsOn20",
     {.player = {{22, 1}, {20, 1}}, .dice1 = 5, .dice2 = 4},
     {"20-5, 22-4", "20-4, 22-5"}},
    {"LargerDieBearsOffFrom22WithNothingOn19To21",
     {.player = {{22, 1}, {23, 1}}, .dice1 = 5, .dice2 = 4},
     {"22-5, 23-4", "22-4, 23-5"}},
    {"NoBearOffWhileACheckerIsOutsideHome",
     {.player = {{17, 1}, {23, 1}}, .computer = {{21, 2}}, .dice1 = 6, .dice2 = 4},
     {"17-6, 23-4"}},
    {"EntersOnASingleOpposingCheckerButNotOnTwo",
     {.player = {{12, 1}}, .computer = {{3, 2}, {2, 1}}, .playerBar = 1, .dice1 = 3, .dice2 = 2},
     {"2-2, 2-3", "2-2, 12-3"}},
    {"ClosedEntryPointsLeaveNothing",
     {.player = {{12, 1}}, .computer = {{3, 2}, {2, 2}}, .playerBar = 1, .dice1 = 3, .dice2 = 2},
     {}},
    {"CheckersOnTheBarEnterBeforeAnyOtherMove",
     {.player = {{10, 1}}, .computer = {{5, 2}}, .playerBar = 2, .dice1 = 5, .dice2 = 3},
     {"3-3, 0-0"}},
    {"DoublesWithThreeOnTheBarEnterThreeTimesThenMoveAny",
     {.player = {{10, 1}}, .playerBar = 3, .dice1 = 4, .dice2 = 4},
     {"4-4, 4-4, 4-4, 4-4", "4-4, 4-4, 4-4, 10-4"}},
    {"DoublesWithOnlyOneMovePossible",
     {.player = {{1, 1}}, .computer = {{13, 2}}, .dice1 = 6, .dice2 = 6},
     {"1-6, 0-0"}},
    {"HitThenContinueWithTheSameChecker",
     {.player = {{1, 1}}, .computer = {{2, 2}, {3, 2}, {5, 1}}, .dice1 = 4, .dice2 = 2},
     {"1-4, 5-2"}},
};

class Plays : public testing::TestWithParam<PlayCase> {};

TEST_P(Plays, PlayerInOrderAndComputerMirrored) {
    const PlayCase& c = GetParam();
    const ListedPlays player(c.setup);
    EXPECT_EQ(player.MaximalText(), c.maximal);
    EXPECT_EQ(player.Longest(), c.maximal.empty() ? "0-0, 0-0" : c.maximal.front());

    const ListedPlays computer(Mirrored(c.setup));
    std::vector<std::string> mirrored;
    for (const std::string& play : c.maximal)
        mirrored.push_back(FormatPlayPairs(MirroredPlay(PlayFromText(play))));
    EXPECT_EQ(Sorted(computer.MaximalText()), Sorted(mirrored));
}

INSTANTIATE_TEST_SUITE_P(MoveGen, Plays, testing::ValuesIn(kPlayCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(MoveGen, PlayerUnderusesDiceComparesTheDicePlayedWithTheLongestPlay) {
    const TurnSetup onlyFive = kPlayCases[0].setup;
    const TurnSetup eitherDie = kPlayCases[1].setup;
    const TurnSetup oneSixOfFour = {
        .player = {{1, 1}}, .computer = {{13, 2}}, .dice1 = 6, .dice2 = 6};
    const TurnSetup closed = kPlayCases[6].setup;
    struct Case {
        TurnSetup setup;
        std::array<uint8_t, 5> diceLeft;
        uint8_t playerTurn;
        bool underuses;
    };
    const Case cases[] = {
        {onlyFive, {0, 6, 0, 0, 0}, 1, false}, // played the 5, the only die that plays
        {onlyFive, {0, 6, 5, 0, 0}, 1, true},  // played nothing
        {eitherDie, {0, 6, 0, 0, 0}, 1, true}, // played the 5 where the 6 was possible
        {eitherDie, {0, 0, 5, 0, 0}, 1, false},
        {oneSixOfFour, {0, 0, 6, 6, 6}, 1, false},
        {oneSixOfFour, {0, 6, 6, 6, 6}, 1, true},
        {closed, {0, 3, 2, 0, 0}, 1, false},   // nothing legal
        {onlyFive, {0, 6, 5, 0, 0}, 0, false}, // not the Player's turn
    };
    for (const Case& c : cases) {
        const ListedPlays run(c.setup);
        EXPECT_EQ(PlayerUnderusesDice(run.List(), run.Snap(), c.diceLeft.data(), c.playerTurn),
                  c.underuses)
            << run.Longest();
    }
}

} // namespace
