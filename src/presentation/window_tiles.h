// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's background around the 1024 x 768 area, the same on the main screen and on the
// full-size windows: grain tiles above the area's band, the band picture repeated across the
// band (T .. T + 768), darker grain tiles below it.
#include <QImage>
#include <QPainter>

namespace dv {

struct BandTiles {
    QImage Above, Band, Below;
};

// The tiles of the game screen ("tile-above-band", "tile-band", "tile-below-band"), loaded once.
const BandTiles& GameScreenTiles();
// Covers r with copies of tile from its top-left corner.
void TileRect(QPainter& p, const QRect& r, const QImage& tile);
// Paints a window of size with the band starting at bandTop.
void PaintBandBackground(QPainter& p, QSize size, int bandTop, const BandTiles& tiles);
// The same around an area shown at `scale` with its top-left corner at areaOrigin: the band and
// its tiles enlarged with the area and lined up with it.
void PaintScaledBand(QPainter& p, QSize window, QPoint areaOrigin, double scale,
                     const BandTiles& tiles);

} // namespace dv
