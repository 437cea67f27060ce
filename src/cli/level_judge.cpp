// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/level_judge.h"

#include "ai/built_in_network.h"
#include "ai/cube_decisions.h"
#include "control/computer_levels.h"
#include "control/game_result.h"
#include "control/statistics_view.h"

namespace dv {

namespace {

// The match as the Classic Computer sees it when it sits on the Player's side.
TMatchState MatchSwapped(TMatchState m) {
    std::swap(m.PlayerScore, m.ComputerScore);
    if (m.CubeValue > 1) m.CubeOwner = m.CubeOwner == PlayerSide ? ComputerSide : PlayerSide;
    m.PlayerTurn = m.PlayerTurn ? 0 : 1;
    return m;
}

// The board and the match as the Computer's side sees them when side judges.
struct ComputerView {
    TBoardState Board;
    TMatchState Match;
    ComputerView(const TBoardState& b, const TMatchState& m, uint8_t side)
        : Board(side == ComputerSide ? b : ColoursSwapped(b)),
          Match(side == ComputerSide ? m : MatchSwapped(m)) {}
};

} // namespace

TBoardState ColoursSwapped(const TBoardState& b) {
    TBoardState m;
    for (int p = 1; p <= 24; ++p) {
        m.PointCount[25 - p] = b.PointCount[p];
        m.PointOwner[25 - p] = b.PointOwner[p] == PlayerSide ? ComputerSide : PlayerSide;
    }
    m.PlayerBar = b.ComputerBar;
    m.ComputerBar = b.PlayerBar;
    m.PlayerOff = b.ComputerOff;
    m.ComputerOff = b.PlayerOff;
    return m;
}

TPlay PlaySwapped(const TPlay& play) {
    TPlay p = play;
    for (TMove& m : p.Pair)
        if (m.Die != 0) m.Point = static_cast<uint8_t>(25 - m.Point);
    return p;
}

std::unique_ptr<LevelJudge> LevelJudge::Make(ComputerLevel level, uint64_t seed, std::string& error,
                                             const TNeuralWeights* weights) {
    if (!IsNeuralLevel(level)) return std::unique_ptr<LevelJudge>(new LevelJudge(level, nullptr));
    const TNeuralWeights* w = weights ? weights : SharedNetworks(&error);
    if (!w) return nullptr;
    return std::unique_ptr<LevelJudge>(
        new LevelJudge(level, std::make_unique<NeuralComputer>(*w, seed)));
}

TPlay LevelJudge::Play(PlayList& plays, const TBoardState& board, int die1, int die2, uint8_t side,
                       const TMatchState& m, const TSettings& s, TRollCounts rolls,
                       const Random100& random) {
    if (neural_)
        return neural_->ChoosePlay(plays, board, die1, die2, side, CubeSituationFor(m, s, side),
                                   level_);
    const ComputerView v(board, m, side);
    TMainBoard main;
    static_cast<TBoardState&>(main) = v.Board;
    main.Dice1 = static_cast<uint8_t>(die1);
    main.Dice2 = static_cast<uint8_t>(die2);
    TTurnSnapshot snap;
    TakeSnapshot(snap, main, v.Match.CubeValue, 0, v.Match.CubeOwner, s.DoublingCube);
    if (side == PlayerSide) std::swap(rolls.PlayerRolls, rolls.ComputerRolls);
    const TPlay play = ChooseComputerPlay(plays, snap, MatchContextOf(v.Match, s), rolls, random);
    return side == ComputerSide ? play : PlaySwapped(play);
}

bool LevelJudge::Doubles(PlayList& plays, const TBoardState& board, uint8_t side,
                         const TMatchState& m, const TSettings& s) {
    if (neural_) return neural_->Doubles(plays, board, side, CubeSituationFor(m, s, side), level_);
    const ComputerView v(board, m, side);
    TCubeEstimate e;
    return ComputerOffersDouble(v.Board, e);
}

bool LevelJudge::Takes(PlayList& plays, const TBoardState& board, uint8_t side,
                       const TMatchState& m, const TSettings& s) {
    if (neural_) return neural_->Takes(plays, board, side, CubeSituationFor(m, s, side), level_);
    const ComputerView v(board, m, side);
    TCubeEstimate e;
    return ComputerTakes(v.Board, e);
}

bool LevelJudge::Resigns(PlayList& plays, const TBoardState& board, uint8_t side,
                         const TMatchState& m, const TSettings& s) {
    if (neural_) {
        // What resigning costs by the game's rules.
        TMainBoard given;
        static_cast<TBoardState&>(given) = board;
        TMatchState match = m;
        GivesUp(static_cast<Side>(side), given, match);
        const uint8_t kind = ResultKindOf(given, match, s);
        return neural_->Resigns(plays, board, side, true, CubeSituationFor(m, s, side), kind,
                                level_);
    }
    const ComputerView v(board, m, side);
    TMainBoard main;
    static_cast<TBoardState&>(main) = v.Board;
    TMatchState match = v.Match;
    return ComputerResigns(main, match, false);
}

} // namespace dv
