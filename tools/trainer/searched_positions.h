// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lessons of the supervised stage: positions from games of the current networks against
// themselves, each with the chances a search with those networks gives it (the side on roll,
// before its roll). The positions are the ones the games reach and, as often, the position one
// of the other plays of the same roll would have left, so that the networks also learn to rank
// the plays they turn down. Positions both sides bear off are left out: the levels judge those
// by the exact tables. Races may instead be judged by games played out from them, which see
// the gammons and backgammons a search with the networks misses. The folder's positions.bin grows
// game by game and resumes where it stops.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/neural_computer.h"
#include "ai/neural_weights.h"

namespace dv {

struct TSearchedPosition {
    TBoardState Board;
    uint8_t Side = PlayerSide; // the side on roll
    TGameChances Target;       // its chances by the search
};

struct TSearchOptions {
    uint64_t Games = 0; // in all, counting the games the file already holds
    uint64_t Seed = 1;
    int Threads = 2;
    int Plies = 2;        // the search's depth: 1 (the rolls and best plays) or 2 (and replies)
    int KeepOneIn = 4;    // each position reached, and one other play's, kept with 1 / KeepOneIn
    int RaceRollouts = 0; // races (no contact) judged by this many games played out instead
    int Round = 64;       // games played in parallel between two writes of the file
};

// The chances of side, on roll on board, by a search of plies (1 or 2) over the rolls with the
// computer's networks and the exact bear-off tables: the average over the 21 rolls of the best
// play's position by the networks, at two plies judged in turn by the average over the
// opponent's rolls of his best reply.
TGameChances SearchedChances(NeuralComputer& computer, PlayList& plays, PlayOutcomes& outcomes,
                             const TBoardState& board, uint8_t side, int plies);

// The results of rollouts games played out from board, side on roll, with the computer's
// networks (best play by them, bear-offs by the tables) on dice from seed: the share of games
// side won, won a gammon, and so on, as chances.
TGameChances RolloutChances(NeuralComputer& computer, PlayList& plays, PlayOutcomes& outcomes,
                            const TBoardState& board, uint8_t side, int rollouts, uint64_t seed);

// Fills path up to o.Games games, appending in the order of the games (the same file whatever
// the number of threads) and resuming from what the file holds. A line per round on log.
bool ExtendSearchedPositions(const std::string& path, const TNeuralWeights& w,
                             const TSearchOptions& o, std::FILE* log, std::string& error);

// The file's positions; false with error when it is missing or damaged.
bool LoadSearchedPositions(const std::string& path, std::vector<TSearchedPosition>& out,
                           uint64_t& games, std::string& error);

} // namespace dv
