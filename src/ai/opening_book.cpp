// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/opening_book.h"

#include <algorithm>

namespace dv {

namespace {

struct Pair {
    uint8_t point, die;
};

// One roll of the book: the play when r > 50 and the play when r <= 50 (the same for most).
struct BookEntry {
    uint8_t high, low;
    Pair above[4];
    Pair atOrBelow[4];
    bool Choice() const {
        return !std::equal(above, above + 4, atOrBelow,
                           [](Pair a, Pair b) { return a.point == b.point && a.die == b.die; });
    }
};

constexpr BookEntry kBook[] = {
    {1, 1, {{8, 1}, {8, 1}, {6, 1}, {6, 1}}, {{8, 1}, {8, 1}, {6, 1}, {6, 1}}},
    {2, 2, {{24, 2}, {24, 2}, {22, 2}, {22, 2}}, {{13, 2}, {13, 2}, {6, 2}, {6, 2}}},
    {3, 3, {{24, 3}, {24, 3}, {8, 3}, {8, 3}}, {{24, 3}, {24, 3}, {8, 3}, {8, 3}}},
    {4, 4, {{24, 4}, {24, 4}, {13, 4}, {13, 4}}, {{24, 4}, {24, 4}, {13, 4}, {13, 4}}},
    {5, 5, {{13, 5}, {13, 5}, {8, 5}, {8, 5}}, {{13, 5}, {13, 5}, {8, 5}, {8, 5}}},
    {6, 6, {{24, 6}, {24, 6}, {13, 6}, {13, 6}}, {{24, 6}, {24, 6}, {13, 6}, {13, 6}}},
    {2, 1, {{13, 2}, {6, 1}}, {{24, 1}, {13, 2}}},
    {3, 1, {{8, 3}, {6, 1}}, {{8, 3}, {6, 1}}},
    {4, 1, {{24, 1}, {13, 4}}, {{13, 4}, {6, 1}}},
    {5, 1, {{24, 1}, {13, 5}}, {{13, 5}, {6, 1}}},
    {6, 1, {{13, 6}, {8, 1}}, {{13, 6}, {8, 1}}},
    {3, 2, {{24, 3}, {13, 2}}, {{13, 3}, {13, 2}}},
    {4, 2, {{8, 4}, {6, 2}}, {{8, 4}, {6, 2}}},
    {5, 2, {{13, 2}, {13, 5}}, {{24, 2}, {13, 5}}},
    {6, 2, {{24, 6}, {13, 2}}, {{24, 6}, {18, 2}}},
    {4, 3, {{13, 3}, {13, 4}}, {{24, 4}, {13, 3}}},
    {5, 3, {{8, 5}, {6, 3}}, {{8, 5}, {6, 3}}},
    {6, 3, {{24, 6}, {13, 3}}, {{24, 6}, {18, 3}}},
    {5, 4, {{24, 4}, {13, 5}}, {{13, 5}, {13, 4}}},
    {6, 4, {{24, 6}, {18, 4}}, {{24, 6}, {13, 4}}},
    {6, 5, {{24, 6}, {18, 5}}, {{24, 6}, {18, 5}}},
};

TPlay BookPlay(int d1, int d2, const Random100& random, bool mirrored) {
    TPlay play;
    for (const BookEntry& e : kBook) {
        if (!DiceMatch(d1, d2, e.high, e.low)) continue;
        const Pair* pairs = e.Choice() && random() > 50 ? e.above : e.atOrBelow;
        for (int k = 0; k < 4 && pairs[k].die != 0; ++k) {
            const int point = mirrored ? 25 - pairs[k].point : pairs[k].point;
            play.Pair[k] = TMove{static_cast<uint8_t>(point), pairs[k].die};
        }
        break;
    }
    return play;
}

} // namespace

TPlay OpeningPlay(Side side, int d1, int d2, const Random100& random) {
    return BookPlay(d1, d2, random, side == Side::Player);
}

} // namespace dv
