// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/invariants.h"
#include "control/verifiable_dice.h"
#include "game_fixture.h"

namespace dv::test {

struct WholeGame : GameFixture {
    // Every game of the match played to its end and its panel answered.
    void PlayTheMatch() {
        int games = 0;
        do {
            PlayGameToTheEnd();
            ++games;
            G().PanelYesClick();
            ASSERT_TRUE(H().Settle());
        } while (S().Match.MatchInProgress && games < 20);
        ASSERT_FALSE(S().Match.MatchInProgress);
    }
};

TEST_F(WholeGame, EndGamePlaysAMatchToItsEnd) {
    S().Match.MatchLength = 3;
    int violations = 0;
    G().AfterEveryMove = [&](const GameState& s) { violations += !CheckGameInvariants(s).empty(); };
    PlayTheMatch();
    EXPECT_EQ(violations, 0);
    EXPECT_GT(S().MovesMade, 20);
    EXPECT_EQ(Read("Games/dvn.txt").rfind("3 point match\r\n\r\n Game 1\r\n", 0), 0u);
    EXPECT_NE(Read("Games/last.gam").find(" wins "), std::string::npos);
}

TEST_F(WholeGame, AMatchWithVerifiableDiceTellsItsSeedAndEveryRollComesFromIt) {
    S().Match.MatchLength = 3;
    Settings().VerifiableDice = 1;
    PlayTheMatch();
    EXPECT_FALSE(S().Dice.Verifiable.Active()); // the next match draws a new seed

    const std::string lines = Read("Games/dvn.dice");
    const size_t seedAt = lines.find("Dice seed: ");
    ASSERT_EQ(lines.rfind("Dice commitment: ", 0), 0u) << lines;
    ASSERT_NE(seedAt, std::string::npos) << lines;
    const std::string seed = lines.substr(seedAt + 11, 32);
    EXPECT_EQ(lines.substr(17, 64), DiceCommitment(seed));

    const std::string record = Read("Games/dvn.txt");
    std::string problem;
    uint64_t checked = 0;
    EXPECT_TRUE(VerifyRecordDice(record, seed, problem, checked)) << problem << "\n" << record;
    EXPECT_GT(checked, 20u);
    EXPECT_FALSE(VerifyRecordDice(record, NewDiceSeed(), problem, checked));
}

} // namespace dv::test
