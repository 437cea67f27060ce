// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/play_walk.h"

#include "engine/side_rules.h"

namespace dv {

namespace {

// One pair as made on the board: entry or move, its model points, and whether it hit.
struct Step {
    bool entry;
    int from, to; // model points; to = 0 when borne off
    bool hit;
};

Step MakePair(TBoardState& b, const TMove& m, bool player) {
    Step s{};
    const uint8_t bar = player ? b.PlayerBar : b.ComputerBar;
    s.entry = bar > 0;
    s.from = m.Point;
    const int to = s.entry ? m.Point : player ? m.Point + m.Die : m.Point - m.Die;
    s.to = to >= 1 && to <= 24 ? to : 0;
    const uint8_t opponent = player ? ComputerSide : PlayerSide;
    s.hit = s.to != 0 && b.PointCount[s.to] == 1 && b.PointOwner[s.to] == opponent;
    if (s.entry)
        player ? Enter(b, Side::Player, m.Die) : Enter(b, Side::Computer, m.Die);
    else
        player ? Move(b, Side::Player, m.Point, m.Die) : Move(b, Side::Computer, m.Point, m.Die);
    return s;
}

} // namespace

void ApplyPlay(TBoardState& b, const TPlay& play, bool player) {
    for (const TMove& m : play.Pair)
        if (m.Die != 0) MakePair(b, m, player);
}

std::string PlayNotation(const TBoardState& before, const TPlay& play, bool player) {
    TBoardState b = before;
    auto own = [player](int p) { return std::to_string(player ? 25 - p : p); };
    std::string text;
    for (const TMove& m : play.Pair) {
        if (m.Die == 0) continue;
        const Step s = MakePair(b, m, player);
        if (!text.empty()) text += ' ';
        text += (s.entry ? std::string("bar") : own(s.from)) + "/" +
                (s.to == 0 ? std::string("off") : own(s.to)) + (s.hit ? "*" : "");
    }
    return text;
}

} // namespace dv
