// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "board_fixture.h"
#include "presentation/board_skins.h"
#include "presentation/message_panel_drawing.h"
#include "presentation/picture_list.h"
#include "presentation/screen_pictures.h"

using namespace dv;

TEST(BoardDrawing, RedrawPlacesEveryCheckerWhereTheGeometrySays) {
    for (int boardType : {5, 6})
        for (bool flip : {false, true}) {
            BoardFixture f(boardType, flip);
            f.board.PointCount[19] = 3; // one on the bar and one borne off from 19
            f.board.PlayerBar = 1;
            f.board.PlayerOff = 1;
            f.board.PointCount[6] = 2;
            f.board.ComputerBar = 1;
            f.board.ComputerOff = 2;
            f.view.RedrawBoard(true);
            EXPECT_TRUE(f.view.Scene().SpritesMatchModel()) << boardType << " " << flip;
            f.ExpectSpritesAtTheirPlaces();
            for (int l = FirstCheckerLayer; l <= LastCheckerLayer; ++l)
                EXPECT_EQ(f.view.Surface().Alpha(l), 255);
        }
}

TEST(BoardDrawing, DealingLeavesTheCheckersHiddenForTheFadeIn) {
    BoardFixture f;
    f.view.DealBoard();
    EXPECT_TRUE(f.view.Scene().SpritesMatchModel());
    for (int l = FirstCheckerLayer; l <= LastCheckerLayer; ++l)
        EXPECT_EQ(f.view.Surface().Alpha(l), 0);
    // Model point 1 (the Player's two) at slot 12, top right, without Flip sides.
    EXPECT_EQ(f.RectOf(PlayerSide, 1, 1), QRectF(758, 38, 60, 60));
    EXPECT_EQ(f.RectOf(PlayerSide, 1, 2), QRectF(758, 89, 60, 60));
}

TEST(BoardDrawing, BottomRowStacksSoThatLowerPositionsAreInFront) {
    BoardFixture f;
    f.board.PointCount[19] = 6; // slot 18, bottom row
    f.board.PointCount[17] = 2;
    f.view.RedrawBoard(true);
    const int p1 = f.LayerOf(PlayerSide, 19, 1), p2 = f.LayerOf(PlayerSide, 19, 2),
              p5 = f.LayerOf(PlayerSide, 19, 5), p6 = f.LayerOf(PlayerSide, 19, 6);
    EXPECT_GT(p6, p1);
    EXPECT_GT(p6, p2);
    EXPECT_GT(p1, p2);
    EXPECT_GT(p2, p5);
    // On the top row the newest checker stays on top.
    EXPECT_GT(f.LayerOf(PlayerSide, 12, 5), f.LayerOf(PlayerSide, 12, 1));
}

TEST(BoardDrawing, BadgesShowCountsOnlyDuringAGame) {
    BoardFixture f;
    f.board.PlayerBar = 2;
    f.board.ComputerOff = 3;
    f.match.GameInProgress = 0;
    f.view.RefreshSidePlates();
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(f.view.Surface().Rect(FirstBadgeLayer + b).width(), 0);
    f.match.GameInProgress = 1;
    f.view.RefreshSidePlates();
    EXPECT_EQ(f.view.Surface().Rect(FirstBadgeLayer + PlayerBarBadge), QRectF(450, 13, 20, 20));
    EXPECT_EQ(f.view.Surface().Rect(FirstBadgeLayer + ComputerOffBadge), QRectF(853, 299, 20, 20));
    EXPECT_EQ(f.view.Surface().Rect(FirstBadgeLayer + ComputerBarBadge).width(), 0);
}

TEST(BoardDrawing, EveryCountStaysInsideItsRoundBadge) {
    BoardFixture f;
    f.match.GameInProgress = 1;
    for (int count = 1; count <= 15; ++count) {
        f.board.PlayerOff = static_cast<uint8_t>(count);
        f.view.RefreshSidePlates();
        const QImage badge = f.view.Surface().Picture(FirstBadgeLayer + PlayerOffBadge);
        // The plain disc the count was written on: the one whose rim the badge shows.
        QImage disc;
        for (const char* name : {"count-light", "count-dark"}) {
            const QImage d = ScreenPicture(QString::fromLatin1(name), badge.devicePixelRatio())
                                 .convertToFormat(badge.format());
            if (d.size() == badge.size() &&
                d.pixel(1, badge.height() / 2) == badge.pixel(1, badge.height() / 2))
                disc = d;
        }
        ASSERT_FALSE(disc.isNull()) << count;
        const double scale = badge.width() / 20.0;
        const QPointF centre(badge.width() / 2.0, badge.height() / 2.0);
        int written = 0, onTheRim = 0;
        for (int y = 0; y < badge.height(); ++y)
            for (int x = 0; x < badge.width(); ++x) {
                if (badge.pixel(x, y) == disc.pixel(x, y)) continue;
                ++written;
                const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                onTheRim += std::hypot(d.x(), d.y()) > 8.5 * scale;
            }
        EXPECT_GT(written, 0) << count;
        EXPECT_EQ(onTheRim, 0) << count;
    }
}

