// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_fixture.h"
#include "records/rating.h"
#include "records/statistics.h"

namespace dv::test {

TEST(Rating, ChangeTextsAndTheNewPlayersFirstWin) {
    EXPECT_DOUBLE_EQ(RatingFactor(0), 5.0);
    EXPECT_DOUBLE_EQ(RatingFactor(1), 4.99);
    EXPECT_DOUBLE_EQ(RatingFactor(401), 1.0);
    const double gain = RatingChange(1500.0, 1, 1, true);
    EXPECT_NEAR(gain, 11.12, 0.005);
    EXPECT_EQ(RatingChangeText(gain), "+11.12");
    EXPECT_EQ(RatingChangeText(0.57), "+.57");
    EXPECT_EQ(RatingChangeText(-0.42), "-.42");
    EXPECT_EQ(RatingChangeText(-12.5), "-12.50");
    EXPECT_EQ(FormatRating(1511.1234), "1511.12");
}

TEST(Rating, StarsRiseByTheFirstRuleThatHoldsAndLevelsFollowTheRating) {
    EXPECT_EQ(AwardStar(2150, 0, 4), 4); // straight to Platinum
    EXPECT_EQ(AwardStar(2150, 0, 3), 3);
    EXPECT_EQ(AwardStar(1650, 0, 1), 1);
    EXPECT_EQ(AwardStar(1650, 0, 0), 0);
    EXPECT_EQ(AwardStar(1500, 3, 9), 3); // never taken away
    EXPECT_STREQ(NewStarTitle(3), " - New star: GOLD!");
    EXPECT_STREQ(LevelName(1399.99), "");
    EXPECT_STREQ(LevelName(1400.0), "Good");
    EXPECT_STREQ(LevelName(1599.994), "Intermediate");
    EXPECT_STREQ(LevelName(1599.996), "Advanced I");
    EXPECT_STREQ(LevelName(2400.0), "Grand Master Pro");
    EXPECT_STREQ(LevelName(10000.0), "");
}

class FinishGameTest : public GameFixture {
  protected:
    // A game of a match of length n at its end, won by the Player (a single: the Computer has
    // borne off one checker, or a gammon: none).
    void PlayerWinsLastGame(uint32_t n, bool gammon) {
        S().Match.MatchLength = n;
        S().Match.MatchInProgress = 1;
        S().Match.GameNumber = 1;
        SetPosition({{}, {{6, gammon ? 15 : 14}}});
    }
};

TEST_F(FinishGameTest, ANewPlayerWinningARatedOnePointMatchGains1112) {
    PlayerWinsLastGame(1, false);
    G().FinishGame();
    EXPECT_EQ(S().Profile.Experience, 1u);
    EXPECT_NEAR(S().Profile.Rating, 1511.12, 0.005);
    EXPECT_EQ(S().OpenPanel.Title, "Match over");
    EXPECT_EQ(S().OpenPanel.Line1, "Player wins the game");
    EXPECT_EQ(S().OpenPanel.Line2, "Player:  1,   Computer:  0");
    EXPECT_EQ(S().OpenPanel.Line3, "Rating:  1511.12  (+11.12)");
    EXPECT_EQ(S().Match.PlayerScore, 0u); // rated: cleared at once
    EXPECT_FALSE(S().Match.MatchInProgress);
    EXPECT_EQ(G().Statistics().Counters().PlayerMatchesWon, 1);
}

TEST_F(FinishGameTest, WinRunsCountGammonWinsAndASingleResetsThem) {
    S().Profile.WinRun = 2;
    S().Profile.BestWinRun = 2;
    PlayerWinsLastGame(1, true);
    G().FinishGame();
    EXPECT_EQ(S().Profile.WinRun, 3);
    EXPECT_EQ(S().Profile.BestWinRun, 3);
    EXPECT_EQ(S().OpenPanel.ResultChar, '2');
    G().PanelYesClick();
    PlayerWinsLastGame(1, false);
    G().FinishGame();
    EXPECT_EQ(S().Profile.WinRun, 0);
    EXPECT_EQ(S().Profile.BestWinRun, 3);
}

// Counters read at their largest stay there instead of wrapping round.
TEST_F(FinishGameTest, CountersAtTheirLargestStayThere) {
    const TStatistics largest{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    G().Statistics().Set(largest);
    S().Profile.Experience = MaxExperience - 2;
    S().Profile.WinRun = UINT8_MAX;
    S().Profile.Rating = MaxRating - 1;
    PlayerWinsLastGame(3, true);
    S().Match.PlayerScore = 2;
    G().FinishGame();
    EXPECT_EQ(G().Statistics().Counters(), largest);
    EXPECT_EQ(S().Profile.Experience, MaxExperience);
    EXPECT_EQ(S().Profile.WinRun, UINT8_MAX);
    EXPECT_LE(S().Profile.Rating, MaxRating);
    EXPECT_EQ(LoadStatistics(Folder()).GamesPlayed, INT32_MAX);
    // A counter stored negative reads as none.
    std::string bytes = StatisticsBytes(TStatistics{-5, 3, 0, 0, 0, 0});
    EXPECT_EQ(StatisticsFromBytes(bytes), (TStatistics{0, 3, 0, 0, 0, 0}));
}

TEST_F(FinishGameTest, ALostMatchKeepsTheRunAndStillAddsExperience) {
    S().Profile.WinRun = 2;
    S().Match.MatchLength = 3;
    S().Match.MatchInProgress = 1;
    S().Match.ComputerScore = 2;
    S().Match.GameNumber = 3;
    SetPosition({{{24, 1}}, {}});
    G().FinishGame();
    EXPECT_EQ(S().Profile.WinRun, 2);
    EXPECT_EQ(S().Profile.Experience, 3u);
    EXPECT_LT(S().Profile.Rating, 1500.0);
    EXPECT_NE(S().OpenPanel.Line3.find("(-"), std::string::npos);
}

TEST_F(FinishGameTest, AStarWonAtTheMatchEndJoinsTheTitle) {
    S().Profile.Rating = 1898.0; // the win lifts it past 1900
    S().Profile.Experience = 500;
    S().Profile.Stars = 1;
    S().Profile.BestWinRun = 3;
    PlayerWinsLastGame(25, false);
    S().Match.PlayerScore = 24;
    G().FinishGame();
    EXPECT_EQ(S().Profile.Stars, 3);
    EXPECT_EQ(S().OpenPanel.Title, "Match over - New star: GOLD!");
    EXPECT_EQ(S().NewStar, 0);
}

TEST_F(FinishGameTest, UnratedMatchesKeepTheScoresUntilTheyAreAcknowledged) {
    Settings().RatedMatches = 0;
    PlayerWinsLastGame(1, false);
    G().FinishGame();
    EXPECT_EQ(S().Profile.Rating, 1500.0);
    EXPECT_EQ(S().Profile.Experience, 0u);
    EXPECT_EQ(S().OpenPanel.Line2, "Player:  1,   Computer: 0");
    EXPECT_EQ(S().Match.PlayerScore, 1u);
    G().PanelYesClick();
    EXPECT_EQ(S().Match.PlayerScore, 0u);
}

TEST_F(FinishGameTest, JacobyMakesAGammonASingleUnlessThePlayerResigned) {
    Settings().DoublingCube = 1;
    Settings().JacobyRule = 1;
    PlayerWinsLastGame(7, true);
    G().FinishGame();
    EXPECT_EQ(S().Match.PlayerScore, 1u);
    G().PanelYesClick();

    S().Match.GameInProgress = 1;
    SetPosition({{{24, 15}}, {{1, 1}}}); // the Player has borne off none
    G().StopClick();
    G().StopClick(); // the Computer is sure of the gammon: the Player offers one
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::Resign);
    G().PanelYesClick();
    EXPECT_EQ(S().OpenPanel.Line1, "Player resigned the game");
    EXPECT_EQ(S().Match.ComputerScore, 2u);
}

} // namespace dv::test
