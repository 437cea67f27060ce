#pragma once
#include <QFont>

namespace dv {

// The text font of the full-size windows: "Verdana" (DejaVu Sans where it is missing),
// anti-aliased, at a fixed pixel height whatever the screen's DPI.
QFont ScreenFont(int pixelSize, bool bold = false);

} // namespace dv
