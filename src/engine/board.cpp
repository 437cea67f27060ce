// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/board.h"

#include "engine/side_rules.h"

namespace dv {

void RefreshPlayerPhase(TMainBoard& b) {
    b.PlayerPhase = PhaseOf(b, Side::Player);
}
void RefreshComputerPhase(TMainBoard& b) {
    b.ComputerPhase = PhaseOf(b, Side::Computer);
}

void SetInitialPosition(TBoardState& b) {
    b = TBoardState{};
    auto put = [&b](int p, int n, uint8_t side) {
        b.PointCount[p] = static_cast<uint8_t>(n);
        b.PointOwner[p] = side;
    };
    put(1, 2, PlayerSide);
    put(12, 5, PlayerSide);
    put(17, 3, PlayerSide);
    put(19, 5, PlayerSide);
    put(24, 2, ComputerSide);
    put(13, 5, ComputerSide);
    put(8, 3, ComputerSide);
    put(6, 5, ComputerSide);
}

bool BoardIsConsistent(const TBoardState& b) {
    int player = b.PlayerBar + b.PlayerOff;
    int computer = b.ComputerBar + b.ComputerOff;
    for (int p = 1; p <= 24; ++p) {
        if (b.PointCount[p] > CheckersPerSide) return false;
        if (b.PointOwner[p] == PlayerSide)
            player += b.PointCount[p];
        else if (b.PointOwner[p] == ComputerSide)
            computer += b.PointCount[p];
        else if (b.PointCount[p] > 0)
            return false;
    }
    return player == CheckersPerSide && computer == CheckersPerSide;
}

void SetDiceLeft(TMainBoard& b) {
    uint8_t hi = b.Dice1 > b.Dice2 ? b.Dice1 : b.Dice2;
    uint8_t lo = b.Dice1 > b.Dice2 ? b.Dice2 : b.Dice1;
    if (hi == lo) {
        for (int k = 1; k <= 4; ++k)
            b.DiceLeft[k] = hi;
    } else {
        b.DiceLeft[1] = hi;
        b.DiceLeft[2] = lo;
        b.DiceLeft[3] = 0;
        b.DiceLeft[4] = 0;
    }
}

} // namespace dv
