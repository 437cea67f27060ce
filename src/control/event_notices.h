// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the events a player must notice, shown on the board with or without sound: the
// opening roll, the hints to roll and to end the turn, and why a click moved nothing.
#include <cstdint>
#include <string>

#include "engine/board.h"

namespace dv {

// "You 5 - Computer 2, the Computer starts"; with alternating first moves (no opening roll)
// "You start" or "The Computer starts".
std::string OpeningRollText(bool alternating, bool playerStarts, int playerDie, int computerDie);

// Why the Player's top checker on point (which the Player holds, not on the bar) cannot move with
// any die left: "The 6 is blocked", "The 6 and the 5 are blocked", "Bring all your checkers home
// first" or "Bear off from the highest point first". Empty when a die moves it.
std::string MoveRefusalReason(const TMainBoard& b, int point);

// The texts that do not depend on the position.
inline constexpr const char* ClickToRollText = "Click the board to roll";
inline constexpr const char* PressStartText = "Press Start, the middle button, for a new match";
inline constexpr const char* NextGameText = "Press Start, the middle button, for the next game";
inline constexpr const char* ReviewMatchText = "Match over: press R to review it";
inline constexpr const char* ClickToEndTurnText = "Click again to end your turn";
inline constexpr const char* EnterFirstText = "You must enter from the bar first";
inline constexpr const char* PlayLargerDieText = "Play the larger die";
inline constexpr const char* BringHomeFirstText = "Bring all your checkers home first";
inline constexpr const char* NothingToTakeBackText = "No checker to take back";
inline constexpr const char* FinishGameFirstText = "Finish the game first";
inline constexpr const char* FinishMatchFirstText = "Finish the match first";
inline constexpr const char* PlayerCannotMoveText = "You cannot move";
inline constexpr const char* SavedAtTurnStartText =
    "Saved as at the start of your turn, with the whole roll";
inline constexpr const char* ComputerCannotMoveText = "Computer cannot move";
inline constexpr const char* ComputerTakesText = "Computer takes";
inline constexpr const char* ComputerPassesText = "Computer passes";
inline constexpr const char* ComputerRedoublesText = "Computer redoubles";

// How many times a session is told "Click the board to roll".
inline constexpr int RollHintCount = 3;

} // namespace dv
