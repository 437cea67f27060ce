// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the one-sided tables over six-point boards (THomeBoard) share: the boards a roll can
// leave, the boards in an order where every play's result comes first, and a table's rows of the
// chances by number of rolls while they are being made.
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "ai/home_board.h"
#include "engine/distinct_rolls.h"

namespace dv {

// How a die moves a checker i pips from the end: the bear-off's rule (a die higher than the
// checker's point takes it off only from the highest point held), or leaving the board with any
// die at least as high (a checker that has only to pass the board's edge).
enum class HomeBoardMove { BearOff, PassTheEdge };

// Calls leaf(board) for every board that playing the dice (in this order) from board can leave,
// each checker moved from a point no higher than the one before when dice repeat (the same
// boards in fewer ways). Every die can be played while a checker is left.
template <typename Leaf>
void PlayDice(const THomeBoard& b, const int* dice, int left, int highestFrom, HomeBoardMove rule,
              const Leaf& leaf) {
    int highest = HomePoints;
    while (highest > 0 && b.Count[highest - 1] == 0)
        --highest;
    if (left == 0 || highest == 0) return leaf(b);
    const int d = dice[0];
    const bool repeat = left > 1 && dice[1] == d;
    for (int p = std::min(highest, highestFrom); p >= 1; --p) {
        if (b.Count[p - 1] == 0) continue;
        if (rule == HomeBoardMove::BearOff && p < d && p != highest) continue;
        THomeBoard next = b;
        --next.Count[p - 1];
        if (p > d) ++next.Count[p - d - 1];
        PlayDice(next, dice + 1, left - 1, repeat ? p : HomePoints, rule, leaf);
    }
}

// Every board the roll can leave.
template <typename Leaf>
void PlayRoll(const THomeBoard& b, const TWeightedRoll& r, HomeBoardMove rule, const Leaf& leaf) {
    if (r.Die1 == r.Die2) {
        const int dice[4] = {r.Die1, r.Die1, r.Die1, r.Die1};
        return PlayDice(b, dice, 4, HomePoints, rule, leaf);
    }
    const int forward[2] = {r.Die1, r.Die2}, backward[2] = {r.Die2, r.Die1};
    PlayDice(b, forward, 2, HomePoints, rule, leaf);
    PlayDice(b, backward, 2, HomePoints, rule, leaf);
}

// Every board number, in order of the boards' pips: every play lowers them, so a board comes
// after every board a roll can leave it.
inline std::vector<int> HomeBoardsByPips() {
    std::vector<int> order(HomeBoardCount);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> pips(HomeBoardCount);
    for (int i = 0; i < HomeBoardCount; ++i)
        pips[i] = HomeBoardAt(i).Pips();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pips[a] < pips[b]; });
    return order;
}

// One table in the making: a row per board of the chances by number of rolls, and the expected
// number of rolls that best play minimises.
template <int Length> struct RollRows {
    std::vector<double> Chance;
    std::vector<double> Expected;
    explicit RollRows(int boards)
        : Chance(static_cast<size_t>(boards) * Length), Expected(boards) {}
    double* Row(int i) { return &Chance[static_cast<size_t>(i) * Length]; }

    // Row i: one roll, then the row of the board each roll plays to (none: done in this roll).
    void AddRoll(int i, double weight, int next) {
        double* row = Row(i);
        if (next < 0) {
            row[1] += weight;
            return;
        }
        const double* after = Row(next);
        if (after[Length - 1] != 0) std::abort(); // a row too short: a fault of the table's maker
        for (int n = 0; n + 1 < Length; ++n)
            row[n + 1] += weight * after[n];
    }
    // Row i for board b: each roll played the way that leaves the fewest rolls expected.
    void AddFewestRollsRow(int i, const THomeBoard& b, HomeBoardMove rule) {
        for (const TWeightedRoll& r : DistinctRolls) {
            int best = -1;
            PlayRoll(b, r, rule, [&](const THomeBoard& after) {
                const int j = HomeBoardIndex(after);
                if (best < 0 || Expected[j] < Expected[best]) best = j;
            });
            AddRoll(i, r.Weight / 36.0, best);
        }
        Finish(i);
    }
    void Finish(int i) {
        const double* row = Row(i);
        double e = 0;
        for (int n = 1; n < Length; ++n)
            e += n * row[n];
        Expected[i] = e;
    }
    std::vector<float> Stored() const { return {Chance.begin(), Chance.end()}; }
};

} // namespace dv
