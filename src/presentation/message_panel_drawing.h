// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the message panel: the panel plate with its title, up to three lines of text
// and its icon, drawn as the game's one way of asking and telling the Player something.
#include <QImage>

#include "ports/board_view.h"
#include "presentation/picture_list.h"

namespace dv {

// Panel icon number -> picture index; 0 when the number has no icon.
int PanelIconPicture(int icon);
// Top-left corner of the panel on the board surface, and the top of its yes / no buttons.
QPoint PanelPlace(bool flat);
int PanelButtonTop(bool flat);
// Lefts of the buttons: one button at 432; two at 390 (yes) and 478 (no).
constexpr int SingleButtonLeft = 432;
constexpr int YesButtonLeft = 390;
constexpr int NoButtonLeft = 478;

// The panel's picture; lines too long for it flow wrapped in a smaller font, and the words of
// its buttons stand under them (flat: the flat boards' places).
QImage DrawMessagePanel(PictureList& pictures, const MessagePanel& panel, bool flat);

// The top of a line (1..3) of text on the panel, and the line under a point of the panel (its
// own coordinates), 0 for none; a line is PanelLineHeight high.
constexpr int PanelLineHeight = 28;
int PanelLineTop(const MessagePanel& panel, int line);
int PanelLineAt(const MessagePanel& panel, QPoint inPanel);

} // namespace dv
