// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A side's checkers on its home board alone (the rest borne off), as the bear-off tables see it:
// Count[i] checkers on the point i + 1 pips from the end, at most 15 in all. Every such board
// has a number of its own, 0 for the empty board up to HomeBoardCount - 1.
#include <array>
#include <cstdint>

#include "ai/side_view.h"

namespace dv {

inline constexpr int HomePoints = 6;
inline constexpr int HomeBoardCheckers = 15;
// Ways to put at most 15 checkers on 6 points: 21 choose 6.
inline constexpr int HomeBoardCount = 54264;

struct THomeBoard {
    std::array<uint8_t, HomePoints> Count{};

    int Checkers() const;
    int Pips() const;
};

// The board's number.
int HomeBoardIndex(const THomeBoard& b);

// The board of a number (0 <= index < HomeBoardCount).
THomeBoard HomeBoardAt(int index);

// The side's home board in v (its checkers on Own[1..6]).
THomeBoard OwnHomeBoard(const TSideView& v);

} // namespace dv
