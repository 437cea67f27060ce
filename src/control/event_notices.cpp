// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/event_notices.h"

#include <algorithm>
#include <vector>

#include "engine/side_rules.h"

namespace dv {

namespace {

enum class Why { Moves, Blocked, NotHome, HigherPointFirst };

Why WhyForDie(const TMainBoard& b, int point, int die) {
    const int to = point + die;
    if (to <= 24)
        return b.PointCount[to] >= 2 && !Holds(b, Side::Player, to) ? Why::Blocked : Why::Moves;
    if (b.PlayerPhase != 3 && b.PlayerPhase != 4) return Why::NotHome;
    if (to == 25) return Why::Moves;
    for (int q = 19; q < point; ++q)
        if (Holds(b, Side::Player, q)) return Why::HigherPointFirst;
    return Why::Moves;
}

std::string BlockedText(const std::vector<int>& blocked) {
    if (blocked.empty()) return {};
    if (blocked.size() == 1) return "The " + std::to_string(blocked[0]) + " is blocked";
    return "The " + std::to_string(blocked[0]) + " and the " + std::to_string(blocked[1]) +
           " are blocked";
}

} // namespace

std::string OpeningRollText(bool alternating, bool playerStarts, int playerDie, int computerDie) {
    if (alternating) return playerStarts ? "You start" : "The Computer starts";
    return "You " + std::to_string(playerDie) + " - Computer " + std::to_string(computerDie) +
           (playerStarts ? ", you start" : ", the Computer starts");
}

std::string MoveRefusalReason(const TMainBoard& b, int point) {
    std::vector<int> blocked;
    Why other = Why::Moves;
    for (int k = 1; k <= 4; ++k) {
        const int die = b.DiceLeft[k];
        if (die == 0 || std::find(blocked.begin(), blocked.end(), die) != blocked.end()) continue;
        const Why why = WhyForDie(b, point, die);
        if (why == Why::Moves) return {};
        if (why == Why::Blocked)
            blocked.push_back(die);
        else if (other == Why::Moves)
            other = why;
    }
    if (!blocked.empty()) return BlockedText(blocked);
    if (other == Why::NotHome) return BringHomeFirstText;
    if (other == Why::HigherPointFirst) return "Bear off from the highest point first";
    return {};
}

} // namespace dv
