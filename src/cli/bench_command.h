// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `dorvanta-cli bench [--level L] [--network FILE]`: the computer's choice, race odds and cube
// estimates over the fixed set of bench positions, each position timed on its own, with a
// signature that changes whenever any of them changes. With a neural level, that level's play
// and cube decisions instead.
#include <cstdint>
#include <iosfwd>

#include "ai/computer_level.h"
#include "ai/neural_weights.h"

namespace dv {

// The per-position times of one kind of roll, in microseconds of the thread's CPU time.
struct TBenchTimes {
    int Positions = 0;
    double MedianUs = 0;
    double WorstUs = 0;
};

struct TBenchResult {
    int Positions = 0;
    double ElapsedMs = 0; // all positions, CPU time
    TBenchTimes Doubles, OtherRolls;
    uint64_t Signature = 0;
};

TBenchResult RunBenchSet();

// A neural level over the same positions: its play for the roll and its double and take
// decisions, outside a match and at a few match scores; the signature folds only the
// decisions (the plays' moves and the cube answers), never a figure.
TBenchResult RunNeuralBenchSet(const TNeuralWeights& w, ComputerLevel level);

// 0 when it ran, 2 for bad arguments, 1 when the neural level's weights cannot be used.
int RunBench(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace dv
