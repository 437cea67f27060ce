// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game chances when both sides are bearing off (every checker home or off, so they can
// never meet again): from each side's table of rolls to bear off, the side on roll first.
#include "ai/bear_off_tables.h"
#include "ai/game_chances.h"
#include "ai/side_view.h"

namespace dv {

// The chance that a side whose rows (of the chances by number of rolls) are `first` finishes
// (after n rolls, row[n]) before the side whose rows are `second` reaches n rolls: the sum over
// n of first[n] times second's chance of needing at least n + shift rolls. Shift 0 when the first
// side is on roll, 1 when the second is.
float FinishesFirst(std::span<const float> first, std::span<const float> second, int shift);

// Every checker of both sides is on its home board or off.
bool BothBearingOff(const TSideView& v);

// The chances of the side on roll in v (BothBearingOff(v)): it wins when it needs no more rolls
// than the other side needs plus one; a gammon when the other side, none of its checkers off,
// has not borne off its first checker by then. No backgammon is possible.
TGameChances BearOffChances(const BearOffTables& tables, const TSideView& v);

} // namespace dv
