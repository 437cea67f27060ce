// SPDX-License-Identifier: GPL-3.0-or-later
// The Player's hand moves beyond the clicks: a checker dragged and dropped (one die or several,
// played one after another through the Player's queue) and taking back the last checker moved.
#include "control/drawing_guard.h"
#include "control/drop_plan.h"
#include "control/game.h"
#include "engine/side_rules.h"

namespace dv {

void Game::PlayerDropped(int from, int to) {
    const InputGate::Input input(gate_, [this, from, to] { PlayerDropped(from, to); });
    if (input.Deferred()) return;
    ControllerFlags& f = S.Flags;
    if (!IsIdle() || QueueRunning() || f.ClickBusy || !S.Match.GameInProgress ||
        S.Match.PlayerTurn != 1)
        return;
    const DropPlan plan = PlanDrop(S.Board, from, to);
    int first = 0;
    while (first < 4 && S.PlayerPlay.Pair[first].Die != 0)
        ++first;
    if (plan.Count == 0 || first + plan.Count > 4) {
        const Refusal where =
            from == DropFromBar
                ? Refusal{RefusedPart::Bar, 0, PlayerSide}
                : Refusal{RefusedPart::Point, DisplayOrder(from, settings_.Values().FlipSides),
                          PlayerSide};
        return ErrorClick(where, plan.Refusal);
    }
    // The moves join the turn's and run through the Player's queue, one glide after another.
    int at = from;
    for (int k = 0; k < plan.Count; ++k) {
        const int die = plan.Dice[k];
        const int point = at == DropFromBar ? die : at;
        S.PlayerPlay.Pair[first + k] = TMove{uint8_t(point), uint8_t(die)};
        at = point + (at == DropFromBar ? 0 : die);
    }
    f.Busy = true;
    StartQueue(f.PlayerMoveCursor);
    f.PlayerMoveCursor = uint8_t(first + 1);
}

void Game::UndoLastChecker() {
    const InputGate::Input input(gate_, [this] { UndoLastChecker(); });
    if (input.Deferred()) return;
    ClickSound();
    if (!PlayerTurnCommandAllowed()) return;
    int moved = 0;
    while (moved < 4 && S.PlayerPlay.Pair[moved].Die != 0)
        ++moved;
    if (moved == 0) return ErrorClick({RefusedPart::Dice}, NothingToTakeBackText);
    // The turn from its start with every move but the last made again.
    const TPlay kept = S.PlayerPlay;
    RestoreTurnStart();
    S.PlayerPlay = TPlay{};
    {
        DrawingGuard drawing(S.Flags);
        for (int k = 0; k + 1 < moved; ++k) {
            const TMove pair = kept.Pair[k];
            RecomputePhasesAndPips();
            if (S.Board.PlayerPhase == 1)
                Enter(S.Board, Side::Player, pair.Die);
            else
                Move(S.Board, Side::Player, pair.Point, pair.Die);
            S.PlayerPlay.Pair[k] = pair;
        }
        RecomputePhasesAndPips();
        ports_.View.RedrawBoard(true);
        ports_.View.DrawDice(PlayerSide, S.Board.Dice1, S.Board.Dice2, 255, 255, false);
    }
    for (int k = 0; k + 1 < moved; ++k)
        DimUsedDie(kept.Pair[k].Die);
    S.Flags.ClickBusy = false;
    RefreshHover();
}

} // namespace dv
