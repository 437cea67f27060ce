#include "engine/board.h"

namespace dv {

uint8_t PlayerPhaseOf(const TBoardState& b) {
    if (b.PlayerBar > 0) return 1;
    for (int p = 1; p <= 6; ++p)
        if (b.PlayerHolds(p)) return 2;
    int home = 0;
    for (int p = 19; p <= 24; ++p)
        if (b.PlayerHolds(p)) home += b.PointCount[p];
    if (home == CheckersPerSide) return 3;
    if (home + b.PlayerOff == CheckersPerSide) return 4;
    return 0;
}

uint8_t ComputerPhaseOf(const TBoardState& b) {
    if (b.ComputerBar > 0) return 1;
    for (int p = 19; p <= 24; ++p)
        if (b.ComputerHolds(p)) return 2;
    int home = 0;
    for (int p = 1; p <= 6; ++p)
        if (b.ComputerHolds(p)) home += b.PointCount[p];
    if (home == CheckersPerSide) return 3;
    if (home + b.ComputerOff == CheckersPerSide) return 4;
    return 0;
}

void RefreshPlayerPhase(TMainBoard& b) {
    b.PlayerPhase = PlayerPhaseOf(b);
}
void RefreshComputerPhase(TMainBoard& b) {
    b.ComputerPhase = ComputerPhaseOf(b);
}

int PlayerPipCount(const TBoardState& b) {
    int pips = 25 * b.PlayerBar;
    for (int p = 1; p <= 24; ++p)
        if (b.PlayerHolds(p)) pips += b.PointCount[p] * (25 - p);
    return pips;
}

int ComputerPipCount(const TBoardState& b) {
    int pips = 25 * b.ComputerBar;
    for (int p = 1; p <= 24; ++p)
        if (b.ComputerHolds(p)) pips += b.PointCount[p] * p;
    return pips;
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

namespace {
void Land(TBoardState& b, int q, uint8_t side, uint8_t& opponentBar) {
    if (b.PointCount[q] == 0) {
        b.PointCount[q] = 1;
        b.PointOwner[q] = side;
    } else if (b.PointOwner[q] == side) {
        ++b.PointCount[q];
    } else {
        b.PointOwner[q] = side; // a lone opposing checker is hit; the count stays 1
        ++opponentBar;
    }
}
} // namespace

void PlayerLand(TBoardState& b, int q) {
    Land(b, q, PlayerSide, b.ComputerBar);
}
void ComputerLand(TBoardState& b, int q) {
    Land(b, q, ComputerSide, b.PlayerBar);
}

void PlayerEnters(TBoardState& b, int die) {
    --b.PlayerBar;
    PlayerLand(b, die);
}

void ComputerEnters(TBoardState& b, int die) {
    --b.ComputerBar;
    ComputerLand(b, 25 - die);
}

void PlayerMoves(TBoardState& b, int from, int die) {
    --b.PointCount[from];
    if (from + die > 24)
        ++b.PlayerOff;
    else
        PlayerLand(b, from + die);
}

void ComputerMoves(TBoardState& b, int from, int die) {
    --b.PointCount[from];
    if (from - die < 1)
        ++b.ComputerOff;
    else
        ComputerLand(b, from - die);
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
