// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/score_texts.h"

#include <gtest/gtest.h>

namespace dv {

// Each side's distance is the match length less its score: at 2-0 in a match to 5, 5 - 2 = 3 and 5
// - 0 = 5. Game 4 with CrawfordGame 4 is the Crawford game, game 5 comes after it, and a
// CrawfordGame of 0 adds no suffix.
TEST(ScoreTexts, TheMatchScoreAsNAway) {
    struct Case {
        uint32_t Length, Player, Computer;
        uint8_t Game, CrawfordGame;
        bool CrawfordRule;
        const char* Text;
    } cases[] = {
        {5, 2, 0, 3, 0, true, "You 3-away / Computer 5-away"},
        {7, 0, 0, 1, 0, true, "You 7-away / Computer 7-away"},
        {1, 0, 0, 1, 0, true, "You 1-away / Computer 1-away"},
        {5, 4, 2, 4, 4, true, "You 1-away / Computer 3-away, Crawford"},
        {5, 4, 3, 5, 4, true, "You 1-away / Computer 2-away, post-Crawford"},
        {5, 4, 3, 5, 4, false, "You 1-away / Computer 2-away"}, // no Crawford rule
        {25, 3, 24, 20, 19, true, "You 22-away / Computer 1-away, post-Crawford"},
        {3, 5, 0, 2, 0, true, "You 0-away / Computer 3-away"}, // a score past the length
    };
    // Score and length are unsigned, so 5 points in a match to 3 must be held at 0-away; a plain 3
    // - 5 would wrap round to a huge number.
    for (const Case& c : cases) {
        TMatchState m;
        m.MatchLength = c.Length;
        m.PlayerScore = c.Player;
        m.ComputerScore = c.Computer;
        m.GameNumber = c.Game;
        m.CrawfordGame = c.CrawfordGame;
        m.MatchInProgress = 1;
        m.GameInProgress = 1;
        TSettings s;
        s.CrawfordRule = c.CrawfordRule;
        EXPECT_EQ(AwayScoreText(m, s), c.Text);
    }
    TMatchState outside;
    outside.GameInProgress = 1; // a position game outside a match has no match score
    EXPECT_EQ(AwayScoreText(outside, TSettings{}), "");
    TMatchState between;
    between.MatchLength = 5;
    between.PlayerScore = 4;
    // Equal numbers would mark the Crawford game if a game were in progress; GameInProgress is
    // left unset, so only the distances appear.
    between.GameNumber = between.CrawfordGame = 4;
    between.MatchInProgress = 1; // between two games the next game's kind is not known yet
    EXPECT_EQ(AwayScoreText(between, TSettings{}), "You 1-away / Computer 5-away");
}

// The Player's pip count comes first and the lower count leads: 167 - 150 gives 17 pips. A lead of
// one takes the singular "pip", whichever side has it.
TEST(ScoreTexts, WhoLeadsTheRace) {
    EXPECT_EQ(PipLeadText(150, 167), "You lead by 17 pips");
    EXPECT_EQ(PipLeadText(100, 99), "Computer leads by 1 pip");
    EXPECT_EQ(PipLeadText(1, 2), "You lead by 1 pip");
    EXPECT_EQ(PipLeadText(167, 167), "Even race");
}

} // namespace dv
