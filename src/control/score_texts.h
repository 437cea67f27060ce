// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main screen says of the match and the race when "Pip lead, N-away score" is on: the
// match score as the points each side still needs, and who leads the race by how many pips.
#include <string>

#include "model/match_state.h"
#include "model/settings.h"

namespace dv {

// "You 3-away / Computer 5-away", with ", Crawford" in the Crawford game and ", post-Crawford"
// in the games after it (the Crawford rule on); "" outside a match.
std::string AwayScoreText(const TMatchState& m, const TSettings& s);
// "You lead by 12 pips", "Computer leads by 1 pip", "Even race".
std::string PipLeadText(int playerPips, int computerPips);

} // namespace dv
