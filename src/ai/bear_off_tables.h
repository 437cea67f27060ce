// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact one-sided bear-off tables: for every home board (up to 15 checkers on the six home
// points, nothing else on the board) the chance that bearing all its checkers off takes exactly
// n rolls, n = 0 .. FinishRolls - 1, when each roll is played to make the expected number of
// rolls as small as it can be; and for the boards of all 15 checkers, the same for bearing off
// the first checker (a side saving the gammon plays for that instead). The program computes
// them itself; a lookup reads a row in place.
#include <cstdint>
#include <span>
#include <vector>

#include "ai/home_board.h"

namespace dv {

class BearOffTables {
  public:
    // Rows are this long: no board needs more rolls (the builder checks it).
    static constexpr int FinishRolls = 32;
    static constexpr int FirstOffRolls = 16;
    // Boards of exactly 15 checkers: 20 choose 5.
    static constexpr int FullBoardCount = 15504;

    // The tables computed from nothing.
    static BearOffTables Compute();

    // Chance that bearing the board off takes exactly n rolls, row[n].
    std::span<const float, FinishRolls> RollsToFinish(int homeBoardIndex) const {
        return std::span<const float, FinishRolls>(&finish_[homeBoardIndex * FinishRolls],
                                                   FinishRolls);
    }

    // Chance that the first checker of a board of 15 checkers is off after exactly n rolls,
    // row[n] (row[0] is 0); an empty row for a board with fewer checkers (some are off: no
    // gammon to save).
    std::span<const float> RollsToFirstOff(int homeBoardIndex) const {
        const int slot = fullSlot_[homeBoardIndex];
        if (slot < 0) return {};
        return std::span<const float>(&firstOff_[slot * FirstOffRolls], FirstOffRolls);
    }

    // The rows as stored: finish rows by board number, then the first-off rows of the boards of
    // 15 checkers in the order of their numbers.
    std::span<const float> FinishRows() const { return finish_; }
    std::span<const float> FirstOffRows() const { return firstOff_; }

    // Tables from rows stored in that order; false (tables untouched) when their sizes differ.
    static bool FromRows(std::vector<float> finish, std::vector<float> firstOff,
                         BearOffTables& tables);

  private:
    void NumberFullBoards();

    std::vector<float> finish_;
    std::vector<float> firstOff_;
    std::vector<int32_t> fullSlot_; // board number -> first-off row, -1 below 15 checkers
};

} // namespace dv
