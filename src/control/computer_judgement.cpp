// SPDX-License-Identifier: GPL-3.0-or-later
// The Computer's judgement as the turn controller asks for it, at the chosen level: its play and
// the play of Move, its double, its take and its resignation, each one of the game's searches
// (Think).
#include "ai/built_in_network.h"
#include "ai/cube_decisions.h"
#include "ai/neural_computer.h"
#include "ai/play_choice.h"
#include "control/computer_levels.h"
#include "control/game.h"
#include "control/match_rules.h"
#include "control/statistics_view.h"

namespace dv {

NeuralComputer* Game::NeuralAtLevel() {
    if (!IsNeuralLevel(LevelOf(settings_.Values()))) return nullptr;
    const TNeuralWeights* w = SharedNetworks();
    if (!w) return nullptr;
    if (!neural_) neural_ = std::make_unique<NeuralComputer>(*w, seed_);
    return neural_.get();
}

bool Game::ComputerMayDoubleNow() {
    if (!ComputerMayDouble(S.Match, settings_.Values(), S.Flags.AutoFinish)) return false;
    const TBoardState board = S.Board;
    if (NeuralComputer* n = NeuralAtLevel()) {
        const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), ComputerSide);
        const ComputerLevel level = LevelOf(settings_.Values());
        return Think([&] { return n->Doubles(*plays_, board, ComputerSide, cube, level); });
    }
    return Think([&board] {
        TCubeEstimate e;
        return ComputerOffersDouble(board, e);
    });
}

bool Game::ComputerTakesNow() {
    const TBoardState board = S.Board;
    if (NeuralComputer* n = NeuralAtLevel()) {
        const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), ComputerSide);
        const ComputerLevel level = LevelOf(settings_.Values());
        return Think([&] { return n->Takes(*plays_, board, ComputerSide, cube, level); });
    }
    return Think([&board] {
        TCubeEstimate e;
        return ComputerTakes(board, e);
    });
}

bool Game::ComputerResignsNow() {
    const ControllerFlags& f = S.Flags;
    const bool displayBusy = f.ReplayActive || f.Drawing || f.Animating || f.MessageOpen;
    if (displayBusy || !S.Match.GameInProgress) return false;
    // After the Player declined one, only a greater kind.
    const uint8_t kind = ComputerResignationKind();
    if (kind <= S.Match.ComputerResignDeclined) return false;
    NeuralComputer* n = NeuralAtLevel();
    if (!n) return ComputerWouldResign(S.Board, S.Match, false);
    const TBoardState board = S.Board;
    const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), ComputerSide);
    const ComputerLevel level = LevelOf(settings_.Values());
    // Asked once the Computer has played: the Player is on roll.
    return Think(
        [&] { return n->Resigns(*plays_, board, ComputerSide, false, cube, kind, level); });
}

TPlay Game::SearchPlay(uint8_t side) {
    const TTurnSnapshot snap = S.Snapshot;
    if (NeuralComputer* n = NeuralAtLevel()) {
        TBoardState board;
        SnapshotPosition(snap, board);
        const TCubeSituation cube = CubeSituationFor(S.Match, settings_.Values(), side);
        const ComputerLevel level = LevelOf(settings_.Values());
        TPlay play = Think([&] {
            return n->ChoosePlay(*plays_, board, snap.SnapDice1, snap.SnapDice2, side, cube, level);
        });
        if (side == ComputerSide) ArrangeComputerPlay(play, board.ComputerBar);
        return play;
    }
    const TMatchContext match = MatchContextOf(S.Match, settings_.Values());
    const TRollCounts rolls{S.PlayerRolls, S.ComputerRolls};
    Random general = S.Dice.General; // the search's draws, kept after it
    const Random100 random = [&general] { return static_cast<int>(general.Integer(100)); };
    const TPlay play = Think([&] {
        return side == ComputerSide ? dv::ChooseComputerPlay(*plays_, snap, match, rolls, random)
                                    : dv::ChoosePlayerPlay(*plays_, snap, match, rolls, random);
    });
    S.Dice.General = general;
    return play;
}

bool Game::ChooseComputerPlay() {
    S.ChosenPlay = SearchPlay(ComputerSide);
    return !PlayIsEmpty(S.ChosenPlay);
}

bool Game::ChoosePlayerPlay() {
    S.PlayerPlay = SearchPlay(PlayerSide);
    return !PlayIsEmpty(S.PlayerPlay);
}

} // namespace dv
