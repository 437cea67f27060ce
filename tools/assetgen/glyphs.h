// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Symbols for buttons, icons and plates, as filled paths in a 100 x 100 box.
#include <QPainterPath>
#include <QString>

namespace ag {

enum class Glyph {
    Menu,
    Note,
    Undo,
    Square,
    Play,
    Arrow,
    EndGame,
    Minimize,
    Power,
    Check,
    Cross,
    Globe,
    People,
    Person,
    Computer,
    Star,
    Pencil,
    Bars,
    Gear,
    Clock,
    Question,
    Dot,
    Pause,
    Plus,
    Minus,
    Trash,
    Exclamation,
    LetterA,
    LetterI,
    FigureTwo,
    UpTriangle,
    PlayToEnd,
    Book,
    Grid,
    Bulb
};

QPainterPath GlyphPath(Glyph g);
// The same path fitted into a square of side `size` centred on `centre`.
QPainterPath GlyphIn(Glyph g, QPointF centre, double size);

} // namespace ag
