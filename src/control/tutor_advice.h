// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tutor's judgement of a decision of the Player before it is made: what his play gives away
// against the best one of the roll by the hint's ranking (or his cube action against the right
// one by the cube's verdict), in the sizes of the review ("doubtful", "error", "blunder"), with
// the best play and the line that says why it is better; and the words the game's panel says
// about it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/hint_ranking.h"
#include "ai/neural_computer.h"
#include "records/match_review.h"

namespace dv {

// The tutor option: 0 off, 1 blunders only, 2 errors and blunders, 3 every doubtful play.
// The smallest size the tutor speaks of at a setting; None when it is off.
ErrorSize TutorThreshold(uint8_t setting);

struct TTutorAdvice {
    float Loss = 0; // points at a cube of 1, more than 0
    ErrorSize Size = ErrorSize::None;
    std::string Best; // the best play in notation, or the best cube action ("take")
    std::string Why;  // why the best play is better, in words; may be empty
};

// The judge and the lists a judgement fills, made once.
struct TutorScratch {
    explicit TutorScratch(const TNeuralWeights& w) : Judge(w, 0) {}
    NeuralComputer Judge;
    PlayList Plays;
    PlayOutcomes Outcomes, Replies;
    std::vector<THintPlay> Ranked;
};

// The Player's play that took the board from start to after with the roll (die1, die2), ranked
// as the hint ranks it at `level` (one RankingLevel gives) in the game s (seen by the Player),
// the play itself judged as deep as the best ones: advice when it gives away at least
// `threshold`, else nothing (a forced move never does).
std::optional<TTutorAdvice> AdviseOnPlay(TutorScratch& scratch, ComputerLevel level,
                                         const TBoardState& start, int die1, int die2,
                                         const TBoardState& after, const TCubeSituation& s,
                                         ErrorSize threshold);

// The panel's three lines, top first: the size and the cost ("A blunder: this play costs 0.214
// points."), the best choice, why.
struct TTutorWords {
    std::string Line1, Line2, Line3;
};
TTutorWords TutorWords(const TTutorAdvice& advice, const std::string& decision);

} // namespace dv
