// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/resign_answer.h"

#include <algorithm>

#include "ai/cube_decisions.h"
#include "ai/side_view.h"
#include "engine/side_rules.h"

namespace dv {

uint8_t GreatestResultKind(const TBoardState& board) {
    if (board.PlayerOff > 0) return 1;
    TSideView v;
    ViewFor(board, ComputerSide, v);
    return InContact(v) || PhaseOf(board, Side::Player) == 2 ? 3 : 2;
}

double ClassicExpectedKind(const TBoardState& board, bool gammonsCount) {
    TCubeEstimate e;
    ComputerOffersDouble(board, e);
    const uint8_t greatest = gammonsCount ? GreatestResultKind(board) : 1;
    const double g = e.CubeGammonChance / 100.0;
    const double backgammon = greatest >= 3 ? g : 0.0;
    if (e.CubeWinChance >= NearlySureWin)
        return std::min<double>(greatest, greatest >= 2 ? 2 + backgammon : 1);
    const double gammon = greatest >= 2 ? g : 0.0;
    return std::min<double>(greatest, 2 * e.CubeWinChance / 100.0 - 1 + gammon + backgammon);
}

bool ClassicAcceptsResignation(const TBoardState& board, uint8_t offeredKind, bool gammonsCount) {
    return offeredKind >= ClassicExpectedKind(board, gammonsCount);
}

bool NeuralAcceptsResignation(const TGameChances& c, const TCubeSituation& s, uint8_t offeredKind) {
    // An offer worth exactly what the game is worth is taken, whatever the last bits say.
    constexpr double SameValue = 1e-4;
    return ResultValue(s, offeredKind * s.Cube) >= CubefulEquity(c, s) - SameValue;
}

bool NeuralResigns(const TGameChances& c, const TCubeSituation& s, uint8_t kind) {
    const int cube = s.Cube;
    const double resigned = ResultValue(s, -kind * cube);
    const bool gammons = GammonsCount(s);
    // A loss at level 1..3 is better than resigning.
    const auto better = [&](int level) {
        constexpr double SameValue = 1e-9;
        return ResultValue(s, -(gammons ? level : 1) * cube) > resigned + SameValue;
    };
    const double win = std::clamp<double>(c.Win, 0, 1);
    const double gammon = std::clamp<double>(c.LoseGammon, 0, 1 - win);
    const double backgammon = std::clamp<double>(c.LoseBackgammon, 0, gammon);
    double chance = win;
    if (better(1)) chance += 1 - win - gammon;
    if (better(2)) chance += gammon - backgammon;
    if (better(3)) chance += backgammon;
    return chance < ResignDoubt;
}

} // namespace dv
