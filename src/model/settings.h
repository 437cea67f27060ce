// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every user option of the program, with the value used when there is no settings file. All
// options are 0..n codes; MatchLength lives in TMatchState but is stored with the options.
#include <cstdint>

namespace dv {

struct TSettings {
    uint8_t CheckerSpeed = 2;   // 0 instant, 1 fast, 2 medium, 3 slow
    uint8_t LinearMovement = 0; // 1 linear, 0 curved
    uint8_t CheckerType = 0;    // 0 new, 1 classic, 2 simple, 3 modern
    uint8_t CheckerInversion = 0;
    uint8_t DiceAnimation = 1;
    uint8_t DiceGenerator = 0;        // 0 internal, 1 remote random-number service, 2 external
    uint8_t BarDisplay = 1;           // 0 nothing, 1 dots, 2 numbers
    uint8_t AlternateFirstMove = 0;   // 1 alternate, 0 roll dice
    uint8_t LeftButtonBiggestDie = 1; // 1 biggest die, 0 left die
    uint8_t Board = 5;                // 0..9; odd values flat boards, even values 3D boards
    uint8_t RatedMatches = 1;         // locked during a match
    uint8_t AutoPassTurn = 1;
    uint8_t ForcedMoves = 1;
    uint8_t DoublingCube = 1; // locked during a match
    uint8_t CrawfordRule = 1; // locked during a match
    uint8_t JacobyRule = 0;   // locked during a match
    uint8_t ShowScoreBar = 1;
    uint8_t SoundFx = 1;
    uint8_t VoiceAlerts = 1;
    uint8_t SayPlayerDice = 1; // reset value 0
    uint8_t GameAutostart = 0;
    uint8_t AutomaticPlayerDice = 0; // 1 automatic, 0 mouse click; locked during a match
    uint8_t LogFile = 0;
    uint8_t Windowed = 0; // 0 full screen, 1 a movable window
    uint8_t FlipSides = 0;
    uint8_t ShowTitleBar = 1;   // key 3 of the main screen; no control on the settings screen
    uint8_t VerifiableDice = 0; // the dice of a match from a seed committed to; locked in a match
    // A first click lifts a checker and marks where it can go, a second click places it (besides
    // the click that moves by the biggest or the chosen die).
    uint8_t PickAndPlace = 0;
    uint8_t ComputerLevel = 1; // 0 Beginner, 1 Classic, 2 Strong, 3 Master; locked during a match
    // A replay's pace: 0 slow, 1 normal, 2 fast, 3 very fast; changed by the replay's controls.
    uint8_t ReplaySpeed = 1;
    // The main screen shows who leads the race by how many pips and the match score as N-away.
    uint8_t PipsAndAwayScore = 0;
    // Before the Player's play or cube action that gives away at least this much the game says
    // so and offers to take it back: 0 off, 1 blunders, 2 errors and blunders, 3 doubtful too.
    uint8_t Tutor = 0;

    // The values to restore after a game played from a loaded position.
    uint8_t SavedDoublingCube = 1;
    uint8_t SavedCrawfordRule = 1;
};

// The chosen board is one of the flat ones (the odd designs), not a 3D one.
inline bool FlatBoard(const TSettings& s) {
    return s.Board % 2 == 1;
}

} // namespace dv
