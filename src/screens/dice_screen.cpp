// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/dice_screen.h"

namespace dv {

namespace {

constexpr int kRows = 1 + RollKinds + 4; // heading, the rolls, doubles, pips, rolls, verdict

const QColor HeadingColour(192, 192, 192);
const QColor LabelColour(173, 173, 173);
const QColor ValueColour(194, 92, 58);

ListScreenLook DiceLook() {
    return {QStringLiteral("Dice"),
            "statistics",
            {220, 200, 200, 110},
            19,
            13,
            QStringLiteral("Clear dice"),
            QStringLiteral("cleardice")};
}

// As the statistics: the heading and the verdict bold, labels grey, values copper.
CellStyle DiceCellStyle(int row, int col) {
    CellStyle style;
    style.Background = row % 2 ? QColor(24, 24, 24) : QColor(29, 29, 29);
    style.Bold = row == 0 || row == kRows - 1;
    style.Text = row == 0 ? HeadingColour : col == 0 ? LabelColour : ValueColour;
    style.Align = (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    return style;
}

} // namespace

DiceScreen::DiceScreen(QWidget* mainWindow, const ScreenContext& context, DiceTallies& tallies)
    : ListScreen(mainWindow, context, DiceLook()), tallies_(tallies),
      table_(DiceTableColumns, kRows) {
    SetList(table_, DiceCellStyle);
    Grid()->setEnabled(false); // shown only; a press on it drags the window
}

void DiceScreen::Open() {
    Fill();
    ShowList();
}

void DiceScreen::Fill() {
    const std::vector<TDiceTableRow> rows = DiceTableRows(tallies_);
    for (int r = 0; r < kRows; ++r)
        for (int col = 0; col < DiceTableColumns; ++col)
            table_.Cell(col, r) = rows[static_cast<size_t>(r)][static_cast<size_t>(col)];
    Grid()->Model()->Refresh();
}

void DiceScreen::ActionClick() {
    c_.ClickSound();
    tallies_.Clear();
    Fill();
    ShowUndo(true);
}

void DiceScreen::UndoClick() {
    c_.ClickSound();
    tallies_.UndoClear();
    Fill();
    c_.Wait.Delay(Pause::AfterUndoShown);
    ShowUndo(false);
}

} // namespace dv
