// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large pictures: background tiles, the start and farewell pictures, window backgrounds and
// titles, and a few window parts.
#include "glyphs.h"

#include <QImage>

namespace ag {

enum class Tile { BelowBand, AboveBand, Band, StartScreen };

QImage BackgroundTile(Tile t);
QImage FarewellBackdrop(); // 800 x 475
QImage StartPicture();     // 800 x 475
QImage FarewellPicture();  // 800 x 475
QImage WindowBackground(int w, int h, Glyph watermark, uint32_t seed);
QImage WindowTitle(const QString& text, Glyph glyph); // 360 x 48
QImage HelpIcon();                                    // 56 x 56
QImage NoticePanel();                                 // 260 x 56
QImage SliderTrack();                                 // 270 x 24
QImage SliderKnob();                                  // 24 x 24

} // namespace ag
