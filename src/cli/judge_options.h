// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of the commands that judge by a level of the Computer (`hint --all`, `review`,
// `analyse`): --level L, --weights FILE and --json, read in one place, and the networks they
// judge by: the weights file when one is given, else the networks built into the program.
#include <iosfwd>
#include <memory>
#include <string>

#include "ai/computer_level.h"
#include "ai/neural_weights.h"

namespace dv {

struct JudgeOptions {
    ComputerLevel Level = ComputerLevel::Strong; // the command's own default without --level
    bool LevelKnown = true;                      // false: --level named no level
    const char* Weights = nullptr;               // --weights FILE
    bool Json = false;
};

// Reads argv[i] when it is one of the three options (and its value, i then past it). False for
// any other argument, and for --level or --weights without a value.
bool ReadJudgeOption(int argc, char** argv, int& i, JudgeOptions& o);

// The networks to judge by, or nullptr with the reason written to err after "command: ".
// own keeps the weights read from --weights.
const TNeuralWeights* JudgeNetworks(const char* command, const JudgeOptions& o,
                                    std::unique_ptr<TNeuralWeights>& own, std::ostream& err);

// 0 when --level named a level; else 2, the reason written to err.
int CheckJudgeLevel(const char* command, const JudgeOptions& o, std::ostream& err);

} // namespace dv
