// SPDX-License-Identifier: GPL-3.0-or-later
// Checkers dragged and dropped in the real window: a drop is one die or two played one after
// another in the order that is legal, and a drop that is not legal puts the checker back with
// the refusal in words. A press and release without movement stays a click.
#include "game_window_fixture.h"
#include "mouse_drag.h"

using namespace dv;
using namespace dv::test;

namespace {

constexpr int Bar = 0, Off = 25;

class DragAndDrop : public GameWindowFixture {
  protected:
    void SetUp() override {
        OpenForPlay();
        StartGame();
        Settings().SoundFx = 0;
    }
    QPoint PlaceOf(int point) {
        if (point == Bar) return SlotPlace(25);
        if (point == Off) {
            const BoardRect r = TrayPosition(Flat(), Settings().FlipSides, PlayerSide, 1);
            return QPoint(r.Left + r.Width / 2, r.Top + r.Height / 2);
        }
        return SlotPlace(View().Scene().SlotOf(point));
    }
    void Drag(int from, int to) {
        DragMouse(Main().Board(), PlaceOf(from), PlaceOf(to));
        ASSERT_TRUE(Settle());
    }
    // "Click checker, then point": the first click lifts the checker and marks its targets.
    void ClickThenClick(int from, int to) {
        ClickBoard(PlaceOf(from));
        ASSERT_EQ(Main().LiftedChecker(), std::optional<int>(from));
        ClickBoard(PlaceOf(to));
        EXPECT_EQ(Main().LiftedChecker(), std::nullopt);
    }
    int Count(int point) {
        const TMainBoard& b = S().Board;
        return point == Bar ? b.PlayerBar : point == Off ? b.PlayerOff : b.PointCount[point];
    }
};

struct DropCase {
    const char* What;
    int Die1, Die2;
    Position At;
    int From, To;
    std::vector<std::pair<int, int>> Played; // (point, die) in order; none: refused
    const char* Told;                        // the notice, when refused
};

} // namespace

TEST_F(DragAndDrop, ADropOrAClickThenAClickPlaysTheDiceThatTakeTheCheckerThere) {
    const Position far{{{1, 2}, {12, 13}}, {{24, 15}}};
    const DropCase cases[] = {
        {"a single die", 6, 5, far, 1, 7, {{1, 6}}, ""},
        {"both dice through an open point",
         6,
         5,
         {{{1, 2}, {12, 13}}, {{7, 2}, {24, 13}}},
         1,
         12,
         {{1, 5}, {6, 6}},
         ""},
        {"both intermediate points blocked",
         6,
         5,
         {{{1, 2}, {13, 13}}, {{7, 2}, {6, 2}, {24, 11}}},
         1,
         12,
         {},
         "The 6 and the 5 are blocked"},
        {"an entry from the bar", 6, 5, {{{12, 14}}, {{24, 15}}, 1}, Bar, 5, {{5, 5}}, ""},
        {"a point while on the bar",
         6,
         5,
         {{{12, 14}}, {{24, 15}}, 1},
         12,
         18,
         {},
         "You must enter from the bar first"},
        {"bearing off", 6, 5, {{{20, 1}, {23, 14}}, {{1, 15}}}, 20, Off, {{20, 5}}, ""},
        {"bearing off with the higher die from the highest point",
         6,
         1,
         {{{21, 1}, {23, 14}}, {{1, 15}}},
         21,
         Off,
         {{21, 6}},
         ""},
        {"a point no die reaches", 6, 5, far, 1, 4, {}, "No die takes it there"},
        {"off before all are home", 6, 5, far, 12, Off, {}, "Bring all your checkers home first"},
    };
    for (bool byClicks : {false, true})
        for (const DropCase& c : cases) {
            SCOPED_TRACE(byClicks ? "click, then click" : "drag and drop");
            Settings().PickAndPlace = byClicks;
            PlayerRolled(c.Die1, c.Die2, c.At);
            const TBoardState before = S().Board;
            if (byClicks)
                ClickThenClick(c.From, c.To);
            else
                Drag(c.From, c.To);
            const TPlay& play = S().PlayerPlay;
            for (std::size_t k = 0; k < 4; ++k) {
                const std::pair<int, int> expected =
                    k < c.Played.size() ? c.Played[k] : std::pair{0, 0};
                EXPECT_EQ(std::pair(int(play.Pair[k].Point), int(play.Pair[k].Die)), expected)
                    << c.What << ", move " << k;
            }
            if (c.Played.empty()) {
                EXPECT_EQ(Count(c.From),
                          c.From == Bar ? before.PlayerBar : before.PointCount[c.From])
                    << c.What;
                EXPECT_TRUE(View().Scene().SpritesMatchModel())
                    << c.What << ": the checker is back";
                if (*c.Told) {
                    EXPECT_EQ(View().Notice().Text().toStdString(), c.Told) << c.What;
                }
            } else {
                EXPECT_EQ(Count(c.To),
                          (c.To == Off ? before.PlayerOff : before.PointCount[c.To]) + 1)
                    << c.What;
                EXPECT_TRUE(View().Scene().SpritesMatchModel()) << c.What;
            }
            EXPECT_EQ(S().Match.PlayerTurn, 1) << c.What;
        }
}

