// SPDX-License-Identifier: GPL-3.0-or-later
// The answers to a double: the Player's to the Computer's offer (message 12) and the
// Computer's to the Player's (message 10).
#include "control/drawing_guard.h"
#include "control/game.h"
#include "control/match_rules.h"

namespace dv {

void Game::ComputerDoubleAnswered(bool accepted) {
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    f.Busy = true;
    if (accepted) {
        AcceptDouble(m, true);
        Stream("Computer doubles, accepted");
        SetColumns("  Doubles => " + std::to_string(m.CubeValue), "  Takes");
        Flush();
        {
            DrawingGuard drawing(f);
            ports_.View.ShowCube(CubeSpot::OnPlayersSide, true);
        }
        StartComputerTurnRoll();
        ComputerPlaysItsRoll();
        Dispatch();
        return;
    }
    Stream("Computer doubles, denied");
    SetColumns("  Doubles => " + std::to_string(2 * m.CubeValue), "  Drops");
    Flush();
    DeclineDouble(S.Board, m, true);
    FinishGame();
    f.Busy = false;
}

void Game::AskAboutTheComputersDouble() {
    ShowPanel(Panel::ComputerDoubles, "Computer doubles the stake.", "Do you accept this offer?",
              "");
}

void Game::PlayerDoubleAnswered() {
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    f.CubeClickReady = true;
    const bool takes = ComputerTakesNow();
    Tell(takes ? ComputerTakesText : ComputerPassesText);
    if (takes) {
        AcceptDouble(m, false);
        DrawingGuard drawing(f);
        ports_.View.ShowCube(CubeSpot::OnComputersSide, true);
    }
    CloseComputerTurnRecords();
    Stream(takes ? "Player doubles, accepted" : "Player doubles, denied");
    if (S.Match.MatchInProgress)
        S.Record.PlayerColumn =
            "  Doubles => " + std::to_string(takes ? m.CubeValue : 2 * m.CubeValue);
    Flush();
    if (S.Match.MatchInProgress) S.Record.ComputerColumn = takes ? "  Takes" : "  Drops";
    if (!takes) {
        DeclineDouble(S.Board, m, false);
        FinishGame();
        return;
    }
    m.PlayerTurn = 1;
    RefreshScoreBar();
    StartPlayerTurnRoll();
    Dispatch();
}

void Game::SetColumns(const std::string& computer, const std::string& player) {
    if (!S.Match.MatchInProgress) return;
    S.Record.ComputerColumn = computer;
    S.Record.PlayerColumn = player;
}

} // namespace dv
