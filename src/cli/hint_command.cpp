// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hint_command.h"

#include <cstdio>
#include <memory>
#include <ostream>

#include "ai/race_odds.h"
#include "cli/judgement_report.h"
#include "cli/position_file_reader.h"
#include "engine/play_walk.h"
#include "engine/side_rules.h"

namespace dv {

namespace {

std::string Percent(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f %%", x);
    return buf;
}

} // namespace

int RunHint(const std::string& path, std::ostream& out, std::ostream& err) {
    AnalysisInput in;
    std::string error;
    if (!ReadPositionFile(path, in, error)) {
        err << "hint: " << error << '\n';
        return 1;
    }
    auto list = std::make_unique<PlayList>();
    const bool player = in.PlayerToMove();
    const TPlay play = ChoiceFor(in, *list);
    TRaceOdds odds;
    MainBoardRaceOdds(in.Board, MatchContextOf(in), odds);

    out << (player ? "Player" : "Computer") << " to move with " << int(in.Board.Dice1) << "-"
        << int(in.Board.Dice2) << ".\n";
    out << "Pips: Player " << PipCount(in.Board, Side::Player) << ", Computer "
        << PipCount(in.Board, Side::Computer) << ".\n";
    if (PlayIsEmpty(play))
        out << "No legal move.\n";
    else
        out << "Best play: " << PlayNotation(in.Board, play, player) << "\n";
    out << "Winning chances: Player " << Percent(odds.PlayerWinChance) << ", Computer "
        << Percent(odds.ComputerWinChance) << ".\n";
    out << "Gammon chances: Player " << Percent(odds.PlayerGammonChance) << ", Computer "
        << Percent(odds.ComputerGammonChance) << ".\n";
    return 0;
}

} // namespace dv
