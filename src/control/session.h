#pragma once
// What the main window does around the games themselves: reading the stored data at start-up,
// the information and about panels, and the orderly exit.
#include "control/game.h"

namespace dv {

// Start-up: the first starter drawn, the temporary files of interrupted saves removed, the
// settings, the statistics, the players (with the current player's saved score), the history,
// and the current player's unfinished match. A save that fails meanwhile is told at once.
void LoadStoredData(Game& g);

// The information panel of a plate: 324 the match, 329 the Computer, 330 the Player.
void ShowInformationPanel(Game& g, int plate);
void ShowAboutPanel(Game& g);

// Exit: a running match game leaves its resume data; a game outside a match gives the rule
// options their saved values back.
void PrepareExit(Game& g);
// The settings and the statistics, written as the program ends.
void WriteAtExit(Game& g);

} // namespace dv
