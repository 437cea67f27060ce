// SPDX-License-Identifier: GPL-3.0-or-later
// Resigning at a level: the Player chooses the resignation he offers, each kind with its cost at
// the cube; the Computer takes an offer worth at least what it expects to win by playing on and
// declines the rest in words, and play goes on. The Computer's own resignation names its level and
// kind, and the Player accepts it or plays on.
#include <algorithm>

#include "ai/resign_answer.h"
#include "game_fixture.h"

namespace dv::test {

namespace {

// The positions are kept where they are and named by pointer: the engine tests have a Position
// of their own, and a copy here would be the same inline function of another type.
// The starting position, as the Player and the Computer see it.
const Position Opening{{{1, 2}, {12, 5}, {17, 3}, {19, 5}}, {{24, 2}, {13, 5}, {8, 3}, {6, 5}}};
// The Computer bears off its last checker next roll; the Player cannot bring his checkers home
// before: a sure gammon.
const Position GammonNear{{{12, 15}}, {{1, 1}}};
// The same with three Player checkers deep in the Computer's home board: only 5-5 and 6-6 bring
// them out in time.
const Position BackgammonNear{{{12, 12}, {2, 3}}, {{1, 1}}};
// The Player has borne a checker off: only a single game is left to win.
const Position SingleOnly{{{24, 14}}, {{1, 1}}};

const char* const KindNames[] = {"", "a single game", "a gammon", "a backgammon"};
const char* const RowNames[] = {"", "Single game", "Gammon", "Backgammon"};

constexpr uint8_t Classic = 1, Strong = 2;

struct ResignCase {
    const char* Name;
    const Position* Board;
    uint8_t Greatest; // the most the position gives the Computer
    // The smallest offer the Computer takes at Classic and at Strong.
    uint8_t LeastAccepted[2];
};

const ResignCase Cases[] = {
    {"Opening", &Opening, 3, {1, 1}},
    {"GammonNear", &GammonNear, 2, {2, 2}},
    {"BackgammonNear", &BackgammonNear, 3, {3, 3}},
    {"SingleOnly", &SingleOnly, 1, {1, 1}},
};

} // namespace

class ResignOffer : public GameFixture {
  protected:
    // A game under way with the records and the log written, the Computer at the level, then
    // the position on the board with the cube at 2, the Player to roll.
    void GameUnderWay(const Position& p, uint8_t level) {
        Settings().RatedMatches = 0;
        Settings().LogFile = 1;
        Settings().DoublingCube = 1;
        Settings().ComputerLevel = level;
        S().Match.MatchLength = 25; // no offer below wins the match
        S().Match.MatchInProgress = 0;
        S().Match.PlayerScore = S().Match.ComputerScore = 0;
        G().PlayClick();
        ASSERT_TRUE(H().Settle());
        ASSERT_TRUE(S().Match.GameInProgress);
        SetPosition(p);
        S().Match.PlayerTurn = 0;
        S().Input.DiceShown = false;
        S().Match.CubeValue = 2;
        S().Match.CubeOwner = 1;
    }
    long FinishedGamesInLog() {
        const auto log = Lines("dvnlog.txt");
        return std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("Game finished at: ", 0) == 0;
        });
    }
    // Stop, then P until the panel marks kind.
    void Offer(uint8_t kind) {
        G().StopClick();
        for (int k = 1; k < kind; ++k)
            G().StopClick();
        ASSERT_EQ(S().Flags.MessageCode, PanelCode::Resign);
        ASSERT_EQ(S().Match.ResignedKind, kind);
    }
    // The Computer plays the roll from the position, the Player waiting for his roll after it.
    void ComputerPlays(const Position& p, int d1, int d2) {
        SetPosition(p);
        Rolled(ComputerSide, d1, d2);
        G().ComputerPlaysItsRoll();
        ASSERT_TRUE(H().Settle());
    }
};

