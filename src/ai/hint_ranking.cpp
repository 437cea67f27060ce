// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/hint_ranking.h"

#include <algorithm>
#include <utility>

#include "ai/cube_verdict.h"

namespace dv {

namespace {

// Ranks by equity(chances) = {the value ranked by, the equity shown}, computed once a play,
// best first, first-found among equals.
template <typename Equity>
void RankBy(const NeuralEvaluator& e, const PlayOutcomes& outcomes, uint8_t mover,
            std::vector<THintPlay>& ranked, Equity equity) {
    ranked.clear();
    std::vector<std::pair<double, int>> keys;
    std::vector<THintPlay> found;
    for (int i = 0; i < outcomes.Count(); ++i) {
        THintPlay h;
        h.Play = outcomes[i].Play;
        h.After = outcomes[i].Board;
        h.Chances = e.AfterPlay(h.After, mover);
        const auto [value, shown] = equity(h.Chances);
        h.Equity = static_cast<float>(shown);
        h.FoundAt = i;
        keys.push_back({value, i});
        found.push_back(h);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [value, i] : keys)
        ranked.push_back(found[static_cast<size_t>(i)]);
    for (THintPlay& h : ranked)
        h.Difference = h.Equity - ranked.front().Equity;
}

} // namespace

void RankPlays(const NeuralEvaluator& e, const PlayOutcomes& outcomes, uint8_t mover,
               std::vector<THintPlay>& ranked) {
    RankBy(e, outcomes, mover, ranked, [](const TGameChances& c) {
        const double equity = CubelessEquity(c);
        return std::pair{equity, equity};
    });
}

void RankPlays(const NeuralEvaluator& e, const PlayOutcomes& outcomes, uint8_t mover,
               const TCubeSituation& s, std::vector<THintPlay>& ranked) {
    RankBy(e, outcomes, mover, ranked, [&s](const TGameChances& c) {
        const double equity = DeadCubeEquity(c, s);
        return std::pair{equity, PointsAtCubeOfOne(s, equity)};
    });
}

} // namespace dv
