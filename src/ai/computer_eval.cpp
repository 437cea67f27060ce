// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/computer_eval.h"

#include <algorithm>
#include <cstring>

#include "ai/bear_in_plan.h"
#include "ai/middle_game_plan.h"
#include "ai/race_plans.h"
#include "ai/save_plans.h"
#include "ai/scoring.h"
#include "engine/side_rules.h"

namespace dv {

void ComputerEvaluator::ChooseGamePlan(const TBoardState& board, const TMatchContext& m) {
    gammonsCount_ = GammonsCount(m);
    SideCount s;
    BuildSplitFromBoard(s, board);
    ComputeRaceOdds(s, m, Odds);
    std::memcpy(RootP, s.P, sizeof RootP);
    std::memcpy(RootC, s.C, sizeof RootC);
    AnalysePosition(s, gammonsCount_, RootAnalysis);
    const uint8_t phase = PhaseOf(board, Side::Computer);
    const TPositionAnalysis& r = RootAnalysis;

    if (phase >= 3 && r.Contact == 0) {
        GamePlan = 1;
        GameSubPlan = 0;
    } else if (phase >= 3) {
        GamePlan = 2;
        GameSubPlan = r.GammonRisk >= 33 ? 3 : r.ComputerRacePips > r.PlayerRacePips + 14 ? 2 : 1;
    } else if (r.Contact == 0) {
        GamePlan = 3;
        GameSubPlan = r.ComputerRacePips > r.PlayerRacePips + 10 ? 3 : 4;
        if (r.GammonRisk >= 33) GameSubPlan = 2;
        if (r.BackgammonRisk >= 33) GameSubPlan = 1;
    } else {
        GamePlan = 4;
        GameSubPlan = 3;
        if (r.GammonRisk >= 33) GameSubPlan = 2;
        if (r.BackgammonRisk >= 33) GameSubPlan = 1;
    }
}

int64_t ComputerEvaluator::ScorePosition(const TBoardState& layer) {
    const uint8_t compPhase = PhaseOf(layer, Side::Computer);
    const uint8_t playerPhase = PhaseOf(layer, Side::Player);
    BuildSplitFromBoard(split_, layer);
    AnalysePosition(split_, gammonsCount_, PlayAnalysis);
    TScoring t{split_,       split_.P,   split_.C,  RootP,       RootC,   PlayAnalysis,
               RootAnalysis, shotCount_, compPhase, playerPhase, TScore{}};

    switch (GamePlan) {
    case 1:
        ScoreBearOffRace(t);
        break;
    case 2:
        ScoreBearIn(t, GameSubPlan);
        break;
    case 3:
        ScoreRace(t, GameSubPlan);
        break;
    case 4:
        if (GameSubPlan == 1)
            ScoreBackgammonSave(t);
        else if (GameSubPlan == 2)
            ScoreGammonSave(t);
        else
            ScoreMiddleGame(t);
        // The contact plans are guarded: an arithmetic fault scores the play 0.
        if (t.S.Faulted()) return 0;
        break;
    default:
        break;
    }
    return t.S.Value();
}

TPlay ComputerEvaluator::BestPlay(const PlayList& list) {
    int64_t bestScore = LowestComputerScore;
    int best = -1;
    for (int k = 0; k < list.PositionCount(); ++k) {
        const int64_t score = ScorePosition(list.Position(k));
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best < 0 ? TPlay{} : list.Play(list.FirstPlayTo(best));
}

} // namespace dv
