// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice panel, opened from the statistics screen: each of the 21 rolls, the doubles and the
// pips per roll of this match and of all time beside what fair dice give, with the verdict of a
// chi-square test. "Clear dice" empties both tallies and keeps them for Undo.
#include "presentation/list_screen.h"
#include "records/dice_table.h"
#include "records/grid.h"

namespace dv {

class DiceScreen : public ListScreen {
    Q_OBJECT
  public:
    DiceScreen(QWidget* mainWindow, const ScreenContext& context, DiceTallies& tallies);

    // Fills the table from the game's tallies and shows the panel.
    void Open();

  protected:
    void ActionClick() override;
    void UndoClick() override;

  private:
    void Fill();

    DiceTallies& tallies_;
    TGrid table_;
};

} // namespace dv
