// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// More hidden units for a trained network without changing what it computes: the new units get
// random input weights as a fresh network's and no weight in the outputs yet, so that learning
// starts from the trained network's figures with room to learn more.
#include <cstdint>

#include "ai/neural_net.h"

namespace dv {

// net with hidden units in all (at least its own count), the new ones drawn from seed.
NeuralNet Widened(const NeuralNet& net, int hidden, uint64_t seed);

} // namespace dv
