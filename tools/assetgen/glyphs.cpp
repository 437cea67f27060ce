// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>

namespace ag {
namespace {

QPainterPath Stroke(const QPainterPath& p, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(p).simplified();
}

QPainterPath Poly(std::initializer_list<QPointF> pts) {
    QPainterPath p;
    p.addPolygon(QPolygonF(pts));
    p.closeSubpath();
    return p;
}

QPainterPath Text(const QString& t, bool serif) {
    QFont f(serif ? "DejaVu Serif" : "DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(80);
    QPainterPath p;
    p.addText(0, 0, f, t);
    QRectF b = p.boundingRect();
    return QTransform().translate(50 - b.center().x(), 50 - b.center().y()).map(p);
}

QPainterPath Star(double outer, double inner) {
    QPolygonF pts;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
        pts << QPointF(50 + r * std::cos(a), 53 + r * std::sin(a));
    }
    QPainterPath p;
    p.addPolygon(pts);
    p.closeSubpath();
    return p;
}

QPainterPath Head(double cx, double cy, double r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath Shoulders(double cx, double top, double w, double h) {
    QPainterPath p;
    p.moveTo(cx - w / 2, top + h);
    p.cubicTo(cx - w / 2, top - h * 0.1, cx + w / 2, top - h * 0.1, cx + w / 2, top + h);
    p.closeSubpath();
    return p;
}

} // namespace

QPainterPath GlyphPath(Glyph g) {
    QPainterPath p;
    switch (g) {
    case Glyph::Menu:
        for (double y : {28.0, 50.0, 72.0})
            p.addRoundedRect(QRectF(22, y - 6, 56, 12), 6, 6);
        return p;
    case Glyph::Note: {
        p.addEllipse(QPointF(36, 72), 13, 10);
        p.addRect(QRectF(45, 22, 7, 50));
        QPainterPath flag;
        flag.moveTo(52, 22);
        flag.cubicTo(62, 30, 76, 34, 72, 52);
        return p.united(Stroke(flag, 7));
    }
    case Glyph::Undo: {
        QPainterPath arc;
        arc.moveTo(34, 40);
        arc.cubicTo(50, 26, 80, 34, 76, 58);
        arc.cubicTo(73, 74, 56, 78, 44, 74);
        return Stroke(arc, 10).united(Poly({{20, 40}, {44, 22}, {44, 56}}));
    }
    case Glyph::Square:
        p.addRoundedRect(QRectF(28, 28, 44, 44), 5, 5);
        return p;
    case Glyph::Play:
        return Poly({{34, 24}, {78, 50}, {34, 76}});
    case Glyph::Arrow: {
        QPainterPath shaft;
        shaft.moveTo(24, 50);
        shaft.lineTo(60, 50);
        return Stroke(shaft, 12).united(Poly({{54, 28}, {80, 50}, {54, 72}}));
    }
    case Glyph::EndGame:
        return Poly({{22, 28}, {48, 50}, {22, 72}})
            .united(Poly({{48, 28}, {74, 50}, {48, 72}}))
            .united([] {
                QPainterPath b;
                b.addRect(QRectF(74, 28, 8, 44));
                return b;
            }());
    case Glyph::Minimize:
        p.addRoundedRect(QRectF(26, 62, 48, 11), 5, 5);
        return p;
    case Glyph::Power: {
        QPainterPath arc;
        arc.arcMoveTo(QRectF(24, 26, 52, 52), 60);
        arc.arcTo(QRectF(24, 26, 52, 52), 60, 300 - 60 - 0.1);
        QPainterPath line;
        line.moveTo(50, 20);
        line.lineTo(50, 50);
        return Stroke(arc, 9).united(Stroke(line, 9));
    }
    case Glyph::Check: {
        QPainterPath c;
        c.moveTo(26, 52);
        c.lineTo(43, 69);
        c.lineTo(75, 32);
        return Stroke(c, 12);
    }
    case Glyph::Cross: {
        QPainterPath c;
        c.moveTo(30, 30);
        c.lineTo(70, 70);
        c.moveTo(70, 30);
        c.lineTo(30, 70);
        return Stroke(c, 12);
    }
    case Glyph::Globe: {
        QPainterPath c;
        c.addEllipse(QPointF(50, 50), 28, 28);
        c.addEllipse(QPointF(50, 50), 12, 28);
        c.moveTo(22, 50);
        c.lineTo(78, 50);
        c.moveTo(27, 36);
        c.lineTo(73, 36);
        c.moveTo(27, 64);
        c.lineTo(73, 64);
        return Stroke(c, 5);
    }
    case Glyph::People:
        return Head(38, 36, 11)
            .united(Shoulders(38, 52, 34, 26))
            .united(Head(64, 40, 9))
            .united(Shoulders(64, 54, 28, 22));
    case Glyph::Person:
        return Head(50, 34, 14).united(Shoulders(50, 54, 46, 26));
    case Glyph::Computer: {
        QPainterPath screen;
        screen.addRoundedRect(QRectF(20, 24, 60, 40), 5, 5);
        QPainterPath inner;
        inner.addRect(QRectF(27, 31, 46, 26));
        return screen.subtracted(inner).united(Poly({{42, 64}, {58, 64}, {62, 76}, {38, 76}}));
    }
    case Glyph::Star:
        return Star(32, 13);
    case Glyph::Pencil: {
        QPainterPath body = Poly({{30, 62}, {62, 30}, {72, 40}, {40, 72}});
        return body.united(Poly({{28, 66}, {36, 74}, {22, 78}}))
            .united(Poly({{65, 27}, {70, 22}, {80, 32}, {75, 37}}));
    }
    case Glyph::Bars:
        p.addRect(QRectF(24, 52, 12, 24));
        p.addRect(QRectF(44, 34, 12, 42));
        p.addRect(QRectF(64, 22, 12, 54));
        return p;
    case Glyph::Gear: {
        QPainterPath gear;
        gear.addEllipse(QPointF(50, 50), 22, 22);
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            tooth.addRoundedRect(QRectF(-6, -32, 12, 14), 2, 2);
            gear = gear.united(QTransform().translate(50, 50).rotate(i * 45).map(tooth));
        }
        QPainterPath hole;
        hole.addEllipse(QPointF(50, 50), 9, 9);
        return gear.subtracted(hole);
    }
    case Glyph::Clock: {
        QPainterPath c;
        c.addEllipse(QPointF(50, 50), 28, 28);
        QPainterPath hands;
        hands.moveTo(50, 32);
        hands.lineTo(50, 50);
        hands.lineTo(63, 58);
        return Stroke(c, 7).united(Stroke(hands, 7));
    }
    case Glyph::Question:
        return Text("?", false);
    case Glyph::Exclamation:
        return Text("!", false);
    case Glyph::LetterA:
        return Text("A", true);
    case Glyph::LetterI:
        return Text("i", true);
    case Glyph::FigureTwo:
        return Text("2", true);
    case Glyph::Dot:
        p.addEllipse(QPointF(50, 50), 22, 22);
        return p;
    case Glyph::Pause:
        p.addRoundedRect(QRectF(30, 26, 14, 48), 3, 3);
        p.addRoundedRect(QRectF(56, 26, 14, 48), 3, 3);
        return p;
    case Glyph::Plus: // a full cross, as wide as the other glyphs
        p.setFillRule(Qt::WindingFill);
        p.addRoundedRect(QRectF(42, 18, 16, 64), 4, 4);
        p.addRoundedRect(QRectF(18, 42, 64, 16), 4, 4);
        return p.simplified();
    case Glyph::Minus:
        p.addRoundedRect(QRectF(22, 44, 56, 12), 4, 4);
        return p;
    case Glyph::Trash: {
        QPainterPath can = Poly({{30, 36}, {70, 36}, {65, 78}, {35, 78}});
        QPainterPath lid;
        lid.addRoundedRect(QRectF(24, 26, 52, 7), 3, 3);
        lid.addRoundedRect(QRectF(42, 20, 16, 8), 3, 3);
        QPainterPath gaps;
        for (double x : {42.0, 50.0, 58.0})
            gaps.addRect(QRectF(x - 1.8, 44, 3.6, 26));
        return can.subtracted(gaps).united(lid.simplified());
    }
    case Glyph::UpTriangle:
        return Poly({{50, 24}, {78, 72}, {22, 72}});
    case Glyph::PlayToEnd:
        return Poly({{26, 26}, {64, 50}, {26, 74}}).united([] {
            QPainterPath b;
            b.addRect(QRectF(66, 26, 9, 48));
            return b;
        }());
    case Glyph::Bulb: { // a light bulb: the glass, its neck and the threaded base
        p.setFillRule(Qt::WindingFill);
        p.addEllipse(QPointF(50, 40), 22, 22);
        p.addPolygon(QPolygonF({{37, 54}, {63, 54}, {59, 66}, {41, 66}}));
        p.addRoundedRect(QRectF(39, 68, 22, 6), 3, 3);
        p.addRoundedRect(QRectF(41, 76, 18, 6), 3, 3);
        p.addRoundedRect(QRectF(45, 83, 10, 4), 2, 2);
        return p.simplified();
    }
    case Glyph::Book: {
        QPainterPath left = Poly({{18, 30}, {48, 26}, {48, 76}, {18, 78}});
        QPainterPath right = Poly({{52, 26}, {82, 30}, {82, 78}, {52, 76}});
        return left.united(right);
    }
    case Glyph::Grid: {
        QPainterPath g2;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                g2.addRoundedRect(QRectF(24 + i * 18, 24 + j * 18, 14, 14), 2, 2);
        return g2;
    }
    }
    return p;
}

QPainterPath GlyphIn(Glyph g, QPointF centre, double size) {
    double s = size / 100.0;
    return QTransform()
        .translate(centre.x() - 50 * s, centre.y() - 50 * s)
        .scale(s, s)
        .map(GlyphPath(g));
}

} // namespace ag