TEST_F(ResignOffer, TheComputerTakesEveryOfferAtLeastWhatItExpectsAndDeclinesTheRest) {
    for (const uint8_t level : {Classic, Strong}) {
        for (const ResignCase& c : Cases) {
            const uint8_t least = c.LeastAccepted[level == Classic ? 0 : 1];
            for (uint8_t kind = 1; kind <= c.Greatest; ++kind) {
                SCOPED_TRACE(std::string(c.Name) + " at level " + std::to_string(level) +
                             " offering kind " + std::to_string(kind));
                Restart();
                GameUnderWay(*c.Board, level);
                const long gamesLogged = FinishedGamesInLog();
                Offer(kind);
                G().PanelYesClick();
                const std::string points = std::to_string(2 * kind) + " points";
                if (kind >= least) {
                    ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
                    EXPECT_EQ(S().OpenPanel.Line1, "Player resigned the game");
                    EXPECT_EQ(S().Match.GamePoints, 2 * kind);
                    EXPECT_EQ(S().OpenPanel.ResultChar, static_cast<char>('0' + kind));
                    EXPECT_EQ(Lines("Games/dvn.gam").back(),
                              "Computer wins " + std::to_string(2 * kind));
                    EXPECT_NE(Lines("Games/dvn.txt").back().find("  Wins " + points),
                              std::string::npos);
                    EXPECT_EQ(FinishedGamesInLog(), gamesLogged + 1);
                } else {
                    ASSERT_EQ(S().Flags.MessageCode, PanelCode::ResignDeclined);
                    EXPECT_EQ(S().OpenPanel.Title, "Resignation");
                    EXPECT_EQ(S().OpenPanel.Line1, std::string("Computer (") +
                                                       (level == Classic ? "Classic" : "Strong") +
                                                       ") declines");
                    EXPECT_EQ(S().OpenPanel.Line2,
                              std::string(KindNames[kind]) + " for " + points + ":");
                    EXPECT_EQ(S().OpenPanel.Line3, "it expects more. Play goes on.");
                    G().PanelYesClick();
                    EXPECT_FALSE(S().Flags.MessageOpen);
                    EXPECT_TRUE(S().Match.GameInProgress);
                    EXPECT_EQ(S().Match.ResignedKind, 0);
                    EXPECT_EQ(FinishedGamesInLog(), gamesLogged);
                }
            }
        }
    }
}

TEST_F(ResignOffer, ThePanelListsTheKindsThePositionGivesWithTheirCostAndEscapeResignsNothing) {
    for (const ResignCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        GameUnderWay(*c.Board, Classic);
        EXPECT_EQ(GreatestResultKind(S().Board), c.Greatest);
        G().StopClick();
        const MessagePanel& panel = S().OpenPanel;
        EXPECT_EQ(panel.Title, "Resign - which do you offer?");
        // One row stands in the middle line; two or three fill the lines from the top.
        const std::string* rows[] = {&panel.Line1, &panel.Line2, &panel.Line3};
        const int first = c.Greatest == 1 ? 1 : 0;
        for (int k = 1; k <= 3; ++k) {
            const std::string expected = k <= c.Greatest ? std::string(RowNames[k]) + "\t" +
                                                               std::to_string(2 * k) + " points"
                                                         : "";
            if (first + k - 1 < 3) {
                EXPECT_EQ(*rows[first + k - 1], expected) << k;
            }
        }
        EXPECT_EQ(panel.MarkedLine, first + 1);
        for (int k = 1; k < c.Greatest; ++k)
            G().StopClick(); // P marks the next kind
        EXPECT_EQ(S().Match.ResignedKind, c.Greatest);
        EXPECT_EQ(S().OpenPanel.MarkedLine, first + c.Greatest);
        G().StopClick(); // past the greatest kind the mark comes back to a single game
        EXPECT_EQ(S().Match.ResignedKind, 1);
        G().ChooseResignationRow(first + c.Greatest); // a click on the last row
        EXPECT_EQ(S().Match.ResignedKind, c.Greatest);
        G().PanelNoClick(); // Escape
        EXPECT_FALSE(S().Flags.MessageOpen);
        EXPECT_TRUE(S().Match.GameInProgress);
        EXPECT_EQ(S().Match.ResignedKind, 0);
        EXPECT_EQ(FinishedGamesInLog(), 0);
    }
}

