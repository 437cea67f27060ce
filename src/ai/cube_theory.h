// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cube of the neural levels: the cubeful equity of a position from its game chances, after
// Janowski's model (a fully live cube, where each side doubles and takes at the exact points,
// mixed with the dead cube by a cube efficiency), in points outside a match and in match winning
// chances through the match equity table inside one; and the decisions drawn from it.
#include "ai/game_chances.h"
#include "ai/match_equity.h"

namespace dv {

inline constexpr double CubeEfficiency = 0.68;
inline constexpr int LargestCube = 64;

enum class CubeHolder { Centred, Side, Other };

// The game as the side whose chances are given sees it.
struct TCubeSituation {
    bool Match = false;          // false: a game outside a match, worth its points
    int Away = 1, OtherAway = 1; // points each side still needs (match only)
    MatchStage Stage = MatchStage::Normal;
    bool CrawfordRule = true;
    bool CubeInUse = true;
    int Cube = 1;
    CubeHolder Holder = CubeHolder::Centred;
    bool Jacoby = false;                     // gammons count only once the cube has been turned
    const MatchEquityTable* Table = nullptr; // what results are worth in a match; null: the
                                             // neural levels' own
};

// What a result worth `points` to the side (negative: lost) is worth to it: the points outside
// a match, the chance of winning the match inside one.
double ResultValue(const TCubeSituation& s, int points);

// Gammons and backgammons count: not under the Jacoby rule while the cube is in the middle.
bool GammonsCount(const TCubeSituation& s);

// The same game seen by the other side.
TCubeSituation SeenByOther(const TCubeSituation& s);

// The side's equity if the cube stayed where it is to the end (what the plays are chosen by).
double DeadCubeEquity(const TGameChances& c, const TCubeSituation& s);

// The side's cubeful equity with the cube as s holds it (same units as ResultValue).
double CubefulEquity(const TGameChances& c, const TCubeSituation& s);

// The side may turn the cube now (in use, not the Crawford game, centred or its own, below the
// largest cube, and not a cube that can win it nothing more).
bool SideMayDouble(const TCubeSituation& s);

struct TCubeDecision {
    double NoDouble = 0, DoubleTake = 0, DoublePass = 0;
    bool Double = false; // the side on roll should double
    bool Take = false;   // the other side should take
};

// The side on roll, its chances c: double or not, and how the other side should answer.
TCubeDecision DecideDouble(const TGameChances& c, const TCubeSituation& s);

// The side, its chances c with the other side on roll, has been doubled: take or pass.
bool ShouldTake(const TGameChances& c, const TCubeSituation& s);

// The side's chance of winning the match from a normal game begun even (each side's gammons a
// share gammonRate of its wins), the cube centred, results valued by table (the match equity
// table reads it while it is being built: only the scores a game can leave).
double EvenGameEquity(int away, int otherAway, double gammonRate, const MatchEquityTable& table);

} // namespace dv
