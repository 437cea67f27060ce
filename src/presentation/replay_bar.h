// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of a replay, over the game buttons under the board while a recorded game is
// replayed: step back, pause or go on, step forward, the speed down and up, and "Play on" from
// the position on show, with the move reached and the speed between them. Drawn like the game's
// other panels (a dark plate with a copper edge); every control is also a key of the main
// window's command table, and a click runs the same command.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace dv {

class Game;

class ReplayBar : public QWidget {
    Q_OBJECT
  public:
    enum class Control : int { Back, PauseOrGoOn, Forward, Slower, Faster, PlayOn };
    static constexpr int ControlCount = 6;
    // The bar's size in area pixels (the window scales it with the play area).
    static constexpr int Width = 404, Height = 66;

    ReplayBar(QWidget* parent, const Game& game);

    // The command name of each control in the main window's table ("Step back" ...).
    static const char* CommandName(Control control);
    // The control under a point of the bar (widget pixels), if any.
    std::optional<Control> ControlAt(QPoint at) const;
    // Where a control stands on the bar, in widget pixels.
    QRect Place(Control control) const;
    bool Enabled(Control control) const;
    // What the bar says between its buttons: "Move 3 of 40" and "normal".
    QString MoveText() const;
    QString SpeedText() const;

    // Called with the control clicked, and with the tip of the control the mouse entered.
    std::function<void(Control)> OnClick;
    std::function<void(const QString&)> OnHover;

    // Shown while a replay runs and the board is shown; redrawn when what it shows changed.
    // Returns whether it is shown.
    bool Sync(bool boardShown);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QString Shown() const; // everything drawn, to know when to redraw

    const Game& game_;
    std::optional<Control> hover_;
    QString drawn_;
};

} // namespace dv
