// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded match read back for its review: every turn of every game with the position before
// it, the roll and the position the play left, from a game stream (".gam", one game) or from the
// two-column text record ("dvn.txt", a whole match), with every double and its answer, the cube
// and the score. Every play is checked against the rules as it is read: a record whose plays
// cannot have been made is refused, with the line that shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/board.h"

namespace dv {

// The cube between two actions: 1 is centred.
struct TRecordedCube {
    int Value = 1;
    bool PlayerOwns = false; // meaningful above 1
};

struct TRecordedTurn {
    bool Player = false; // the side that rolled
    uint8_t Dice1 = 0;
    uint8_t Dice2 = 0;
    TBoardState Before;
    TBoardState After;    // the position the recorded play left
    int Line = 0;         // the record's line (1 first) that holds the play
    int Order = 0;        // the entry's place among the game's turns and doubles, 1 first
    TRecordedCube Cube;   // as the side rolled
    bool Doubled = false; // the side doubled just before this roll (and was taken)
    bool First = false;   // the game's opening roll: no cube decision before it
};

struct TRecordedDouble {
    bool Player = false; // the side that doubled
    bool Taken = false;
    TBoardState Position; // the board before the doubler's roll
    TRecordedCube Before;
    int Line = 0;       // the record's line of the double
    int AnswerLine = 0; // of the take or the pass
    int Order = 0;
};

struct TRecordedGame {
    std::vector<TRecordedTurn> Turns;
    std::vector<TRecordedDouble> Doubles;   // in the order offered
    int PlayerScore = 0, ComputerScore = 0; // as the game began (0 in a game stream)
    bool Crawford = false;                  // the match's first game with a side one point away
};

struct TRecordedMatch {
    uint32_t MatchLength = 0; // 0 for a game stream, which does not say
    std::string PlayerName = "Player";
    std::vector<TRecordedGame> Games;
    // The rules the records do not say: the game's defaults unless the reader's caller knows.
    bool CubeInUse = true;
    bool CrawfordRule = true;
    bool JacobyRule = false;
};

// Reads a game stream or a text record (told apart by their first line). False, with a message
// that names the line, for text that is neither or holds a play the rules do not allow.
bool ReadRecordedMatch(const std::string& text, TRecordedMatch& match, std::string& error);

} // namespace dv
