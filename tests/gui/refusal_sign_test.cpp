// SPDX-License-Identifier: GPL-3.0-or-later
// Every refusal of the game window leaves a sign on the board that is seen without sound: the
// refused thing shakes, and a red frame around it stays for the short texts' countdown. The
// die chosen by a click is marked.
#include "board_fixture.h"
#include "game_window_fixture.h"

using namespace dv;
using namespace dv::test;

namespace {

class RefusalSigns : public GameWindowFixture {
  protected:
    void SetUp() override {
        OpenForPlay();
        StartGame();
        Settings().SoundFx = 0; // the sign does not depend on the sound
    }
    LayeredImage& Board() { return View().Surface(); }
    // A click on the board, looked at before the game timer has faded anything.
    void ClickAt(QPoint at) { QTest::mouseClick(Main().Board(), Qt::LeftButton, {}, at); }
    // The frame shows and encloses every given layer (the whole board when none is given).
    void ExpectFrameAround(std::initializer_list<int> layers, const char* what) {
        EXPECT_GT(Board().Alpha(RefusalLayer), 0) << what;
        EXPECT_FALSE(Board().Picture(RefusalLayer).isNull()) << what;
        const QRectF frame = Board().Rect(RefusalLayer);
        for (int l : layers)
            EXPECT_TRUE(frame.contains(Board().Rect(l))) << what << ": layer " << l;
        if (layers.size() == 0) {
            EXPECT_GT(frame.width(), 800) << what;
        }
        ASSERT_TRUE(Settle());
        for (int tick = 0; tick < TextShownTicks; ++tick)
            View().AdvanceTextCountdowns();
        EXPECT_EQ(Board().Alpha(RefusalLayer), 0) << what;
    }
    int TopCheckerLayer(uint8_t side, int point, int stack) {
        const int k = View().Scene().FindSprite(side, point, stack);
        EXPECT_GE(k, 0);
        return FirstCheckerLayer + k;
    }
};

} // namespace

TEST_F(RefusalSigns, EachRefusalFramesWhatWasRefused) {
    // 6-5: the two checkers on 1 are blocked (7 and 6 are the Computer's); 12 can move.
    const Position blocked{{{1, 2}, {12, 13}}, {{7, 2}, {6, 2}, {24, 11}}};
    PlayerRolled(6, 5, blocked);
    ClickAt(SlotPlace(View().Scene().SlotOf(1)));
    EXPECT_EQ(S().Board.PointCount[1], 2);
    ExpectFrameAround({TopCheckerLayer(PlayerSide, 1, 2)}, "a checker that cannot move");

    PlayerRolled(6, 5, blocked);
    ClickAt(QPoint(8, 340)); // the frame: moves remain, the turn does not end
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    ExpectFrameAround({PlayerDiceLayer, PlayerDiceLayer + 1}, "a click while moves remain");

    PlayerRolled(6, 5, blocked);
    ASSERT_TRUE(Settings().DoublingCube);
    const BoardRect cube = View().Scene().CubeRect();
    ClickAt(QPoint(cube.Left + cube.Width / 2, cube.Top + cube.Height / 2)); // after the roll
    EXPECT_EQ(Code(), dv::PanelCode::None);
    ExpectFrameAround({CubeLayer}, "the cube after the roll");

    PlayerRolled(6, 5, {{{12, 14}}, {{6, 2}, {5, 2}, {24, 11}}, 1}); // both entries closed
    ClickAt(SlotPlace(25));
    EXPECT_EQ(S().Board.PlayerBar, 1);
    ExpectFrameAround({TopCheckerLayer(PlayerSide, 0, 1)}, "a closed entry");

    Char('w'); // a game record cannot be loaded while a game runs
    ExpectFrameAround({}, "loading a game record during a game");
}

TEST_F(RefusalSigns, TheChosenDieIsMarkedUntilTheOtherIsChosen) {
    PlayerRolled(6, 5);
    const QImage plain[2] = {Board().Picture(PlayerDiceLayer),
                             Board().Picture(PlayerDiceLayer + 1)};
    const BoardPoint die = View().Dice().PlayerDieOrigin[1];
    ClickAt(QPoint(die.X + 10, die.Y + 10));
    EXPECT_EQ(Board().Alpha(RefusalLayer), 0); // choosing a die is no refusal
    ASSERT_TRUE(Settle());
    EXPECT_NE(Board().Picture(PlayerDiceLayer + 1), plain[1]);
    EXPECT_EQ(Board().Picture(PlayerDiceLayer), plain[0]);
    ClickDie(1);
    EXPECT_EQ(Board().Picture(PlayerDiceLayer + 1), plain[1]);
    EXPECT_NE(Board().Picture(PlayerDiceLayer), plain[0]);
}

TEST(RefusalSign, ShakesTheRefusedThingAndFadesItsFrameWithTheShortTexts) {
    BoardFixture f;
    f.view.RedrawBoard(true);
    LayeredImage& s = f.view.Surface();
    const int checker = f.LayerOf(PlayerSide, 1, 2);
    const QRectF rest = s.Rect(checker);
    const int repaints = s.RepaintCount();
    f.waiter.WaitedMs = 0;
    f.view.ShowRefusal({RefusedPart::Point, f.Slot(1), PlayerSide});
    EXPECT_EQ(s.RepaintCount() - repaints, 7); // six shake frames, then the frame
    EXPECT_EQ(f.waiter.WaitedMs, 6 * 15);
    EXPECT_EQ(s.Rect(checker), rest);
    EXPECT_TRUE(s.Rect(RefusalLayer).contains(rest));
    EXPECT_EQ(s.Alpha(RefusalLayer), 255);
    // 25 game-timer ticks: opaque while more than 7 remain, then 32 per tick left.
    const int alphas[] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                          255, 255, 255, 255, 224, 192, 160, 128, 96,  64,  32,  0};
    for (int expected : alphas) {
        f.view.AdvanceTextCountdowns();
        EXPECT_EQ(s.Alpha(RefusalLayer), expected);
    }
}
