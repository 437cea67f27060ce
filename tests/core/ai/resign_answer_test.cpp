// SPDX-License-Identifier: GPL-3.0-or-later
// The neural levels' own resignation: they give up only what playing on would lose them anyway,
// counted in points outside a match and in match winning chances inside one.
#include <gtest/gtest.h>

#include "ai/resign_answer.h"

using namespace dv;

namespace {

// The resigning side's chances: it wins `win`, loses a gammon `gammon`, a backgammon `bg`.
TGameChances Losing(double win, double gammon = 0, double bg = 0) {
    return {static_cast<float>(win), 0, 0, static_cast<float>(gammon), static_cast<float>(bg)};
}

TCubeSituation Money(int cube = 1, bool jacoby = false) {
    TCubeSituation s;
    s.Cube = cube;
    s.Holder = cube == 1 ? CubeHolder::Centred : CubeHolder::Other;
    s.Jacoby = jacoby;
    return s;
}

TCubeSituation Match(int away, int otherAway, int cube = 1) {
    TCubeSituation s = Money(cube);
    s.Match = true;
    s.Away = away;
    s.OtherAway = otherAway;
    return s;
}

} // namespace

TEST(NeuralResignation, ItGivesUpOnlyWhatPlayingOnWouldLoseAnyway) {
    struct Case {
        const char* What;
        TGameChances Chances;
        TCubeSituation Game;
        uint8_t Kind;
        bool Resigns;
    } cases[] = {
        {"a sure single loss", Losing(0), Money(), 1, true},
        {"a chance in 500 to win", Losing(0.002), Money(), 1, false},
        {"a sure gammon", Losing(0, 1), Money(2), 2, true},
        {"a gammon 99 % sure", Losing(0, 0.99), Money(2), 2, false},
        {"a sure gammon, the backgammon not sure", Losing(0, 1, 0.9), Money(), 3, false},
        {"a sure backgammon", Losing(0, 1, 1), Money(), 3, true},
        {"a noisy network's figures just past sure", Losing(-1e-6, 1.00001f, 1.00001f), Money(), 3,
         true},
        // The Jacoby rule with the cube in the middle: a gammon costs a single game.
        {"Jacoby, gammon likely, a single to give", Losing(0, 0.6), Money(1, true), 1, true},
        // Inside a match a loss that ends the match costs the same whatever its size.
        {"a gammon the opponent, 1-away, does not need", Losing(0, 0.3), Match(3, 1), 2, true},
        {"the same gammon when a single leaves him 1-away", Losing(0, 0.3), Match(3, 2), 2, false},
        {"a backgammon to an opponent 1-away", Losing(0, 0.2, 0.1), Match(5, 1), 3, true},
        {"the same with a chance in 100 to win", Losing(0.01, 0.2, 0.1), Match(5, 1), 3, false},
        {"at a cube of 2 the single leaves him 1-away", Losing(0, 0.5), Match(4, 3, 2), 2, false},
        {"at a cube of 2 any loss ends the match", Losing(0, 0.5), Match(4, 2, 2), 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeuralResigns(c.Chances, c.Game, c.Kind), c.Resigns) << c.What;
}
