// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact one-sided rolls for a side to bring its checkers out of the other side's home board in a
// race (nothing can stop them there): for every set of up to 15 checkers on that board, the
// chance that the last of them is out after exactly n rolls, n = 0 .. Length - 1, when each roll
// is played to make the expected number of rolls as small as it can be. The backgammon's half of
// a race; the other half is the winner's bear-off. The program computes the table itself at its
// first use.
#include <span>
#include <vector>

#include "ai/home_board.h"

namespace dv {

class EscapeRolls {
  public:
    // 15 checkers 6 pips from the edge take at most 30 rolls of 1-2 (the maker checks it).
    static constexpr int Length = 32;

    // The rows of the boards of at most `checkers` checkers (a few take a small part of the
    // time: the others have many more plays).
    static EscapeRolls Compute(int checkers = HomeBoardCheckers);
    int Checkers() const { return checkers_; }

    // Chance that the checkers of the board (numbered as a home board: Count[i] checkers i + 1
    // pips from the edge, at most Checkers() of them) are all out after exactly n rolls, row[n].
    std::span<const float, Length> RollsToEscape(int boardIndex) const {
        return std::span<const float, Length>(&rows_[boardIndex * Length], Length);
    }

  private:
    std::vector<float> rows_;
    int checkers_ = 0;
};

// The side's checkers in the other side's home board (Own[19..24]) by pips to its edge.
THomeBoard OwnCheckersInOtherHome(const TSideView& v);

// A table with the rows of boards of `checkers` checkers: the one for the few checkers most
// races leave there, else the whole one, each computed at its first use; safe to call from any
// thread.
const EscapeRolls& SharedEscapeRolls(int checkers);

} // namespace dv
