// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/drop_plan.h"

#include <algorithm>
#include <vector>

#include "control/event_notices.h"
#include "engine/side_rules.h"

namespace dv {

namespace {

bool AnyLeft(const TMainBoard& b) {
    return b.DiceLeft[1] || b.DiceLeft[2] || b.DiceLeft[3] || b.DiceLeft[4];
}

// The board after one move of the Player (an entry from the bar when on it) by die, that die
// played; false when the move is refused. `at` becomes the checker's new point (25 off).
bool Step(TMainBoard& b, int& at, int die) {
    int slot = 1;
    while (slot <= 4 && b.DiceLeft[slot] != die)
        ++slot;
    if (slot > 4) return false;
    if (at == DropFromBar) {
        if (!EntryTargetOf(b, Side::Player, die).Legal()) return false;
        Enter(b, Side::Player, die);
        at = die;
    } else {
        if (b.PlayerBar > 0) return false;
        const MoveTarget target = TargetOnMainBoard(b, Side::Player, at, die);
        if (!target.Legal()) return false;
        Move(b, Side::Player, at, die);
        at = target.What == MoveTarget::Kind::BearOff ? DropOff : target.Point;
    }
    b.DiceLeft[slot] = 0;
    RefreshPlayerPhase(b);
    return true;
}

int Most(const TMainBoard& b, int limit) {
    if (!AnyLeft(b)) return 0;
    int best = 0;
    int tried[7] = {};
    for (int k = 1; k <= 4 && best < limit; ++k) {
        const int die = b.DiceLeft[k];
        if (die == 0 || tried[die]++) continue;
        for (int from = b.PlayerBar > 0 ? 0 : 1; from <= (b.PlayerBar > 0 ? 0 : 24); ++from) {
            if (from > 0 && !Holds(b, Side::Player, from)) continue;
            TMainBoard next = b;
            int at = from;
            if (!Step(next, at, die)) continue;
            best = std::max(best, 1 + Most(next, limit - 1));
            if (best >= limit) break;
        }
    }
    return best;
}

bool LargerDiePlayable(const TMainBoard& b) {
    const int larger = std::max(b.Dice1, b.Dice2);
    for (int from = b.PlayerBar > 0 ? 0 : 1; from <= (b.PlayerBar > 0 ? 0 : 24); ++from) {
        if (from > 0 && !Holds(b, Side::Player, from)) continue;
        TMainBoard next = b;
        int at = from;
        if (Step(next, at, larger)) return true;
    }
    return false;
}

int DiceLeftCount(const TMainBoard& b) {
    int n = 0;
    for (int k = 1; k <= 4; ++k)
        n += b.DiceLeft[k] != 0;
    return n;
}

// The orders of the dice left that one checker could take: each die alone, then two, three and
// four of them (the two orders of two different dice, or a double's dice one after another).
std::vector<std::vector<int>> Orders(const TMainBoard& b) {
    std::vector<int> dice;
    for (int k = 1; k <= 4; ++k)
        if (b.DiceLeft[k]) dice.push_back(b.DiceLeft[k]);
    std::vector<std::vector<int>> orders;
    if (dice.empty()) return orders;
    const bool doubles = std::all_of(dice.begin(), dice.end(), [&](int d) { return d == dice[0]; });
    if (doubles) {
        for (std::size_t n = 1; n <= dice.size(); ++n)
            orders.push_back(std::vector<int>(n, dice[0]));
        return orders;
    }
    const int high = std::max(dice[0], dice.back()), low = std::min(dice[0], dice.back());
    orders = {{high}, {low}};
    if (dice.size() >= 2) orders.insert(orders.end(), {{high, low}, {low, high}});
    return orders;
}

std::string BlockedWords(const std::vector<int>& dice) {
    if (dice.size() == 1) return "The " + std::to_string(dice[0]) + " is blocked";
    return "The " + std::to_string(dice[0]) + " and the " + std::to_string(dice[1]) +
           " are blocked";
}

} // namespace

int MostDicePlayable(const TMainBoard& b) {
    TMainBoard copy = b;
    RefreshPlayerPhase(copy);
    return Most(copy, DiceLeftCount(copy));
}

DropPlan PlanDrop(const TMainBoard& board, int from, int to) {
    DropPlan plan;
    TMainBoard b = board;
    RefreshPlayerPhase(b);
    if (b.PlayerBar > 0 && from != DropFromBar) {
        plan.Refusal = EnterFirstText;
        return plan;
    }
    if (to == DropOff && b.PlayerPhase != 3 && b.PlayerPhase != 4) {
        plan.Refusal = BringHomeFirstText;
        return plan;
    }
    const int most = Most(b, DiceLeftCount(b));
    std::vector<int> blocked;
    bool reached = false;
    std::string why;
    // Off the board a checker may go with more than its distance (never less), but the dice
    // that take it off exactly come first.
    std::vector<std::vector<int>> orders;
    const int distance = (to == DropOff ? 25 : to) - from;
    for (bool exact : {true, false})
        for (const std::vector<int>& order : Orders(b)) {
            int sum = 0;
            for (int d : order)
                sum += d;
            const bool over = to == DropOff && sum > distance && sum - order.back() < distance;
            if (exact ? sum == distance : over) orders.push_back(order);
        }
    for (const std::vector<int>& order : orders) {
        TMainBoard next = b;
        int at = from;
        bool moved = true;
        for (int d : order) {
            TMainBoard before = next;
            if (Step(next, at, d)) continue;
            moved = false;
            const int stop = at + d;
            if (at != DropFromBar && stop > 24) {
                if (why.empty())
                    why = before.PlayerPhase == 3 || before.PlayerPhase == 4
                              ? "Bear off from the highest point first"
                              : BringHomeFirstText;
            } else if (std::find(blocked.begin(), blocked.end(), d) == blocked.end()) {
                blocked.push_back(d);
            }
            break;
        }
        if (!moved || at != to) continue;
        reached = true;
        const int count = int(order.size());
        if (count + Most(next, DiceLeftCount(next)) < most) {
            if (why.empty()) why = "That would leave a die unplayed";
            continue;
        }
        // When only one die can be played, it must be the larger one if that one can.
        if (most == 1 && b.Dice1 != b.Dice2 && order[0] == std::min(b.Dice1, b.Dice2) &&
            LargerDiePlayable(b)) {
            why = PlayLargerDieText;
            continue;
        }
        std::copy(order.begin(), order.end(), plan.Dice);
        plan.Count = count;
        return plan;
    }
    if (!reached && !blocked.empty())
        plan.Refusal = BlockedWords(blocked);
    else if (!why.empty())
        plan.Refusal = why;
    else
        plan.Refusal = "No die takes it there";
    return plan;
}

} // namespace dv
