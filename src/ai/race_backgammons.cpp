// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/race_backgammons.h"

#include <algorithm>

#include "ai/bear_off_chances.h"
#include "ai/escape_rolls.h"

namespace dv {

namespace {

// The chance that the side `loser` of v loses a backgammon, the loser on roll or not.
float BackgammonChance(const BearOffTables& tables, const TSideView& loser, bool loserOnRoll) {
    if (loser.Own[0] > 0) return 0;
    const THomeBoard out = OwnCheckersInOtherHome(loser);
    if (out.Checkers() == 0) return 0;
    const TSideView winner = Swapped(loser);
    const auto finish = tables.RollsToFinish(HomeBoardIndex(OwnHomeBoard(winner)));
    const auto escape = SharedEscapeRolls(out.Checkers()).RollsToEscape(HomeBoardIndex(out));
    return FinishesFirst(finish, escape, loserOnRoll ? 1 : 0);
}

} // namespace

TGameChances WithRaceBackgammons(const BearOffTables& tables, const TSideView& v, TGameChances c) {
    c.LoseBackgammon = BackgammonChance(tables, v, true);
    c.WinBackgammon = BackgammonChance(tables, Swapped(v), false);
    c.Win = std::clamp(c.Win, c.WinBackgammon, 1.0f - c.LoseBackgammon);
    c.WinGammon = std::clamp(c.WinGammon, c.WinBackgammon, c.Win);
    c.LoseGammon = std::clamp(c.LoseGammon, c.LoseBackgammon, 1.0f - c.Win);
    return c;
}

} // namespace dv
