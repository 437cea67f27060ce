// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/cube_chances.h"

#include <algorithm>

namespace dv {

namespace {

// What the gammons of a side with chance `win` of winning are multiplied by.
double GammonScale(double win) {
    const double lead = std::clamp((win - 0.5) / CubeLeadForFullScale, 0.0, 1.0);
    return 1 - (1 - CubeLeaderGammonScale) * lead;
}

} // namespace

TGameChances CubeCalibrated(const TGameChances& c) {
    const double win = std::clamp<double>(c.Win, 0, 1);
    const double corrected = std::clamp(
        win - CubeGammonWinShift * 4 * win * (1 - win) * (c.WinGammon - c.LoseGammon), 0.0, 1.0);
    const double own = GammonScale(win), other = GammonScale(1 - win);
    TGameChances r;
    r.Win = static_cast<float>(corrected);
    r.WinGammon = static_cast<float>(std::min(corrected, own * c.WinGammon));
    r.WinBackgammon = std::min(r.WinGammon, static_cast<float>(own * c.WinBackgammon));
    r.LoseGammon = static_cast<float>(std::min(1 - corrected, other * c.LoseGammon));
    r.LoseBackgammon = std::min(r.LoseGammon, static_cast<float>(other * c.LoseBackgammon));
    return r;
}

} // namespace dv
