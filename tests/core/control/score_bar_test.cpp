// SPDX-License-Identifier: GPL-3.0-or-later
// The score bar follows the match: after "Match over" is answered the plates show 0-0 at once,
// rated or not (a rated match clears its scores with the result, an unrated one at the answer).
#include "game_fixture.h"

namespace dv::test {

class ScoreBarAfterTheMatch : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ScoreBarAfterTheMatch, ShowsNoughtToNoughtOnceMatchOverIsAnswered) {
    Settings().RatedMatches = GetParam();
    S().Match.MatchLength = 1;
    S().Match.MatchInProgress = 1;
    S().Match.GameNumber = 1;
    SetPosition({{}, {{6, 14}}}); // the Player has borne off everything
    G().FinishGame();
    ASSERT_TRUE(S().Flags.MessageOpen);
    ASSERT_EQ(S().OpenPanel.Title.rfind("Match over", 0), 0u);
    G().PanelYesClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(H().View.Scores, "0-0");
    EXPECT_FALSE(S().Match.MatchInProgress);
}

INSTANTIATE_TEST_SUITE_P(RatedOrNot, ScoreBarAfterTheMatch, ::testing::Bool());

} // namespace dv::test
