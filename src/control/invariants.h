#pragma once
// The soundness of a running game's board, checked after every move in self-play: 15 checkers a
// side, no point shared, the pip counts those of the counts and owners, the dice left a part of
// the roll.
#include <string>

#include "control/game_state.h"

namespace dv {

// Empty when sound, otherwise what is wrong.
std::string CheckGameInvariants(const GameState& s);

} // namespace dv
