// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor at the board: the Player's play or cube action judged before it is made, and the
// panel that tells what it gives away and offers to take it back.
#include "ai/built_in_network.h"
#include "control/computer_levels.h"
#include "control/game.h"
#include "control/tutor_advice.h"

namespace dv {

TutorScratch* Game::TutorJudge() {
    const TNeuralWeights* weights = SharedNetworks();
    if (!weights) return nullptr;
    if (!tutor_) tutor_ = std::make_unique<TutorScratch>(*weights);
    return tutor_.get();
}

bool Game::TutorStopsPlay() {
    const ControllerFlags& f = S.Flags;
    const ErrorSize threshold = TutorThreshold(settings_.Values().Tutor);
    if (threshold == ErrorSize::None || S.Input.TutorQuiet || f.AutoFinish || f.ReplayActive ||
        S.Match.PlayerTurn != 1)
        return false;
    TutorScratch* scratch = TutorJudge();
    if (!scratch) return false;
    TBoardState start;
    SnapshotPosition(S.Snapshot, start);
    const TBoardState after = S.Board;
    const int die1 = S.Snapshot.SnapDice1, die2 = S.Snapshot.SnapDice2;
    const TCubeSituation situation = CubeSituationFor(S.Match, settings_.Values(), PlayerSide);
    const ComputerLevel level = RankingLevel(LevelOf(settings_.Values()));
    const std::optional<TTutorAdvice> advice = Think([&] {
        return AdviseOnPlay(*scratch, level, start, die1, die2, after, situation, threshold);
    });
    if (!advice) return false;
    const TTutorWords w = TutorWords(*advice, "this play");
    ShowPanel(Panel::TutorPlay, w.Line1, w.Line2, w.Line3);
    return true;
}

bool Game::TutorStopsCube(CubeAction action) {
    const ControllerFlags& f = S.Flags;
    const ErrorSize threshold = TutorThreshold(settings_.Values().Tutor);
    if (threshold == ErrorSize::None || f.AutoFinish || f.ReplayActive) return false;
    TutorScratch* scratch = TutorJudge();
    if (!scratch) return false;
    // The side on roll: the Player when he doubles, the Computer when he answers its double.
    const uint8_t roller = action == CubeAction::Double ? PlayerSide : ComputerSide;
    const TBoardState board = S.Board;
    const ComputerLevel level = RankingLevel(LevelOf(settings_.Values()));
    const TGameChances chances = Think(
        [&] { return scratch->Judge.CubeChancesOnRoll(scratch->Plays, board, roller, level); });
    const TCubeVerdict verdict =
        CubeVerdictFor(chances, CubeSituationFor(S.Match, settings_.Values(), roller));
    TTutorAdvice advice;
    advice.Loss = static_cast<float>(verdict.LossOf(action));
    advice.Size = ErrorSizeOf(advice.Loss);
    if (advice.Size == ErrorSize::None || advice.Size < threshold) return false;
    if (action == CubeAction::Double)
        advice.Best = verdict.Name(S.Match.CubeValue > 1);
    else
        advice.Best = CubeActionName(verdict.Take() ? CubeAction::Take : CubeAction::Pass);
    const bool doubles = action == CubeAction::Double, takes = action == CubeAction::Take;
    const TTutorWords w = TutorWords(advice, doubles ? "doubling" : takes ? "taking" : "passing");
    ShowPanel(doubles ? Panel::TutorDouble
              : takes ? Panel::TutorTake
                      : Panel::TutorPass,
              w.Line1, w.Line2, w.Line3);
    return true;
}

void Game::TutorAnswered(bool anyway) {
    switch (S.Flags.MessageCode) {
    case PanelCode::TutorPlay:
        if (!anyway) return UndoPlayerMoves();
        S.Input.TutorQuiet = true;
        return MainStep();
    case PanelCode::TutorDouble:
        if (anyway) return PlayerDoubleAnswered();
        S.Flags.CubeClickReady = true; // no double: the Player rolls, or doubles after all
        return;
    case PanelCode::TutorTake:
    case PanelCode::TutorPass:
        if (anyway) return ComputerDoubleAnswered(S.Flags.MessageCode == PanelCode::TutorTake);
        return AskAboutTheComputersDouble();
    default:
        return;
    }
}

} // namespace dv
