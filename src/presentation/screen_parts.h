// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces the game's full-size windows are built from: their text font, the title picture,
// text labels in a colour, and the small round action buttons with their text beside them.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <string_view>

namespace dv {

class RoundButton;

// "Verdana" (DejaVu Sans where it is missing), anti-aliased, at a fixed pixel height whatever
// the screen's DPI.
QFont ScreenFont(int pixelSize, bool bold = false);

// A transparent label in the screen font.
QLabel* ScreenLabel(QWidget* parent, const QColor& colour, int pixelSize = 15, bool bold = false);
// The same with its text already set, at the normal size.
QLabel* ScreenLabel(QWidget* parent, const QString& text, const QColor& colour);
void SetLabelColour(QLabel* label, const QColor& colour);

// A text for a fixed width: the font at `pixelSize`, or smaller (down to `smallest`) when the
// text is too wide; the text cut with "…" only when even that is too wide.
constexpr int SmallestFitPixels = 12;
struct FittedText {
    QFont Font;
    QString Text;
    bool Cut = false;
};
FittedText FitText(const QString& text, int pixelSize, bool bold, int width,
                   int smallest = SmallestFitPixels);
// Sets a fixed-width label's text that way, with the whole text as its tooltip when it was cut.
void SetFittedText(QLabel* label, const QString& text, int pixelSize, bool bold,
                   int smallest = SmallestFitPixels);

// A label showing one of the windows' title pictures ("title-settings"), sized to it.
QLabel* TitlePicture(QWidget* parent, std::string_view name);
// The left of a title picture whose drawing stands centred over a page `width` wide.
int CentredTitleLeft(const QLabel* title, int width);

// A small round action button with its text on the right; a click on the text presses the
// button too. The button is named `objectName` for tests.
class LabelledButton : public QWidget {
    Q_OBJECT
  public:
    LabelledButton(QWidget* parent, const QString& text, const QString& objectName);
    RoundButton* Button() const { return button_; }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    RoundButton* button_;
};

} // namespace dv
