// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chances the neural levels' cube decisions read. While the sides can still meet, the
// contact network is a little too sure of the side ahead where gammons are in the air: rolled out
// to the end by its own plays, positions it gives the side on roll 65 to 85 % are won 1 to 2
// points less often than it says, and the side ahead wins gammons about an eighth less often.
// The cube decisions read the chances corrected by what those rollouts show (the side behind's
// gammons are left as they are); the plays keep the network's own figures. The correction
// belongs to the shipped networks: new networks need it fitted again.
#include "ai/game_chances.h"

namespace dv {

// The correction, fitted by bench/strength/cube_calibration.cpp (least squares against the
// rollouts) on 1025 contact positions of 600 games of the Strong level against itself, each
// rolled out 648 times and judged at Master's two plies: the chance of winning moves by
// CubeGammonWinShift times 4 p (1 - p) times the difference of the gammons won and lost
// (nothing at a certain result), ...
inline constexpr double CubeGammonWinShift = 0.095;
// ... and the gammons and backgammons of the side ahead are multiplied by
// CubeLeaderGammonScale, in full from a lead of CubeLeadForFullScale in the chance of winning
// (in part below it, not at all in an even game).
inline constexpr double CubeLeaderGammonScale = 0.872;
inline constexpr double CubeLeadForFullScale = 0.1;

// The chances of a contact position as the cube decisions read them: the same position seen by
// the other side gives the same figures inverted, an even game and a certain result are left
// as they are, and the result is still a valid set of chances.
TGameChances CubeCalibrated(const TGameChances& c);

} // namespace dv
