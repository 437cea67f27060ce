// SPDX-License-Identifier: GPL-3.0-or-later
// The count badges and the slot markers of the board surface.
#include <cstring>

#include "presentation/board_scene.h"
#include "presentation/board_skins.h"
#include "presentation/board_text.h"
#include "presentation/screen_pictures.h"

namespace dv {

namespace {

constexpr QRgb LightCountColour = 0xFFC0C0C0;
constexpr QRgb DarkCountColour = 0xFF000000;
constexpr QRgb UnmarkedColour = 0xFF141414;
enum BarDisplayCode { ShowNothing = 0, ShowDots = 1, ShowNumbers = 2 };

QRgb HighlightColour(int board) {
    if (board == 1 || board == 2) return 0xFFB1B1B8;
    if (board == 3 || board == 4) return 0xFFCAE289;
    return 0xFFE0CF9F;
}

QRectF Shown(const BoardRect& r) {
    return QRectF(r.Left, r.Top, r.Width, r.Height);
}
QRectF Collapsed(const BoardRect& r) {
    return QRectF(r.Left, r.Top, 0, 0);
}

} // namespace

namespace {

constexpr int CountBadgeSize = 1056;

QFont CountBadgeFont(const QString& count) {
    // The widest count the round badge holds inside its rim; two digits (10 to 15) get a
    // smaller size until they fit.
    constexpr int InsideRim = 15;
    for (int n : {CountBadgeSize, 960, 864, 768}) {
        const QFont font = BoardFont(n);
        if (TextWidth(count, font) <= InsideRim) return font;
    }
    return BoardFont(768);
}

} // namespace

void BoardScene::DrawCountBadges() {
    const TMainBoard& b = *model_.Board;
    const int counts[4] = {b.PlayerBar, b.ComputerBar, b.PlayerOff, b.ComputerOff};
    const uint8_t sides[4] = {PlayerSide, ComputerSide, PlayerSide, ComputerSide};
    static const struct {
        QImage Light = ScreenPicture("count-light", AreaDensity()),
               Dark = ScreenPicture("count-dark", AreaDensity());
    } discs;
    for (int i = 0; i < 4; ++i) {
        const int l = FirstBadgeLayer + i;
        const BoardRect r = BadgeRect(Flat(), model_.Flip(), i);
        if (!model_.GameInProgress() || counts[i] == 0) {
            surface_.SetRect(l, Collapsed(r));
            continue;
        }
        const QRgb colour =
            IsLightSide(sides[i], model_.Inversion()) ? LightCountColour : DarkCountColour;
        // Drawn twice: the second pass darkens the anti-aliased edges.
        // The light count on a dark disc, the dark count on a light one.
        const QImage& disc = colour == LightCountColour ? discs.Dark : discs.Light;
        const QString text = QString::number(counts[i]);
        const QFont font = CountBadgeFont(text);
        // Smaller digits stand lower, so that they stay centred on the disc.
        const int top =
            1 +
            (QFontMetrics(BoardFont(CountBadgeSize)).height() - QFontMetrics(font).height()) / 2;
        surface_.SetPicture(l, PlateWithText(disc, QSize(20, 20), text, top, colour, font, 2));
        surface_.SetRect(l, Shown(r));
    }
}

bool BoardScene::DrawPointMarkers(bool always) {
    const uint8_t display = model_.Settings->BarDisplay;
    uint8_t marks[25];
    for (int i = 0; i < 25; ++i)
        marks[i] = model_.Marked(i) ? 1 : 0;
    const bool changed = !markersDrawn_ || display != lastBarDisplay_ ||
                         std::memcmp(marks, lastMarks_, sizeof marks) != 0;
    if (!changed && !always) return false;
    markersDrawn_ = true;
    lastBarDisplay_ = display;
    std::memcpy(lastMarks_, marks, sizeof marks);

    const QRgb highlight = HighlightColour(model_.Settings->Board);
    const QFont numberFont = BoardFont(960), starFont = BoardFont(1248, true);
    static const QImage darkBadge = ScreenPicture("badge-dark", AreaDensity());
    for (int i = 0; i < 25; ++i) {
        const int l = FirstMarkerLayer + i, slot = i + 1;
        const BoardRect r = MarkerRect(Flat(), model_.Flip(), slot);
        surface_.SetAlpha(l, 255);
        MarkerTexts[i].clear();
        if (display == ShowNothing) {
            surface_.SetRect(l, Collapsed(r));
        } else if (display == ShowDots) {
            surface_.SetPicture(l, pictures_.At(Picture::MarkerDot));
            surface_.SetRect(l, marks[i] ? Shown(r) : Collapsed(r));
        } else {
            const bool tray = slot == BearOffMarker;
            MarkerTexts[i] = tray ? QStringLiteral("*") : QString::number(order_[slot]);
            // A reachable point's number in the highlight on the dark plate, the others dark on
            // the light one.
            surface_.SetPicture(
                l,
                PlateWithText(marks[i] ? darkBadge : pictures_.At(Picture::BadgePlate),
                              QSize(20, 20), MarkerTexts[i], 1,
                              marks[i] ? highlight : UnmarkedColour, tray ? starFont : numberFont));
            surface_.SetRect(l, Shown(r));
        }
    }
    return true;
}

} // namespace dv
