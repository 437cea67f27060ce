// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/history_screen.h"

#include <QKeyEvent>
#include <algorithm>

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
    SetList(grid, [this, &grid](int row, int col) {
        const bool won = row > 0 && HistoryRowWon(grid.Cell(2, row));
        return ListCellStyle(row, col, row == chosen_ && !grid.Cell(1, row).empty(),
                             won ? WonMatchColour : CopperHighlight, CopperHighlight, col >= 2);
    });
    connect(Grid(), &GridTable::CellSelected, this, [this](int row, int) { Choose(row); });
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] { ReplayChosen(); });
    review_ = new LabelledButton(this, QStringLiteral("Review"), QStringLiteral("review"));
    connect(review_, &LabelledButton::clicked, this, [this] {
        c_.ClickSound();
        if (OnReview) OnReview();
    });
    replay_ = new LabelledButton(this, QStringLiteral("Replay"), QStringLiteral("replay"));
    connect(replay_, &LabelledButton::clicked, this, [this] { ReplayChosen(); });
}

void HistoryScreen::LayOut() {
    ListScreen::LayOut();
    PlaceAtRowEnd(review_);
    replay_->move(review_->x() - replay_->width() - 12, review_->y());
}

bool HistoryScreen::Open() {
    if (!c_.G.IsIdle()) return false;
    ShowList();
    Choose(chosen_);
    Grid()->setFocus();
    return true;
}

void HistoryScreen::Choose(int row) {
    chosen_ = std::clamp(row, 1, HistoryRowCount - 1);
    Grid()->Model()->Refresh();
}

void HistoryScreen::ReplayChosen() {
    c_.ClickSound();
    if (!OnReplay || !OnReplay(chosen_)) return;
    ShowUndo(false);
    hide();
    emit Closed();
}

void HistoryScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        return Choose(chosen_ + (event->key() == Qt::Key_Up ? -1 : 1));
    ListScreen::keyPressEvent(event);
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
