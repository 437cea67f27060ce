// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/side_rules.h"

using namespace dv;

namespace {
// Repaints done by f's surface while running `action`.
template <class F> int RepaintsDuring(BoardFixture& f, F action) {
    const int before = f.view.Surface().RepaintCount();
    action();
    return f.view.Surface().RepaintCount() - before;
}
} // namespace

TEST(CheckerGlides, InstantIsOneJumpPlusTheLandingFrame) {
    BoardFixture f;
    f.settings.CheckerSpeed = SpeedInstant;
    f.view.RedrawBoard(true);
    Move(f.board, Side::Player, 1, 3); // 1 -> 4
    f.view.MoveChecker(f.Slot(1), f.Slot(4));
    EXPECT_TRUE(f.view.Glide().Pending());
    EXPECT_EQ(RepaintsDuring(f, [&] { f.view.StepGlide(); }), 2);
    EXPECT_FALSE(f.view.Glide().Pending());
    EXPECT_TRUE(f.view.Scene().SpritesMatchModel());
    EXPECT_EQ(f.RectOf(PlayerSide, 4, 1), QRectF(596, 38, 60, 60)); // slot 9
    EXPECT_EQ(f.view.Surface().Alpha(f.LayerOf(PlayerSide, 4, 1)), 255);
}

TEST(CheckerGlides, EveryFrameFollowsThePathAndThreeDSizesChangeAtY280) {
    BoardFixture f(6);
    f.settings.CheckerSpeed = SpeedFast;
    f.view.RedrawBoard(true);
    Move(f.board, Side::Player, 12, 5); // slot 1 (top left) to point 17, slot 20 (bottom left)
    f.view.MoveChecker(f.Slot(12), f.Slot(17));
    const GlidePlan plan = f.view.Glide().Plan();
    EXPECT_FALSE(plan.Curved); // crosses the middle
    std::vector<QRectF> frames;
    f.view.Glide().OnFrame = [&](int) {
        frames.push_back(f.view.Surface().Rect(LastCheckerLayer));
    };
    f.view.StepGlide();
    ASSERT_EQ(static_cast<int>(frames.size()), plan.Steps + 1);
    for (int k = 1; k <= plan.Steps; ++k) {
        const BoardPoint c = GlideCorner(plan, k);
        const QSizeF size = c.Y < 280 ? QSizeF(46, 48) : QSizeF(52, 55);
        EXPECT_EQ(frames[k - 1], QRectF(QPointF(c.X, c.Y), size)) << k;
    }
    const BoardRect landing = StackPosition(false, f.Slot(17), 4);
    EXPECT_EQ(f.RectOf(PlayerSide, 17, 4),
              QRectF(landing.Left, landing.Top, landing.Width, landing.Height));
    EXPECT_TRUE(f.view.Scene().SpritesMatchModel());
}

TEST(CheckerGlides, AHitBlotGoesToTheBarBeforeTheGlide) {
    BoardFixture f;
    f.board = TMainBoard{};
    f.board.PointCount[10] = 1;
    f.board.PointOwner[10] = PlayerSide;
    f.board.PointCount[13] = 3;
    f.board.PointOwner[13] = ComputerSide;
    f.view.RedrawBoard(true);
    Move(f.board, Side::Computer, 13, 3); // hits on 10
    f.waiter.WaitedMs = 0;
    f.view.HitToBar(f.Slot(10));
    EXPECT_EQ(f.waiter.WaitedMs, 60);
    const int blot = f.LayerOf(PlayerSide, 0, 1);
    ASSERT_GE(blot, 0);
    EXPECT_EQ(f.view.Surface().Rect(blot), QRectF(430, 38, 60, 60));
    EXPECT_EQ(f.view.Surface().Alpha(blot), 255);
    f.view.MoveChecker(f.Slot(13), f.Slot(10));
    f.view.StepGlide();
    EXPECT_TRUE(f.view.Scene().SpritesMatchModel());
    f.ExpectSpritesAtTheirPlaces();
}

TEST(CheckerGlides, EntriesAndBearOffsLandOnTheirPlaces) {
    for (int boardType : {7, 8}) {
        BoardFixture f(boardType);
        f.board = TMainBoard{};
        f.board.ComputerBar = 1;
        f.board.PointCount[3] = 4;
        f.board.PointOwner[3] = ComputerSide;
        f.board.ComputerOff = 10;
        f.view.RedrawBoard(true);
        Enter(f.board, Side::Computer, 2); // onto 23
        f.view.EnterFromBar(f.Slot(23), ComputerSide);
        f.view.StepGlide();
        EXPECT_TRUE(f.view.Scene().SpritesMatchModel());
        Move(f.board, Side::Computer, 3, 3); // bears off the 11th
        f.view.BearOffChecker(f.Slot(3));
        EXPECT_TRUE(f.view.Glide().Plan().ToTray);
        const BoardPoint end = f.view.Glide().Plan().To;
        EXPECT_EQ(end, BearOffTarget(boardType % 2 == 1, false, f.Slot(3), 10));
        f.view.StepGlide();
        EXPECT_TRUE(f.view.Scene().SpritesMatchModel());
        f.ExpectSpritesAtTheirPlaces();
        if (boardType % 2 == 0) { // 3D: the Computer's lower tray pieces lie in front
            EXPECT_GT(f.LayerOf(ComputerSide, OffPoint, 1), f.LayerOf(ComputerSide, OffPoint, 11));
        }
    }
}

