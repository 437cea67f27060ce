#pragma once
// The computer's judgement of a play for the Player (the "Move" command and "End game"): a
// simpler evaluator written from the Player's side, in 32-bit arithmetic. A play using more dice
// always beats a shorter one; among plays of one length the highest score wins, the first found
// on ties.
#include <cstdint>

#include "ai/race_odds.h"
#include "engine/movegen.h"

namespace dv {

// The score every search starts from.
inline constexpr int32_t LowestPlayerScore = -2147483647;

class PlayerEvaluator {
  public:
    // odds: the race odds of the position before the move; playerPips: the main board's count.
    PlayerEvaluator(const PlaySearch& search, const TRaceOdds& odds, int playerPips)
        : search_(search), odds_(odds), playerPips_(playerPips) {}

    // Called for each play the search records at depth d.
    void ScorePlayerPlay(int d);

    // The score of the position on layer d.
    int32_t ScoreLayer(int d) const;

    int32_t BestScore = LowestPlayerScore;
    uint8_t BestDepth = 0;
    TPlay PlayerPlay;

  private:
    const PlaySearch& search_;
    const TRaceOdds& odds_;
    int playerPips_;
};

} // namespace dv
