// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/bear_off_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

#include "engine/distinct_rolls.h"

namespace dv {

namespace {

// Calls leaf(board) for every board that playing the dice (in this order) from board can leave,
// each checker moved from a point no higher than the one before when dice repeat (the same
// boards in fewer ways). On a home board every die can be played while a checker is left.
template <typename Leaf>
void PlayDice(const THomeBoard& b, const int* dice, int left, int highestFrom, const Leaf& leaf) {
    int highest = HomePoints;
    while (highest > 0 && b.Count[highest - 1] == 0)
        --highest;
    if (left == 0 || highest == 0) return leaf(b);
    const int d = dice[0];
    const bool repeat = left > 1 && dice[1] == d;
    for (int p = std::min(highest, highestFrom); p >= 1; --p) {
        if (b.Count[p - 1] == 0 || (p < d && p != highest)) continue;
        THomeBoard next = b;
        --next.Count[p - 1];
        if (p > d) ++next.Count[p - d - 1];
        PlayDice(next, dice + 1, left - 1, repeat ? p : HomePoints, leaf);
    }
}

// Every board the roll can leave.
template <typename Leaf>
void PlayRoll(const THomeBoard& b, const TWeightedRoll& r, const Leaf& leaf) {
    if (r.Die1 == r.Die2) {
        const int dice[4] = {r.Die1, r.Die1, r.Die1, r.Die1};
        return PlayDice(b, dice, 4, HomePoints, leaf);
    }
    const int forward[2] = {r.Die1, r.Die2}, backward[2] = {r.Die2, r.Die1};
    PlayDice(b, forward, 2, HomePoints, leaf);
    PlayDice(b, backward, 2, HomePoints, leaf);
}

// One table in the making: a row per board of the chances by number of rolls, and the expected
// number of rolls that best play minimises.
template <int Length> struct Rows {
    std::vector<double> Chance;
    std::vector<double> Expected;
    explicit Rows(int boards) : Chance(static_cast<size_t>(boards) * Length), Expected(boards) {}
    double* Row(int i) { return &Chance[static_cast<size_t>(i) * Length]; }

    // Row i: one roll, then the row of the board each roll plays to (none: done in this roll).
    void AddRoll(int i, double weight, int next) {
        double* row = Row(i);
        if (next < 0) {
            row[1] += weight;
            return;
        }
        const double* after = Row(next);
        if (after[Length - 1] != 0) std::abort(); // a row too short: a fault of this file
        for (int n = 0; n + 1 < Length; ++n)
            row[n + 1] += weight * after[n];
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

} // namespace

BearOffTables BearOffTables::Compute() {
    // Every play lowers the pips: boards in order of their pips see their successors done.
    std::vector<int> order(HomeBoardCount);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> pips(HomeBoardCount);
    for (int i = 0; i < HomeBoardCount; ++i)
        pips[i] = HomeBoardAt(i).Pips();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pips[a] < pips[b]; });

    Rows<FinishRolls> finish(HomeBoardCount);
    finish.Row(0)[0] = 1; // the empty board is off already
    for (int i : order) {
        if (i == 0) continue;
        const THomeBoard b = HomeBoardAt(i);
        for (const TWeightedRoll& r : DistinctRolls) {
            int best = -1;
            PlayRoll(b, r, [&](const THomeBoard& after) {
                const int j = HomeBoardIndex(after);
                if (best < 0 || finish.Expected[j] < finish.Expected[best]) best = j;
            });
            finish.AddRoll(i, r.Weight / 36.0, best);
        }
        finish.Finish(i);
    }

    BearOffTables t;
    t.finish_ = finish.Stored();
    t.NumberFullBoards();
    Rows<FirstOffRolls> firstOff(FullBoardCount);
    for (int i : order) {
        const int slot = t.fullSlot_[i];
        if (slot < 0) continue;
        const THomeBoard b = HomeBoardAt(i);
        for (const TWeightedRoll& r : DistinctRolls) {
            int best = -1; // a slot, or -1 once a checker can come off
            bool off = false;
            PlayRoll(b, r, [&](const THomeBoard& after) {
                if (off) return;
                const int s = t.fullSlot_[HomeBoardIndex(after)];
                if (s < 0)
                    off = true;
                else if (best < 0 || firstOff.Expected[s] < firstOff.Expected[best])
                    best = s;
            });
            firstOff.AddRoll(slot, r.Weight / 36.0, off ? -1 : best);
        }
        firstOff.Finish(slot);
    }
    t.firstOff_ = firstOff.Stored();
    return t;
}

void BearOffTables::NumberFullBoards() {
    fullSlot_.assign(HomeBoardCount, -1);
    int next = 0;
    for (int i = 0; i < HomeBoardCount; ++i)
        if (HomeBoardAt(i).Checkers() == HomeBoardCheckers) fullSlot_[i] = next++;
}

bool BearOffTables::FromRows(std::vector<float> finish, std::vector<float> firstOff,
                             BearOffTables& tables) {
    if (finish.size() != static_cast<size_t>(HomeBoardCount) * FinishRolls ||
        firstOff.size() != static_cast<size_t>(FullBoardCount) * FirstOffRolls)
        return false;
    tables.finish_ = std::move(finish);
    tables.firstOff_ = std::move(firstOff);
    tables.NumberFullBoards();
    return true;
}

} // namespace dv
