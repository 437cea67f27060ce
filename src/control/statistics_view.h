// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the statistics screen shows of the running game: the odds and equities of the current
// position, each side's rolls, dice figures and pips, and the all-time counters.
#include "ai/match_context.h"
#include "control/game_state.h"
#include "records/statistics_table.h"

namespace dv {

// What the Computer's judgement reads of the match and the settings.
TMatchContext MatchContextOf(const TMatchState& m, const TSettings& s);

// The all-time counters are left to the caller.
TStatisticsView StatisticsViewOf(const GameState& s, const TSettings& settings);

} // namespace dv