TEST(BoardDrawing, CubeFollowsValueAndOwnerAndHidesWhenOff) {
    BoardFixture f;
    f.match.CubeValue = 4;
    f.match.CubeOwner = PlayerSide;
    f.view.RedrawBoard(true);
    EXPECT_EQ(f.view.Surface().Rect(CubeLayer), QRectF(429, 370, 62, 63));
    EXPECT_EQ(f.view.Surface().Alpha(CubeLayer), 255);
    EXPECT_TRUE(f.view.CubeAt(491, 433));
    EXPECT_FALSE(f.view.CubeAt(492, 433));
    // With the cube off the game has reset it to 1 / Computer: centred and invisible.
    f.settings.DoublingCube = 0;
    f.match.CubeValue = 1;
    f.match.CubeOwner = ComputerSide;
    f.view.RedrawBoard(true);
    EXPECT_EQ(f.view.Surface().Rect(CubeLayer), QRectF(429, 310, 62, 63));
    EXPECT_EQ(f.view.Surface().Alpha(CubeLayer), 0);
    EXPECT_FALSE(f.view.CubeAt(450, 330));
}

TEST(BoardDrawing, CubeSlidesTwoPixelsAStep) {
    BoardFixture f(6);
    f.view.ShowCube(CubeSpot::Centre, false);
    f.match.CubeValue = 2;
    f.match.CubeOwner = ComputerSide;
    f.waiter.WaitedMs = 0;
    f.view.ShowCube(CubeSpot::OnComputersSide, true);
    EXPECT_EQ(f.view.Surface().Rect(CubeLayer), QRectF(430, 248, 61, 71));
    EXPECT_EQ(f.waiter.WaitedMs, (308 - 248) / 2 * 4);
}

TEST(BoardDrawing, MarkersShowModelPointNumbersAndRedrawOnlyOnChange) {
    BoardFixture f;
    f.settings.BarDisplay = 2;
    f.view.DrawPointMarkers(true);
    const BoardScene& scene = f.view.Scene();
    EXPECT_EQ(scene.MarkerTexts[0], "12");  // top-left slot
    EXPECT_EQ(scene.MarkerTexts[23], "13"); // bottom-left slot
    EXPECT_EQ(scene.MarkerTexts[24], "*");
    EXPECT_EQ(f.view.Surface().Rect(FirstMarkerLayer), QRectF(123, 13, 20, 20));
    const int repaints = f.view.Surface().RepaintCount();
    f.view.DrawPointMarkers(false);
    EXPECT_EQ(f.view.Surface().RepaintCount(), repaints);
    // Dots: only the marked slots show.
    f.settings.BarDisplay = 1;
    f.marks[4] = 1;
    f.view.DrawPointMarkers(false);
    EXPECT_EQ(f.view.Surface().RepaintCount(), repaints + 1);
    EXPECT_EQ(f.view.Surface().Rect(FirstMarkerLayer + 4).width(), 20);
    EXPECT_EQ(f.view.Surface().Rect(FirstMarkerLayer + 5).width(), 0);
    f.settings.BarDisplay = 0;
    f.view.DrawPointMarkers(false);
    EXPECT_EQ(f.view.Surface().Rect(FirstMarkerLayer + 4).width(), 0);
}

TEST(BoardDrawing, SidePlatesShowTheStateOfTheGame) {
    BoardFixture f;
    f.board.PlayerPips = 167;
    f.board.ComputerPips = 150;
    f.match.PlayerScore = 2;
    f.match.PlayerTurn = 0;
    f.stars = 3;
    f.view.RefreshSidePlates();
    SidePlates& p = f.view.Plates();
    EXPECT_EQ(p.Texts[0], "167");
    EXPECT_EQ(p.Texts[1], "150");
    EXPECT_EQ(p.Texts[3], "2");
    EXPECT_EQ(p.ComputerButtonPicture, Picture::ComputerButtonToMove);
    EXPECT_EQ(p.PlayerButtonPicture, Picture::PlayerButton);
    EXPECT_EQ(p.StarsPicture, 152);
    f.match.GameInProgress = 0;
    f.view.RefreshSidePlates();
    EXPECT_EQ(p.ComputerButtonPicture, Picture::ComputerButtonNoGame);
    EXPECT_EQ(p.PlayerButtonPicture, Picture::PlayerButtonNoGame);
    EXPECT_EQ(p.StarsPicture, Picture::StarsPlate);
    f.settings.RatedMatches = 0;
    f.view.RefreshSidePlates();
    EXPECT_EQ(p.StarsPicture, Picture::StarsPlateUnrated);
}

