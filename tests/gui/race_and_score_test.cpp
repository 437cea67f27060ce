// SPDX-License-Identifier: GPL-3.0-or-later
// The pip lead and the N-away score over the board, with their option.
#include "game_window_fixture.h"
#include "presentation/race_and_score_line.h"

using namespace dv;
using namespace dv::test;

namespace {

class RaceAndScore : public GameWindowFixture {
  protected:
    void SetUp() override {
        OpenForPlay();
        EnterBoard();
    }
};

} // namespace

TEST_F(RaceAndScore, ShownWithItsOptionOnly) {
    RaceAndScoreLine& line = *Main().RaceAndScore();
    Key(Qt::Key_Return); // a 5-point match
    ASSERT_TRUE(Settle());
    Main().Pump();
    EXPECT_FALSE(line.isVisible()); // off by default
    Settings().PipsAndAwayScore = 1;
    Main().Pump();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.ScoreText(), QStringLiteral("You 5-away / Computer 5-away"));
    EXPECT_FALSE(line.RaceText().isEmpty());
}
