// SPDX-License-Identifier: GPL-3.0-or-later
// A widened network computes what the trained one did, and a smaller count leaves it as it is.
#include <gtest/gtest.h>

#include "ai/built_in_network.h"
#include "ai/neural_inputs.h"
#include "widened_net.h"

using namespace dv;

TEST(WidenedNet, KeepsTheFiguresAndGrowsOnlyUpwards) {
    const TNeuralWeights* shipped = SharedNetworks();
    ASSERT_NE(shipped, nullptr);
    const NeuralNet& trained = shipped->Contact;
    const NeuralNet wide = Widened(trained, trained.HiddenCount() + 40, 7);
    ASSERT_EQ(wide.HiddenCount(), trained.HiddenCount() + 40);
    EXPECT_NE(wide.W1.bottomRows(40).squaredNorm(), 0.0f);

    TBoardState board;
    SetInitialPosition(board);
    for (const uint8_t side : {PlayerSide, ComputerSide}) {
        TSideView v;
        ViewFor(board, side, v);
        float in[NeuralInputCount];
        EncodeNeuralInputs(v, in);
        const TGameChances a = trained.Evaluate(in), b = wide.Evaluate(in);
        EXPECT_FLOAT_EQ(a.Win, b.Win);
        EXPECT_FLOAT_EQ(a.WinGammon, b.WinGammon);
        EXPECT_FLOAT_EQ(a.LoseGammon, b.LoseGammon);
    }
    EXPECT_EQ(Widened(trained, 10, 7).HiddenCount(), trained.HiddenCount());
}
