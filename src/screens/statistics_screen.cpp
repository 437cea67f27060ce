// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/statistics_screen.h"

#include "control/evaluator_statistics.h"
#include "control/statistics_view.h"
#include "presentation/screen_parts.h"
#include "screens/dice_screen.h"

namespace dv {

namespace {

const QColor HeadingColour(192, 192, 192);
const QColor LabelColour(173, 173, 173);
const QColor ValueColour(194, 92, 58);

ListScreenLook StatisticsLook() {
    return {QStringLiteral("Statistics"),
            "statistics",
            {300, 170, 170},
            24,
            15,
            QStringLiteral("Clear statistics"),
            QStringLiteral("clearstatistics")};
}

// Heading rows bold light grey, the labels grey, the values copper and right-aligned, the rows
// alternating two dark shades.
CellStyle StatisticsCellStyle(int row, int col) {
    CellStyle style;
    style.Background = row % 2 ? QColor(24, 24, 24) : QColor(29, 29, 29);
    style.Bold = IsStatisticsHeading(row);
    style.Text = style.Bold ? HeadingColour : col == 0 ? LabelColour : ValueColour;
    style.Align = (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    return style;
}

} // namespace

StatisticsScreen::StatisticsScreen(QWidget* mainWindow, const ScreenContext& context,
                                   AllTimeStatistics& statistics, NetworkSource networks)
    : ListScreen(mainWindow, context, StatisticsLook()), statistics_(statistics),
      networks_(std::move(networks)) {
    SetList(table_, StatisticsCellStyle);
    Grid()->setEnabled(false); // shown only; a press on it drags the window
    dice_ = std::make_unique<DiceScreen>(mainWindow, context, context.G.Tallies());
    diceButton_ = new LabelledButton(this, QStringLiteral("Dice"), QStringLiteral("dice"));
    connect(diceButton_, &LabelledButton::clicked, this, [this] {
        c_.ClickSound();
        dice_->Open();
    });
}

StatisticsScreen::~StatisticsScreen() = default;

void StatisticsScreen::LayOut() {
    ListScreen::LayOut();
    PlaceAtRowEnd(diceButton_);
}

bool StatisticsScreen::Open() {
    if (!c_.G.IsIdle()) return false;
    view_ = StatisticsViewOf(c_.State(), c_.G.Settings().Values());
    std::string error;
    const GameState& s = c_.State();
    if (const TNeuralWeights* weights = networks_ ? networks_(error) : nullptr;
        weights && s.Match.GameInProgress)
        TakeEvaluatorChances(view_, s.Board, s.Match.PlayerTurn ? PlayerSide : ComputerSide,
                             NeuralEvaluator(*weights));
    Fill();
    ShowList();
    return true;
}

void StatisticsScreen::Fill() {
    view_.Counters = statistics_.Counters();
    const TStatisticsTable rows = StatisticsTable(view_);
    for (int r = 0; r < StatisticsTableRows; ++r)
        for (int col = 0; col < 3; ++col)
            table_.Cell(col, r) = rows[r][col];
    Grid()->Model()->Refresh();
}

void StatisticsScreen::ActionClick() {
    c_.ClickSound();
    statistics_.Clear();
    Fill();
    ShowUndo(true);
}

void StatisticsScreen::UndoClick() {
    c_.ClickSound();
    statistics_.UndoClear();
    Fill();
    c_.Wait.Delay(Pause::AfterUndoShown);
    ShowUndo(false);
}

} // namespace dv
