// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the game's dark panels share: the hint panel, the review, the replay bar and the
// plates on the board's frame.
#include <QColor>

namespace dv {

inline const QColor PanelCopper(194, 92, 58); // frames, edges and the marked row
inline const QColor PanelHeading(192, 192, 192);
inline const QColor PanelText(200, 196, 190);
inline const QColor PanelValue(214, 118, 80);         // figures and the Computer's words
inline const QColor PanelRowShade(255, 255, 255, 10); // every other row of a list

} // namespace dv
