// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' match rows while a game is under way: its rolls count in them as the game's
// end will count them, so the first game of a match shows its dice at once.
#include <gtest/gtest.h>

#include "control/statistics_view.h"

using namespace dv;

TEST(StatisticsView, TheMatchRowsCountTheGameUnderWayAsItsEndWill) {
    struct Case {
        const char* Name;
        bool GameInProgress, MatchInProgress;
        uint8_t GameNumber;
        uint16_t Rolls;               // the side's rolls in the running game
        double MatchAverage, Average; // before: of the finished games; after: shown
        uint16_t MatchDoubles, Doubles;
    };
    // The running game's average is 3.0 with one double.
    const Case cases[] = {
        {"first game of a match", true, true, 1, 4, 0.0, 3.0, 0, 1},
        {"second game of a match", true, true, 2, 4, 4.0, 3.5, 2, 3},
        {"not rolled yet in the second game", true, true, 2, 0, 4.0, 4.0, 2, 2},
        {"between two games", false, true, 2, 4, 4.0, 4.0, 2, 2},
        {"a game outside a match", true, false, 0, 4, 4.0, 3.0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameState s;
        SetInitialPosition(s.Board);
        s.Match.GameInProgress = c.GameInProgress;
        s.Match.MatchInProgress = c.MatchInProgress;
        s.Match.MatchLength = 5;
        s.Match.GameNumber = c.GameNumber;
        for (TDiceFigures* side : {&s.PlayerDice, &s.ComputerDice}) {
            side->GameDiceAverage = 3.0;
            side->GameDoubles = 1;
            side->MatchDiceAverage = c.MatchAverage;
            side->MatchDoubles = c.MatchDoubles;
        }
        s.PlayerRolls = s.ComputerRolls = c.Rolls;
        const TStatisticsView v = StatisticsViewOf(s, TSettings{});
        for (const TSideStatistics* side : {&v.Player, &v.Computer}) {
            EXPECT_DOUBLE_EQ(side->Dice.MatchDiceAverage, c.Average);
            EXPECT_EQ(side->Dice.MatchDoubles, c.Doubles);
            EXPECT_DOUBLE_EQ(side->Dice.GameDiceAverage, 3.0);
        }
    }
}
