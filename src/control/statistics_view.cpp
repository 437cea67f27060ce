// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/statistics_view.h"

#include "ai/race_odds.h"

namespace dv {

TMatchContext MatchContextOf(const TMatchState& m, const TSettings& s) {
    TMatchContext c;
    c.MatchLength = static_cast<int>(m.MatchLength);
    c.PlayerScore = static_cast<int>(m.PlayerScore);
    c.ComputerScore = static_cast<int>(m.ComputerScore);
    c.CubeValue = m.CubeValue;
    c.CubeOwner = m.CubeOwner;
    c.DoublingCube = s.DoublingCube;
    c.JacobyRule = s.JacobyRule;
    c.MatchInProgress = m.MatchInProgress;
    return c;
}

TStatisticsView StatisticsViewOf(const GameState& s, const TSettings& settings) {
    TRaceOdds odds;
    MainBoardRaceOdds(s.Board, MatchContextOf(s.Match, settings), odds);
    TStatisticsView v;
    v.Player = {odds.PlayerWinChance, odds.PlayerGammonChance, odds.PlayerBackgammonChance,
                s.PlayerRolls,        odds.PlayerGameEquity,   odds.PlayerCubeEquity,
                s.Board.PlayerPips,   odds.PlayerMatchOdds,    s.PlayerDice};
    v.Computer = {odds.ComputerWinChance, odds.ComputerGammonChance, odds.ComputerBackgammonChance,
                  s.ComputerRolls,        odds.ComputerGameEquity,   odds.ComputerCubeEquity,
                  s.Board.ComputerPips,   odds.ComputerMatchOdds,    s.ComputerDice};
    return v;
}

} // namespace dv
