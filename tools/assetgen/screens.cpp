// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include "boards.h"
#include "paint_scale.h"
#include "pieces.h"
#include "preview_geometry.h"
#include "texture.h"
#include "ui_paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace ag {
namespace {

const QColor kDeep(0x1a, 0x18, 0x17);

// Dark grain with a soft light from above and darker corners.
QImage DarkScene(int w, int h, uint32_t seed) {
    QImage tile = GrainTile(128, 128, kDeep, 0.16, seed);
    QImage img = ScaledImage(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(LogicalRect(img), QBrush(tile));
    QRadialGradient light(QPointF(w * 0.5, h * 0.2), std::max(w, h) * 0.8);
    light.setColorAt(0, QColor(255, 235, 210, 22));
    light.setColorAt(0.6, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 130));
    p.fillRect(LogicalRect(img), light);
    return img;
}

void Ornament(QPainter& p, double y, double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(0xc2, 0x5c, 0x3a, 0));
    g.setColorAt(0.5, kCopper);
    g.setColorAt(1, QColor(0xc2, 0x5c, 0x3a, 0));
    p.fillRect(QRectF(x0, y, x1 - x0, 1.2), g);
    double mid = (x0 + x1) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(kCopper);
    p.drawPolygon(QPolygonF({QPointF(mid, y - 4), QPointF(mid + 5, y + 0.6), QPointF(mid, y + 5),
                             QPointF(mid - 5, y + 0.6)}));
}

} // namespace

QImage BackgroundTile(Tile t) {
    switch (t) {
    case Tile::BelowBand: // the colour of the band's darkened lower edge, so the two meet without a
                          // seam
        return GrainTile(128, 128, QColor(0x13, 0x11, 0x10), 0.18, 201);
    case Tile::AboveBand:
        return GrainTile(128, 128, QColor(0x16, 0x14, 0x13), 0.18, 202);
    case Tile::StartScreen:
        return GrainTile(128, 128, QColor(0x16, 0x1b, 0x19), 0.18, 204);
    case Tile::Band: {
        // repeats across the band beside the board: grain, darker towards top and bottom
        QImage tile = GrainTile(128, 128, QColor(0x1e, 0x1b, 0x19), 0.18, 203);
        QImage img = ScaledImage(128, 768, QImage::Format_RGB32);
        QPainter p(&img);
        p.fillRect(LogicalRect(img), QBrush(tile));
        QLinearGradient g(0, 0, 0, 768);
        g.setColorAt(0, QColor(0, 0, 0, 70));
        g.setColorAt(0.3, QColor(0, 0, 0, 0));
        g.setColorAt(0.7, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 90));
        p.fillRect(LogicalRect(img), g);
        return img;
    }
    }
    return {};
}

QImage FarewellBackdrop() {
    QImage img = DarkScene(800, 475, 301);
    QPainter p(&img);
    // the top strip carries the caption line: keep it calm, with a copper hairline below
    // dark enough behind the caption line's grey (0x808080) for 4.5:1
    QLinearGradient strip(0, 0, 0, 41);
    strip.setColorAt(0, QColor(0x16, 0x14, 0x13));
    strip.setColorAt(1, QColor(0x0e, 0x0d, 0x0c));
    p.fillRect(QRectF(0, 0, 800, 41), strip);
    Ornament(p, 40, 120, 680);
    return img;
}

