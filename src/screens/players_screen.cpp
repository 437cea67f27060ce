// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/players_screen.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/desktop.h"
#include "records/players.h"
#include "screens/reset_data_screen.h"

namespace dv {

namespace {

ListScreenLook PlayersLook() {
    return {QStringLiteral("Users"),
            "players",
            {30, 290, 100, 140, 220},
            25,
            14,
            QStringLiteral("Reset data"),
            QStringLiteral("resetdata")};
}

} // namespace

PlayersScreen::PlayersScreen(QWidget* mainWindow, const ScreenContext& context,
                             PlayersList& players)
    : ListScreen(mainWindow, context, PlayersLook()), players_(players) {
    const TGrid& grid = players.Grid();
    SetList(grid, [&grid](int row, int col) {
        return ListCellStyle(row, col, row == grid.Row, CopperHighlight, CopperHighlight,
                             col >= ColRating);
    });
    OnBeep = Beep;
    GridTable* table = Grid();
    table->Model()->SetEditableColumn(ColName);
    // A row without a name is an empty place: its default figures are not shown.
    table->Model()->CellShown = [&grid](int row, int col) {
        return row == 0 || col <= ColName || !grid.Cell(ColName, row).empty();
    };
    table->Model()->WriteCell = [this](int row, int, const std::string& text) {
        players_.SetName(row, text);
    };
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    table->installEventFilter(this);
    table->Delegate()->OnEditorCreated = [this](QLineEdit* editor) {
        editor->setMaxLength(static_cast<int>(MaxNameLength));
        editor->installEventFilter(this);
    };
    connect(table, &GridTable::CellSelected, this, [this](int row, int) { CellSelected(row); });
    // Enter after editing tidies the names.
    connect(table->Model(), &GridModel::CellEdited, this, [this] {
        players_.TidyNames();
        Refresh();
    });
    resetWindow_ = new ResetDataWindow(this);
    connect(resetWindow_, &ResetDataWindow::Answered, this,
            [this](bool yes) { ResetAnswered(yes); });
}

bool PlayersScreen::ListUsable() const {
    const TMatchState& m = c_.State().Match;
    return !m.GameInProgress && !m.MatchInProgress && c_.G.IsIdle();
}

void PlayersScreen::Open() {
    players_.TidyNames();
    const bool usable = ListUsable();
    Grid()->setEnabled(usable);
    ShowList();
    if (usable) {
        Grid()->setCurrentIndex(Grid()->Model()->index(players_.SelectedRow(), ColName));
        Grid()->setFocus();
    }
}

void PlayersScreen::Refresh() {
    Grid()->Model()->Refresh();
}

void PlayersScreen::CellSelected(int row) {
    players_.TidyNames();
    players_.SelectRow(row);
    Refresh();
}

bool PlayersScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return ListScreen::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (auto* editor = qobject_cast<QLineEdit*>(watched)) return NameKey(editor, key);
    if (watched == Grid() && !Grid()->Editing()) {
        // While the list is in use these keys stay with it: Enter edits the name.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Grid()->edit(Grid()->Model()->index(players_.SelectedRow(), ColName));
            return true;
        }
        if (key->key() == Qt::Key_Escape) return true;
    }
    return ListScreen::eventFilter(watched, event);
}

// The keys a name takes: its characters up to 20 of them, Backspace and Enter; any other
// character is refused with the beep. Keys without a character (arrows, Delete) edit as usual.
bool PlayersScreen::NameKey(QLineEdit* editor, const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty() || (key->modifiers() & Qt::ControlModifier)) return false;
    const QChar ch = text.at(0);
    const bool allowed = ch.unicode() < 128 && IsNameCharacter(static_cast<char>(ch.unicode()));
    if (allowed && editor->text().size() < static_cast<int>(MaxNameLength)) return false;
    if (OnBeep) OnBeep();
    return true;
}

void PlayersScreen::BeforeClose() {
    Grid()->setCurrentIndex({}); // ends an edit in progress
    c_.G.ChooseSelectedPlayer();
    resetWindow_->hide();
}

void PlayersScreen::ActionClick() {
    const TMatchState& m = c_.State().Match;
    if (m.GameInProgress || m.MatchInProgress || !c_.G.IsIdle()) {
        c_.ErrorSound();
        c_.Wait.Delay(Pause::AfterErrorBuzz);
        return;
    }
    c_.ClickSound();
    const TGrid& grid = players_.Grid();
    const int row = grid.Row;
    resetWindow_->Ask(QString::fromStdString(grid.Cell(ColName, row)),
                      QString::fromStdString(grid.Cell(ColRating, row)),
                      QString::fromStdString(grid.Cell(ColExperience, row)),
                      QString::fromStdString(ResetDataQuestion(grid, row)), this);
}

void PlayersScreen::ResetAnswered(bool yes) {
    c_.ClickSound();
    if (!yes) return;
    players_.ResetData();
    ShowUndo(true);
    Refresh();
}

void PlayersScreen::UndoClick() {
    c_.ClickSound();
    players_.UndoResetData();
    ShowUndo(false);
    Refresh();
}

} // namespace dv
