// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/window_tiles.h"

#include <cmath>

#include "presentation/screen_pictures.h"

namespace dv {

const BandTiles& GameScreenTiles() {
    static const BandTiles tiles{ScreenPicture("tile-above-band"), ScreenPicture("tile-band"),
                                 ScreenPicture("tile-below-band")};
    return tiles;
}

void TileRect(QPainter& p, const QRect& r, const QImage& tile) {
    if (tile.isNull()) return;
    const QSize step = tile.deviceIndependentSize().toSize();
    for (int y = r.top(); y <= r.bottom(); y += step.height())
        for (int x = r.left(); x <= r.right(); x += step.width())
            p.drawImage(QPoint(x, y), tile);
}

void PaintBandBackground(QPainter& p, QSize size, int bandTop, const BandTiles& tiles) {
    constexpr int BandHeight = 768;
    TileRect(p, QRect(0, 0, size.width(), bandTop), tiles.Above);
    if (!tiles.Band.isNull())
        for (int x = 0; x < size.width(); x += int(tiles.Band.deviceIndependentSize().width()))
            p.drawImage(QPoint(x, bandTop), tiles.Band);
    TileRect(p, QRect(0, bandTop + BandHeight, size.width(), size.height() - bandTop - BandHeight),
             tiles.Below);
}

void PaintScaledBand(QPainter& p, QSize window, QPoint areaOrigin, double scale,
                     const BandTiles& tiles) {
    p.save();
    p.scale(scale, scale);
    const QSize size(int(std::ceil(window.width() / scale)),
                     int(std::ceil(window.height() / scale)));
    PaintBandBackground(p, size, int(std::lround(areaOrigin.y() / scale)), tiles);
    p.restore();
}

} // namespace dv
