// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/board_notice.h"

#include <QPainter>

#include "presentation/animation_tables.h"
#include "presentation/board_text.h"

namespace dv {

namespace {
constexpr QRgb PlateColour = 0xE0181412;
constexpr QRgb EdgeColour = 0xFFC25C3A;
constexpr QRgb TextColour = 0xFFE6DCCB;
constexpr int PlateHeight = 34;
constexpr int TextMargin = 22;
// The line's centre: the middle of the board's shown part, below the dice and the centred cube.
constexpr double CentreX = 463, CentreY = 398;
constexpr double CubeGap = 4; // between the line and a cube it gives way to
} // namespace

void BoardNotice::Show(const QString& text) {
    text_ = text;
    ticks_ = NoticeShownTicks;
    LayeredImage& s = scene_.Surface();
    const QFont font = BoardFont(1248, true);
    const QSizeF size(TextWidth(text, font) + 2 * TextMargin, PlateHeight);
    const double ratio = s.DevicePixelRatio();
    QImage plate((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    plate.setDevicePixelRatio(ratio);
    plate.fill(Qt::transparent);
    {
        QPainter p(&plate);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRectF inner = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor::fromRgba(EdgeColour), 1.5));
        p.setBrush(QColor::fromRgba(PlateColour));
        p.drawRoundedRect(inner, PlateHeight / 2.0 - 1, PlateHeight / 2.0 - 1);
        p.setFont(font);
        p.setPen(QColor::fromRgba(TextColour));
        p.drawText(inner, Qt::AlignCenter, text);
    }
    s.SetPicture(NoticeLayer, plate);
    QRectF line(QPointF(CentreX - size.width() / 2, CentreY - size.height() / 2), size);
    // The cube on the Player's side stands where the line goes: the line moves down below it
    // (above it, the line would reach the dice).
    const QRectF cube = s.Rect(CubeLayer);
    if (s.Alpha(CubeLayer) > 0 && line.intersects(cube)) line.moveTop(cube.bottom() + CubeGap);
    s.SetRect(NoticeLayer, line);
    s.SetAlpha(NoticeLayer, 255);
    s.RepaintNow();
}

void BoardNotice::Advance() {
    if (ticks_ == 0) return;
    --ticks_;
    if (ticks_ == 0) text_.clear();
    scene_.Surface().SetAlpha(NoticeLayer, TextFadeAlpha(ticks_));
    scene_.Surface().RepaintNow();
}

} // namespace dv