TEST(CheckerGlides, RequestsOutOfStepWithTheModelResyncTheBoard) {
    BoardFixture f;
    f.view.RedrawBoard(true);
    f.view.MoveChecker(f.Slot(1), f.Slot(4)); // the model has not moved anything
    EXPECT_FALSE(f.view.Glide().Pending());
    EXPECT_TRUE(f.view.Scene().SpritesMatchModel());
    f.view.MoveChecker(0, 30); // out of range: nothing
    EXPECT_FALSE(f.view.Glide().Pending());
}

TEST(DiceDrawing, WithoutAnimationOnlyTheFinalFrameIsDrawn) {
    BoardFixture f;
    f.settings.DiceAnimation = 0;
    f.waiter.WaitedMs = 0;
    EXPECT_EQ(RepaintsDuring(f, [&] { f.view.DrawDice(PlayerSide, 6, 3, 255, 255, true); }), 1);
    EXPECT_EQ(f.waiter.WaitedMs, 27);
    EXPECT_EQ(f.view.Surface().Rect(PlayerDiceLayer), QRectF(607, 315, 49, 49));
    EXPECT_EQ(f.view.Surface().Rect(PlayerDiceLayer + 1), QRectF(659, 315, 49, 49));
    EXPECT_EQ(f.view.Surface().Alpha(ComputerDiceLayer), 0);
    EXPECT_EQ(f.view.Surface().Alpha(ComputerDiceLayer + 1), 0);
}

TEST(DiceDrawing, ARollJigglesSixteenFramesAndEndsAtRest) {
    for (int seed = 0; seed < 8; ++seed) {
        BoardFixture f(6, true);
        f.view.Dice().Random.seed(seed);
        f.waiter.WaitedMs = 0;
        EXPECT_EQ(RepaintsDuring(f, [&] { f.view.DrawDice(ComputerSide, 5, 0, 192, 255, true); }),
                  17);
        EXPECT_EQ(f.waiter.WaitedMs, 16 * 15 + 25 + 2 + 25);
        const int* sign = f.view.Dice().JiggleSign;
        EXPECT_FALSE(sign[0] == -1 && sign[1] == 1);
        // With Flip sides the Computer's dice use the right pair, mirrored on 3D boards.
        EXPECT_EQ(f.view.Surface().Rect(ComputerDiceLayer), QRectF(588, 320, 49, 55));
        EXPECT_TRUE(f.view.Surface().Mirror(ComputerDiceLayer));
        EXPECT_EQ(f.view.Surface().Alpha(ComputerDiceLayer), 192);
        EXPECT_EQ(f.view.Surface().Alpha(ComputerDiceLayer + 1), 0); // no second die
    }
}

TEST(DiceDrawing, TheSelectedDieIsLiftedAndFoundUnderTheMouse) {
    BoardFixture f;
    f.selectedDie = 2;
    f.view.PlaceDice(true);
    EXPECT_EQ(f.view.Surface().Rect(PlayerDiceLayer + 1), QRectF(659, 312, 49, 49));
    EXPECT_EQ(f.view.DieAt(700, 360), 2);
    EXPECT_EQ(f.view.DieAt(620, 340), 1);
    f.view.PlaceDice(false);
    EXPECT_EQ(f.view.Surface().Rect(PlayerDiceLayer + 1), QRectF(659, 315, 49, 49));
}

TEST(DiceDrawing, OpeningRollShowsOneDiePerSide) {
    BoardFixture f(6);
    f.waiter.WaitedMs = 0;
    EXPECT_EQ(RepaintsDuring(f, [&] { f.view.ShowOpeningRoll(4, 2); }), 17);
    EXPECT_EQ(f.waiter.WaitedMs, 17 * 15);
    LayeredImage& s = f.view.Surface();
    EXPECT_EQ(s.Alpha(PlayerDiceLayer), 255);
    EXPECT_EQ(s.Alpha(ComputerDiceLayer + 1), 255);
    EXPECT_EQ(s.Alpha(PlayerDiceLayer + 1), 0);
    EXPECT_EQ(s.Alpha(ComputerDiceLayer), 0);
    EXPECT_EQ(s.Rect(PlayerDiceLayer), QRectF(588, 320, 49, 55));
    EXPECT_EQ(s.Rect(ComputerDiceLayer + 1), QRectF(287, 320, 49, 55));
    EXPECT_TRUE(s.Mirror(PlayerDiceLayer));
    EXPECT_FALSE(s.Mirror(ComputerDiceLayer + 1));
}

TEST(Fades, InAndOutStepTheCheckersAndTheDiceOfTheSideToMove) {
    BoardFixture f;
    f.match.PlayerTurn = 1;
    f.view.DealBoard();
    f.waiter.WaitedMs = 0;
    EXPECT_EQ(RepaintsDuring(f, [&] { f.view.FadeCheckersIn(); }), 10);
    EXPECT_EQ(f.waiter.WaitedMs, 110);
    EXPECT_EQ(f.view.Surface().Alpha(FirstCheckerLayer), 255);
    EXPECT_EQ(f.view.Surface().Alpha(PlayerDiceLayer + 1), 255);
    EXPECT_EQ(f.view.Surface().Alpha(ComputerDiceLayer), 0);
    f.waiter.WaitedMs = 0;
    EXPECT_EQ(RepaintsDuring(f, [&] { f.view.FadeCheckersOut(); }), 11);
    EXPECT_EQ(f.waiter.WaitedMs, 110);
    EXPECT_EQ(f.view.Surface().Alpha(LastCheckerLayer), 0);
}
