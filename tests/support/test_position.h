// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position for a test, written into the main board: the checkers by point of each side and the
// bars, the rest of each side borne off; phases and pip counts recomputed as after a move.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/side_rules.h"

namespace dv::test {

struct Position {
    std::vector<std::pair<int, int>> Player, Computer; // (point, checkers)
    int PlayerBar = 0, ComputerBar = 0;
};

inline void RecountBoard(TMainBoard& b) {
    RefreshComputerPhase(b);
    RefreshPlayerPhase(b);
    b.PlayerPips = static_cast<uint16_t>(PipCount(b, Side::Player));
    b.ComputerPips = static_cast<uint16_t>(PipCount(b, Side::Computer));
}

inline void PlacePosition(TMainBoard& b, const Position& p) {
    static_cast<TBoardState&>(b) = TBoardState{};
    int player = p.PlayerBar, computer = p.ComputerBar;
    for (auto [point, n] : p.Player) {
        b.PointCount[point] = static_cast<uint8_t>(n);
        b.PointOwner[point] = PlayerSide;
        player += n;
    }
    for (auto [point, n] : p.Computer) {
        b.PointCount[point] = static_cast<uint8_t>(n);
        b.PointOwner[point] = ComputerSide;
        computer += n;
    }
    b.PlayerBar = static_cast<uint8_t>(p.PlayerBar);
    b.ComputerBar = static_cast<uint8_t>(p.ComputerBar);
    b.PlayerOff = static_cast<uint8_t>(15 - player);
    b.ComputerOff = static_cast<uint8_t>(15 - computer);
    RecountBoard(b);
}

} // namespace dv::test
