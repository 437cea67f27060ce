// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a checker the Player drags may be dropped: the die or dice that carry it from its point
// (or the bar) to the point it is dropped on (or off the board), in an order that is legal, or
// why none does.
#include <string>

#include "engine/board.h"

namespace dv {

inline constexpr int DropFromBar = 0;
inline constexpr int DropOff = 25;

struct DropPlan {
    int Dice[4] = {}; // in the order played; the checker moves on with each
    int Count = 0;    // 0: refused
    std::string Refusal;
};

// from: 1..24, or DropFromBar; to: 1..24, or DropOff. The shortest way that ends there is
// chosen, and of two orders the first whose moves still let the Player play as many dice as the
// rules demand (the larger die when only one can be played).
DropPlan PlanDrop(const TMainBoard& b, int from, int to);

// The most dice the Player can still play from b with the dice left.
int MostDicePlayable(const TMainBoard& b);

} // namespace dv
