// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed set of positions for timing and pinning the Computer's choices: every roll of a few
// games in which both sides pick uniformly among their legal plays, with dice and picks from a
// fixed-seed generator. Openings, middle games with hits and closed boards, races and bear-offs,
// both sides to move, doubles among them.
#include <vector>

#include "engine/board.h"
#include "engine/snapshot.h"

namespace dv {

// At least minimum positions (whole games), in the order they were played.
std::vector<TTurnSnapshot> BenchPositions(int minimum = 300);

// A roll to rank the plays of: the board, the dice, the side to move.
struct TRollCase {
    TBoardState Board;
    int Die1 = 0, Die2 = 0;
    bool Player = true;
};

// The 21 rolls from the starting position (the 15 openings and the six doubles of a later first
// move), then the first `bench` positions of the set above with their rolls.
std::vector<TRollCase> OpeningsAndBenchRolls(int bench = 200);

} // namespace dv
