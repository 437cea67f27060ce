// The legal play generator: the order plays are found in, entering, bearing off, the dice the
// rules demand, and the dice-usage check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(MoveGen, FindsPlaysHighDieFirstThenAscendingPointsIncludingPartialPlays) {
    const RecordedSearch player({.player = {{1, 1}, {5, 1}}, .dice1 = 1, .dice2 = 2});
    EXPECT_EQ(player.RecordedText(),
              (std::vector<std::string>{"1-2, 0-0", "1-2, 3-1", "1-2, 5-1", "5-2, 0-0", "5-2, 1-1",
                                        "5-2, 7-1", "1-1, 0-0", "1-1, 2-2", "1-1, 5-2", "5-1, 0-0",
                                        "5-1, 1-2", "5-1, 6-2"}));
    EXPECT_EQ(player.Longest(), "1-2, 3-1"); // the first play of the largest total stays

    const RecordedSearch computer(
        {.computer = {{24, 1}, {20, 1}}, .dice1 = 2, .dice2 = 1, .playerToMove = false});
    EXPECT_EQ(computer.RecordedText(),
              (std::vector<std::string>{"20-2, 0-0", "20-2, 18-1", "20-2, 24-1", "24-2, 0-0",
                                        "24-2, 20-1", "24-2, 22-1", "20-1, 0-0", "20-1, 19-2",
                                        "20-1, 24-2", "24-1, 0-0", "24-1, 20-2", "24-1, 23-2"}));
    EXPECT_EQ(computer.Longest(), "20-2, 18-1");
}

TEST(MoveGen, DoublesSearchOnceWithUpToFourMoves) {
    const RecordedSearch search(
        {.player = {{6, 2}, {8, 2}}, .computer = {{12, 2}, {14, 2}}, .dice1 = 3, .dice2 = 3});
    EXPECT_EQ(search.MaximalText(),
              (std::vector<std::string>{"6-3, 6-3, 8-3, 8-3", "6-3, 8-3, 6-3, 8-3",
                                        "6-3, 8-3, 8-3, 6-3", "8-3, 6-3, 6-3, 8-3",
                                        "8-3, 6-3, 8-3, 6-3", "8-3, 8-3, 6-3, 6-3"}));
}

struct PlayCase {
    const char* name;
    Position setup;                   // the Player to move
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
    const RecordedSearch player(c.setup);
    EXPECT_EQ(player.MaximalText(), c.maximal);
    EXPECT_EQ(player.Longest(), c.maximal.empty() ? "0-0, 0-0" : c.maximal.front());

    const RecordedSearch computer(Mirrored(c.setup));
    std::vector<std::string> mirrored;
    for (const std::string& play : c.maximal)
        mirrored.push_back(FormatPlayPairs(MirroredPlay(PlayFromText(play))));
    EXPECT_EQ(Sorted(computer.MaximalText()), Sorted(mirrored));
}

INSTANTIATE_TEST_SUITE_P(MoveGen, Plays, testing::ValuesIn(kPlayCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(MoveGen, PlayerUnderusesDiceComparesTheDicePlayedWithTheLongestPlay) {
    const Position onlyFive = kPlayCases[0].setup;
    const Position eitherDie = kPlayCases[1].setup;
    const Position oneSixOfFour = {
        .player = {{1, 1}}, .computer = {{13, 2}}, .dice1 = 6, .dice2 = 6};
    const Position closed = kPlayCases[6].setup;
    struct Case {
        Position setup;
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
        RecordedSearch run(c.setup);
        EXPECT_EQ(PlayerUnderusesDice(run.Search(), c.diceLeft.data(), c.playerTurn), c.underuses)
            << FormatPlayPairs(run.Search().LongestPlay);
        EXPECT_EQ(run.Search().DiceOrder[1], std::max(c.setup.dice1, c.setup.dice2));
    }
}

} // namespace
