// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint: every distinct legal play of a roll ranked by the evaluator's equity for the mover,
// the best first (plays of equal equity in the order the generator first found them), each with
// its chances and its difference to the best.
#include <vector>

#include "ai/cube_theory.h"
#include "ai/game_chances.h"
#include "ai/neural_evaluator.h"
#include "ai/play_outcomes.h"

namespace dv {

struct THintPlay {
    TPlay Play;
    TBoardState After;    // the position the play leaves
    TGameChances Chances; // the mover's, with the opponent on roll
    float Equity = 0;     // cubeless, in points per game
    float Difference = 0; // to the best play: 0 or below
    int FoundAt = 0;      // the play's place in the generator's first-found order
};

// Ranks the outcomes of a roll for mover into ranked (which is cleared first).
void RankPlays(const NeuralEvaluator& e, const PlayOutcomes& outcomes, uint8_t mover,
               std::vector<THintPlay>& ranked);

// The same ranked as the neural levels choose their plays in the game s (seen by mover): by
// the equity with the cube where it stands (the match's score, the cube, the Jacoby rule), as
// points at a cube of 1; in a game outside a match at a cube of 1 without the Jacoby rule that
// is the cubeless equity.
void RankPlays(const NeuralEvaluator& e, const PlayOutcomes& outcomes, uint8_t mover,
               const TCubeSituation& s, std::vector<THintPlay>& ranked);

} // namespace dv
