#include "control/invariants.h"

#include <algorithm>

namespace dv {

std::string CheckGameInvariants(const GameState& s) {
    const TMainBoard& b = s.Board;
    if (!BoardIsConsistent(b)) return "checker counts are not 15 a side or a point is shared";
    if (b.PlayerPips != PlayerPipCount(b) || b.ComputerPips != ComputerPipCount(b))
        return "pip counts disagree with the position";
    if (b.Dice1 < 1 || b.Dice1 > 6 || b.Dice2 < 1 || b.Dice2 > 6) return "dice out of range";
    const bool doubles = b.Dice1 == b.Dice2;
    for (int k = 1; k <= 4; ++k) {
        const int d = b.DiceLeft[k];
        if (d == 0) continue;
        const bool fits = doubles ? d == b.Dice1
                                  : k <= 2 && d == (k == 1 ? std::max(b.Dice1, b.Dice2)
                                                           : std::min(b.Dice1, b.Dice2));
        if (!fits) return "dice left do not belong to the roll";
    }
    return {};
}

} // namespace dv
