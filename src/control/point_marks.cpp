// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of the points the checker under the mouse could reach (TForm1.com1).
#include <algorithm>
#include <iterator>

#include "control/drawing_guard.h"
#include "control/game.h"
#include "engine/side_rules.h"

namespace dv {

namespace {

constexpr int TrayMark = 24;

bool Open(const TBoardState& b, int point) {
    return b.PointCount[point] == 0 || b.PointOwner[point] == PlayerSide ||
           b.PointCount[point] == 1;
}

} // namespace

void Game::MarkPoint(int point) {
    S.Input.PointMarks[DisplayOrder(point, settings_.Values().FlipSides) - 1] = 1;
}

void Game::MarkTargets(int p) {
    const TMainBoard& b = S.Board;
    const uint8_t* left = b.DiceLeft;
    bool mayBearOff = b.PlayerBar == 0;
    for (int q = 1; q <= 18 && mayBearOff; ++q)
        mayBearOff = !Holds(b, Side::Player, q);
    bool behind = false; // a Player checker on 19..p-1
    for (int q = 19; q < p; ++q)
        behind = behind || Holds(b, Side::Player, q);
    int d1 = 0, d2 = 0, sum = 0;
    for (int k = 1; k <= 4; ++k) {
        const int d = left[k];
        if (d == 0) continue;
        sum += d;
        if (d1 == 0)
            d1 = d;
        else if (d != d1)
            d2 = d;
        if (p + d <= 24) {
            if (Open(b, p + d)) MarkPoint(p + d);
        } else if (mayBearOff && (p + d == 25 || !behind)) {
            S.Input.PointMarks[TrayMark] = 1;
        }
    }
    if (d1 && d2) {
        const int t = p + d1 + d2;
        if (t <= 24 && Open(b, t) && (Open(b, p + d1) || Open(b, p + d2))) MarkPoint(t);
    } else if (d1 && b.Dice1 == b.Dice2) {
        const int n = sum / d1;
        for (int k = 2; k <= n && p + k * d1 <= 24; ++k) {
            bool open = true;
            for (int j = 1; j <= k; ++j)
                open = open && Open(b, p + j * d1);
            if (!open) break;
            MarkPoint(p + k * d1);
        }
    }
}

void Game::MarkReachablePoints(int slot) {
    if (!S.Input.DiceShown) return;
    std::fill(std::begin(S.Input.PointMarks), std::end(S.Input.PointMarks), 0);
    const TMainBoard& b = S.Board;
    if (settings_.Values().BarDisplay != 0 && S.Match.PlayerTurn == 1) {
        const int point = DisplayOrder(slot, settings_.Values().FlipSides);
        if (slot >= 1 && slot <= 24 && Holds(b, Side::Player, point)) {
            if (b.PlayerBar == 0) MarkTargets(point);
        } else if (slot == 25 && b.PlayerBar > 0) {
            for (int k = 1; k <= 4; ++k)
                if (b.DiceLeft[k] && Open(b, b.DiceLeft[k])) MarkPoint(b.DiceLeft[k]);
        }
    }
    DrawingGuard drawing(S.Flags);
    ports_.View.DrawPointMarkers(false);
}

} // namespace dv
