// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/play_choice.h"

#include <utility>

#include "ai/computer_eval.h"
#include "ai/player_eval.h"
#include "ai/race_odds.h"
#include "engine/side_rules.h"

namespace dv {

namespace {

// The books apply only to the starting position: a game begun from a loaded position may give a
// side its first roll elsewhere, where a book play could be illegal.
bool IsStartingPosition(const TBoardState& b) {
    TBoardState start;
    SetInitialPosition(start);
    for (int p = 1; p <= 24; ++p)
        if (b.PointCount[p] != start.PointCount[p] ||
            (b.PointCount[p] > 0 && b.PointOwner[p] != start.PointOwner[p]))
            return false;
    return b.PlayerBar == 0 && b.ComputerBar == 0 && b.PlayerOff == 0 && b.ComputerOff == 0;
}

} // namespace

void ArrangeComputerPlay(TPlay& play, int computerBar) {
    if (computerBar >= 3) return;
    const int first = computerBar; // the entries occupy the pairs before it
    int n = 0;
    for (int k = first; k < 4; ++k)
        n += play.Pair[k].Die != 0;
    if (n < 2) return;
    const int end = first + n;
    for (int k = first; k < end; ++k)
        if (play.Pair[k].Die > play.Pair[k].Point) return;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int k = first; k + 1 < end; ++k)
            if (play.Pair[k].Point < play.Pair[k + 1].Point) {
                std::swap(play.Pair[k], play.Pair[k + 1]);
                swapped = true;
            }
    }
}

TPlay ChooseComputerPlay(PlayList& list, const TTurnSnapshot& snap, const TMatchContext& m,
                         TRollCounts rolls, const Random100& random) {
    TBoardState board;
    SnapshotPosition(snap, board);
    TPlay play;
    if (rolls.ComputerRolls == 1 && rolls.PlayerRolls == 0 && IsStartingPosition(board)) {
        play = OpeningPlay(Side::Computer, snap.SnapDice1, snap.SnapDice2, random);
    } else {
        GeneratePlays(board, snap.SnapDice1, snap.SnapDice2, Side::Computer, list);
        if (list.Empty()) return TPlay{};
        ComputerEvaluator eval;
        eval.ChooseGamePlan(board, m);
        const TPlay best = eval.BestPlay(list);
        play = PlayDiceTotal(list.Longest()) > PlayDiceTotal(best) ? list.Longest() : best;
    }
    ArrangeComputerPlay(play, board.ComputerBar);
    return play;
}

TPlay ChoosePlayerPlay(PlayList& list, const TTurnSnapshot& snap, const TMatchContext& m,
                       TRollCounts rolls, const Random100& random) {
    TBoardState board;
    SnapshotPosition(snap, board);
    if (rolls.PlayerRolls == 1 && rolls.ComputerRolls == 0 && IsStartingPosition(board))
        return OpeningPlay(Side::Player, snap.SnapDice1, snap.SnapDice2, random);
    GeneratePlays(board, snap.SnapDice1, snap.SnapDice2, Side::Player, list);
    if (list.Empty()) return TPlay{};
    TRaceOdds odds;
    MainBoardRaceOdds(board, m, odds);
    const TPlay best = PlayerEvaluator(odds, PipCount(board, Side::Player)).BestPlay(list);
    return PlayDiceTotal(best) < PlayDiceTotal(list.Longest()) ? list.Longest() : best;
}

} // namespace dv
