// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/play_walk.h"

#include <gtest/gtest.h>

#include "ai/test_board.h"
#include "engine/side_rules.h"

using namespace dv;
using dv::test::MakeBoard;

namespace {

TPlay MakePlay(std::initializer_list<std::pair<int, int>> pairs) {
    TPlay p;
    int k = 0;
    for (auto [point, die] : pairs)
        p.Pair[k++] = TMove{static_cast<uint8_t>(point), static_cast<uint8_t>(die)};
    return p;
}

} // namespace

TEST(PlayNotation, EntriesHitsAndBearOffsFromTheMoversSide) {
    // The Player on the bar enters with a 3 on point 3, hitting the Computer's blot there, then
    // moves 3/7: from his side bar/22* 22/18.
    TBoardState b = MakeBoard({{19, 14}}, {{3, 1}, {6, 14}}, 1);
    EXPECT_EQ(PlayNotation(b, MakePlay({{3, 3}, {3, 4}}), true), "bar/22* 22/18");
    // Both bars empty afterwards, the hit checker on the Computer's bar.
    ApplyPlay(b, MakePlay({{3, 3}, {3, 4}}), true);
    EXPECT_EQ(b.PlayerBar, 0);
    EXPECT_EQ(b.ComputerBar, 1);
    EXPECT_TRUE(Holds(b, Side::Player, 7));

    // The Computer, all home: 6/off 6/2 with 6-4, 2/off 6/5 with 2-1.
    const TBoardState home = MakeBoard({{24, 15}}, {{6, 2}, {2, 1}});
    EXPECT_EQ(PlayNotation(home, MakePlay({{6, 6}, {6, 4}}), false), "6/off 6/2");
    EXPECT_EQ(PlayNotation(home, MakePlay({{2, 2}, {6, 1}}), false), "2/off 6/5");
}
