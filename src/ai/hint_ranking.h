// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint: every distinct legal play of a roll ranked by the evaluator's equity for the mover,
// the best first (plays of equal equity in the order the generator first found them), each with
// its chances and its difference to the best. At Master the plays its second look judges come
// first, by its own figures, so that the first play is the one Master plays.
#include <vector>

#include "ai/computer_level.h"
#include "ai/cube_theory.h"
#include "ai/game_chances.h"
#include "ai/neural_computer.h"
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
    bool Deep = false;    // judged by Master's second look (over the opponent's replies)
};

// The level whose figures the hint, the tutor and the review give when `chosen` is the
// Computer's level: Master's own at Master, Strong's at every other level. Classic has no
// figures of a play; Beginner's are Strong's with noise, which would teach its mistakes.
ComputerLevel RankingLevel(ComputerLevel chosen);

// Ranks the outcomes of a roll for mover into ranked (which is cleared first).
void RankPlays(const NeuralEvaluator& e, const PlayOutcomes& outcomes, uint8_t mover,
               std::vector<THintPlay>& ranked);

// The same ranked as the neural levels choose their plays in the game s (seen by mover): by
// the equity with the cube where it stands (the match's score, the cube, the Jacoby rule), as
// points at a cube of 1; in a game outside a match at a cube of 1 without the Jacoby rule that
// is the cubeless equity.
void RankPlays(const NeuralEvaluator& e, const PlayOutcomes& outcomes, uint8_t mover,
               const TCubeSituation& s, std::vector<THintPlay>& ranked);

// The same ranked as `level` (one RankingLevel gives) chooses its plays in the game s. At
// Master: the plays its second look judges (the best few by the first look, and the one at
// index `also` when given: the play a review or the tutor judges), by their equity and chances
// over the opponent's rolls and best replies, then every other play by the first look; at any
// other level as Strong ranks them. plays is the judge's scratch list.
void RankPlays(NeuralComputer& judge, PlayList& plays, const PlayOutcomes& outcomes, uint8_t mover,
               const TCubeSituation& s, ComputerLevel level, std::vector<THintPlay>& ranked,
               int also = -1);

} // namespace dv
