// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a panel over the game screen goes: the place inside the window that hides least of what
// the Player looks at. Each part of the screen costs, per pixel it hides, what it is worth to
// see: the cube, the dice, the plates and the buttons most, the checkers less, the empty board
// little, the window's background nothing.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace dv {

// What hiding one pixel of a part costs.
enum class SightCost : int {
    EmptyBoard = 1, // the board's cloth, frame and trays
    TitleBar = 2,
    Checker = 16,
    Control = 4096, // the cube, the dice, the plates, the buttons, the clock: hidden only where
                    // nothing else will do
};

struct SightPart {
    QRect Rect; // in window pixels
    SightCost Cost = SightCost::EmptyBoard;
};

// The top-left corner, inside `window`, of a panel of `panel` size that hides least of `parts`;
// of the places that hide as little, the one nearest `near`. A panel larger than the window
// goes to its top-left corner.
QPoint LeastHidingPlace(QSize window, QSize panel, const std::vector<SightPart>& parts,
                        QPoint near);

} // namespace dv