// Inside a match a cost that gives the Computer the match says so instead of its points; a single
// game outside a match names the points whatever the match length says.
TEST_F(ResignOffer, ACostThatLosesTheMatchSaysSo) {
    struct ScoreCase {
        bool InMatch;
        uint32_t Length, ComputerScore;
        const char* Costs[3]; // at the cube of 2
    };
    const ScoreCase cases[] = {
        {true, 5, 3, {"the match (2)", "the match (4)", "the match (6)"}},
        {true, 5, 1, {"2 points", "the match (4)", "the match (6)"}},
        {true, 7, 0, {"2 points", "4 points", "6 points"}},
        {false, 5, 3, {"2 points", "4 points", "6 points"}},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Length) + "-point match, Computer at " +
                     std::to_string(c.ComputerScore) + (c.InMatch ? "" : ", outside the match"));
        Restart();
        GameUnderWay(Opening, Classic);
        S().Match.MatchInProgress = c.InMatch;
        S().Match.MatchLength = c.Length;
        S().Match.ComputerScore = c.ComputerScore;
        G().StopClick();
        const MessagePanel& panel = S().OpenPanel;
        const std::string* rows[] = {&panel.Line1, &panel.Line2, &panel.Line3};
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(*rows[k - 1], std::string(RowNames[k]) + "\t" + c.Costs[k - 1]) << k;
        G().PanelNoClick();
    }
}

TEST_F(ResignOffer, WhatTheGameRulesMakeOfAnOfferDecidesTheAnswer) {
    // A sure gammon: inside a match where a single game wins the Computer the match, and under
    // the Jacoby rule with the cube in the middle (a gammon counts one), a single is enough.
    for (const uint8_t level : {Classic, Strong}) {
        SCOPED_TRACE(level);
        Restart();
        GameUnderWay(GammonNear, level);
        S().Match.MatchInProgress = 1;
        S().Match.MatchLength = 5;
        S().Match.ComputerScore = 3;
        Offer(1);
        G().PanelYesClick();
        ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
        EXPECT_EQ(S().Match.ComputerScore, 5);

        Restart();
        GameUnderWay(GammonNear, level);
        Settings().JacobyRule = 1;
        S().Match.CubeValue = 1;
        Offer(1);
        G().PanelYesClick();
        ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
        EXPECT_EQ(S().Match.GamePoints, 1);
    }
}

TEST_F(ResignOffer, AfterThePlayersRollTheAnswerJudgesTheTurnsStart) {
    for (const uint8_t level : {Classic, Strong}) {
        SCOPED_TRACE(level);
        Restart();
        GameUnderWay(GammonNear, level);
        Rolled(PlayerSide, 6, 5);
        Click(12); // one checker moved: the answer still judges the whole roll from its start
        Offer(1);
        G().PanelYesClick();
        EXPECT_EQ(S().Flags.MessageCode, PanelCode::ResignDeclined);
        G().PanelYesClick();
        Offer(2);
        G().PanelYesClick();
        ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
        EXPECT_EQ(S().Match.GamePoints, 4);
    }
}

// The answer is one of the game's waits, on a thread of its own as in the window, at every level:
// a click on the board (a roll) and Stop given while it runs act only once the answer stands, and
// then find its panel open.
TEST_F(ResignOffer, TheAnswerRunsAsAWaitAndInputDuringItWaitsForItsEnd) {
    for (const uint8_t level : {Classic, Strong, uint8_t{3}}) {
        for (const bool accepted : {true, false}) {
            SCOPED_TRACE(std::to_string(level) + (accepted ? " accepted" : " declined"));
            Restart();
            GameUnderWay(accepted ? Opening : GammonNear, level);
            H().Waiter.WorkOnThread = true;
            bool gave = false;
            H().Waiter.OnMessages = [&] {
                if (gave || !H().Waiter.Working) return;
                gave = true;
                G().BoardClicked(LeftButton, BoardHit{});
                G().StopClick();
                EXPECT_FALSE(S().Flags.MessageOpen); // nothing acted yet
                EXPECT_FALSE(S().Input.DiceShown);
            };
            Offer(1);
            G().PanelYesClick();
            ASSERT_TRUE(H().Settle());
            H().Waiter.OnMessages = nullptr;
            EXPECT_TRUE(gave) << "the answer did not run as a wait";
            ASSERT_TRUE(S().Flags.MessageOpen);
            EXPECT_EQ(S().Flags.MessageCode,
                      accepted ? PanelCode::GameOver : PanelCode::ResignDeclined);
            EXPECT_FALSE(S().Input.DiceShown);
            EXPECT_EQ(S().Match.GameInProgress, !accepted);
        }
    }
}

