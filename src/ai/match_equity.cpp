// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/match_equity.h"

#include <algorithm>

#include "ai/cube_theory.h"

namespace dv {

namespace {

constexpr double G = MatchEquityGammonRate;

int Clamp(int away) {
    return std::min(away, MatchEquityMaxAway);
}

} // namespace

double MatchEquityTable::PostAt(int b) const {
    return b <= 0 ? 0.0 : post_[std::min(b, N - 1)];
}

MatchEquityTable::MatchEquityTable() {
    post_[1] = 0.5;
    for (int b = 2; b < N; ++b)
        post_[b] = 0.5 + 0.5 * ((1 - G) * PostAt(b - 2) + G * PostAt(b - 4));
    crawford_[1] = 0.5;
    for (int b = 2; b < N; ++b)
        crawford_[b] = 0.5 + 0.5 * ((1 - G) * PostAt(b - 1) + G * PostAt(b - 2));
    // A game can only lower the sum of the two scores still needed: each sum reads the lower ones.
    for (int sum = 4; sum <= 2 * (N - 1); ++sum)
        for (int a = std::max(2, sum - (N - 1)); a <= std::min(N - 1, sum - 2); ++a)
            normal_[a][sum - a] = EvenGameEquity(a, sum - a, G, *this);
}

double MatchEquityTable::Equity(int away, int otherAway, MatchStage stage) const {
    if (away <= 0) return 1.0;
    if (otherAway <= 0) return 0.0;
    const int a = Clamp(away), b = Clamp(otherAway);
    if (a == 1 && b == 1) return 0.5;
    if (a == 1 || b == 1) {
        const int trailer = a == 1 ? b : a;
        const double leader =
            stage == MatchStage::CrawfordGame ? crawford_[trailer] : PostAt(trailer);
        return a == 1 ? leader : 1.0 - leader;
    }
    return normal_[a][b];
}

double MatchEquityTable::After(int away, int otherAway, MatchStage before,
                               bool crawfordRule) const {
    if (away <= 0) return 1.0;
    if (otherAway <= 0) return 0.0;
    const bool reachesOneAway = away == 1 || otherAway == 1;
    MatchStage next = MatchStage::Normal;
    if (reachesOneAway)
        next = crawfordRule && before == MatchStage::Normal ? MatchStage::CrawfordGame
                                                            : MatchStage::PostCrawford;
    return Equity(away, otherAway, next);
}

const MatchEquityTable& TheMatchEquityTable() {
    static const MatchEquityTable t;
    return t;
}

} // namespace dv
