// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board view on its own model records, with waits that return at once and are counted.
#include <gtest/gtest.h>

#include "control/headless_ports.h"
#include "presentation/qt_board_view.h"

namespace dv {

// Every placed sprite's layer stands where the geometry puts its place.
inline void ExpectSpritesAtTheirPlacesOn(QtBoardView& view) {
    const BoardScene& scene = view.Scene();
    const bool flat = scene.Flat(), flip = scene.Model().Flip();
    for (int k = 0; k < CheckerSprites; ++k) {
        const TCheckerSprite& s = scene.SpriteTable[k];
        if (s.Stack == 0) continue;
        BoardRect r;
        if (s.Point == 0)
            r = BarPosition(flat, s.Side, s.Stack);
        else if (s.Point == OffPoint)
            r = TrayPosition(flat, flip, s.Side, s.Stack);
        else
            r = StackPosition(flat, scene.SlotOf(s.Point), s.Stack);
        EXPECT_EQ(view.Surface().Rect(FirstCheckerLayer + k),
                  QRectF(r.Left, r.Top, r.Width, r.Height))
            << "sprite " << k << " point " << int(s.Point) << " stack " << int(s.Stack);
    }
}

struct BoardFixture {
    explicit BoardFixture(int boardType = 5, bool flip = false) {
        settings.Board = static_cast<uint8_t>(boardType);
        settings.FlipSides = flip;
        match.GameInProgress = 1;
        SetInitialPosition(board);
        view.Bind({&board, &match, &settings, marks, &selectedDie, &stars});
    }
    bool Flat() const { return FlatBoard(settings); }
    int Slot(int point) const { return view.Scene().SlotOf(point); }
    // Layer index of the sprite at a place, or -1.
    int LayerOf(uint8_t side, int point, int stack) const {
        const int k = view.Scene().FindSprite(side, point, stack);
        return k < 0 ? -1 : FirstCheckerLayer + k;
    }
    QRectF RectOf(uint8_t side, int point, int stack) {
        return view.Surface().Rect(LayerOf(side, point, stack));
    }
    void ExpectSpritesAtTheirPlaces() { ExpectSpritesAtTheirPlacesOn(view); }

    TMainBoard board;
    TMatchState match;
    TSettings settings;
    uint8_t marks[25] = {};
    uint8_t selectedDie = 0;
    uint8_t stars = 0;
    ManualClock clock;
    HeadlessWaiter waiter{clock};
    QtBoardView view{waiter};
};

} // namespace dv
