// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of the list windows (players, history, statistics): the title picture, the owner-
// drawn list, an action button ("Reset data", "Clear history", "Clear statistics") with "Undo"
// beside it (hidden until the action has been taken) and the round close button. Closing (the
// button, or Enter, Space, Escape) hides Undo and the window.
#include <QLabel>
#include <string_view>
#include <vector>

#include "control/screen_context.h"
#include "presentation/grid_table.h"
#include "presentation/screen_window.h"

namespace dv {

class LabelledButton;
class RoundButton;

struct ListScreenLook {
    QString Caption;           // "History"
    std::string_view Pictures; // "history": "background-history" and "title-history"
    std::vector<int> ColumnWidths;
    int RowHeight = 25;
    int FontPixels = 14;
    QString ActionText; // "Clear history"
    QString ActionName; // object name of the action button
};

class ListScreen : public ScreenWindow {
    Q_OBJECT
  public:
    ListScreen(QWidget* mainWindow, const ScreenContext& context, const ListScreenLook& look);

    GridTable* Grid() const { return grid_; }

  signals:
    // The window has been closed.
    void Closed();

  protected:
    // The list the window shows (called once by the window's constructor).
    void SetList(const TGrid& grid, CellStyler styler);
    void LayOut() override;
    // Shows the window over the main window in its mode.
    void ShowList();
    void ShowUndo(bool shown);
    const QWidget* CloseButton() const;
    // Moves a window's own button to the right end of the action button's row, level with it.
    void PlaceAtRowEnd(QWidget* button) const;
    // The action and Undo buttons, and what closing does before the window hides.
    virtual void ActionClick() = 0;
    virtual void UndoClick() = 0;
    virtual void BeforeClose() {}
    // False while the window must stay open (a closing click is then ignored).
    virtual bool MayClose() const { return true; }

    ScreenContext c_;

  private:
    void CloseClick();

    ListScreenLook look_;
    QLabel* title_;
    GridTable* grid_ = nullptr;
    RoundButton* close_;
    LabelledButton* action_;
    LabelledButton* undo_;
};

} // namespace dv
