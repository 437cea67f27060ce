// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first-roll plays of each side: used when it is the side's first roll of the game and the
// other side has not rolled yet.
#include <functional>

#include "engine/board.h"
#include "engine/play.h"

namespace dv {

// Random(100) of the general generator: a uniform integer 0..99. Drawn once, and only for the
// rolls whose book offers two plays.
using Random100 = std::function<int()>;

// The side's play for the roll (d1, d2), in either order; the Player's is the Computer's entry
// mirrored, every point p becoming 25 - p.
TPlay OpeningPlay(Side side, int d1, int d2, const Random100& random);

} // namespace dv
