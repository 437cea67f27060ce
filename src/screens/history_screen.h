// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history screen (TForm4, "History"): the 22 most recent matches, newest first, the
// matches the Player won in light yellow; "Clear history" keeps the old list for Undo; "Review"
// opens the review of the last match. A click (or Up and Down) chooses a match and "Replay" (or
// a double click) replays it game after game; Escape in the replay comes back here.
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
    // "Replay": the match of the history's row (1 the newest) replayed; true when it started.
    std::function<bool(int row)> OnReplay;

    // The match chosen (a history row, 1 the newest).
    int Chosen() const { return chosen_; }
    void Choose(int row);
    // "Replay" on the chosen match: the screen closes when its replay starts.
    void ReplayChosen();

  protected:
    void ActionClick() override; // SpeedButtonRound25: "Clear history"
    void UndoClick() override;   // SpeedButtonRound1: "Undo"
    void LayOut() override;

    void keyPressEvent(QKeyEvent* event) override; // Up and Down choose a match

  private:
    MatchHistory& history_;
    LabelledButton* review_;
    LabelledButton* replay_;
    int chosen_ = 1;
};

} // namespace dv
