// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board drawing reads from the game: the board with its dice, the match, the settings,
// the slot marks and the selected die, the current player's stars. The drawing only reads it.
#include <cstdint>

#include "engine/board.h"
#include "model/match_state.h"
#include "model/settings.h"

namespace dv {

struct SceneModel {
    const TMainBoard* Board = nullptr;
    const TMatchState* Match = nullptr;
    const TSettings* Settings = nullptr;
    const uint8_t* PointMarks = nullptr;  // [25]: slots 1..24, then the bear-off tray; may be null
    const uint8_t* SelectedDie = nullptr; // 0 none, 1 or 2; may be null
    const uint8_t* Stars = nullptr;       // the current player's stars 0..4; may be null

    bool Flat() const { return FlatBoard(*Settings); }
    bool Flip() const { return Settings->FlipSides != 0; }
    bool Inversion() const { return Settings->CheckerInversion != 0; }
    bool GameInProgress() const { return Match->GameInProgress != 0; }
    uint8_t SideToMove() const { return Match->PlayerTurn ? PlayerSide : ComputerSide; }
    int Bar(uint8_t side) const {
        return side == PlayerSide ? Board->PlayerBar : Board->ComputerBar;
    }
    int Off(uint8_t side) const {
        return side == PlayerSide ? Board->PlayerOff : Board->ComputerOff;
    }
    bool Marked(int index) const { return PointMarks && PointMarks[index]; }
    int Selected() const { return SelectedDie ? *SelectedDie : 0; }
    int StarCount() const { return Stars ? *Stars : 0; }
};

} // namespace dv
