// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/player_eval.h"

#include <algorithm>
#include <cmath>

#include "ai/side_rows.h"
#include "engine/side_rules.h"

namespace dv {

namespace {

struct Layer {
    const uint8_t* P;
    const uint8_t* C;
    uint8_t phase; // the Player's phase after the play
    int W;         // the Player's rearmost index (0..25)
    int Y;         // the Computer's rearmost index (0..25)
    bool contact;
};

int32_t BaseScore(const Layer& l, const TRaceOdds& o) {
    static constexpr int32_t kContact[5] = {50, 1, 5, 500000, 500010};
    if (l.contact) return kContact[l.phase];
    int32_t v = 400;
    if (o.PlayerWinChance >= 40) v += 50000;
    switch (l.phase) {
    case 0:
        return v + (o.ComputerBackgammonChance > 50 ? 200 : 100);
    case 1:
        return v + 2;
    case 2:
        return v + 6;
    case 3:
        return v + 2000;
    default:
        return v + (o.ComputerGammonChance > 50 ? 5500 : 3000);
    }
}

// Step 4: bearing off in a race.
int32_t BearOffRace(const Layer& l) {
    const uint8_t* P = l.P;
    int32_t v = 100;
    for (int p = 19; p <= 24; ++p) {
        v -= (25 - p) * (25 - p) * P[p];
        v -= 10 * (25 - p) * P[p];
        if (P[p] == 0) v -= 5;
        if (P[p] > 3) v -= 2;
    }
    return v + 50 * P[25];
}

// Step 5: bearing in or off against contact.
int32_t BearOffContact(const Layer& l, const TRaceOdds& o) {
    const uint8_t* P = l.P;
    const uint8_t* C = l.C;
    int32_t t = 0, u = 0;
    if (l.Y >= 20)
        for (int p = 19; p <= l.Y - 1; ++p) {
            t += P[p] + (P[p] == 1 ? 500 : 0);
            u += P[p];
        }
    int32_t v = -t;
    v += (MadeCount(C, 1, 6) < 4 ? 20 : 2) * C[25];
    if (o.ComputerWinChance > 70) v += 2 * C[25];
    if (C[25] > 0) v += 40 * MadeCount(P, 19, 24);
    if (u % 2 == 0) v += 4;
    if (P[l.W] % 2 == 0) v += 4;
    for (int p = l.W + 1; p <= l.Y; ++p)
        if (P[p] == 0) v -= 3;
    return v + 10 * P[25];
}

// Step 6: a race with checkers still to bring home.
int32_t Race(const Layer& l) {
    const uint8_t* P = l.P;
    int32_t v = 0;
    if (P[7] > 0) v += 2;
    if (P[12] > 0) v += 3;
    if (P[13] > 0) v += 4;
    if (P[18] > 0) v += 5;
    int32_t behind = 0;
    for (int p = 1; p <= 18; ++p)
        behind += (19 - p) * P[p];
    v -= 10 * behind;
    for (int p = 19; p <= 24; ++p)
        v += (p - 18) * P[p] + 20 * P[p];
    return v;
}

// Step 7: the middle game.
int32_t MiddleGame(const Layer& l, const TRaceOdds& o, int playerPips) {
    const uint8_t* P = l.P;
    const uint8_t* C = l.C;
    int32_t v = 0;
    // 1.
    for (int p = 19; p <= 24; ++p)
        if (P[p] >= 2) v += 900 - p;
    // 2. Made points in front of Computer checkers, the closer the checkers the more.
    static constexpr int32_t kAhead[7] = {0, 900, 1000, 4000, 4500, 5000, 5500};
    for (int p = 7; p <= 18; ++p) {
        if (P[p] < 2) continue;
        for (int k = 6; k >= 1; --k)
            if (C[p + k] > 0) v += C[p + k] * kAhead[k] + (p - 6) * 100;
    }
    // 3. The best six-point block ending at s, worth double with Computer checkers behind it.
    int32_t b = 0;
    for (int s = 18; s <= 23; ++s) {
        int32_t sum = 0;
        for (int k = 0; k <= 5; ++k)
            if (P[s - k] >= 2) sum += s - k - 12;
        if (OccupiedCount(C, s + 1, 24) > 0) sum *= 2;
        b = std::max(b, sum);
    }
    v += 2 * b;
    // 4.
    const bool late = playerPips < 71;
    if (P[7] >= 2) v += late ? 2 : 10;
    if (P[12] >= 2) v += late ? 1 : 8;
    if (P[13] >= 2) v += late ? 1 : 8;
    if (P[18] >= 2) v += late ? 2 : 10;
    // 5. Blots in reach of Computer checkers.
    for (int p = 1; p <= 23; ++p) {
        if (P[p] != 1) continue;
        int32_t z = (p == 7 || p == 8 || p == 12 || p == 13) ? -1 : 0;
        z += 2 * OccupiedCount(C, p + 1, std::min(p + 6, 24));
        if (z > 0) v -= 100;
        v -= 100 * z;
    }
    // 6. A Computer checker on the bar.
    if (C[25] > 0) {
        for (int p = 19; p <= 24; ++p) {
            if (P[p] == 1) v -= 50000;
            if (P[p] >= 2) v += 10000 + 100 * p;
        }
        v += 1000 * MadeCount(P, 7, 18);
    }
    // 7.
    if (CheckerSum(P, 1, 6) % 2 == 0) v += 10;
    for (int p = 19; p <= 24; ++p)
        if (P[p] > 3) v -= 2;
    // 8.
    const int32_t gap = LongestEmptyRun(P, 1, 24);
    if (gap > 9) v -= 2 * gap;
    v += 5 * OccupiedCount(P, 1, 24);
    for (int p = 1; p <= 6; ++p) {
        if (P[p] >= 2) v += 2 * p;
        if (P[p] > 0 && (C[p + 6] < 2 || C[p + 5] < 2)) v += 5 * p * P[p];
    }
    // 9.-10. Containing a Computer checker on the bar.
    int32_t x = (MadeCount(P, 19, 24) == 6 && C[25] > 0) ? 20 : 0;
    x += 30 * C[25];
    if (C[25] > 0) {
        for (int p = 19; p <= 24; ++p)
            if (P[p] >= 2) x += 2 * (25 - p) + 80;
        x -= LongestEmptyRun(P, 1, 18);
    }
    v += x;
    if (o.PlayerWinChance < 50) v += 20 * x;
    if (o.PlayerWinChance < 60) v += 10 * x;
    if (o.PlayerWinChance < 75) v += 5 * x;
    // 11.
    if (o.ComputerWinChance > 10 && C[25] >= 1)
        v += static_cast<int32_t>(std::nearbyint(500 * o.ComputerWinChance));
    return v;
}

} // namespace

int32_t PlayerEvaluator::ScorePosition(const TBoardState& board) const {
    SideCount s;
    BuildSplitFromBoard(s, board);
    Layer l{s.P, s.C, PhaseOf(board, Side::Player), 0, 0, false};
    for (int i = 25; i >= 0; --i)
        if (s.P[i] > 0) l.W = i;
    for (int i = 0; i <= 25; ++i)
        if (s.C[i] > 0) l.Y = i;
    l.contact = l.W < l.Y;

    int32_t v = BaseScore(l, odds_);
    const bool bearing = l.phase == 3 || l.phase == 4;
    if (bearing)
        v += l.contact ? BearOffContact(l, odds_) : BearOffRace(l);
    else
        v += l.contact ? MiddleGame(l, odds_, playerPips_) : Race(l);
    return v;
}

TPlay PlayerEvaluator::BestPlay(const PlayList& list) const {
    if (list.Empty()) return TPlay{};
    int32_t bestScore = ScorePosition(list.Position(0));
    int best = 0;
    for (int k = 1; k < list.PositionCount(); ++k) {
        const int32_t score = ScorePosition(list.Position(k));
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return list.Play(list.FirstPlayTo(best));
}

} // namespace dv
