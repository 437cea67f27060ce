// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/neural_evaluator.h"

#include "ai/bear_off_chances.h"
#include "ai/neural_inputs.h"
#include "ai/race_backgammons.h"
#include "ai/shared_bear_off_tables.h"

namespace dv {

NeuralNetKind NetKindFor(const TSideView& v) {
    return InContact(v) ? NeuralNetKind::Contact : NeuralNetKind::Race;
}

TGameChances NeuralEvaluator::Evaluate(const TSideView& v) const {
    if (v.Opp[0] == CheckersPerSide) return FinishedGame(false, WinLevelIfOwnFinishes(Swapped(v)));
    if (v.Own[0] == CheckersPerSide) return FinishedGame(true, WinLevelIfOwnFinishes(v));
    if (bearOff_ == BearOffJudge::Tables && BothBearingOff(v))
        return BearOffChances(SharedBearOffTables(), v);
    float in[NeuralInputCount];
    EncodeNeuralInputs(v, in);
    const NeuralNetKind kind = NetKindFor(v);
    const TGameChances c = Net(kind).Evaluate(in);
    if (bearOff_ == BearOffJudge::Tables && kind == NeuralNetKind::Race)
        return WithRaceBackgammons(SharedBearOffTables(), v, c);
    return c;
}

TGameChances NeuralEvaluator::AfterPlay(const TBoardState& after, uint8_t mover) const {
    TSideView v;
    ViewFor(after, mover == PlayerSide ? ComputerSide : PlayerSide, v);
    return Inverted(Evaluate(v));
}

} // namespace dv
