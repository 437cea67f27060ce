// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice panel's table: each of the 21 rolls, the doubles and the pips per roll of this match
// and of all time beside what fair dice give, the number of rolls and the verdict of the test.
#include <array>
#include <string>
#include <vector>

#include "records/dice_tally.h"

namespace dv {

constexpr int DiceTableColumns = 4;
using TDiceTableRow = std::array<std::string, DiceTableColumns>;

// The heading row first ("Roll", "This match", "All time", "Fair dice").
std::vector<TDiceTableRow> DiceTableRows(const DiceTallies& t);

} // namespace dv
