// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/bear_off_chances.h"

namespace dv {

float FinishesFirst(std::span<const float> first, std::span<const float> second, int shift) {
    float secondBefore = 0; // second's chance of needing fewer than n + shift rolls
    for (int n = 0; n < shift && n < static_cast<int>(second.size()); ++n)
        secondBefore += second[n];
    float sum = 0;
    for (int n = 0; n < static_cast<int>(first.size()); ++n) {
        sum += first[n] * (1.0f - secondBefore);
        if (n + shift < static_cast<int>(second.size())) secondBefore += second[n + shift];
    }
    return sum;
}

bool BothBearingOff(const TSideView& v) {
    return AllOwnHome(v) && AllOwnHome(Swapped(v));
}

TGameChances BearOffChances(const BearOffTables& tables, const TSideView& v) {
    const int own = HomeBoardIndex(OwnHomeBoard(v));
    const int opp = HomeBoardIndex(OwnHomeBoard(Swapped(v)));
    const auto ownRows = tables.RollsToFinish(own), oppRows = tables.RollsToFinish(opp);
    TGameChances c{0, 0, 0, 0, 0};
    // On roll, the side wins when it finishes on its n-th roll and the other side needs n or
    // more; the other side wins on its n-th roll when the side needs more than n.
    c.Win = FinishesFirst(ownRows, oppRows, 0);
    if (v.Opp[0] == 0) c.WinGammon = FinishesFirst(ownRows, tables.RollsToFirstOff(opp), 0);
    if (v.Own[0] == 0) c.LoseGammon = FinishesFirst(oppRows, tables.RollsToFirstOff(own), 1);
    return c;
}

} // namespace dv