TEST_F(ResignOffer, TheComputersResignationNamesItsLevelAndKindAndThePlayerAnswersIt) {
    // A lost race: the Player bears off his last checker next roll.
    const Position lostSingle{{{24, 1}}, {{6, 14}}};
    const Position lostGammon{{{24, 1}}, {{15, 15}}};
    struct Case {
        uint8_t Level;
        const Position* Board;
        const char* Name;
        const char* Kind;
    } cases[] = {
        {Classic, &lostSingle, "Computer (Classic) resigns", "a single game for 2 points."},
        {Strong, &lostSingle, "Computer (Strong) resigns", "a single game for 2 points."},
        {Strong, &lostGammon, "Computer (Strong) resigns", "a gammon for 4 points."},
    };
    for (const Case& c : cases) {
        for (const bool accept : {true, false}) {
            SCOPED_TRACE(std::string(c.Kind) + (accept ? " accepted" : " declined"));
            Restart();
            GameUnderWay(Opening, c.Level);
            ComputerPlays(*c.Board, 2, 1);
            ASSERT_EQ(S().Flags.MessageCode, PanelCode::ComputerResigns);
            EXPECT_EQ(S().OpenPanel.Title, "Resignation");
            EXPECT_EQ(S().OpenPanel.Line1, c.Name);
            EXPECT_EQ(S().OpenPanel.Line2, c.Kind);
            EXPECT_EQ(S().OpenPanel.Line3, "Do you accept?");
            if (accept) {
                G().PanelYesClick();
                ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
                EXPECT_EQ(S().OpenPanel.Line1, "Computer resigned the game");
                EXPECT_FALSE(S().Match.GameInProgress);
                continue;
            }
            G().PanelNoClick();
            EXPECT_FALSE(S().Flags.MessageOpen);
            EXPECT_TRUE(S().Match.GameInProgress);
            EXPECT_EQ(S().Match.PlayerTurn, 0); // the Player's roll comes
            EXPECT_EQ(S().Match.ComputerResigned, 0);
            // Declined, the same resignation is not offered again after the next play.
            ComputerPlays(*c.Board, 2, 1);
            EXPECT_FALSE(S().Flags.MessageOpen);
        }
    }
}

// The Strong Computer resigns after its play, so with the Player on roll, and counts what it
// gives away as the match score counts it.
TEST_F(ResignOffer, TheStrongComputersResignationJudgesThePlayerOnRollAndTheMatchScore) {
    // After its 2-1 from the ace point the Computer would bear its last two checkers off next
    // roll; the Player bears off his two first.
    const Position lastRoll{{{24, 2}}, {{1, 4}}};
    // After its 2-1 the Computer brings its last checker home and bears one off next roll,
    // unless the Player rolls a double first: a gammon one time in six.
    const Position gammonIfDouble{{{24, 4}}, {{1, 13}, {8, 2}}};
    struct Case {
        const char* What;
        const Position* Board;
        int PlayerAway;   // 0: no match
        const char* Kind; // nullptr: no resignation
    } cases[] = {
        {"the Player finishes first", &lastRoll, 0, "a single game for 2 points."},
        {"a gammon not sure, no match", &gammonIfDouble, 0, nullptr},
        {"a single at the cube of 2 ends the match", &gammonIfDouble, 2, "a gammon for 4 points."},
        {"a single leaves the Player 2-away", &gammonIfDouble, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restart();
        GameUnderWay(Opening, Strong);
        if (c.PlayerAway) {
            S().Match.MatchInProgress = 1;
            S().Match.MatchLength = 7;
            S().Match.PlayerScore = static_cast<uint32_t>(7 - c.PlayerAway);
        }
        ComputerPlays(*c.Board, 2, 1);
        if (!c.Kind) {
            EXPECT_FALSE(S().Flags.MessageOpen &&
                         S().Flags.MessageCode == PanelCode::ComputerResigns);
            continue;
        }
        ASSERT_EQ(S().Flags.MessageCode, PanelCode::ComputerResigns);
        EXPECT_EQ(S().OpenPanel.Line2, c.Kind);
    }
}

TEST_F(ResignOffer, DuringEndGameTheComputerAnswersItsOwnResignationForThePlayer) {
    GameUnderWay(Opening, Classic);
    // The Player's 2-1 leaves him 9 pips to go: the Computer's play then resigns the race.
    SetPosition({{{19, 2}}, {{6, 14}}});
    Rolled(PlayerSide, 2, 1);
    G().EndGameClick();
    ASSERT_TRUE(H().Settle());
    ASSERT_EQ(S().Flags.MessageCode, PanelCode::GameOver);
    EXPECT_EQ(S().OpenPanel.Line1, "Computer resigned the game");
}

} // namespace dv::test
