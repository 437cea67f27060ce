// SPDX-License-Identifier: GPL-3.0-or-later
// The events a player must notice are told in words on the board, with the sound off: why a
// click moved nothing, the opening roll, the hint to end the turn, a command refused.
#include "game_window_fixture.h"

using namespace dv;
using namespace dv::test;

namespace {

class BoardNotices : public GameWindowFixture {
  protected:
    void SetUp() override {
        OpenForPlay();
        Settings().SoundFx = 0;
    }
    std::string Notice() { return View().Notice().Text().toStdString(); }
};

struct RefusedClick {
    const char* What;
    int Die1, Die2;
    Position At;
    int ClickedPoint;
    const char* Told;
};

} // namespace

TEST_F(BoardNotices, ARefusedClickSaysWhy) {
    StartGame();
    const RefusedClick cases[] = {
        {"one die blocked", 6, 6, {{{1, 2}, {12, 13}}, {{7, 2}, {24, 13}}}, 1, "The 6 is blocked"},
        {"both dice blocked",
         6,
         5,
         {{{1, 2}, {12, 13}}, {{7, 2}, {6, 2}, {24, 11}}},
         1,
         "The 6 and the 5 are blocked"},
        {"bearing off before all are home",
         6,
         6,
         {{{20, 2}, {12, 13}}, {{1, 15}}},
         20,
         "Bring all your checkers home first"},
        {"a higher point first",
         6,
         6,
         {{{20, 2}, {23, 13}}, {{1, 15}}},
         23,
         "Bear off from the highest point first"},
        {"a point while on the bar",
         6,
         5,
         {{{12, 14}}, {{24, 15}}, 1},
         12,
         "You must enter from the bar first"},
    };
    for (const RefusedClick& c : cases) {
        PlayerRolled(c.Die1, c.Die2, c.At);
        ClickPoint(c.ClickedPoint);
        EXPECT_EQ(Notice(), c.Told) << c.What;
        EXPECT_EQ(S().Match.PlayerTurn, 1) << c.What;
        for (int tick = 0; tick < NoticeShownTicks; ++tick)
            View().AdvanceTextCountdowns();
        EXPECT_EQ(Notice(), "") << c.What << ": the notice fades";
        EXPECT_EQ(View().Surface().Alpha(NoticeLayer), 0) << c.What;
    }
}

TEST_F(BoardNotices, TheOpeningRollAndTheEndOfTheTurnAreTold) {
    EnterBoard();
    EXPECT_EQ(Notice(), "Press Start, the middle button, for a new match");
    Key(Qt::Key_Return);
    ASSERT_TRUE(S().Match.GameInProgress);
    // The first notice is the opening roll, whoever starts.
    const std::string opening = Notice();
    EXPECT_EQ(opening.rfind("You ", 0), 0u) << opening;
    EXPECT_NE(opening.find(" - Computer "), std::string::npos) << opening;
    ASSERT_TRUE(Settle());

    PlayerRolled(6, 5, {{{1, 1}, {12, 14}}, {{24, 15}}});
    ClickPoint(1); // the 6
    ClickPoint(7); // the 5: every die used
    EXPECT_EQ(Notice(), "Click again to end your turn");

    Char('w');
    EXPECT_EQ(Notice(), "Finish the game first");
}

TEST_F(BoardNotices, TheLineLeavesTheCubeInSightWhereverItStands) {
    StartGame();
    LayeredImage& surface = View().Surface();
    for (const CubeSpot spot :
         {CubeSpot::Centre, CubeSpot::OnComputersSide, CubeSpot::OnPlayersSide}) {
        S().Match.CubeValue = spot == CubeSpot::Centre ? 1 : 2;
        S().Match.CubeOwner = spot == CubeSpot::OnPlayersSide ? PlayerSide : ComputerSide;
        View().ShowCube(spot, false);
        View().ShowNotice("Click again to end your turn");
        const QRectF line = surface.Rect(NoticeLayer);
        EXPECT_FALSE(line.intersects(surface.Rect(CubeLayer))) << static_cast<int>(spot);
        // It stays between the two rows of points, clear of the dice.
        for (int die = 1; die <= 2; ++die)
            for (const bool right : {false, true}) {
                const BoardRect d = DiceRestRect(Flat(), right, die);
                EXPECT_FALSE(line.intersects(QRectF(d.Left, d.Top, d.Width, d.Height)))
                    << static_cast<int>(spot) << " die " << die << (right ? " right" : " left");
            }
    }
}
