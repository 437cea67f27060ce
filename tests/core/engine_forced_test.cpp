// The forced-move analysis and the bounded list of recorded plays behind it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

namespace {

struct ForcedCase {
    const char* name;
    Position setup;     // the Player to move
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
    RecordedSearch run(GetParam().setup);
    TPlay forced;
    forced.Pair[0] = TMove{9, 9};
    const bool any = AnalyseForcedMoves(run.Search(), forced);
    EXPECT_EQ(any, !GetParam().forced.empty());
    EXPECT_EQ(any ? FormatPlayPairs(forced) : "", GetParam().forced);
    if (!any) {
        EXPECT_TRUE(PlayIsEmpty(forced));
    }
    EXPECT_FALSE(run.Search().CollectPlays);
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
        auto search = std::make_unique<PlaySearch>();
        search->PlayList[1] = PlayFromText("23-6, 20-1"); // off from 23 with a 6
        search->PlayList[2] = PlayFromText(c.other);
        search->PlayCount = 2;
        search->LongestPlay = search->PlayList[1];
        EXPECT_EQ(FindForcedMoves(*search), 1);
        EXPECT_EQ(FormatPlayPairs(search->PlayList[1]), c.matches ? "23-6, 20-1" : "20-1, 0-0")
            << c.other;
    }

    // An exact bear-off in the reference matches only itself.
    auto search = std::make_unique<PlaySearch>();
    search->PlayList[1] = PlayFromText("19-6, 0-0");
    search->PlayList[2] = PlayFromText("23-6, 0-0");
    search->PlayCount = 2;
    search->LongestPlay = search->PlayList[1];
    EXPECT_EQ(FindForcedMoves(*search), 0);
}

TEST(Forced, ShorterPlaysAreErasedBeforeTheComparison) {
    auto search = std::make_unique<PlaySearch>();
    search->PlayList[1] = PlayFromText("5-5, 0-0"); // partial: not compared
    search->PlayList[2] = PlayFromText("8-5, 13-6");
    search->PlayList[3] = PlayFromText("13-6, 7-5");
    search->PlayCount = 3;
    search->LongestPlay = search->PlayList[2];
    EXPECT_EQ(FindForcedMoves(*search), 1);
    EXPECT_EQ(FormatPlayPairs(search->PlayList[1]), "13-6, 0-0");
}

TEST(PlayList, StopsGrowingAt25000AndOverwritesTheLastEntry) {
    // Play i is written as the pairs (i % 200 + 1, 1), (i / 200, 1).
    const auto play = [](int i) {
        TPlay p;
        p.Pair[0] = TMove{static_cast<uint8_t>(i % 200 + 1), 1};
        p.Pair[1] = TMove{static_cast<uint8_t>(i / 200), 1};
        return p;
    };
    auto search = std::make_unique<PlaySearch>();
    for (int i = 1; i <= PlayListSize + 3; ++i) {
        search->CandidatePlay = play(i);
        search->StorePlay();
        EXPECT_EQ(search->PlayCount, std::min(i, PlayListSize));
    }
    for (int i : {1, 2, PlayListSize - 1})
        EXPECT_EQ(search->PlayList[i], play(i));
    EXPECT_EQ(search->PlayList[PlayListSize], play(PlayListSize + 3));
}

TEST(PlayList, ASearchRecordingMoreThan25000PlaysKeepsTheLastInTheFinalEntry) {
    // Fifteen lone checkers and 1-1: tens of thousands of partial and whole plays.
    Position spread{.dice1 = 1, .dice2 = 1};
    for (int p = 1; p <= 15; ++p)
        spread.player.push_back({p, 1});
    RecordedSearch run(spread);
    ASSERT_GT(run.Recorded().size(), static_cast<size_t>(PlayListSize));

    PlaySearch& search = run.Search();
    search.CollectPlays = true;
    search.PlayCount = 0;
    search.GenerateBothOrders(true);
    EXPECT_EQ(search.PlayCount, PlayListSize);
    EXPECT_EQ(search.PlayList[1], run.Recorded()[0]);
    EXPECT_EQ(search.PlayList[PlayListSize - 1], run.Recorded()[PlayListSize - 2]);
    EXPECT_EQ(search.PlayList[PlayListSize], run.Recorded().back());
    EXPECT_EQ(FormatPlayPairs(search.PlayList[PlayListSize]), "15-1, 16-1, 17-1, 18-1");

    TPlay forced;
    EXPECT_FALSE(AnalyseForcedMoves(search, forced));
}

} // namespace
