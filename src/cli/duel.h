// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Matches between two levels of the Computer outside the window, under the game's own rules
// (the cube, the Crawford rule, the Jacoby rule per the options): level A sits on the
// Computer's side, level B on the Player's; each decides its plays and cube actions. With a
// records folder every match is written as a text record by the game's own record writers.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "ai/computer_level.h"

namespace dv {

struct DuelOptions {
    ComputerLevel A = ComputerLevel::Strong, B = ComputerLevel::Classic;
    int Matches = 100;
    uint32_t Length = 7;
    uint64_t Seed = 1;
    bool Cube = true;
    bool Jacoby = false;
    std::filesystem::path Records; // empty: no records
    std::string NetworkB;          // a weights file for level B alone; empty: the shared ones
};

struct DuelSideCounts {
    int Doubles = 0, Takes = 0, Drops = 0, Resigns = 0;
};

struct DuelResult {
    int Matches = 0, MatchesWonA = 0, Games = 0;
    std::vector<int> GamePoints; // per game, won by A (negative: by B)
    DuelSideCounts A, B;
    std::string Error; // a level that cannot play, a records folder that cannot be written
};

DuelResult PlayDuel(const DuelOptions& options);

// "dorvanta-cli duel LEVEL_A LEVEL_B --matches N --length L --seed S [--records DIR]
// [--cube 0|1] [--jacoby 0|1] [--network FILE] [--network-b FILE]": prints the score and the points
// per game of A with its 95 % interval. 0 when the matches were played, 2 for bad arguments, 1
// otherwise.
int RunDuel(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace dv