TEST_F(DragAndDrop, TheLiftedCheckerMarksItsPointsAndASecondClickOnItPutsItDown) {
    Settings().PickAndPlace = 1;
    Settings().BarDisplay = 1;
    PlayerRolled(6, 5, {{{1, 2}, {12, 13}}, {{24, 15}}});
    ClickPoint(1);
    ASSERT_EQ(Main().LiftedChecker(), std::optional<int>(1));
    for (int point : {6, 7, 12})
        EXPECT_EQ(S().Input.PointMarks[View().Scene().SlotOf(point) - 1], 1) << point;
    ClickPoint(1); // down again, nothing moved
    EXPECT_EQ(Main().LiftedChecker(), std::nullopt);
    EXPECT_EQ(S().Board.PointCount[1], 2);
    ClickPoint(1);
    ClickPoint(12); // another own checker the lifted one reaches: placed there
    EXPECT_EQ(S().Board.PointCount[12], 14);
    EXPECT_TRUE(View().Scene().SpritesMatchModel());
}

TEST_F(DragAndDrop, APressAndReleaseInPlaceIsTheClickAndOneCheckerComesBack) {
    PlayerRolled(6, 5, {{{1, 2}, {12, 13}}, {{24, 15}}});
    ClickPoint(1); // the 6, as the click rule says
    EXPECT_EQ(S().Board.PointCount[7], 1);
    Drag(12, 17); // the 5
    EXPECT_EQ(S().Board.PointCount[17], 1);

    Key(Qt::Key_Delete); // takes back the 5 only
    ASSERT_TRUE(Settle());
    EXPECT_EQ(S().Board.PointCount[17], 0);
    EXPECT_EQ(S().Board.PointCount[12], 13);
    EXPECT_EQ(S().Board.PointCount[7], 1);
    EXPECT_EQ(S().PlayerPlay.Pair[1].Die, 0);
    EXPECT_EQ(S().Board.DiceLeft[2], 5);
    EXPECT_TRUE(View().Scene().SpritesMatchModel());

    // A right-click on Undo takes back the 6 too.
    emit Main().GameButton(QStringLiteral("undo"))->customContextMenuRequested(QPoint(5, 5));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(S().Board.PointCount[1], 2);
    EXPECT_EQ(S().Board.DiceLeft[1], 6);
    Key(Qt::Key_Delete); // nothing left to take back
    ASSERT_TRUE(Settle());
    EXPECT_EQ(View().Notice().Text().toStdString(), "No checker to take back");
}
