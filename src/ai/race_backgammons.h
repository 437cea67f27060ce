// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Backgammons in a race. Once the sides cannot meet again a side is backgammoned only while some
// of its checkers are still in the winner's home board, none of its own borne off, when the winner
// bears off his last checker; and such a winner has every checker home, so his bear-off table
// holds his rolls exactly. With the rolls the loser needs to bring those checkers out (also exact,
// one-sided) the backgammon chance is a count, which the race network cannot learn from the few
// races of its games that end in one.
#include "ai/bear_off_tables.h"
#include "ai/game_chances.h"
#include "ai/side_view.h"

namespace dv {

// The chances c of the side on roll in the race v with both sides' backgammon chances counted
// so (none where a side has no checker in the other's home board or has one off), the winning
// chance kept between them and each side's gammon chance between its backgammon chance and its
// winning chance; otherwise the chances stay as given.
TGameChances WithRaceBackgammons(const BearOffTables& tables, const TSideView& v, TGameChances c);

} // namespace dv
