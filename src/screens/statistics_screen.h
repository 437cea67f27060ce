// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics screen (TForm3, "Statistics"): the odds and figures of the running game and
// match and the all-time counters in one table; "Clear statistics" keeps the counters for Undo;
// "Dice" opens the dice panel.
#include <functional>
#include <memory>
#include <string>

#include "ai/neural_weights.h"

#include "presentation/list_screen.h"
#include "records/grid.h"
#include "records/statistics.h"
#include "records/statistics_table.h"

namespace dv {

class DiceScreen;

class StatisticsScreen : public ListScreen {
    Q_OBJECT
  public:
    // The Strong level's weights, or nullptr with the reason.
    using NetworkSource = std::function<const TNeuralWeights*(std::string& error)>;

    // With weights from `networks` the game's chances are the neural evaluator's, else the race
    // odds.
    StatisticsScreen(QWidget* mainWindow, const ScreenContext& context,
                     AllTimeStatistics& statistics, NetworkSource networks = {});
    ~StatisticsScreen() override;

    // The statistics button and key A: the odds of the current position computed and the table
    // filled; shown only when the game is idle. False when refused.
    bool Open();

  protected:
    void ActionClick() override; // SpeedButtonRound25: "Clear statistics"
    void UndoClick() override;   // SpeedButtonRound1: "Undo"
    void LayOut() override;

  private:
    void Fill();

    LabelledButton* diceButton_;
    std::unique_ptr<DiceScreen> dice_; // a window of its own, like this one
    AllTimeStatistics& statistics_;
    NetworkSource networks_;
    TStatisticsView view_;
    TGrid table_{3, StatisticsTableRows};
};

} // namespace dv
