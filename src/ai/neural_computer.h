// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Computer at the neural levels: its plays, its cube actions and its resignation, all from
// the neural evaluator's chances. Strong takes the play whose position it likes best; Master
// looks at the best few of those again after every roll of the opponent and his best reply;
// Beginner is Strong with noise on each play's figure, the same for the same seed. The lists
// are allocated once, with the object.
#include <array>
#include <cstdint>

#include "ai/computer_level.h"
#include "ai/cube_theory.h"
#include "ai/neural_evaluator.h"
#include "ai/play_outcomes.h"

namespace dv {

class NeuralComputer {
  public:
    NeuralComputer(const TNeuralWeights& w, uint64_t noiseSeed,
                   BearOffJudge bearOff = BearOffJudge::Tables);

    // The play of the side to move for the roll (die1, die2) on board, judged with the cube as
    // s (seen by that side) holds it. The empty play when nothing is legal.
    TPlay ChoosePlay(PlayList& plays, const TBoardState& board, int die1, int die2, uint8_t side,
                     const TCubeSituation& s, ComputerLevel level);

    // The side's chances with the side on roll, before its roll: the evaluator's figure at
    // Strong and Beginner; at Master the average over the 21 rolls of its best play's position,
    // each judged by the average over the other side's 21 rolls of his best reply (two plies).
    TGameChances ChancesOnRoll(PlayList& plays, const TBoardState& board, uint8_t side,
                               ComputerLevel level);

    // The side's chances once it has played the roll (die1, die2) on board as Strong plays it,
    // the other side then on roll.
    TGameChances ChancesAfterPlaying(PlayList& plays, const TBoardState& board, int die1, int die2,
                                     uint8_t side);

    // ChancesOnRoll as the cube decisions read them: corrected by CubeCalibrated while the sides
    // can still meet.
    TGameChances CubeChancesOnRoll(PlayList& plays, const TBoardState& board, uint8_t side,
                                   ComputerLevel level);

    // The side, on roll, doubles (or redoubles) now.
    bool Doubles(PlayList& plays, const TBoardState& board, uint8_t side, const TCubeSituation& s,
                 ComputerLevel level);

    // The side, doubled by the other (on roll), takes.
    bool Takes(PlayList& plays, const TBoardState& board, uint8_t side, const TCubeSituation& s,
               ComputerLevel level);

    // The side gives the game up, itself on roll or the other side (onRoll false), resigning
    // costing it kind (1..3) times the cube: in a race that playing on is next to sure to end no
    // better for it, in points or in match winning chances as s (seen by the side) says
    // (NeuralResigns).
    bool Resigns(PlayList& plays, const TBoardState& board, uint8_t side, bool onRoll,
                 const TCubeSituation& s, uint8_t kind, ComputerLevel level);

    // One play of a roll that Master looks at a second time: its index into the roll's plays,
    // the equity Master chooses by (with the cube as the situation holds it) over the opponent's
    // rolls and best replies, and the mover's chances over the same replies.
    struct TSecondLook {
        int Index = 0;
        double Equity = 0;
        TGameChances Chances{};
    };
    // Master's candidates, and one play more that a caller asks to have judged as deep.
    static constexpr int MostSecondLooks = 9;
    using SecondLooks = std::array<TSecondLook, MostSecondLooks>;

    // Master's second look at outcomes, the plays of one roll for side (not a list of this
    // object's own): the best few plays by the first look, and the play at index `also` as well
    // when it is not one of them (-1: none), in the order looked at, the best by the first look
    // first. Returns how many were written to looks. Master plays the one of highest Equity, the
    // first found among equals.
    int SecondLook(PlayList& plays, const PlayOutcomes& outcomes, uint8_t side,
                   const TCubeSituation& s, int also, SecondLooks& looks);

    const NeuralEvaluator& Evaluator() const { return eval_; }

  private:
    // Index into first_ of the chosen play.
    int Choose(PlayList& plays, const TBoardState& board, int die1, int die2, uint8_t side,
               const TCubeSituation& s, ComputerLevel level);
    double NoiseFor(const TBoardState& board, int die1, int die2, int play) const;
    // The mover's equity over the opponent's rolls and best replies to the position after, and
    // his chances over the same replies in chances.
    double TwoPlyEquity(PlayList& plays, const TBoardState& after, uint8_t mover,
                        const TCubeSituation& s, TGameChances& chances);
    // The mover's chances over the opponent's rolls and best replies to the position after.
    TGameChances ChancesAfterReplies(PlayList& plays, const TBoardState& after, uint8_t mover);

    NeuralEvaluator eval_;
    uint64_t noiseSeed_;
    PlayOutcomes first_, replies_;
};

} // namespace dv
