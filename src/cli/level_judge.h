// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One side's judgement at a chosen level, for matches between levels outside the window: its
// plays, cube actions and resignation on the board as it stands, whichever side it sits on.
// The Classic level judges as the Computer only, so on the Player's side it sees the board with
// the colours swapped and its answers are swapped back.
#include <memory>

#include "ai/computer_level.h"
#include "ai/neural_computer.h"
#include "ai/play_choice.h"
#include "model/match_state.h"
#include "model/settings.h"

namespace dv {

// The board with the colours swapped: the Player's checker on p becomes the Computer's on
// 25 - p, and the other way round.
TBoardState ColoursSwapped(const TBoardState& b);
TPlay PlaySwapped(const TPlay& play);

class LevelJudge {
  public:
    // nullptr in error (with the reason) when a neural level's networks cannot be used. A neural
    // level judges by weights when given (they must outlive the judge), else by the shared ones.
    static std::unique_ptr<LevelJudge> Make(ComputerLevel level, uint64_t seed, std::string& error,
                                            const TNeuralWeights* weights = nullptr);

    ComputerLevel Level() const { return level_; }

    // rolls: the game's rolls so far, this one counted.
    TPlay Play(PlayList& plays, const TBoardState& board, int die1, int die2, uint8_t side,
               const TMatchState& m, const TSettings& s, TRollCounts rolls,
               const Random100& random);
    bool Doubles(PlayList& plays, const TBoardState& board, uint8_t side, const TMatchState& m,
                 const TSettings& s);
    bool Takes(PlayList& plays, const TBoardState& board, uint8_t side, const TMatchState& m,
               const TSettings& s);
    // The side, on roll, gives the game up.
    bool Resigns(PlayList& plays, const TBoardState& board, uint8_t side, const TMatchState& m,
                 const TSettings& s);

  private:
    LevelJudge(ComputerLevel level, std::unique_ptr<NeuralComputer> neural)
        : level_(level), neural_(std::move(neural)) {}
    ComputerLevel level_;
    std::unique_ptr<NeuralComputer> neural_; // nullptr at the Classic level
};

} // namespace dv
