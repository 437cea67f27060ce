// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match and the running game: length, scores, game number, Crawford game, the doubling cube,
// the side to move, and how the last game ended. One instance for the whole program.
#include <cstdint>

namespace dv {

constexpr uint8_t MaxCubeValue = 64;

struct TMatchState {
    uint32_t MatchLength = 3; // 1, 3, 5, 7, 9, 11, 15 or 25; read with the settings file
    uint32_t PlayerScore = 0;
    uint32_t ComputerScore = 0;
    uint8_t GameNumber = 0;        // 1 for the first game of the match, 0 before it
    uint8_t CrawfordGame = 0;      // GameNumber of the Crawford game, 0 while there is none
    uint8_t CubeValue = 1;         // 1 (centred), 2, 4 ... MaxCubeValue
    uint8_t CubeOwner = 0;         // 1 the Player owns the cube, 0 the Computer; ignored at 1
    uint8_t PlayerTurn = 0;        // 1 the dice on the board are the Player's; drawn at start-up
    uint8_t PlayerStartedLast = 1; // memory of the alternate-start rule; drawn at start-up
    uint8_t GameInProgress = 0;
    uint8_t MatchInProgress = 0; // only then do results count towards the scores
    uint8_t GamePoints = 0;      // result kind x CubeValue of the game just finished
    uint8_t CubeRefused = 0;     // the game ended because a double was declined
    uint8_t PlayerResigned = 0;  // also set when the Player concedes the match
    uint8_t ComputerResigned = 0;
    uint8_t ResignedKind = 0;           // the kind the Player offers to resign (1..3), 0 none
    uint8_t ComputerResignDeclined = 0; // the kind of the Computer's resignation the Player
                                        // declined in this game, 0 none
    uint8_t ConcedeMatch = 0;
};

} // namespace dv
