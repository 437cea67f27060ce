// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// With "Pip lead, N-away score" on, two small plates over the board's top frame, drawn like the
// board's notices: on the left the match score as N-away ("You 3-away / Computer 5-away,
// Crawford"), on the right who leads the race by how many pips. Shown while a game is in
// progress on the board; neither covers a checker.
#include <QString>
#include <QWidget>

namespace dv {

struct GameState;
struct TSettings;

class RaceAndScoreLine : public QWidget {
    Q_OBJECT
  public:
    RaceAndScoreLine(QWidget* parent, const GameState& state, const TSettings& settings);

    // The texts now ("" when a plate is not shown).
    QString ScoreText() const;
    QString RaceText() const;
    // Shown with the option on and a game on the board; redrawn when a text changed.
    void Sync(bool boardShown);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const GameState& state_;
    const TSettings& settings_;
    QString drawn_;
};

} // namespace dv
