// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/play_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "ai/player_eval.h"
#include "engine/play_walk.h"
#include "engine/side_rules.h"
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
    auto s = std::make_unique<PlayList>();
    const TBoardState b =
        test::MakeBoard({{24, 14}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 5}}, 1);
    const TTurnSnapshot snap = test::MakeSnapshot(b, 6, 6, 1);
    EXPECT_TRUE(PlayIsEmpty(ChoosePlayerPlay(*s, snap, {}, {}, [] { return 0; })));
}

TEST(ChoosePlayerPlay, APlayUsingMoreDiceWinsWhateverItsScore) {
    // 6-1 for the Player on 8 and 18: some first move alone would score more than any whole
    // play, but only the plays of both dice are compared.
    auto s = std::make_unique<PlayList>();
    const TBoardState b = test::MakeBoard({{8, 1}, {18, 14}}, {{23, 2}, {1, 13}});
    const TTurnSnapshot snap = test::MakeSnapshot(b, 6, 1, 1);
    const TPlay play = ChoosePlayerPlay(*s, snap, {}, {}, [] { return 0; });
    EXPECT_EQ(PlayDiceTotal(play), 7);
    EXPECT_EQ(s->Moves(), 2);

    TRaceOdds odds;
    const PlayerEvaluator e(odds, PipCount(b, Side::Player));
    TBoardState after = b;
    ApplyPlay(after, play, true);
    int32_t bestFirstMove = INT32_MIN;
    for (const TPlay& whole : s->Plays()) {
        TPlay first;
        first.Pair[0] = whole.Pair[0];
        TBoardState part = b;
        ApplyPlay(part, first, true);
        bestFirstMove = std::max(bestFirstMove, e.ScorePosition(part));
    }
    EXPECT_GT(bestFirstMove, e.ScorePosition(after));
}

TEST(PlayerEvaluator, TheFirstOfEqualPositionsAndTheHighestScoreWin) {
    // 6-5 for the Player from a race: each distinct position is scored once, and the play
    // chosen is the first that reaches the best of them.
    auto s = std::make_unique<PlayList>();
    const TBoardState b = test::MakeBoard({{13, 2}, {17, 3}, {19, 10}}, {{6, 15}});
    GeneratePlays(b, 6, 5, Side::Player, *s);
    TRaceOdds odds;
    const PlayerEvaluator e(odds, PipCount(b, Side::Player));
    int best = 0;
    for (int k = 1; k < s->PositionCount(); ++k)
        if (e.ScorePosition(s->Position(k)) > e.ScorePosition(s->Position(best))) best = k;
    EXPECT_EQ(e.BestPlay(*s), s->Play(s->FirstPlayTo(best)));
    EXPECT_LT(s->PositionCount(), s->Count()); // some plays reach one position
}

TEST(PlayerEvaluator, ComputerOnTheBarAddsFiveHundredTimesItsChanceRoundedToEven) {
    // A middle game with a Computer checker on the bar; the Player's chance stays at 75 or
    // above so that nothing else reads the odds. 500 x 20.125 = 10062.5 rounds to 10062,
    // 500 x 20.375 = 10187.5 to 10188: 126 apart, not 125.
    const TBoardState board = test::MakeBoard({{2, 2}, {12, 5}, {17, 3}, {19, 5}},
                                              {{24, 2}, {13, 5}, {8, 3}, {6, 4}}, 0, 1);
    TRaceOdds low, high;
    low.ComputerWinChance = 20.125;
    low.PlayerWinChance = 100 - low.ComputerWinChance;
    high.ComputerWinChance = 20.375;
    high.PlayerWinChance = 100 - high.ComputerWinChance;
    const PlayerEvaluator a(low, 150), b(high, 150);
    EXPECT_EQ(b.ScorePosition(board) - a.ScorePosition(board), 126);
}
