// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a single checker move, written once for both sides: a side's own distance to
// home, where a move lands, entering, hitting and bearing off. The Player moves up from 1 to 24,
// the Computer down from 24 to 1; everything else is the same.
#include <cstdint>

#include "engine/board.h"

namespace dv {

constexpr uint8_t CodeOf(Side s) {
    return static_cast<uint8_t>(s);
}
constexpr Side Opponent(Side s) {
    return s == Side::Player ? Side::Computer : Side::Player;
}

// The point a side enters on with a die: the Player on die, the Computer on 25 - die.
constexpr int EntryPoint(Side s, int die) {
    return s == Side::Player ? die : 25 - die;
}
// Where a move of die pips from point from ends; off the board (below 1, above 24) is borne off.
constexpr int Destination(Side s, int from, int die) {
    return s == Side::Player ? from + die : from - die;
}
// The pips from point p to the end of a side's home board: 1 on its last point.
constexpr int DistanceHome(Side s, int p) {
    return s == Side::Player ? 25 - p : p;
}
// The point at that distance: DistanceHome's inverse.
constexpr int PointAtDistance(Side s, int distance) {
    return s == Side::Player ? 25 - distance : distance;
}

inline bool Holds(const TBoardState& b, Side s, int p) {
    return b.PointCount[p] > 0 && b.PointOwner[p] == CodeOf(s);
}
inline uint8_t& BarOf(TBoardState& b, Side s) {
    return s == Side::Player ? b.PlayerBar : b.ComputerBar;
}
inline uint8_t BarOf(const TBoardState& b, Side s) {
    return s == Side::Player ? b.PlayerBar : b.ComputerBar;
}
inline uint8_t& OffOf(TBoardState& b, Side s) {
    return s == Side::Player ? b.PlayerOff : b.ComputerOff;
}
inline uint8_t OffOf(const TBoardState& b, Side s) {
    return s == Side::Player ? b.PlayerOff : b.ComputerOff;
}

// A side may land on q: empty, its own, or a lone opposing checker (a hit).
inline bool CanLand(const TBoardState& b, Side s, int q) {
    return b.PointCount[q] <= 1 || b.PointOwner[q] == CodeOf(s);
}

// Where a single move goes by the rules.
struct MoveTarget {
    enum class Kind : uint8_t { Refused, Point, Hit, BearOff };
    Kind What = Kind::Refused;
    int Point = 0; // the point landed on (Point and Hit)
    bool Legal() const { return What != Kind::Refused; }
};

// A move of the side's checker on from by die. A checker bears off only when mayBearOff (every
// checker of the side at home: phase 3 or 4) and only when the move cannot stay on the board:
// with the exact die, or with a larger one when no checker of the side stands farther from home.
inline MoveTarget TargetOf(const TBoardState& b, Side s, int from, int die, bool mayBearOff) {
    if (from < 1 || from > 24 || !Holds(b, s, from)) return {};
    const int to = Destination(s, from, die);
    if (to >= 1 && to <= 24) {
        if (!CanLand(b, s, to)) return {};
        const bool hit = b.PointCount[to] == 1 && b.PointOwner[to] != CodeOf(s);
        return {hit ? MoveTarget::Kind::Hit : MoveTarget::Kind::Point, to};
    }
    if (!mayBearOff) return {};
    const int distance = DistanceHome(s, from);
    for (int farther = distance + 1; die > distance && farther <= 6; ++farther)
        if (Holds(b, s, PointAtDistance(s, farther))) return {};
    return {MoveTarget::Kind::BearOff, 0};
}

// An entry of the side's checker from the bar with die.
inline MoveTarget EntryTargetOf(const TBoardState& b, Side s, int die) {
    const int to = EntryPoint(s, die);
    if (BarOf(b, s) == 0 || !CanLand(b, s, to)) return {};
    const bool hit = b.PointCount[to] == 1 && b.PointOwner[to] != CodeOf(s);
    return {hit ? MoveTarget::Kind::Hit : MoveTarget::Kind::Point, to};
}

// A move on the main board, which keeps each side's phase: a die below 1 moves nothing.
inline MoveTarget TargetOnMainBoard(const TMainBoard& b, Side s, int from, int die) {
    if (die < 1) return {};
    const uint8_t phase = s == Side::Player ? b.PlayerPhase : b.ComputerPhase;
    return TargetOf(b, s, from, die, phase == 3 || phase == 4);
}

// Phase of a side: 1 on the bar, 2 a checker in the opponent's home board, 3 all fifteen at
// home, 4 the rest at home with some borne off, 0 otherwise. Only 3 and 4 may bear off.
uint8_t PhaseOf(const TBoardState& b, Side s);
// Pips still to travel: each checker's distance home, 25 for one on the bar.
int PipCount(const TBoardState& b, Side s);

// Single checker moves. Landing on a lone opposing checker hits it to the bar.
void Land(TBoardState& b, Side s, int q);
void Enter(TBoardState& b, Side s, int die);          // from the bar onto EntryPoint(s, die)
void Move(TBoardState& b, Side s, int from, int die); // lands, or bears off past the board's end

} // namespace dv
