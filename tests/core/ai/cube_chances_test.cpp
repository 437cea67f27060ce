// SPDX-License-Identifier: GPL-3.0-or-later
// The chances the cube decisions read: symmetric between the sides, untouched at an even game
// and at a certain result, less sure of a side ahead with gammons, and always valid chances.
#include <gtest/gtest.h>

#include "ai/cube_chances.h"

using namespace dv;

namespace {

const TGameChances Cases[] = {
    {0.5f, 0.15f, 0.01f, 0.15f, 0.01f},  {0.72f, 0.25f, 0.01f, 0.05f, 0.0f},
    {0.3f, 0.05f, 0.0f, 0.2f, 0.02f},    {1.0f, 1.0f, 1.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 1.0f, 1.0f},      {0.99f, 0.99f, 0.5f, 0.01f, 0.01f},
    {0.45f, 0.45f, 0.45f, 0.55f, 0.55f}, {0.52f, 0.0f, 0.0f, 0.0f, 0.0f},
};

} // namespace

TEST(CubeChances, TheOtherSideSeesTheSameFiguresInverted) {
    for (const TGameChances& c : Cases) {
        const TGameChances a = Inverted(CubeCalibrated(c)), b = CubeCalibrated(Inverted(c));
        EXPECT_NEAR(a.Win, b.Win, 1e-6) << c.Win;
        EXPECT_NEAR(a.WinGammon, b.WinGammon, 1e-6) << c.Win;
        EXPECT_NEAR(a.WinBackgammon, b.WinBackgammon, 1e-6) << c.Win;
        EXPECT_NEAR(a.LoseGammon, b.LoseGammon, 1e-6) << c.Win;
        EXPECT_NEAR(a.LoseBackgammon, b.LoseBackgammon, 1e-6) << c.Win;
    }
}

TEST(CubeChances, StaysAValidSetOfChances) {
    for (const TGameChances& c : Cases) {
        const TGameChances r = CubeCalibrated(c);
        EXPECT_GE(r.Win, 0.0f);
        EXPECT_LE(r.Win, 1.0f);
        EXPECT_LE(r.WinBackgammon, r.WinGammon);
        EXPECT_LE(r.WinGammon, r.Win);
        EXPECT_LE(r.LoseBackgammon, r.LoseGammon);
        EXPECT_LE(r.LoseGammon, 1.0f - r.Win + 1e-6f);
        EXPECT_GE(r.LoseBackgammon, 0.0f);
    }
    // A certain result stays certain.
    EXPECT_FLOAT_EQ(CubeCalibrated(Cases[3]).Win, 1.0f);
    EXPECT_FLOAT_EQ(CubeCalibrated(Cases[4]).Win, 0.0f);
}

TEST(CubeChances, TheSideAheadIsLessSureAndWinsFewerGammons) {
    const TGameChances even = CubeCalibrated(Cases[0]);
    EXPECT_FLOAT_EQ(even.Win, 0.5f);
    EXPECT_FLOAT_EQ(even.WinGammon, 0.15f);
    EXPECT_FLOAT_EQ(even.LoseGammon, 0.15f);

    const TGameChances ahead = Cases[1], r = CubeCalibrated(ahead);
    EXPECT_LT(r.Win, ahead.Win);
    EXPECT_GT(r.Win, 0.69f); // about 2 points less at 72 % with 20 points more gammons
    EXPECT_NEAR(r.WinGammon, ahead.WinGammon * CubeLeaderGammonScale, 1e-6);
    EXPECT_FLOAT_EQ(r.LoseGammon, ahead.LoseGammon); // the side behind's gammons are kept

    // Without gammons a lead is taken as it is.
    EXPECT_FLOAT_EQ(CubeCalibrated(Cases[7]).Win, Cases[7].Win);

    // A small lead scales the gammons only in part.
    const TGameChances slight{0.53f, 0.2f, 0, 0.2f, 0};
    const TGameChances s = CubeCalibrated(slight);
    EXPECT_LT(s.WinGammon, 0.2f);
    EXPECT_GT(s.WinGammon, 0.2f * CubeLeaderGammonScale);
}
