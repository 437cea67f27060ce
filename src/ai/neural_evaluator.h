// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The judgement of the Strong and Master levels: the game chances of a position for the side on
// roll, from the contact network while the sides can still meet, from the race network after
// (its backgammons counted from exact one-sided tables, race_backgammons.h), and once both sides
// bear off (every checker home or off) from the exact bear-off tables.
#include "ai/game_chances.h"
#include "ai/neural_weights.h"
#include "ai/side_view.h"

namespace dv {

// Which network judges a position.
enum class NeuralNetKind { Contact, Race };

NeuralNetKind NetKindFor(const TSideView& v);

// What judges the positions where both sides bear off: the exact tables (the levels' way), or
// the race network as everywhere else, its backgammons too (the trainer, which teaches the
// network those positions).
enum class BearOffJudge { Tables, Network };

class NeuralEvaluator {
  public:
    explicit NeuralEvaluator(const TNeuralWeights& weights,
                             BearOffJudge bearOff = BearOffJudge::Tables)
        : weights_(weights), bearOff_(bearOff) {}

    // The chances of the side on roll in v; a finished game gives its certain result.
    TGameChances Evaluate(const TSideView& v) const;

    // The chances of mover once his play has left the board after (the opponent on roll).
    TGameChances AfterPlay(const TBoardState& after, uint8_t mover) const;

    const NeuralNet& Net(NeuralNetKind k) const {
        return k == NeuralNetKind::Contact ? weights_.Contact : weights_.Race;
    }

  private:
    const TNeuralWeights& weights_;
    BearOffJudge bearOff_;
};

} // namespace dv
