// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history screen (TForm4, "History"): the 22 most recent matches, newest first, the
// matches the Player won in light yellow; "Clear history" keeps the old list for Undo; "Review"
// opens the review of the last match.
#include <functional>

#include "presentation/list_screen.h"
#include "records/history.h"

namespace dv {

class HistoryScreen : public ListScreen {
    Q_OBJECT
  public:
    HistoryScreen(QWidget* mainWindow, const ScreenContext& context, MatchHistory& history);

    // The history button and key H: shown only when the game is idle; false when refused.
    bool Open();

    // "Review": the review window on the last match.
    std::function<void()> OnReview;

  protected:
    void ActionClick() override; // SpeedButtonRound25: "Clear history"
    void UndoClick() override;   // SpeedButtonRound1: "Undo"
    void LayOut() override;

  private:
    MatchHistory& history_;
    LabelledButton* review_;
};

} // namespace dv
