// SPDX-License-Identifier: GPL-3.0-or-later
// The neural levels' cube: the match equity table's known shape, the money take and double
// points of the cube model, gammons and the match rules that change them.
#include <gtest/gtest.h>

#include "ai/cube_theory.h"

using namespace dv;

namespace {

TGameChances Chances(double win, double winGammon = 0, double loseGammon = 0) {
    return {static_cast<float>(win), static_cast<float>(winGammon), 0,
            static_cast<float>(loseGammon), 0};
}

TCubeSituation Money() {
    return TCubeSituation{};
}

TCubeSituation MatchAt(int away, int otherAway, MatchStage stage = MatchStage::Normal) {
    TCubeSituation s;
    s.Match = true;
    s.Away = away;
    s.OtherAway = otherAway;
    s.Stage = stage;
    return s;
}

} // namespace

TEST(MatchEquity, TheTableHasTheShapeOfAMatch) {
    EXPECT_DOUBLE_EQ(MatchEquity(3, 3, MatchStage::Normal), 0.5);
    EXPECT_DOUBLE_EQ(MatchEquity(1, 1, MatchStage::PostCrawford), 0.5);
    EXPECT_DOUBLE_EQ(MatchEquity(0, 3, MatchStage::Normal), 1.0);
    EXPECT_DOUBLE_EQ(MatchEquity(3, 0, MatchStage::Normal), 0.0);
    for (int a = 1; a <= 15; ++a)
        for (int b = 1; b <= 15; ++b) {
            const double e = MatchEquity(a, b, MatchStage::Normal);
            EXPECT_NEAR(e + MatchEquity(b, a, MatchStage::Normal), 1.0, 1e-12) << a << "," << b;
            if (a > 2 && b > 1) {
                EXPECT_LT(e, MatchEquity(a - 1, b, MatchStage::Normal)) << a << "," << b;
            }
        }
    // The leader at 1-away is better off in the Crawford game (no cube) than after it.
    EXPECT_GT(MatchEquity(1, 4, MatchStage::CrawfordGame),
              MatchEquity(1, 4, MatchStage::PostCrawford));
    EXPECT_NEAR(MatchEquity(1, 2, MatchStage::CrawfordGame), 0.7, 0.05);
    // Games are played with the cube: a lead is worth much less than in games of 1 point. The
    // published tables built from rollouts and play (Kazaross's, Woolsey's) give the leader
    // about these at the scores of short matches; a table without the cube gives 2-away
    // 4-away 0.73 and 2-away 5-away 0.80.
    const struct {
        int Leader, Trailer;
        double Published;
    } published[] = {{2, 3, 0.60}, {2, 4, 0.67}, {2, 5, 0.75}, {3, 4, 0.58},
                     {3, 5, 0.65}, {4, 5, 0.58}, {4, 7, 0.71}, {5, 7, 0.64}};
    for (const auto& p : published)
        EXPECT_NEAR(MatchEquity(p.Leader, p.Trailer, MatchStage::Normal), p.Published, 0.035)
            << p.Leader << "-away " << p.Trailer << "-away";
}

TEST(CubeTheory, MoneyTakeAndDoublePointsWithoutGammons) {
    // Janowski's take point with a cube efficiency x, no gammons: 0.5 / (2 + 0.5 x).
    const double takePoint = 0.5 / (2 + 0.5 * CubeEfficiency);
    EXPECT_TRUE(ShouldTake(Chances(takePoint + 0.01), Money()));
    EXPECT_FALSE(ShouldTake(Chances(takePoint - 0.01), Money()));
    struct Case {
        double win;
        bool doubles, takes;
    };
    for (const Case& c : {Case{0.55, false, true}, Case{0.62, false, true}, Case{0.74, true, true},
                          Case{1 - takePoint + 0.01, true, false}}) {
        const TCubeDecision d = DecideDouble(Chances(c.win), Money());
        EXPECT_EQ(d.Double, c.doubles) << c.win;
        EXPECT_EQ(d.Take, c.takes) << c.win;
        EXPECT_EQ(ShouldTake(Inverted(Chances(c.win)), Money()), c.takes) << c.win;
    }
    TCubeSituation owned = Money();
    owned.Holder = CubeHolder::Other;
    EXPECT_FALSE(DecideDouble(Chances(0.9), owned).Double);
    TCubeSituation off = Money();
    off.CubeInUse = false;
    EXPECT_FALSE(DecideDouble(Chances(0.9), off).Double);
}

TEST(CubeTheory, GammonsAndJacoby) {
    // Far ahead with many gammons: too good to double, the side plays on.
    EXPECT_FALSE(DecideDouble(Chances(0.88, 0.6), Money()).Double);
    // Gammons the side may lose make a take worse.
    EXPECT_TRUE(ShouldTake(Chances(0.27), Money()));
    EXPECT_FALSE(ShouldTake(Chances(0.27, 0, 0.25), Money()));
    // With Jacoby the centred cube's gammons do not count: no reason to play on for them.
    TCubeSituation jacoby = Money();
    jacoby.Jacoby = true;
    EXPECT_TRUE(DecideDouble(Chances(0.88, 0.6), jacoby).Double);
    EXPECT_GT(CubefulEquity(Chances(0.88, 0.6), Money()),
              CubefulEquity(Chances(0.88, 0.6), jacoby));
}

TEST(CubeTheory, MatchScoresChangeTheDecisions) {
    // The Crawford game: no cube at all.
    EXPECT_FALSE(DecideDouble(Chances(0.8), MatchAt(2, 1, MatchStage::CrawfordGame)).Double);
    // After it the trailer doubles at once, the leader never.
    EXPECT_TRUE(DecideDouble(Chances(0.5), MatchAt(2, 1, MatchStage::PostCrawford)).Double);
    EXPECT_FALSE(DecideDouble(Chances(0.9), MatchAt(1, 2, MatchStage::PostCrawford)).Double);
    // ... and the leader at 1-away against 2-away drops it when he is the underdog (the free
    // drop: passing leaves 1-away against 1-away) and takes it when he is the favourite.
    EXPECT_FALSE(ShouldTake(Chances(0.4), MatchAt(1, 2, MatchStage::PostCrawford)));
    EXPECT_TRUE(ShouldTake(Chances(0.6), MatchAt(1, 2, MatchStage::PostCrawford)));
    // The trailer at 6-away against 3-away does not double a game he is less likely to win:
    // losing it at 2 leaves him in the Crawford game, not much worse than losing at 1.
    EXPECT_FALSE(DecideDouble({0.462f, 0.125f, 0.004f, 0.143f, 0.006f}, MatchAt(6, 3)).Double);
    // A cube that wins the side the match already is not turned again.
    TCubeSituation owned = MatchAt(2, 5);
    owned.Cube = 2;
    owned.Holder = CubeHolder::Side;
    EXPECT_FALSE(SideMayDouble(owned));
    // Equities are match winning chances, between 0 and 1.
    for (double w : {0.1, 0.5, 0.9}) {
        const double e = CubefulEquity(Chances(w, 0.1, 0.1), MatchAt(5, 3));
        EXPECT_GT(e, 0.0);
        EXPECT_LT(e, 1.0);
    }
}
