// SPDX-License-Identifier: GPL-3.0-or-later
// The cube verdict a player reads: equities on the scale of a point at a cube of 1, the right
// actions, what each action loses and the verdict's name.
#include <gtest/gtest.h>

#include "ai/cube_verdict.h"

using namespace dv;

TEST(CubeVerdict, EquitiesAreInPointsAtACubeOfOneOutsideAndInsideAMatch) {
    TCubeSituation money;
    money.Cube = 4;
    money.Holder = CubeHolder::Side;
    TCubeSituation match;
    match.Match = true;
    match.Away = 5;
    match.OtherAway = 3;
    for (const TCubeSituation& s : {money, match}) {
        for (const float win : {0.3f, 0.6f, 0.85f}) {
            const TCubeVerdict v = CubeVerdictFor({win, 0.1f, 0.01f, 0.05f, 0.0f}, s);
            // A passed double wins the cube's points: +1 whatever the cube and the score.
            EXPECT_NEAR(v.DoublePass, 1.0, 1e-9) << win;
            EXPECT_GT(v.NoDouble, -3.0);
            EXPECT_LT(v.NoDouble, 3.0);
        }
    }
}

TEST(CubeVerdict, TheNameAndTheLossesFollowTheThreeEquities) {
    const struct {
        double noDouble, take, pass;
        const char* name;
        const char* redoubled;
        double lossNoDouble, lossDouble, lossTake, lossPass;
    } cases[] = {
        {0.5, 0.7, 1.0, "Double, take", "Redouble, take", 0.2, 0, 0, 0.3},
        {0.5, 1.2, 1.0, "Double, pass", "Redouble, pass", 0.5, 0, 0.2, 0},
        {0.6, 0.4, 1.0, "No double, take", "No redouble, take", 0, 0.2, 0, 0.6},
        {1.1, 1.3, 1.0, "Too good to double, pass", "Too good to redouble, pass", 0, 0.1, 0.3, 0},
    };
    for (const auto& c : cases) {
        const TCubeVerdict v{c.noDouble, c.take, c.pass};
        EXPECT_EQ(v.Name(false), c.name);
        EXPECT_EQ(v.Name(true), c.redoubled);
        EXPECT_NEAR(v.LossOf(CubeAction::NoDouble), c.lossNoDouble, 1e-12) << c.name;
        EXPECT_NEAR(v.LossOf(CubeAction::Double), c.lossDouble, 1e-12) << c.name;
        EXPECT_NEAR(v.LossOf(CubeAction::Take), c.lossTake, 1e-12) << c.name;
        EXPECT_NEAR(v.LossOf(CubeAction::Pass), c.lossPass, 1e-12) << c.name;
    }
}
