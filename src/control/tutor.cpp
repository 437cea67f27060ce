// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor at the board: the Player's play or cube action judged before it is made, and the
// panel that tells what it gives away and offers to take it back.
#include "ai/built_in_network.h"
#include "control/game.h"
#include "control/tutor_advice.h"

namespace dv {

bool Game::TutorStopsPlay() {
    const ControllerFlags& f = S.Flags;
    const ErrorSize threshold = TutorThreshold(S.Settings.Tutor);
    if (threshold == ErrorSize::None || S.Input.TutorQuiet || f.AutoFinish || f.ReplayActive ||
        S.Match.PlayerTurn != 1)
        return false;
    const TNeuralWeights* weights = SharedNetworks();
    if (!weights) return false;
    if (!tutor_) tutor_ = std::make_unique<TutorScratch>();
    TBoardState start;
    SnapshotPosition(S.Snapshot, start);
    const std::optional<TTutorAdvice> advice =
        AdviseOnPlay(NeuralEvaluator(*weights), start, S.Snapshot.SnapDice1, S.Snapshot.SnapDice2,
                     S.Board, threshold, *tutor_);
    if (!advice) return false;
    const TTutorWords w = TutorWords(*advice, "this play");
    ShowPanel(Panel::TutorPlay, w.Line1, w.Line2, w.Line3);
    return true;
}

bool Game::TutorStopsCube(PanelCode) {
    return false;
}

void Game::TutorAnswered(bool anyway) {
    switch (S.Flags.MessageCode) {
    case PanelCode::TutorPlay:
        if (!anyway) return UndoPlayerMoves();
        S.Input.TutorQuiet = 1;
        return MainStep();
    default:
        return;
    }
}

} // namespace dv
