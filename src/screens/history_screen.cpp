// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/history_screen.h"

#include "records/grid_file.h"

namespace dv {

namespace {

const QColor WonMatchColour(239, 208, 144);

ListScreenLook HistoryLook() {
    return {QStringLiteral("History"),
            "history",
            {31, 200, 81, 81, 100, 100, 100, 101, 101},
            24,
            14,
            QStringLiteral("Clear history"),
            QStringLiteral("clearhistory")};
}

} // namespace

HistoryScreen::HistoryScreen(QWidget* mainWindow, const ScreenContext& context,
                             MatchHistory& history)
    : ListScreen(mainWindow, context, HistoryLook()), history_(history) {
    const TGrid& grid = history.Grid();
    SetList(grid, [&grid](int row, int col) {
        const bool won = row > 0 && HistoryRowWon(grid.Cell(2, row));
        return ListCellStyle(row, col, false, won ? WonMatchColour : CopperHighlight,
                             CopperHighlight, col >= 2);
    });
    Grid()->setEnabled(false); // shown only; a press on it drags the window
    review_ = new LabelledButton(this, QStringLiteral("Review"), QStringLiteral("review"));
    connect(review_, &LabelledButton::clicked, this, [this] {
        c_.ClickSound();
        if (OnReview) OnReview();
    });
}

void HistoryScreen::LayOut() {
    ListScreen::LayOut();
    PlaceAtRowEnd(review_);
}

bool HistoryScreen::Open() {
    if (!c_.G.IsIdle()) return false;
    ShowList();
    return true;
}

void HistoryScreen::ActionClick() {
    c_.ClickSound();
    if (history_.Clear(SystemGridRandom())) ShowUndo(true);
    Grid()->Model()->Refresh();
}

void HistoryScreen::UndoClick() {
    c_.ClickSound();
    history_.UndoClear(SystemGridRandom());
    Grid()->Model()->Refresh();
    c_.Wait.Delay(Pause::AfterUndoShown);
    ShowUndo(false);
}

} // namespace dv
