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

TCubeVerdict CubeVerdictFor(const TGameChances& c, const TCubeSituation& s) {
    const TCubeDecision d = DecideDouble(c, s);
    // Winning the cube's points is worth +1, losing them -1.
    const double win = ResultValue(s, s.Cube), loss = ResultValue(s, -s.Cube);
    const double centre = (win + loss) / 2;
    double point = (win - loss) / 2;
    if (!(point > 0)) point = 1; // a score that leaves nothing to win
    const auto emg = [&](double x) { return (x - centre) / point; };
    return {emg(d.NoDouble), emg(d.DoubleTake), emg(d.DoublePass)};
}

} // namespace dv
