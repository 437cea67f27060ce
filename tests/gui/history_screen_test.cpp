// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QSignalSpy>

#include "presentation/grid_table.h"
#include "presentation/round_button.h"
#include "records/history.h"
#include "screen_fixture.h"
#include "screens/history_screen.h"

using namespace dv;

namespace {

class HistoryScreenTest : public test::ScreenFixture {
  protected:
    HistoryScreenTest() {
        H().G.History().Load(); // an empty data folder: an empty history
        AddMatch("Ann", 3, 1);  // row 2: won
        AddMatch("Ann", 1, 3);  // row 1: lost
        screen = std::make_unique<HistoryScreen>(Main(), Context(), H().G.History());
    }
    void AddMatch(const char* name, uint32_t player, uint32_t computer) {
        THistoryEntry e;
        e.Name = name;
        e.PlayerScore = player;
        e.ComputerScore = computer;
        e.MatchLength = 3;
        e.Rating = 1500;
        ASSERT_TRUE(H().G.History().Add(e, SystemGridRandom()));
    }
    GridTable* Grid() { return screen->findChild<GridTable*>(QStringLiteral("history-grid")); }
    RoundButton* Button(const char* name) {
        return screen->findChild<RoundButton*>(QString::fromLatin1(name));
    }
    // The share of a row's name cell drawn in (near) the colour.
    double ShareOf(const QImage& shot, int row, const QColor& colour) {
        const QRect cell = Grid()->visualRect(Grid()->Model()->index(row, 1));
        int hits = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                        qAbs(c.blue() - colour.blue()) <
                    30)
                    ++hits;
            }
        return double(hits) / (cell.width() * cell.height());
    }

    std::unique_ptr<HistoryScreen> screen;
};

} // namespace

TEST_F(HistoryScreenTest, WonMatchesAreLightYellowAndLostOnesCopper) {
    ASSERT_TRUE(screen->Open());
    const QImage shot = Grid()->grab().toImage();
    const QColor yellow(239, 208, 144), copper(194, 92, 58);
    EXPECT_GT(ShareOf(shot, 2, yellow), 0.003); // 3 - 1
    EXPECT_EQ(ShareOf(shot, 2, copper), 0.0);
    EXPECT_GT(ShareOf(shot, 1, copper), 0.003); // 1 - 3
    EXPECT_EQ(ShareOf(shot, 1, yellow), 0.0);
}

TEST_F(HistoryScreenTest, RefusedUnlessIdle) {
    S().Flags.MessageOpen = true;
    EXPECT_FALSE(screen->Open());
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(HistoryScreenTest, ClearHistoryKeepsTheOldListForUndo) {
    ASSERT_TRUE(screen->Open());
    Press(Button("clearhistory"));
    EXPECT_EQ(H().G.History().Grid().Cell(1, 1), "");
    EXPECT_EQ(H().G.History().Grid().Cell(0, 1), "1");
    ASSERT_TRUE(Button("undo")->isVisible());
    TGrid stored;
    ASSERT_TRUE(LSG(stored, Folder() / "history.txt"));
    EXPECT_EQ(stored.Cell(1, 2), "");
    ASSERT_TRUE(LSG(stored, Folder() / "history2.txt"));
    EXPECT_EQ(stored.Cell(2, 2), "3 - 1");

    Press(Button("undo"));
    EXPECT_FALSE(Button("undo")->isVisible());
    EXPECT_EQ(H().G.History().Grid().Cell(2, 1), "1 - 3");
    ASSERT_TRUE(LSG(stored, Folder() / "history.txt"));
    EXPECT_EQ(stored.Cell(2, 2), "3 - 1");
}

TEST_F(HistoryScreenTest, ClosingHidesUndo) {
    QSignalSpy closed(screen.get(), &HistoryScreen::Closed);
    ASSERT_TRUE(screen->Open());
    Press(Button("clearhistory"));
    QTest::keyClick(screen.get(), Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_TRUE(screen->Open());
    EXPECT_FALSE(Button("undo")->isVisible());
}

TEST_F(HistoryScreenTest, ReviewOpensTheReviewOfTheLastMatch) {
    int asked = 0;
    screen->OnReview = [&asked] { ++asked; };
    ASSERT_TRUE(screen->Open());
    ASSERT_TRUE(Button("review")->isVisible());
    Press(Button("review"));
    EXPECT_EQ(asked, 1);
}

TEST_F(HistoryScreenTest, ReplayStartsTheChosenMatchAndTheWindowGoesOnlyWhenItStarted) {
    std::vector<int> asked;
    bool starts = false;
    screen->OnReplay = [&](int row) {
        asked.push_back(row);
        return starts;
    };
    ASSERT_TRUE(screen->Open());
    EXPECT_EQ(screen->Chosen(), 1); // the newest match
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                      Grid()->visualRect(Grid()->Model()->index(2, 3)).center());
    EXPECT_EQ(screen->Chosen(), 2);
    QTest::keyClick(screen.get(), Qt::Key_Up);
    EXPECT_EQ(screen->Chosen(), 1);
    QTest::keyClick(screen.get(), Qt::Key_Up); // no row above the newest
    EXPECT_EQ(screen->Chosen(), 1);
    QTest::keyClick(screen.get(), Qt::Key_Down);

    Press(Button("replay")); // refused (a match under way, no games kept): the list stays
    EXPECT_TRUE(screen->isVisible());
    starts = true;
    QSignalSpy closed(screen.get(), &HistoryScreen::Closed);
    Press(Button("replay"));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(asked, (std::vector<int>{2, 2}));
}