TEST(BoardDrawing, MessagePanelIsTheTopLayerWhileOpen) {
    BoardFixture f(6);
    std::optional<PanelButtons> buttons;
    int top = 0;
    f.view.OnPanelButtons = [&](PanelButtons b, int t) { buttons = b, top = t; };
    MessagePanel panel;
    panel.Title = "Playing";
    panel.Line1 = "Do you want to resign?";
    panel.Buttons = PanelButtons::YesNo;
    panel.Icon = 1;
    f.view.ShowMessagePanel(panel);
    EXPECT_EQ(f.view.Surface().LayerCount(), NoticeLayer + 2);
    EXPECT_EQ(f.view.Surface().Rect(NoticeLayer + 1), QRectF(261, 159, 404, 264));
    EXPECT_EQ(buttons, PanelButtons::YesNo);
    EXPECT_EQ(top, 338);
    // Checkers placed meanwhile stay below the panel.
    f.view.RedrawBoard(true);
    EXPECT_EQ(f.view.Surface().Rect(NoticeLayer + 1), QRectF(261, 159, 404, 264));
    f.view.HideMessagePanel();
    EXPECT_EQ(f.view.Surface().LayerCount(), NoticeLayer + 1);
    EXPECT_EQ(buttons, PanelButtons::None);
}

TEST(BoardDrawing, APanelLineTooLongFlowsWrappedAndTheButtonsWordsStandUnderThem) {
    PictureList pictures;
    MessagePanel panel;
    panel.Title = "Tutor";
    panel.Buttons = PanelButtons::YesNo;
    panel.Icon = 5;
    panel.Line1 = "A blunder: this play costs 0.214 points.";
    panel.Line2 = "Best: 24/18 13/11*";
    panel.Line3 = "24/18 13/11* hits, makes your 18 point and leaves 3 shots; 13/9 13/10 leaves "
                  "11 shots";
    const QImage plate = pictures.At(Picture::MessagePanel).convertToFormat(QImage::Format_ARGB32);
    for (bool flat : {false, true}) {
        panel.YesCaption = "Play it";
        panel.NoCaption = "Take back";
        const QImage drawn =
            DrawMessagePanel(pictures, panel, flat).convertToFormat(QImage::Format_ARGB32);
        if (const char* out = std::getenv("DORVANTA_PANEL_PICTURE"))
            drawn.save(QString::fromLocal8Bit(out));
        ASSERT_EQ(drawn.size(), plate.size());
        // Nothing is drawn past the text's room on the right, and the words under each button
        // are drawn inside the panel, below the buttons.
        const auto changed = [&](const QRect& area) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += drawn.pixel(x, y) != plate.pixel(x, y);
            return n;
        };
        const int scale = plate.width() / 404;
        const int buttonsTop = (PanelButtonTop(flat) - PanelPlace(flat).y()) * scale;
        EXPECT_EQ(changed(QRect(392 * scale, 40 * scale, 10 * scale, buttonsTop - 40 * scale)), 0);
        const QRect underYes(QPoint((YesButtonLeft - 261) * scale, buttonsTop + 60 * scale),
                             QPoint((YesButtonLeft - 261 + 60) * scale - 1, plate.height() - 1));
        const QRect underNo(QPoint((NoButtonLeft - 261) * scale, buttonsTop + 60 * scale),
                            QPoint((NoButtonLeft - 261 + 60) * scale - 1, plate.height() - 1));
        EXPECT_GT(changed(underYes), 0);
        EXPECT_GT(changed(underNo), 0);
        // The words of the two buttons do not run into each other.
        const QRect between(QPoint((YesButtonLeft - 261 + 60) * scale + 12, buttonsTop),
                            QPoint((NoButtonLeft - 261) * scale - 13, plate.height() - 1));
        EXPECT_EQ(changed(between), 0) << flat;
        // Without words, nothing under the buttons.
        panel.YesCaption = panel.NoCaption = "";
        const QImage bare =
            DrawMessagePanel(pictures, panel, flat).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(bare.copy(underYes), plate.copy(underYes));
    }
}
