// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a recorded match are refused with a message or give games whose every turn
// starts where the one before it ended and leaves a sound position; the review of what is read
// judges every turn without a crash, at Strong and (for inputs of odd length) at Master.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ai/play_outcomes.h"
#include "records/match_review.h"
#include "records/recorded_match.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dv;
    static const TNeuralWeights weights = RandomNeuralWeights(8, 4, 1);
    TRecordedMatch match;
    std::string error;
    if (!ReadRecordedMatch(std::string(reinterpret_cast<const char*>(data), size), match, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::size_t turns = 0;
    for (const TRecordedGame& g : match.Games)
        for (std::size_t t = 0; t < g.Turns.size(); ++t, ++turns) {
            if (!BoardIsConsistent(g.Turns[t].After)) std::abort();
            if (t > 0 && !SamePosition(g.Turns[t - 1].After, g.Turns[t].Before)) std::abort();
        }
    NeuralComputer judge(weights, 0);
    const TMatchReview review =
        ReviewMatch(judge, size % 2 ? ComputerLevel::Master : ComputerLevel::Strong, match);
    if (review.Plays.size() != turns) std::abort();
    for (const TReviewedPlay& p : review.Plays)
        if (p.Loss < 0 || p.Rank < 1 || p.Rank > p.Choices) std::abort();
    return 0;
}
