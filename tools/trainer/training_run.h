// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A training run: rounds of self-play games played in parallel with the same networks, then
// one Adam step per finished game in the order of the games, so that the same seed and options
// give the same weights whatever the number of threads.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "checkpoint.h"

namespace dv {

struct TTrainingOptions {
    std::string Folder;
    uint64_t Games = 0; // in all, counting the games the state already holds
    uint64_t Seed = 1;
    int Threads = 2;
    bool Resume = false;
    float Lambda = 0.7f;
    float Rate = 0.001f;
    uint64_t RateHalf = 0; // the step is Rate / (1 + games / RateHalf); 0: Rate throughout
    int Round = 32;
    int ContactHidden = 128;
    int RaceHidden = 64;
    uint64_t LogEvery = 2000;
    uint64_t SaveEvery = 10000;
    uint64_t BenchEvery = 50000;
    int BenchGames = 1000;
    // The bear-off positions judged by the exact tables instead of the race network (the
    // shipped networks were trained without).
    BearOffJudge BearOff = BearOffJudge::Network;
};

// One line of the progress log: the mean squared output error per network since the last line.
struct TTrainingLogLine {
    uint64_t Games = 0;
    double GamesPerSecond = 0;
    double Rate = 0;
    double Plies = 0;
    double Loss[2] = {};
};

// Trains state up to o.Games, writing the checkpoint into o.Folder and the log to log; the log
// lines also come back. False with error when a file cannot be written.
bool RunTraining(const TTrainingOptions& o, TTrainingState& state, std::FILE* log,
                 std::vector<TTrainingLogLine>& lines, std::string& error);

} // namespace dv
