// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/side_count.h"

#include "engine/side_rules.h"

namespace dv {

void BuildSplitFromBoard(SideCount& s, const TBoardState& b) {
    s.P[0] = b.PlayerBar;
    s.P[25] = b.PlayerOff;
    s.C[0] = b.ComputerOff;
    s.C[25] = b.ComputerBar;
    for (int p = 1; p <= 24; ++p) {
        s.P[p] = Holds(b, Side::Player, p) ? b.PointCount[p] : 0;
        s.C[p] = Holds(b, Side::Computer, p) ? b.PointCount[p] : 0;
    }
}

} // namespace dv
