// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "control/game_result.h"
#include "control/state_for_setup.h"
#include "engine/side_rules.h"

using namespace dv;

namespace {

// A board from the points of each checker still in play; the rest are borne off.
TMainBoard Position(const std::vector<int>& player, const std::vector<int>& computer) {
    TMainBoard b;
    for (int q : player) {
        // The two lists must not share a point: the counts would add up and the later write would
        // give the whole point to the Computer.
        b.PointCount[q] += 1;
        b.PointOwner[q] = PlayerSide;
    }
    for (int q : computer) {
        b.PointCount[q] += 1;
        b.PointOwner[q] = ComputerSide;
    }
    b.PlayerOff = static_cast<uint8_t>(15 - player.size());
    b.ComputerOff = static_cast<uint8_t>(15 - computer.size());
    // Counted once the points are filled, and not updated by later changes to the board. An empty
    // list gives 15 off and 0 pips, which is how the tests below build a side that has finished.
    b.PlayerPips = static_cast<uint16_t>(PipCount(b, Side::Player));
    b.ComputerPips = static_cast<uint16_t>(PipCount(b, Side::Computer));
    return b;
}

std::vector<int> Checkers(int count, int point) {
    return std::vector<int>(count, point);
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// The Player moves up towards 24 and the Computer down towards 1, so contact ends when the
// Player's lowest checker has passed the Computer's highest: 12 against 11 is already a race. A
// checker on the bar stands behind its whole side, in effect at 25 for the Computer and at 0 for
// the Player.
TEST(HasContact, ComparesTheRearmostCheckersWithTheBars) {
    EXPECT_FALSE(HasContact(Position(Checkers(15, 19), Checkers(15, 6))));
    EXPECT_TRUE(HasContact(Position(Checkers(14, 19) + Checkers(1, 5), Checkers(15, 6))));
    EXPECT_FALSE(HasContact(Position(Checkers(15, 12), Checkers(15, 11))));
    TMainBoard b = Position(Checkers(15, 20), Checkers(14, 3));
    b.ComputerBar = 1;
    EXPECT_TRUE(HasContact(b));
    b = Position(Checkers(14, 20), Checkers(15, 1));
    b.PlayerBar = 1;
    EXPECT_TRUE(HasContact(b));
}

// In the labels P and C are the pips left, PO and CO the checkers borne off. A Player checker on
// point q needs 25 - q pips, so one on 24 and one on 23 make P 3. Some cases pair up around a
// limit: C 48 with CO 7 plays on, C 49 with CO 6 resigns.
TEST(ComputerResigns, TheFourThresholdsOfALostRace) {
    struct Case {
        const char* what;
        std::vector<int> player, computer;
        bool resigns;
    } cases[] = {
        {"P 3, PO 13", Checkers(1, 24) + Checkers(1, 23), Checkers(14, 6), true},
        {"P 1, PO 14: the last checker on the 1-point", Checkers(1, 24), Checkers(14, 6), true},
        {"P 4, PO 13 against C 84", Checkers(1, 24) + Checkers(1, 22), Checkers(14, 6), true},
        {"P 4, PO 13 against C 24, CO 11", Checkers(1, 24) + Checkers(1, 22), Checkers(4, 6),
         false},
        {"P 9, PO 9 against C 48, CO 7", Checkers(3, 24) + Checkers(3, 23), Checkers(8, 6), false},
        {"P 9, PO 9 against C 49, CO 6", Checkers(3, 24) + Checkers(3, 23),
         Checkers(8, 6) + Checkers(1, 1), true},
        {"P 12, PO 7 against C 72, CO 3", Checkers(4, 24) + Checkers(4, 23), Checkers(12, 6),
         false},
        {"P 12, PO 7 against C 78, CO 2", Checkers(4, 24) + Checkers(4, 23), Checkers(13, 6), true},
        {"P 13, PO 7", Checkers(3, 24) + Checkers(4, 23) + Checkers(1, 22), Checkers(14, 6), false},
        {"P 5, PO 10 against C 24, CO 11", Checkers(5, 24), Checkers(4, 6), false},
        {"the Computer has borne off none", Checkers(1, 24), Checkers(15, 6), false},
        {"the Player is not bearing off", Checkers(1, 18), Checkers(14, 6), false},
        {"contact", Checkers(1, 23), Checkers(13, 6) + Checkers(1, 24), false},
    };
    for (const auto& c : cases) {
        TMainBoard b = Position(c.player, c.computer);
        TMatchState m;
        m.GameInProgress = 1;
        m.CubeValue = 2;
        const uint16_t pipsBefore = b.PlayerPips;
        EXPECT_EQ(ComputerResigns(b, m, false), c.resigns) << c.what;
        EXPECT_EQ(m.ComputerResigned, c.resigns ? 1 : 0) << c.what;
        // Resigning sets the Player's pips to 0, so the Player counts as having finished. Without
        // a resignation the count must stay as it was.
        EXPECT_EQ(b.PlayerPips, c.resigns ? 0 : pipsBefore) << c.what;
        if (!c.resigns) continue;
        EXPECT_FALSE(ComputerWonGame(b));
        EXPECT_EQ(ScoreGame(b, m, TSettings{}), 1) << c.what; // never a gammon
        EXPECT_EQ(m.GamePoints, 2);
    }
}

TEST(ComputerResigns, NotWhileTheDisplayIsBusyOrNoGameRuns) {
    // This position resigns in the table above, so each refusal below comes from the condition
    // that was changed.
    const TMainBoard lost = Position(Checkers(1, 24), Checkers(14, 6));
    TMainBoard b = lost;
    TMatchState m;
    m.GameInProgress = 1;
    EXPECT_FALSE(ComputerResigns(b, m, true));
    m.GameInProgress = 0;
    EXPECT_FALSE(ComputerResigns(b, m, false));
    m.GameInProgress = 1;
    b = Position(Checkers(1, 24), {}); // the Computer has already finished
    EXPECT_FALSE(ComputerResigns(b, m, false));
}

TEST(ScoreGame, ResultKindsWithTheJacobyRuleAndItsResignationException) {
    // The Computer wins; the Player's checkers: gammoned at home, or backgammoned with one in
    // the Computer's home board, or with one borne off.
    const TMainBoard gammon = Position(Checkers(15, 20), {});
    const TMainBoard backgammon = Position(Checkers(14, 20) + Checkers(1, 3), {});
    const TMainBoard single = Position(Checkers(14, 20), {});
    struct Case {
        const char* what;
        TMainBoard board;
        // The points are the kind times the cube: a backgammon at 2 gives 3 * 2 = 6. Jacoby cuts a
        // gammon to a single game while the cube is in use but still centred, unless the Player
        // resigned. A refused double counts as a single game whatever the board shows, so the last
        // case gives 1 * 4.
        uint8_t cube, jacoby, cubeOn, resigned, refused;
        uint8_t kind, points;
    } cases[] = {
        {"gammon", gammon, 1, 0, 1, 0, 0, 2, 2},
        {"backgammon", backgammon, 2, 0, 1, 0, 0, 3, 6},
        {"single", single, 4, 0, 1, 0, 0, 1, 4},
        {"Jacoby, cube centred", gammon, 1, 1, 1, 0, 0, 1, 1},
        {"Jacoby, cube turned", gammon, 2, 1, 1, 0, 0, 2, 4},
        {"Jacoby without the cube", gammon, 1, 1, 0, 0, 0, 2, 2},
        {"Jacoby, the Player resigned", gammon, 1, 1, 1, 1, 0, 2, 2},
        {"Jacoby, the Player resigned a backgammon", backgammon, 1, 1, 1, 1, 0, 3, 3},
        {"declined double at 4", backgammon, 4, 0, 1, 0, 1, 1, 4},
    };
    for (const auto& c : cases) {
        TMainBoard b = c.board;
        TMatchState m;
        TSettings s;
        m.CubeValue = c.cube;
        m.PlayerResigned = c.resigned;
        m.CubeRefused = c.refused;
        s.JacobyRule = c.jacoby;
        s.DoublingCube = c.cubeOn;
        b.ComputerPips = 0;
        ASSERT_TRUE(ComputerWonGame(b)) << c.what;
        EXPECT_EQ(ScoreGame(b, m, s), c.kind) << c.what;
        EXPECT_EQ(m.GamePoints, c.points) << c.what;
        EXPECT_EQ(m.PlayerResigned, 0) << c.what;
    }
}

TEST(PlayerGivesUp, ResigningPaysInFullAbandoningFollowsJacoby) {
    TSettings s;
    s.JacobyRule = 1;
    for (GiveUp how : {GiveUp::Abandon, GiveUp::Resign, GiveUp::Concede}) {
        TMainBoard b = Position(Checkers(15, 20), Checkers(15, 5));
        // Zero pips would make the Player look finished, and the refused double set below would
        // cut the result to a single game. GivesUp has to undo both, leaving the Player at 1 pip
        // and the Computer at 0.
        b.PlayerPips = 0;
        TMatchState m;
        m.CubeRefused = 1;
        GivesUp(Side::Player, b, m, how);
        EXPECT_EQ(b.ComputerPips, 0);
        EXPECT_EQ(b.PlayerPips, 1);
        EXPECT_EQ(m.CubeRefused, 0);
        EXPECT_EQ(m.PlayerResigned, how == GiveUp::Abandon ? 0 : 1);
        EXPECT_EQ(m.ConcedeMatch, how == GiveUp::Concede ? 1 : 0);
        // All fifteen Player checkers are still in play, a gammon. Abandoning leaves
        // PlayerResigned at 0, so Jacoby makes it 1; the other two ways set the flag and pay 2.
        EXPECT_EQ(ScoreGame(b, m, s), how == GiveUp::Abandon ? 1 : 2);
    }
}

TEST(AddGameToMatch, ScoresEndTheMatchAndAConcessionGivesItAway) {
    TMatchState m;
    m.MatchLength = 7;
    m.MatchInProgress = 1;
    m.PlayerScore = 4;
    m.ComputerScore = 5;
    m.GamePoints = 2;
    // The second argument tells whether the Computer won. Here 4 + 2 = 6 stays short of 7, so the
    // match goes on.
    EXPECT_FALSE(AddGameToMatch(m, false));
    EXPECT_EQ(m.PlayerScore, 6);
    EXPECT_EQ(m.MatchInProgress, 1);
    EXPECT_TRUE(AddGameToMatch(m, true)); // 5 + 2 = 7
    EXPECT_EQ(m.ComputerScore, 7);
    EXPECT_EQ(m.MatchInProgress, 0);

    TMatchState c;
    c.MatchLength = 9;
    c.MatchInProgress = 1;
    c.PlayerScore = 8;
    c.ConcedeMatch = 1;
    c.GamePoints = 1;
    // One point would not bring the Computer to 9. The concession raises its score to the match
    // length and leaves the Player's 8 alone.
    EXPECT_TRUE(AddGameToMatch(c, true));
    EXPECT_EQ(c.ComputerScore, 9);
    EXPECT_EQ(c.PlayerScore, 8);
    EXPECT_EQ(c.ConcedeMatch, 0);
}

TEST(GamesOutsideAMatch, LoadedGamesDropCrawfordAndRestoreTheSavedRules) {
    UserSettings settings;
    TSettings& s = SettingsForSetup(settings);
    s.DoublingCube = 1;
    s.CrawfordRule = 1;
    settings.KeepRulesForPositionGame();
    EXPECT_EQ(s.CrawfordRule, 0);
    s.DoublingCube = 0; // the position file decides the cube
    s.AutomaticPlayerDice = 1;
    settings.RestoreSavedRules();
    EXPECT_EQ(s.CrawfordRule, 1);
    EXPECT_EQ(s.DoublingCube, 1);
    EXPECT_EQ(s.AutomaticPlayerDice, 0);

    // The second round reverses the values, which shows that the saved rules come back rather than
    // fixed defaults.
    s.DoublingCube = 0;
    s.CrawfordRule = 0;
    s.AutomaticPlayerDice = 1;
    settings.KeepRulesForPositionGame();
    s.DoublingCube = 1;
    settings.RestoreSavedRules();
    EXPECT_EQ(s.DoublingCube, 0);
    EXPECT_EQ(s.AutomaticPlayerDice, 1);
}
