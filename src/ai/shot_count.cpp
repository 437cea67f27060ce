#include "ai/shot_count.h"

namespace dv {

void ComputeShots(const SideCount& s, TShotCount& shots) {
    shots.fill(0);
    auto open = [&](int q) { return q <= 24 && s.C[q] < 2; };
    for (int a = 0; a <= 23; ++a) {
        if (s.P[a] == 0) continue;
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                if (i != j) {
                    if (open(a + i)) ++shots[a + i];
                    if (open(a + j)) ++shots[a + j];
                    if (open(a + i) && open(a + i + j)) ++shots[a + i + j];
                    continue;
                }
                for (int q = a + i; q <= a + 4 * i && open(q); q += i)
                    ++shots[q];
            }
    }
}

} // namespace dv