QImage StartPicture() {
    QImage img = FarewellBackdrop();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // a board in its starting position on the right
    QImage board = Board3D(BoardSkin::Wood2);
    {
        QPainter b(&board);
        b.setRenderHint(QPainter::SmoothPixmapTransform);
        struct Stack {
            int slot, count;
            bool light;
        };
        const Stack start[] = {{12, 2, true},  {1, 5, true},   {20, 3, true}, {18, 5, true},
                               {13, 2, false}, {24, 5, false}, {5, 3, false}, {7, 5, false}};
        QImage light = Checker3D(CheckerSet::New, true), dark = Checker3D(CheckerSet::New, false);
        for (const Stack& s : start)
            for (int k = s.count; k >= 1; --k) {
                int stack = s.slot <= 12 ? s.count + 1 - k : k;
                b.drawImage(QRectF(StackRect(true, s.slot, stack)), s.light ? light : dark);
            }
        b.drawImage(CubeRect(true, 0), Cube3D(64));
        b.drawImage(DieRect(true, true, 1), Die3D(6, true).mirrored(true, false));
        b.drawImage(DieRect(true, true, 2), Die3D(3, true).mirrored(true, false));
    }
    const int s = PaintScale();
    QImage part = board.copy(0, 40 * s, 926 * s, 650 * s)
                      .scaled(420 * s, 295 * s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    part.setDevicePixelRatio(s);
    QImage shadow = part;
    {
        QPainter sp(&shadow);
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(LogicalRect(shadow), QColor(0, 0, 0, 60));
    }
    for (int i = 1; i <= 6; ++i)
        p.drawImage(QPointF(362 + i * 0.6, 118 + i * 1.2), shadow);
    p.drawImage(QPointF(362, 112), part);
    // the name and the game
    CopperText(p, QRectF(20, 150, 320, 90), "Dorvanta", 54, Qt::AlignCenter);
    QFont f("DejaVu Sans");
    f.setPixelSize(17);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    p.setFont(f);
    p.setPen(QColor(0xa8, 0xa2, 0x9a));
    p.drawText(QRectF(20, 240, 320, 30), Qt::AlignCenter, "BACKGAMMON");
    Ornament(p, 285, 60, 300);
    return img;
}

QImage FarewellPicture() {
    QImage img = FarewellBackdrop();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // the farewell words are written at y 186 in the middle: ornaments above and below them
    Ornament(p, 150, 220, 580);
    Ornament(p, 228, 220, 580);
    p.drawImage(QRectF(340, 290, 56, 56), FlatDie(6, true));
    p.drawImage(QRectF(404, 296, 50, 50), FlatDie(5, false));
    CopperText(p, QRectF(0, 395, 800, 40), "Dorvanta", 26, Qt::AlignCenter);
    return img;
}

QImage WindowBackground(int w, int h, Glyph watermark, uint32_t seed) {
    QImage img = DarkScene(w, h, seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a header band and a copper hairline under it
    const double band = h >= 500 ? 72 : 56;
    QLinearGradient head(0, 0, 0, band);
    head.setColorAt(0, QColor(0x2a, 0x26, 0x24, 200));
    head.setColorAt(1, QColor(0x1e, 0x1c, 0x1b, 120));
    p.fillRect(QRectF(0, 0, w, band), head);
    Ornament(p, band, w * 0.04, w * 0.96);
    // the window's symbol as an emblem at the right end of the header band, engraved in faint
    // copper: clear of the lists and of the answer buttons below
    const QPointF emblem(w - band * 0.9, band * 0.5);
    QPainterPath mark = GlyphIn(watermark, emblem, band * 0.62);
    QColor engraved = kCopper;
    engraved.setAlpha(38);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(engraved);
    p.drawPath(mark);
    QColor frame = kCopper;
    frame.setAlpha(70);
    p.setPen(QPen(frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6.5, 6.5, w - 13, h - 13), 8, 8);
    if (h < 500) {
        // A small window floats over the board: nothing shows outside its rounded frame.
        QPainterPath inside;
        inside.addRoundedRect(QRectF(6, 6, w - 12, h - 12), 8.5, 8.5);
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, w, h));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(outside.subtracted(inside), Qt::transparent);
    }
    return img;
}

QImage WindowTitle(const QString& text, Glyph glyph) {
    QImage img = Transparent(360, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    MetalDisc(p, QPointF(22, 24), 20, 1.0, false);
    PaintGlyph(p, GlyphIn(glyph, QPointF(22, 24), 24), QColor(0xf0, 0x9a, 0x6c));
    CopperText(p, QRectF(52, 0, 308, 46), text, 28, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage HelpIcon() {
    QImage img = Transparent(56, 56);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    MetalDisc(p, QPointF(28, 28), 27.5, 1.0, false);
    PaintGlyph(p, GlyphIn(Glyph::Book, QPointF(28, 28), 36), QColor(0xe8, 0xe0, 0xd4));
    return img;
}

QImage NoticePanel() {
    QImage img = Transparent(260, 56);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DarkPlate(p, QRectF(0, 0, 260, 56), 8, QColor(0x30, 0x2c, 0x2a), QColor(0x1c, 0x1a, 0x19));
    p.setPen(QPen(kCopper, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 253, 49), 6, 6);
    return img;
}

QImage SliderTrack() {
    QImage img = Transparent(270, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DarkPlate(p, QRectF(0, 4, 270, 16), 8, QColor(0x10, 0x0f, 0x0e), QColor(0x26, 0x24, 0x22));
    QLinearGradient fill(23, 0, 247, 0);
    fill.setColorAt(0, QColor(0xc2, 0x5c, 0x3a, 40));
    fill.setColorAt(1, QColor(0xc2, 0x5c, 0x3a, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(23, 10, 224, 4), 2, 2);
    return img;
}

QImage SliderKnob() {
    QImage img = Transparent(24, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    MetalDisc(p, QPointF(12, 12), 11.5, 1.2, false);
    p.setPen(Qt::NoPen);
    p.setBrush(kCopper);
    p.drawEllipse(QPointF(12, 12), 3, 3);
    return img;
}

} // namespace ag
