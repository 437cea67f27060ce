#pragma once
// The transparent, anti-aliased text labels of the full-size windows.
#include <QColor>
#include <QFont>
#include <QLabel>

namespace dv {

// The windows' text font: "Verdana" where installed, else DejaVu Sans, at a fixed pixel size.
QFont ScreenFont(int pixelSize, bool bold = false);

// A label without background in the given colour.
QLabel* ScreenLabel(QWidget* parent, const QString& text, const QColor& colour, int pixelSize = 15,
                    bool bold = false);

} // namespace dv
