// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/cube_verdict.h"

#include <algorithm>

namespace dv {

const char* CubeActionName(CubeAction a) {
    switch (a) {
    case CubeAction::Double:
        return "double";
    case CubeAction::Take:
        return "take";
    case CubeAction::Pass:
        return "pass";
    case CubeAction::NoDouble:
        break;
    }
    return "no double";
}

double TCubeVerdict::LossOf(CubeAction a) const {
    const double best = std::max(NoDouble, Doubled());
    switch (a) {
    case CubeAction::NoDouble:
        return best - NoDouble;
    case CubeAction::Double:
        return best - Doubled();
    case CubeAction::Take:
        return DoubleTake - Doubled();
    case CubeAction::Pass:
        break;
    }
    return DoublePass - Doubled();
}

std::string TCubeVerdict::Name(bool redouble) const {
    const std::string verb = redouble ? "redouble" : "double";
    if (Double())
        return (redouble ? "Redouble, " : "Double, ") + std::string(Take() ? "take" : "pass");
    return Take() ? "No " + verb + ", take" : "Too good to " + verb + ", pass";
}

double PointsAtCubeOfOne(const TCubeSituation& s, double value) {
    const double win = ResultValue(s, s.Cube), loss = ResultValue(s, -s.Cube);
    const double point = (win - loss) / 2;
    // A score that leaves nothing to win or lose.
    return point > 0 ? (value - (win + loss) / 2) / point : value;
}

TCubeVerdict CubeVerdictFor(const TGameChances& c, const TCubeSituation& s) {
    const TCubeDecision d = DecideDouble(c, s);
    return {PointsAtCubeOfOne(s, d.NoDouble), PointsAtCubeOfOne(s, d.DoubleTake),
            PointsAtCubeOfOne(s, d.DoublePass)};
}

} // namespace dv
