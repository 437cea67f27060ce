// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A backgammon position as the game holds it: absolute points 1..24, the Player moving from 1
// towards 24 (home 19..24), the Computer from 24 towards 1 (home 1..6).
#include <cstdint>

namespace dv {

// The two sides; their byte codes (PlayerSide, ComputerSide) are what a point's owner, the side
// to move and the stored files hold.
enum class Side : uint8_t { Computer = 0, Player = 1 };

constexpr uint8_t PlayerSide = 1;
constexpr uint8_t ComputerSide = 0;
constexpr int CheckersPerSide = 15;

// One layer of position. PointOwner means something only while PointCount is non-zero: an
// emptied point keeps the owner of the checkers that left it. Index 0 is unused.
struct TBoardState {
    uint8_t PointCount[25] = {};
    uint8_t PointOwner[25] = {};
    uint8_t PlayerBar = 0;
    uint8_t ComputerBar = 0;
    uint8_t PlayerOff = 0;
    uint8_t ComputerOff = 0;
};

// The running game's board: the position plus the roll, the dice still to play, the phases and
// the pip counts.
struct TMainBoard : TBoardState {
    uint8_t Dice1 = 0;
    uint8_t Dice2 = 0;
    uint8_t DiceLeft[5] = {}; // 1..4, higher die first; a played die is 0
    uint8_t PlayerPhase = 0;
    uint8_t ComputerPhase = 0;
    uint16_t PlayerPips = 0;
    uint16_t ComputerPips = 0;
};

// The phases of the main board from PhaseOf (side_rules.h), which also holds each side's pip
// count, its single moves and where a move lands.
void RefreshPlayerPhase(TMainBoard& b);   // refreshes PlayerPhase on the main board [p032]
void RefreshComputerPhase(TMainBoard& b); // refreshes ComputerPhase on the main board [p031]

// The starting position of every game (bars and borne-off counts zero).
void SetInitialPosition(TBoardState& b);

// Checker totals of each side are 15 and no point is shared: the position is sound.
bool BoardIsConsistent(const TBoardState& b);

// Dice still to play after a roll: (high, low, 0, 0), or four equal entries for doubles.
void SetDiceLeft(TMainBoard& b);

} // namespace dv
