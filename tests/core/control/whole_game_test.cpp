#include "control/invariants.h"
#include "game_fixture.h"

namespace dv::test {

using WholeGame = GameFixture;

TEST_F(WholeGame, EndGamePlaysAMatchToItsEnd) {
    S().Match.MatchLength = 3;
    int violations = 0;
    G().AfterEveryMove = [&](const GameState& s) { violations += !CheckGameInvariants(s).empty(); };
    int games = 0;
    do {
        PlayGameToTheEnd();
        ++games;
        G().PanelYesClick();
        ASSERT_TRUE(H().Settle());
    } while (S().Match.MatchInProgress && games < 20);
    EXPECT_FALSE(S().Match.MatchInProgress);
    EXPECT_EQ(violations, 0);
    EXPECT_GT(S().MovesMade, 20);
    EXPECT_EQ(Read("Games/dvn.txt").rfind("3 point match\r\n\r\n Game 1\r\n", 0), 0u);
    EXPECT_NE(Read("Games/last.gam").find(" wins "), std::string::npos);
}

} // namespace dv::test
