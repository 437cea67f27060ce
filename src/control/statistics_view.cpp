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

namespace {

// A side's dice figures as they stand: a game under way joins the match's figures as its end
// will (inside a match as game GameNumber of it, outside one in their place); a side that has
// not rolled in it yet keeps the finished games' figures.
TDiceFigures FiguresNow(const TMatchState& m, TDiceFigures side, uint16_t rolls) {
    if (!m.GameInProgress || rolls == 0) return side;
    if (!m.MatchInProgress)
        SetMatchFiguresToGame(side);
    else
        AddGameToMatchFigures(side, m.GameNumber);
    return side;
}

} // namespace

TStatisticsView StatisticsViewOf(const GameState& s, const TSettings& settings) {
    TRaceOdds odds;
    MainBoardRaceOdds(s.Board, MatchContextOf(s.Match, settings), odds);
    TStatisticsView v;
    v.Player = {odds.PlayerWinChance,
                odds.PlayerGammonChance,
                odds.PlayerBackgammonChance,
                s.PlayerRolls,
                odds.PlayerGameEquity,
                odds.PlayerCubeEquity,
                s.Board.PlayerPips,
                odds.PlayerMatchOdds,
                FiguresNow(s.Match, s.PlayerDice, s.PlayerRolls)};
    v.Computer = {odds.ComputerWinChance,
                  odds.ComputerGammonChance,
                  odds.ComputerBackgammonChance,
                  s.ComputerRolls,
                  odds.ComputerGameEquity,
                  odds.ComputerCubeEquity,
                  s.Board.ComputerPips,
                  odds.ComputerMatchOdds,
                  FiguresNow(s.Match, s.ComputerDice, s.ComputerRolls)};
    return v;
}

} // namespace dv
