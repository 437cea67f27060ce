// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cube decision of the side on roll as a player reads it: the cubeful equities of no double,
// double-take and double-pass in points at a cube of 1 (EMG: inside a match the match winning
// chances put on the scale where winning the cube's points is +1 and losing them -1), the
// right action of both sides, what each action loses, and the standard name of the verdict.
#include <cstdint>
#include <string>

#include "ai/cube_theory.h"

namespace dv {

enum class CubeAction : uint8_t { NoDouble, Double, Take, Pass };
const char* CubeActionName(CubeAction a); // "no double", "double", "take", "pass"

struct TCubeVerdict {
    double NoDouble = 0, DoubleTake = 0, DoublePass = 0; // the roller's, EMG
    double Doubled() const { return DoubleTake < DoublePass ? DoubleTake : DoublePass; }
    bool Double() const { return Doubled() > NoDouble; }   // the roller should double
    bool Take() const { return DoubleTake <= DoublePass; } // the other side should take
    // EMG the action gives away against the right one (the roller's for a double or none, the
    // other side's for its answer), 0 or more.
    double LossOf(CubeAction a) const;
    // "No double, take", "Double, take", "Double, pass" or "Too good to double, pass" (a
    // double would be passed, but playing on is worth more); "redouble" for a cube turned.
    std::string Name(bool redouble) const;
};

// A value in ResultValue's units (points, or match winning chances) as points at a cube of 1:
// winning the cube's points is +1, losing them -1.
double PointsAtCubeOfOne(const TCubeSituation& s, double value);

// The verdict for the roller's chances c with the cube as s (seen by the roller) holds it.
TCubeVerdict CubeVerdictFor(const TGameChances& c, const TCubeSituation& s);

} // namespace dv
