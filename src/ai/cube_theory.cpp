// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/cube_theory.h"

#include <algorithm>

namespace dv {

namespace {

TCubeSituation OtherSide(const TCubeSituation& s) {
    TCubeSituation o = s;
    std::swap(o.Away, o.OtherAway);
    o.Holder = s.Holder == CubeHolder::Side    ? CubeHolder::Other
               : s.Holder == CubeHolder::Other ? CubeHolder::Side
                                               : CubeHolder::Centred;
    return o;
}

TCubeSituation WithCube(TCubeSituation s, int cube, CubeHolder holder) {
    s.Cube = cube;
    s.Holder = holder;
    return s;
}

// The side's average value of a win and of a loss at the situation's cube.
struct Outcomes {
    double Win, Loss;
};

Outcomes AverageOutcomes(const TGameChances& c, const TCubeSituation& s) {
    const int v = s.Cube;
    const bool gammons = GammonsCount(s);
    const double win = std::clamp<double>(c.Win, 0.0, 1.0), loss = 1.0 - win;
    const double wg = gammons ? c.WinGammon : 0, wbg = gammons ? c.WinBackgammon : 0;
    const double lg = gammons ? c.LoseGammon : 0, lbg = gammons ? c.LoseBackgammon : 0;
    Outcomes o;
    o.Win = win > 1e-9 ? ((win - wg) * ResultValue(s, v) + (wg - wbg) * ResultValue(s, 2 * v) +
                          wbg * ResultValue(s, 3 * v)) /
                             win
                       : ResultValue(s, v);
    o.Loss = loss > 1e-9 ? ((loss - lg) * ResultValue(s, -v) + (lg - lbg) * ResultValue(s, -2 * v) +
                            lbg * ResultValue(s, -3 * v)) /
                               loss
                         : ResultValue(s, -v);
    return o;
}

// The points where the sides double each other out: the side's chance of winning at which the
// other side doubles it (its take point) and at which it doubles the other side out (the other
// side's take point); 0 and 1 where there is no such point.
struct Breakpoints {
    double Take = 0, Cash = 1;
};

// The fully live cube: the value piecewise linear in the chance of winning p through (0, the
// average loss), (take point, the cube lost), (cash point, the cube won), (1, the average
// win); mixed with the dead cube by the cube efficiency.
double Cubeful(double p, const Outcomes& o, const TCubeSituation& s, const Breakpoints& b) {
    const double dead = p * o.Win + (1 - p) * o.Loss;
    if (!s.CubeInUse) return dead;
    double xs[4], ys[4];
    int n = 0;
    xs[n] = 0, ys[n++] = o.Loss;
    if (b.Take > 0 && b.Take < 1) xs[n] = b.Take, ys[n++] = ResultValue(s, -s.Cube);
    if (b.Cash < 1 && b.Cash > xs[n - 1]) xs[n] = b.Cash, ys[n++] = ResultValue(s, s.Cube);
    xs[n] = 1, ys[n++] = o.Win;
    double live = ys[n - 1];
    for (int i = 1; i < n; ++i)
        if (p <= xs[i]) {
            const double t = (p - xs[i - 1]) / (xs[i] - xs[i - 1]);
            live = ys[i - 1] + t * (ys[i] - ys[i - 1]);
            break;
        }
    return CubeEfficiency * live + (1 - CubeEfficiency) * dead;
}

double TakePoint(const TGameChances& c, const TCubeSituation& s);

// The side's cash point: 1 less the other side's take point when doubled by it.
double CashPoint(const TGameChances& c, const TCubeSituation& s) {
    if (!SideMayDouble(s)) return 1.0;
    return 1.0 - TakePoint(Inverted(c), OtherSide(WithCube(s, 2 * s.Cube, CubeHolder::Other)));
}

// The side, just doubled to s.Cube and holding it: the chance of winning at which taking is
// worth as much as passing. Each level asks only the next cube's take point of the other side.
double TakePoint(const TGameChances& c, const TCubeSituation& s) {
    const Outcomes o = AverageOutcomes(c, s);
    const Breakpoints b{0, CashPoint(c, s)};
    const double pass = ResultValue(s, -s.Cube / 2);
    if (Cubeful(1, o, s, b) < pass) return 1.0;
    if (Cubeful(0, o, s, b) >= pass) return 0.0;
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        (Cubeful(mid, o, s, b) < pass ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

Breakpoints BreakpointsOf(const TGameChances& c, const TCubeSituation& s) {
    Breakpoints b;
    if (SideMayDouble(OtherSide(s)))
        b.Take = TakePoint(c, WithCube(s, 2 * s.Cube, CubeHolder::Side));
    b.Cash = CashPoint(c, s);
    return b;
}

} // namespace

bool GammonsCount(const TCubeSituation& s) {
    return !(s.Jacoby && s.CubeInUse && s.Holder == CubeHolder::Centred);
}

double ResultValue(const TCubeSituation& s, int points) {
    if (!s.Match) return points;
    const MatchEquityTable& t = s.Table ? *s.Table : TheMatchEquityTable();
    return points >= 0 ? t.After(s.Away - points, s.OtherAway, s.Stage, s.CrawfordRule)
                       : t.After(s.Away, s.OtherAway + points, s.Stage, s.CrawfordRule);
}

bool SideMayDouble(const TCubeSituation& s) {
    if (!s.CubeInUse || s.Holder == CubeHolder::Other || 2 * s.Cube > LargestCube) return false;
    if (!s.Match) return true;
    // In a match a cube that already wins the side the match gains it nothing more.
    return s.Stage != MatchStage::CrawfordGame && s.Cube < s.Away;
}

TCubeSituation SeenByOther(const TCubeSituation& s) {
    return OtherSide(s);
}

double DeadCubeEquity(const TGameChances& c, const TCubeSituation& s) {
    const Outcomes o = AverageOutcomes(c, s);
    const double p = std::clamp<double>(c.Win, 0.0, 1.0);
    return p * o.Win + (1 - p) * o.Loss;
}

double CubefulEquity(const TGameChances& c, const TCubeSituation& s) {
    return Cubeful(std::clamp<double>(c.Win, 0.0, 1.0), AverageOutcomes(c, s), s,
                   BreakpointsOf(c, s));
}

TCubeDecision DecideDouble(const TGameChances& c, const TCubeSituation& s) {
    TCubeDecision d;
    d.NoDouble = CubefulEquity(c, s);
    d.DoublePass = ResultValue(s, s.Cube);
    if (!SideMayDouble(s)) return d;
    d.DoubleTake = CubefulEquity(c, WithCube(s, 2 * s.Cube, CubeHolder::Other));
    d.Take = d.DoubleTake <= d.DoublePass;
    d.Double = std::min(d.DoubleTake, d.DoublePass) > d.NoDouble;
    return d;
}

bool ShouldTake(const TGameChances& c, const TCubeSituation& s) {
    const TCubeSituation taken = WithCube(s, 2 * s.Cube, CubeHolder::Side);
    return CubefulEquity(c, taken) >= ResultValue(s, -s.Cube);
}

double EvenGameEquity(int away, int otherAway, double gammonRate, const MatchEquityTable& table) {
    TCubeSituation s;
    s.Match = true;
    s.Away = away;
    s.OtherAway = otherAway;
    s.Table = &table;
    const auto g = static_cast<float>(gammonRate / 2);
    return CubefulEquity(TGameChances{0.5f, g, 0, g, 0}, s);
}

} // namespace dv
