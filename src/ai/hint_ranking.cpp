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

ComputerLevel RankingLevel(ComputerLevel chosen) {
    return chosen == ComputerLevel::Master ? ComputerLevel::Master : ComputerLevel::Strong;
}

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

void RankPlays(NeuralComputer& judge, PlayList& plays, const PlayOutcomes& outcomes, uint8_t mover,
               const TCubeSituation& s, ComputerLevel level, std::vector<THintPlay>& ranked,
               int also) {
    RankPlays(judge.Evaluator(), outcomes, mover, s, ranked);
    if (level != ComputerLevel::Master || ranked.size() < 2) return;
    NeuralComputer::SecondLooks looks;
    const int count = judge.SecondLook(plays, outcomes, mover, s, also, looks);
    std::vector<int> lookOf(ranked.size(), -1); // by FoundAt
    for (int k = 0; k < count; ++k)
        lookOf[static_cast<size_t>(looks[k].Index)] = k;
    const auto look = [&](const THintPlay& h) -> const NeuralComputer::TSecondLook& {
        return looks[lookOf[static_cast<size_t>(h.FoundAt)]];
    };
    for (THintPlay& h : ranked) {
        h.Deep = lookOf[static_cast<size_t>(h.FoundAt)] >= 0;
        if (!h.Deep) continue;
        h.Chances = look(h).Chances;
        h.Equity = static_cast<float>(PointsAtCubeOfOne(s, look(h).Equity));
    }
    // The deep ones first, best first and first-found among equals as Master chooses; the
    // others after them in the first look's order.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const THintPlay& a, const THintPlay& b) {
        if (a.Deep != b.Deep) return a.Deep;
        if (!a.Deep) return false;
        const double x = look(a).Equity, y = look(b).Equity;
        return x > y || (x == y && a.FoundAt < b.FoundAt);
    });
    for (THintPlay& h : ranked)
        h.Difference = h.Equity - ranked.front().Equity;
}

} // namespace dv
