// SPDX-License-Identifier: GPL-3.0-or-later
// The review window: the analysis off the window's thread, stepping through the decisions, the
// jump to the next error, the best play or the one made, and what it says when it cannot review.
#include <QTest>

#include "../core/review_fixtures.h"
#include "screen_fixture.h"
#include "screens/review_screen.h"

using namespace dv;

namespace {

class ReviewScreenTest : public test::ScreenFixture {
  protected:
    ReviewScreenTest()
        : screen(Main(), Context(), [this](std::string& error) -> const TNeuralWeights* {
              error = "no network here";
              return withNetwork ? &weights : nullptr;
          }) {}

    TNeuralWeights weights = test::HittingWeights();
    bool withNetwork = true;
    ReviewScreen screen;
};

} // namespace

TEST_F(ReviewScreenTest, AnalysesTheMatchThenStepsThroughItsDecisionsAndJumpsToTheError) {
    screen.Open(test::MissedHitRecord, "The last match");
    EXPECT_TRUE(screen.isVisible());
    ASSERT_TRUE(test::WaitFor([this] { return !screen.Analysing() && !screen.Steps().empty(); }));
    const TMatchReview& r = screen.Review();
    ASSERT_EQ(screen.Steps().size(), r.Plays.size() + r.Cubes.size());
    EXPECT_EQ(screen.Step(), 0);
    EXPECT_TRUE(screen.findChild<QWidget*>(QStringLiteral("nexterror"))->isVisible());

    // The Computer's missed hit is the first error.
    screen.NextError();
    const TReviewStep at = screen.Steps()[static_cast<size_t>(screen.Step())];
    ASSERT_FALSE(at.Cube);
    EXPECT_EQ(r.Plays[static_cast<size_t>(at.Index)].Size, ErrorSize::Blunder);
    const int blunder = screen.Step();
    screen.NextError(); // nothing marked after it: it stays
    EXPECT_EQ(screen.Step(), blunder);

    QTest::keyClick(&screen, Qt::Key_Left);
    EXPECT_EQ(screen.Step(), blunder - 1);
    QTest::keyClick(&screen, Qt::Key_Home);
    EXPECT_EQ(screen.Step(), 0);
    QTest::keyClick(&screen, Qt::Key_Left); // not before the first
    EXPECT_EQ(screen.Step(), 0);
    QTest::keyClick(&screen, Qt::Key_End);
    EXPECT_EQ(screen.Step(), static_cast<int>(screen.Steps().size()) - 1);
    QTest::keyClick(&screen, Qt::Key_B);
    EXPECT_TRUE(screen.ShowsBest());
    screen.repaint(); // the board of the best play is drawn
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(ReviewScreenTest, SaysWhyWhenItCannotReview) {
    const struct {
        std::string text;
        bool network;
        const char* says;
    } cases[] = {
        {"", true, "No match has been recorded yet"},
        {"3 point match\n\n Game 1\n  1) 66: 24/12\n", true, "line 4"},
        {test::MissedHitRecord, false, "no network here"},
    };
    for (const auto& c : cases) {
        withNetwork = c.network;
        screen.Open(c.text, "The last match");
        EXPECT_FALSE(screen.Analysing());
        EXPECT_NE(screen.Message().find(c.says), std::string::npos) << screen.Message();
        EXPECT_TRUE(screen.Steps().empty());
        EXPECT_FALSE(screen.findChild<QWidget*>(QStringLiteral("nexterror"))->isVisible());
        screen.repaint();
    }
}
