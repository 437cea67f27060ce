// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supervised stage: the networks learn the searched chances of a positions file by Adam
// over shuffled batches, a pass over the file per epoch, one position in HoldOutOneIn kept
// aside to measure. One thread, so that the same file, seed and options give the same weights.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "checkpoint.h"
#include "searched_positions.h"

namespace dv {

struct TSupervisedOptions {
    std::string Folder;
    int Epochs = 8;
    int Batch = 128;
    float Rate = 0.0003f; // Adam's step in the first epoch; epoch e uses Rate / (1 + e)
    uint64_t Seed = 1;
    int HoldOutOneIn = 50;
};

// The mean squared output error per network, on the positions learnt and those kept aside, and
// on those aside how far the network's winning chance lies above the search's on average.
struct TSupervisedLogLine {
    int Epoch = 0; // 0: before the first epoch
    double Learnt[2] = {}, Aside[2] = {}, WinAbove[2] = {};
};

// Trains state's networks on positions for o.Epochs epochs, writing weights.dvnn and
// weights-epoch-<e>.dvnn into o.Folder after each epoch and a line per epoch to log (the
// lines also come back). False with error when a file cannot be written.
bool RunSupervised(const TSupervisedOptions& o, const std::vector<TSearchedPosition>& positions,
                   TTrainingState& state, std::FILE* log, std::vector<TSupervisedLogLine>& lines,
                   std::string& error);

} // namespace dv
