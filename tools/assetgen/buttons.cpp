// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons.h"

#include "texture.h"
#include "ui_paint.h"

#include <QLinearGradient>
#include <map>

namespace ag {

Glyph ButtonGlyph(std::string_view name) {
    static const std::map<std::string_view, Glyph> kGlyphs = {
        {"menu", Glyph::Menu},
        {"music", Glyph::Note},
        {"undo", Glyph::Undo},
        {"stop", Glyph::Square},
        {"start", Glyph::Play},
        {"move", Glyph::Arrow},
        {"hint", Glyph::Bulb},
        {"end-game", Glyph::EndGame},
        {"minimize", Glyph::Minimize},
        {"exit", Glyph::Power},
        {"yes", Glyph::Check},
        {"no", Glyph::Cross},
        {"intro-website", Glyph::Globe},
        {"intro-players", Glyph::People},
        {"intro-top20", Glyph::Star},
        {"intro-editor", Glyph::Pencil},
        {"intro-play", Glyph::Play},
        {"intro-statistics", Glyph::Bars},
        {"intro-settings", Glyph::Gear},
        {"intro-history", Glyph::Clock},
        {"intro-help", Glyph::Question},
        {"intro-exit", Glyph::Power},
        {"ok", Glyph::Check},
        {"option", Glyph::Dot},
        {"action", Glyph::Dot},
        {"dialog-yes", Glyph::Check},
        {"dialog-no", Glyph::Cross},
        {"music-play", Glyph::Play},
        {"music-stop", Glyph::Square},
        {"music-pause", Glyph::Pause},
        {"music-add", Glyph::Plus},
        {"music-delete", Glyph::Minus},
        {"music-clear", Glyph::Trash},
    };
    auto it = kGlyphs.find(name);
    return it == kGlyphs.end() ? Glyph::Dot : it->second;
}

namespace {

QColor InkOf(dv::GlyphState s) {
    switch (s) {
    case dv::GlyphState::Normal:
        return QColor(0xc8, 0xc2, 0xba);
    case dv::GlyphState::Hover:
        return QColor(0xf4, 0x9a, 0x6e);
    case dv::GlyphState::Pressed:
        return QColor(0xe0, 0x7a, 0x50);
    case dv::GlyphState::Disabled:
        return QColor(0x55, 0x52, 0x4f);
    }
    return {};
}

} // namespace

QImage RoundButton(int w, int h, Glyph glyph, dv::GlyphState s) {
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool pressed = s == dv::GlyphState::Pressed;
    const double r = std::min(w, h) / 2.0 - 0.5;
    QPointF c(w / 2.0, h / 2.0);
    double bright = s == dv::GlyphState::Disabled ? 0.55
                    : pressed                     ? 0.8
                    : s == dv::GlyphState::Hover  ? 1.15
                                                  : 1.0;
    MetalDisc(p, c, r, bright, s == dv::GlyphState::Hover);
    if (pressed) { // pushed in: a shadow inside the top of the face
        QLinearGradient in(0, c.y() - r, 0, c.y());
        in.setColorAt(0, QColor(0, 0, 0, 110));
        in.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(in);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, r * 0.84, r * 0.84);
    }
    double size = glyph == Glyph::Dot ? r * 0.9 : r * 1.1;
    QPointF at = c + (pressed ? QPointF(0.6, 0.8) : QPointF(0, 0));
    PaintGlyph(p, GlyphIn(glyph, at, size), InkOf(s));
    return img;
}

QImage PillButton(int w, int h, dv::GlyphState s) {
    QImage img = Transparent(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool pressed = s == dv::GlyphState::Pressed;
    double bright = s == dv::GlyphState::Disabled ? 0.55
                    : pressed                     ? 0.8
                    : s == dv::GlyphState::Hover  ? 1.15
                                                  : 1.0;
    QRectF r(0.5, 0.5, w - 1, h - 1);
    QLinearGradient ring(r.topLeft(), r.bottomRight());
    ring.setColorAt(0, Shade(QColor(0xb0, 0x6a, 0x48), bright * 1.1));
    ring.setColorAt(0.5, Shade(QColor(0x5a, 0x30, 0x22), bright));
    ring.setColorAt(1, Shade(QColor(0x2a, 0x16, 0x10), bright));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(ring);
    p.drawRoundedRect(r, h / 2.0, h / 2.0);
    QRectF face = r.adjusted(4.5, 4.5, -4.5, -4.5);
    QLinearGradient fg(face.topLeft(), face.bottomLeft());
    fg.setColorAt(0, Shade(QColor(0x4a, 0x44, 0x40), bright));
    fg.setColorAt(1, Shade(QColor(0x16, 0x14, 0x13), bright));
    p.setBrush(fg);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawRoundedRect(face, face.height() / 2, face.height() / 2);
    if (s == dv::GlyphState::Hover) {
        p.setPen(QPen(QColor(0xf0, 0x80, 0x50, 150), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), h / 2.0 - 1.5, h / 2.0 - 1.5);
    }
    QPointF shift = pressed ? QPointF(0.6, 0.8) : QPointF(0, 0);
    QColor ink = s == dv::GlyphState::Normal     ? QColor(0xc8, 0xc2, 0xba)
                 : s == dv::GlyphState::Disabled ? QColor(0x55, 0x52, 0x4f)
                                                 : QColor(0xf4, 0x9a, 0x6e);
    PaintGlyph(p, GlyphIn(Glyph::Play, QPointF(h * 0.62, h / 2.0) + shift, h * 0.55), ink);
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(int(h * 0.3));
    QPainterPath word;
    word.addText(0, 0, f, "PLAY");
    QRectF b = word.boundingRect();
    word.translate(h * 0.98 + (w - h * 0.98 - 10 - b.width()) / 2 - b.left(),
                   h / 2.0 - b.center().y());
    PaintGlyph(p, word.translated(shift), ink);
    return img;
}

} // namespace ag
