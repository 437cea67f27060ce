// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/cube_decisions.h"

#include "engine/side_count.h"
#include "engine/side_rules.h"

namespace dv {

bool OffersDoubleAt(double w, double g, uint8_t computerPhase, int computerOff) {
    if (computerPhase == 4 && computerOff >= 13) return false;
    if (g > 60) return false;
    if (w > 60 && computerPhase <= 2) return true;
    if (w > 62 && computerPhase >= 3) return true;
    return false;
}

bool TakesAt(double w, uint8_t computerPhase) {
    return (w > 43 && computerPhase <= 2) || (w > 48 && computerPhase >= 3);
}

bool ComputerOffersDouble(const TBoardState& board, TCubeEstimate& e) {
    const uint8_t pPhase = PhaseOf(board, Side::Player), cPhase = PhaseOf(board, Side::Computer);
    SideCount s;
    BuildSplitFromBoard(s, board);
    EstimateForDouble(s, pPhase, cPhase, e);
    return OffersDoubleAt(e.CubeWinChance, e.CubeGammonChance, cPhase, board.ComputerOff);
}

bool ComputerTakes(const TBoardState& board, TCubeEstimate& e) {
    const uint8_t pPhase = PhaseOf(board, Side::Player), cPhase = PhaseOf(board, Side::Computer);
    SideCount s;
    BuildSplitFromBoard(s, board);
    EstimateForTake(s, pPhase, cPhase, e);
    return TakesAt(e.CubeWinChance, cPhase);
}

} // namespace dv
