// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small windows that put one question to the Player (reset data, send data, update info):
// a 440 x 240 picture frame with its title picture, lines of text, and the round yes and no
// buttons. Enter answers yes, Escape no; the window hides itself before it tells the answer.
#include <QImage>
#include <QWidget>
#include <string_view>

class QLabel;

namespace dv {

class AnswerWindow : public QWidget {
    Q_OBJECT
  public:
    // `pictures` names "background-<pictures>" and "title-<pictures>".
    AnswerWindow(QWidget* parent, const QString& caption, std::string_view pictures);

    // Shows the window centred over `over`, in front and with the keyboard focus.
    void ShowOver(const QWidget* over);

  signals:
    // Yes (Enter) or no (Escape); the window has hidden itself.
    void Answered(bool yes);

  protected:
    // A grey caption on line `line` (0-based) with its value beside it in bold copper; the value
    // label is named `valueName` for tests.
    QLabel* AddValueLine(int line, const QString& caption, const QString& valueName);
    // A grey text label at `area`, named `name`.
    QLabel* AddText(const QRect& area, const QString& name);
    // The yes and no buttons at their top-left corners.
    void PlaceButtons(const QPoint& yes, const QPoint& no);
    // With a question both buttons show; without one the window only informs: the yes button
    // alone, in the no button's place, closes it (as Enter and Escape do).
    void AskQuestion(bool question);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Answer(bool yes);

    QPoint yesPlace_, noPlace_;
    QImage background_;
    QWidget* yes_;
    QWidget* no_;
};

} // namespace dv
