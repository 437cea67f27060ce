// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/grid_table.h"
#include "presentation/round_button.h"
#include <QApplication>

#include "records/dice_tally.h"
#include "records/statistics.h"
#include "screen_fixture.h"
#include "screens/dice_screen.h"
#include "screens/statistics_screen.h"

using namespace dv;

namespace {

class StatisticsScreenTest : public test::ScreenFixture {
  protected:
    StatisticsScreenTest() : screen(Main(), Context(), H().G.Statistics()) {}

    std::string Cell(int col, int row) {
        auto* grid = screen.findChild<GridTable*>(QStringLiteral("statistics-grid"));
        return grid->Model()->index(row, col).data().toString().toStdString();
    }
    RoundButton* Button(const char* name) {
        return screen.findChild<RoundButton*>(QString::fromLatin1(name));
    }
    // A 1-point match played to its end by the Computer for both sides.
    void PlayOneGame() {
        S().Match.MatchLength = 1;
        H().G.PlayClick();
        ASSERT_TRUE(H().Settle());
        if (!S().Flags.MessageOpen) {
            H().G.EndGameClick();
            ASSERT_TRUE(H().Settle());
        }
        ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
        H().G.PanelYesClick();
        ASSERT_TRUE(H().Settle());
    }

    StatisticsScreen screen;
};

} // namespace

TEST_F(StatisticsScreenTest, TheRowsAfterAFinishedGame) {
    PlayOneGame();
    const TStatistics& n = H().G.Statistics().Counters();
    ASSERT_EQ(n.GamesPlayed, 1);
    ASSERT_TRUE(screen.Open());
    EXPECT_EQ(Cell(0, 0), " Game");
    EXPECT_EQ(Cell(1, 0), "Player");
    EXPECT_EQ(Cell(2, 0), "Computer");
    EXPECT_EQ(Cell(0, 4), "   Game turns");
    EXPECT_EQ(Cell(1, 4), std::to_string(S().PlayerRolls));
    EXPECT_EQ(Cell(2, 4), std::to_string(S().ComputerRolls));
    EXPECT_EQ(Cell(1, 6), std::to_string(S().PlayerDice.GameDoubles));
    EXPECT_EQ(Cell(1, 9), std::to_string(S().Board.PlayerPips));
    const bool playerWon = n.PlayerGamesWon == 1;
    EXPECT_EQ(Cell(0, 18), "   Games");
    EXPECT_EQ(Cell(1, 18), playerWon ? "1" : "0");
    EXPECT_EQ(Cell(2, 18), playerWon ? "0" : "1");
    EXPECT_EQ(Cell(1, 19), playerWon ? "1" : "0");
    EXPECT_EQ(Cell(0, 22), "   Games / Matches");
    EXPECT_EQ(Cell(1, 22), "1");
    EXPECT_EQ(Cell(2, 22), "1");
    // The odds of the position: the side that has borne everything off has won.
    EXPECT_EQ(Cell(playerWon ? 1 : 2, 1), "100.0%");
}

TEST_F(StatisticsScreenTest, ClearAndUndoTheCountersWithoutWritingTheFile) {
    H().G.Statistics().Set({4, 5, 1, 2, 9, 3});
    ASSERT_TRUE(screen.Open());
    Press(Button("clearstatistics"));
    EXPECT_EQ(H().G.Statistics().Counters(), TStatistics{});
    EXPECT_EQ(Cell(1, 18), "0");
    EXPECT_EQ(Cell(2, 22), "0");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "stati.dat"));
    ASSERT_TRUE(Button("undo")->isVisible());
    Press(Button("undo"));
    EXPECT_EQ(H().G.Statistics().Counters(), (TStatistics{4, 5, 1, 2, 9, 3}));
    EXPECT_EQ(Cell(1, 18), "4");
    EXPECT_EQ(Cell(2, 19), "2");
    EXPECT_EQ(Cell(1, 22), "9");
    EXPECT_FALSE(Button("undo")->isVisible());
}

TEST_F(StatisticsScreenTest, RefusedUnlessIdle) {
    S().Flags.Busy = true;
    EXPECT_FALSE(screen.Open());
}

TEST_F(StatisticsScreenTest, TheDicePanelCountsEveryRollOfTheMatchAndKeepsThemForAllTime) {
    PlayOneGame();
    const uint64_t rolls = S().PlayerRolls + S().ComputerRolls;
    ASSERT_GT(rolls, 0u);
    EXPECT_EQ(TotalRolls(H().G.Tallies().Match()), rolls);
    EXPECT_EQ(H().G.Tallies().AllTime(), H().G.Tallies().Match());
    EXPECT_EQ(LoadDiceTally(H().G.Paths().DataFolder),
              H().G.Tallies().AllTime()); // saved at the end

    ASSERT_TRUE(screen.Open());
    QTest::mouseClick(Button("dice"), Qt::LeftButton);
    DiceScreen* panel = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<DiceScreen*>(w)) panel = d;
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    GridTable* table = panel->Grid();
    const auto cell = [table](int col, int row) {
        return table->Model()->index(row, col).data().toString().toStdString();
    };
    EXPECT_EQ(cell(0, 0), "Roll");
    EXPECT_EQ(cell(0, 1), "6-6");
    EXPECT_EQ(cell(0, 24), "Rolls");
    EXPECT_EQ(cell(1, 24), std::to_string(rolls));
    EXPECT_EQ(cell(2, 24), std::to_string(rolls));
    EXPECT_EQ(cell(0, 25), "Test of the 21 rolls");
}
