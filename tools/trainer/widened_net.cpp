// SPDX-License-Identifier: GPL-3.0-or-later
#include "widened_net.h"

namespace dv {

NeuralNet Widened(const NeuralNet& net, int hidden, uint64_t seed) {
    const int old = net.HiddenCount();
    if (hidden <= old) return net;
    // Going from 128 units to 192, fresh holds 64, which become rows 128 to 191 of W1.
    NeuralNet fresh(net.Inputs(), hidden - old);
    fresh.Randomise(seed);
    NeuralNet wide(net.Inputs(), hidden);
    wide.W1.topRows(old) = net.W1;
    wide.W1.bottomRows(hidden - old) = fresh.W1;
    wide.B1.head(old) = net.B1;
    // Columns from old on stay as constructed; they must be zero for the outputs to stay
    // unchanged.
    wide.W2.leftCols(old) = net.W2;
    wide.B2 = net.B2;
    return wide;
}

} // namespace dv
