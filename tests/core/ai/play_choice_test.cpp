#include "ai/play_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ai/player_eval.h"
#include "test_board.h"

using namespace dv;

namespace {

TPlay MakePlay(std::initializer_list<std::pair<int, int>> pairs) {
    TPlay p;
    int k = 0;
    for (auto [point, die] : pairs)
        p.Pair[k++] = TMove{static_cast<uint8_t>(point), static_cast<uint8_t>(die)};
    return p;
}

} // namespace

TEST(ArrangeComputerPlay, RearmostFirstLeavingEntriesAndLargeDieBearOffsAlone) {
    struct Case {
        TPlay in;
        int bar;
        const char* out;
    } cases[] = {
        {MakePlay({{8, 3}, {13, 5}}), 0, "13-5, 8-3"},
        {MakePlay({{13, 3}, {13, 5}}), 0, "13-3, 13-5"}, // equal points are not swapped
        {MakePlay({{3, 3}, {6, 1}}), 0, "6-1, 3-3"},     // an exact bear-off is ordered
        {MakePlay({{2, 5}, {6, 4}}), 0, "2-5, 6-4"},     // 5 bears off from 2: left alone
        {MakePlay({{3, 2}, {2, 2}, {4, 2}, {6, 2}}), 0, "6-2, 4-2, 3-2, 2-2"},
        {MakePlay({{1, 2}, {2, 2}, {3, 2}, {6, 2}}), 0, "1-2, 2-2, 3-2, 6-2"}, // 2 from 1
        // One checker entered on 19: the later pairs are sorted, the entry stays first.
        {MakePlay({{19, 6}, {8, 6}, {24, 6}, {13, 6}}), 1, "19-6, 24-6, 13-6, 8-6"},
        // Two entries: only pairs 3 and 4 may be reordered.
        {MakePlay({{22, 3}, {22, 3}, {6, 3}, {13, 3}}), 2, "22-3, 22-3, 13-3, 6-3"},
        {MakePlay({{20, 5}, {22, 3}}), 2, "20-5, 22-3"},
        // Three or more on the bar: nothing is touched.
        {MakePlay({{22, 3}, {22, 3}, {22, 3}, {6, 3}}), 3, "22-3, 22-3, 22-3, 6-3"},
    };
    for (const Case& c : cases) {
        TPlay p = c.in;
        ArrangeComputerPlay(p, c.bar);
        EXPECT_EQ(FormatPlayPairs(p), c.out) << FormatPlayPairs(c.in);
    }
}

TEST(ChoosePlayerPlay, NothingLegalGivesTheEmptyPlay) {
    // The Player on the bar against a closed board.
    auto s = std::make_unique<PlaySearch>();
    const TBoardState b =
        test::MakeBoard({{24, 14}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 5}}, 1);
    const TTurnSnapshot snap = test::MakeSnapshot(b, 6, 6, 1);
    EXPECT_TRUE(PlayIsEmpty(ChoosePlayerPlay(*s, snap, {}, {}, [] { return 0; })));
}

TEST(PlayerEvaluator, APlayUsingMoreDiceWinsWhateverItsScore) {
    auto s = std::make_unique<PlaySearch>();
    TRaceOdds odds;
    PlayerEvaluator e(*s, odds, 100);
    // Depth 1: the Player's checkers all home in a race (a high score); depth 2: a middle game
    // with blots everywhere (a low one).
    s->DepthBoard[1] = test::MakeBoard({{20, 15}}, {{6, 15}});
    s->DepthBoard[2] =
        test::MakeBoard({{1, 1}, {3, 1}, {5, 1}, {9, 12}}, {{2, 2}, {4, 2}, {6, 11}});
    ASSERT_GT(e.ScoreLayer(1), e.ScoreLayer(2));
    s->CandidatePlay.Pair[0] = TMove{1, 1};
    e.ScorePlayerPlay(1);
    s->CandidatePlay.Pair[1] = TMove{2, 2};
    e.ScorePlayerPlay(2);
    s->CandidatePlay = TPlay{};
    s->CandidatePlay.Pair[0] = TMove{3, 3};
    e.ScorePlayerPlay(1); // shorter: never replaces a longer play
    EXPECT_EQ(FormatPlayPairs(e.PlayerPlay), "1-1, 2-2");
    EXPECT_EQ(e.BestDepth, 2);
}

TEST(PlayerEvaluator, ComputerOnTheBarAddsFiveHundredTimesItsChanceRoundedToEven) {
    // A middle game with a Computer checker on the bar; the Player's chance stays at 75 or
    // above so that nothing else reads the odds. 500 x 20.125 = 10062.5 rounds to 10062,
    // 500 x 20.375 = 10187.5 to 10188: 126 apart, not 125.
    auto s = std::make_unique<PlaySearch>();
    s->DepthBoard[1] = test::MakeBoard({{2, 2}, {12, 5}, {17, 3}, {19, 5}},
                                       {{24, 2}, {13, 5}, {8, 3}, {6, 4}}, 0, 1);
    TRaceOdds low, high;
    low.ComputerWinChance = 20.125;
    low.PlayerWinChance = 100 - low.ComputerWinChance;
    high.ComputerWinChance = 20.375;
    high.PlayerWinChance = 100 - high.ComputerWinChance;
    const PlayerEvaluator a(*s, low, 150), b(*s, high, 150);
    EXPECT_EQ(b.ScoreLayer(1) - a.ScoreLayer(1), 126);
}
