// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/bear_off_tables.h"

#include "ai/home_board_rolls.h"

namespace dv {

BearOffTables BearOffTables::Compute() {
    const std::vector<int> order = HomeBoardsByPips();

    RollRows<FinishRolls> finish(HomeBoardCount);
    finish.Row(0)[0] = 1; // the empty board is off already
    for (int i : order) {
        if (i == 0) continue;
        finish.AddFewestRollsRow(i, HomeBoardAt(i), HomeBoardMove::BearOff);
    }

    BearOffTables t;
    t.finish_ = finish.Stored();
    t.NumberFullBoards();
    RollRows<FirstOffRolls> firstOff(FullBoardCount);
    for (int i : order) {
        const int slot = t.fullSlot_[i];
        if (slot < 0) continue;
        const THomeBoard b = HomeBoardAt(i);
        for (const TWeightedRoll& r : DistinctRolls) {
            int best = -1; // a slot, or -1 once a checker can come off
            bool off = false;
            PlayRoll(b, r, HomeBoardMove::BearOff, [&](const THomeBoard& after) {
                if (off) return;
                const int s = t.fullSlot_[HomeBoardIndex(after)];
                if (s < 0)
                    off = true;
                else if (best < 0 || firstOff.Expected[s] < firstOff.Expected[best])
                    best = s;
            });
            firstOff.AddRoll(slot, r.Weight / 36.0, off ? -1 : best);
        }
        firstOff.Finish(slot);
    }
    t.firstOff_ = firstOff.Stored();
    return t;
}

void BearOffTables::NumberFullBoards() {
    fullSlot_.assign(HomeBoardCount, -1);
    int next = 0;
    for (int i = 0; i < HomeBoardCount; ++i)
        if (HomeBoardAt(i).Checkers() == HomeBoardCheckers) fullSlot_[i] = next++;
}

bool BearOffTables::FromRows(std::vector<float> finish, std::vector<float> firstOff,
                             BearOffTables& tables) {
    if (finish.size() != static_cast<size_t>(HomeBoardCount) * FinishRolls ||
        firstOff.size() != static_cast<size_t>(FullBoardCount) * FirstOffRolls)
        return false;
    tables.finish_ = std::move(finish);
    tables.firstOff_ = std::move(firstOff);
    tables.NumberFullBoards();
    return true;
}

} // namespace dv
