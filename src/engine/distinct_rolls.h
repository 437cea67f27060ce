// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 21 distinct rolls of two dice, each with its weight out of 36 (a double 1, the others 2),
// the lower die first.
#include <array>

namespace dv {

struct TWeightedRoll {
    int Die1, Die2, Weight;
};

inline constexpr std::array<TWeightedRoll, 21> DistinctRolls = [] {
    std::array<TWeightedRoll, 21> r{};
    int n = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            r[n++] = TWeightedRoll{a, b, a == b ? 1 : 2};
    return r;
}();

} // namespace dv
