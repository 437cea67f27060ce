// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game ends and what it is worth: the Player giving up, the Computer resigning a lost
// race, the kind of result with the Jacoby rule, the match score and the end of a match, and the
// rule settings of a game played outside a match.
#include <cstdint>

#include "engine/board.h"
#include "model/match_state.h"
#include "model/settings.h"

namespace dv {

// The lowest point holding a Player checker (0 with one on the bar, 25 with none) lies below
// the highest point holding a Computer checker (25 with one on the bar, 0 with none).
bool HasContact(const TBoardState& b);

// Tested after every completed Computer play. displayBusy is true while a replay runs, the board
// is being drawn, a checker travels or the message panel is open. The Computer resigns only a
// race it has started bearing off (so never a gammon) against a Player bearing off too, when
// the Player is about to finish and the Computer is not close enough behind. On true the board
// names the Player as the winner and ComputerResigned is set.
bool ComputerResigns(TMainBoard& b, TMatchState& m, bool displayBusy);
// The same test, leaving the board and the match as they are.
bool ComputerWouldResign(const TMainBoard& b, const TMatchState& m, bool displayBusy);

// The ways a side gives a game up. Resign: the Player's Stop command, or the Computer's
// resignation. The Player's only: Abandon, the game is dropped for a new game or a loaded
// position and scores as an ordinary win of the Computer; Concede, the whole match (the game,
// if one runs, is resigned and the Computer takes the match).
enum class GiveUp { Abandon, Resign, Concede };
// The game ends with the other side the winner.
void GivesUp(Side loser, TMainBoard& b, TMatchState& m, GiveUp how = GiveUp::Resign);

// The winner of a finished game as the pip counts carry it: the Computer unless PlayerPips is 0.
inline bool ComputerWonGame(const TMainBoard& b) {
    return b.PlayerPips != 0;
}

// The kind of the result from the loser's checkers: 1 single, 2 gammon (none borne off),
// 3 backgammon (none borne off and one on the bar or in the winner's home board). A declined
// double is always 1; the Jacoby rule makes an unturned cube 1, except that a Player who
// resigned pays in full, and an accepted resignation (ResignedKind) pays the kind offered.
uint8_t ResultKindOf(const TMainBoard& b, const TMatchState& m, const TSettings& s);

// Scores the finished game: GamePoints = kind x CubeValue; PlayerResigned and ResignedKind are used
// up. Returns the kind.
uint8_t ScoreGame(const TMainBoard& b, TMatchState& m, const TSettings& s);

// Inside a match: adds GamePoints to the winner and, for a conceded match, gives the Computer
// the whole match. Returns true when the match is over (MatchInProgress is then cleared).
bool AddGameToMatch(TMatchState& m, bool computerWon);

inline bool MatchIsOver(const TMatchState& m) {
    return m.PlayerScore >= m.MatchLength || m.ComputerScore >= m.MatchLength;
}

} // namespace dv
