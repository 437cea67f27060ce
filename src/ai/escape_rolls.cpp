// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/escape_rolls.h"

#include "ai/home_board_rolls.h"

namespace dv {

namespace {

// Most races leave no more checkers than this in the other side's home board.
constexpr int FewCheckers = 8;

} // namespace

EscapeRolls EscapeRolls::Compute(int checkers) {
    RollRows<Length> rows(HomeBoardCount);
    rows.Row(0)[0] = 1; // no checker left to bring out
    for (int i : HomeBoardsByPips()) {
        const THomeBoard b = HomeBoardAt(i);
        if (i == 0 || b.Checkers() > checkers) continue;
        rows.AddFewestRollsRow(i, b, HomeBoardMove::PassTheEdge);
    }
    EscapeRolls t;
    t.rows_ = rows.Stored();
    t.checkers_ = checkers;
    return t;
}

THomeBoard OwnCheckersInOtherHome(const TSideView& v) {
    THomeBoard b;
    for (int i = 0; i < HomePoints; ++i)
        b.Count[i] = v.Own[19 + i];
    return b;
}

const EscapeRolls& SharedEscapeRolls(int checkers) {
    if (checkers <= FewCheckers) {
        static const EscapeRolls few = EscapeRolls::Compute(FewCheckers);
        return few;
    }
    static const EscapeRolls all = EscapeRolls::Compute();
    return all;
}

} // namespace dv
