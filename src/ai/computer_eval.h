#pragma once
// The Computer's judgement of its own plays: a game plan chosen once per turn from the position
// before the move, then every play of the greatest length scored by that plan's terms; the
// highest score (the first one found on ties) becomes ChosenPlay.
#include <cstdint>

#include "ai/match_context.h"
#include "ai/position_analysis.h"
#include "ai/race_odds.h"
#include "ai/shot_count.h"
#include "engine/movegen.h"

namespace dv {

// The score every search starts from: high 32 bits -5000, low 32 bits 10000.
inline constexpr int64_t LowestComputerScore = -21474836470000;

class ComputerEvaluator {
  public:
    explicit ComputerEvaluator(const PlaySearch& search) : search_(search) {}

    // Analyses the position before the move (the board the Computer is to play on) and sets
    // GamePlan and GameSubPlan; also leaves the race odds of that position in Odds.
    void ChooseGamePlan(const TBoardState& board, const TMatchContext& m);

    // Called for each play the search records at depth d: in the probe pass only notes the
    // depth, otherwise scores plays of BestDepth moves and keeps the best in ChosenPlay.
    void ScorePlay(int d);

    // Scores the position on layer d with the current plan (no comparison).
    int64_t ScoreLayer(int d);

    uint8_t RootP[26] = {};
    uint8_t RootC[26] = {};
    TPositionAnalysis RootAnalysis{};
    TPositionAnalysis PlayAnalysis{};
    TRaceOdds Odds;
    int GamePlan = 0;
    int GameSubPlan = 0;

    int64_t BestScore = LowestComputerScore;
    uint8_t BestDepth = 0;
    bool DepthProbe = false;
    TPlay ChosenPlay;

  private:
    const PlaySearch& search_;
    bool gammonsCount_ = true;
    SideCount split_;
    TShotCount shotCount_{};
};

} // namespace dv
