// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Computer's answer to a resignation the Player offers: it accepts an offer that is at least
// what it expects to win by playing on. Classic judges by the winning-chance estimates behind its
// cube decisions, the neural levels by the cubeful equity of their evaluator's chances.
#include <cstdint>

#include "ai/cube_theory.h"
#include "ai/game_chances.h"
#include "engine/board.h"

namespace dv {

// The most the game can still give the Computer, as a result kind: 1 a single game once the
// Player has borne a checker off; 3 a backgammon while the sides can still meet (a Player checker
// may yet be hit) or a Player checker is in the Computer's home board; 2 a gammon otherwise.
uint8_t GreatestResultKind(const TBoardState& board);

// Classic: what the Computer expects to win, in result kinds (points at a cube of 1), from
// EstimateForDouble's winning chance W and its chance G (percent) of finishing while Player
// checkers are still in its home board. Playing on is worth 2W/100 - 1, and where gammons count
// G/100 more for the gammon and as much again for the backgammon the position can give. At least
// NearlySureWin percent sure of the game it expects the gammon (or the single where gammons do
// not count), and G/100 more where a backgammon can come. Never more than the greatest kind.
double ClassicExpectedKind(const TBoardState& board, bool gammonsCount);
inline constexpr double NearlySureWin = 90.0;

// Classic: an offer of kind 1..3 is accepted when it is at least the expected kind.
bool ClassicAcceptsResignation(const TBoardState& board, uint8_t offeredKind, bool gammonsCount);

// The neural levels: c the Computer's chances and s the game as the Computer sees it (cube,
// match score, Jacoby). An offer of kind 1..3 is accepted when the result it gives, kind x cube
// points (their match winning chance inside a match), is worth at least the cubeful equity of
// playing on.
bool NeuralAcceptsResignation(const TGameChances& c, const TCubeSituation& s, uint8_t offeredKind);

// The neural levels' own resignation: c the chances of the side that would resign (with
// whichever side is on roll), s the game as that side sees it, resigning costing it kind (1..3)
// times the cube. It gives up when playing on has less than ResignDoubt of a chance of ending
// better for it than that: by winning at all, or by a loss worth more to it (fewer points, inside
// a match a better chance of winning the match; a loss that ends the match either way is no
// better).
bool NeuralResigns(const TGameChances& c, const TCubeSituation& s, uint8_t kind);
inline constexpr double ResignDoubt = 0.001;

} // namespace dv
