// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players screen (TForm5, "Users"): the list of up to 20 players, names edited in place,
// the current player chosen on close, and "Reset data" with its confirmation window and Undo.
// The list can be used only while no game or match runs and the game is idle.
#include <functional>

#include "presentation/list_screen.h"
#include "records/players.h"

class QKeyEvent;
class QLineEdit;

namespace dv {

class ResetDataWindow;

class PlayersScreen : public ListScreen {
    Q_OBJECT
  public:
    PlayersScreen(QWidget* mainWindow, const ScreenContext& context, PlayersList& players);

    // The players button and key Y: shows the list, usable or only shown.
    void Open();

    // The system beep of a refused key in a name (a test counts it instead).
    std::function<void()> OnBeep;

    // Closed() follows the close button (or Enter, Space, Escape while the list is not usable):
    // the selected player is then the current player and the players file has been stored.

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ActionClick() override; // resetdata
    void UndoClick() override;   // undo
    void BeforeClose() override; // SpeedButtonRound1: choose the player, store

  private:
    PlayersList& players_;
    bool ListUsable() const;
    void Refresh();
    void CellSelected(int row);
    bool NameKey(QLineEdit* editor, const QKeyEvent* key);
    void ResetAnswered(bool yes);

    ResetDataWindow* resetWindow_;
};

} // namespace dv
