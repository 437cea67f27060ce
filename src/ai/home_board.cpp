// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/home_board.h"

namespace dv {

namespace {

// Before[k][n][c]: how many boards come before those with c checkers on point k + 1 among the
// boards of at most n checkers on points 1..k + 1, counting the higher points first: the
// boards of points 1..k with at most n - u checkers, summed over u < c.
struct IndexTables {
    int Before[HomePoints][HomeBoardCheckers + 1][HomeBoardCheckers + 2] = {};

    constexpr IndexTables() {
        // Boards[k][n]: boards of at most n checkers on k points (n + k choose k).
        int boards[HomePoints + 1][HomeBoardCheckers + 1] = {};
        for (int n = 0; n <= HomeBoardCheckers; ++n)
            boards[0][n] = 1;
        for (int k = 1; k <= HomePoints; ++k)
            for (int n = 0; n <= HomeBoardCheckers; ++n)
                for (int c = 0; c <= n; ++c)
                    boards[k][n] += boards[k - 1][n - c];
        for (int k = 0; k < HomePoints; ++k)
            for (int n = 0; n <= HomeBoardCheckers; ++n)
                for (int c = 0; c <= n; ++c)
                    Before[k][n][c + 1] = Before[k][n][c] + boards[k][n - c];
    }
};

constexpr IndexTables Tables;
static_assert(Tables.Before[HomePoints - 1][HomeBoardCheckers][HomeBoardCheckers + 1] ==
              HomeBoardCount);

} // namespace

int THomeBoard::Checkers() const {
    int n = 0;
    for (uint8_t c : Count)
        n += c;
    return n;
}

int THomeBoard::Pips() const {
    int pips = 0;
    for (int i = 0; i < HomePoints; ++i)
        pips += (i + 1) * Count[i];
    return pips;
}

int HomeBoardIndex(const THomeBoard& b) {
    int index = 0, left = HomeBoardCheckers;
    for (int k = HomePoints - 1; k >= 0; --k) {
        index += Tables.Before[k][left][b.Count[k]];
        left -= b.Count[k];
    }
    return index;
}

THomeBoard HomeBoardAt(int index) {
    THomeBoard b;
    int left = HomeBoardCheckers;
    for (int k = HomePoints - 1; k >= 0; --k) {
        int c = 0;
        while (c < left && Tables.Before[k][left][c + 1] <= index)
            ++c;
        index -= Tables.Before[k][left][c];
        b.Count[k] = static_cast<uint8_t>(c);
        left -= c;
    }
    return b;
}

THomeBoard OwnHomeBoard(const TSideView& v) {
    THomeBoard b;
    for (int i = 0; i < HomePoints; ++i)
        b.Count[i] = v.Own[i + 1];
    return b;
}

} // namespace dv
