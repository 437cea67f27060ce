// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one dispatcher every roll of the game goes through: the Player's and the Computer's, the
// opening roll and the rolls of "End game".
#include <cstdint>

#include "control/remote_dice.h"
#include "engine/board.h"
#include "engine/play.h"
#include "engine/snapshot.h"
#include "model/match_state.h"
#include "model/settings.h"
#include "ports/http_get.h"
#include "ports/sounds.h"

namespace dv {

// What a roll asks of the rest of the program.
class RollHooks : public WaitIndicator {
  public:
    // Forgets the die chosen by a click and the flag that the dice are on display.
    virtual void ClearDieChoice() = 0;
    // Stores the running match's resume data in the current player's row and writes the
    // players file, so that a match interrupted at any roll can be resumed.
    virtual void StoreResumeData() = 0;
};

struct RollContext {
    TMainBoard& Board;
    const TMatchState& Match;
    const TSettings& Settings;
    TTurnSnapshot& Snapshot;
    TPlay& PlayerPlay; // the Player's moves of the turn, cleared by every roll
    bool& Busy;
    DiceSources& Dice;
    HttpGet& Http;
    Sounds& Sound;
    RollHooks& Hooks;
};

// Rolls with the generator of the settings (the internal one for an opening roll; every roll of
// a match with verifiable dice from its seed), sets the
// dice left to play, takes the snapshot of the turn during a game, stores the resume data
// during a match, clears the Player's moves and plays the dice sound of the side on roll.
void RollDice(RollContext& c, bool withSound, bool opening);

} // namespace dv
