// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "presentation/grid_table.h"
#include "presentation/round_button.h"
#include "records/players.h"
#include "screen_fixture.h"
#include "screens/players_screen.h"
#include "screens/reset_data_screen.h"

using namespace dv;

namespace {

class PlayersScreenTest : public test::ScreenFixture {
  protected:
    PlayersScreenTest() {
        TGrid& g = PlayersGrid();
        FillPlayerDefaults(g);
        g.Cell(ColName, 1) = "Player";
        g.Cell(ColName, 2) = "Bob";
        g.Cell(ColRating, 2) = "1623.50";
        g.Cell(ColExperience, 2) = "12";
        g.Cell(ColStars, 2) = "Gold";
        g.Cell(ColWinRun, 2) = "2";
        g.Cell(ColBestWinRun, 2) = "4";
        g.Cell(ColResumeData, 2) = "1 2 3 ";
        g.Row = 1;
        screen = std::make_unique<PlayersScreen>(Main(), Context(), H().G.Players());
        screen->OnBeep = [this] { ++beeps; };
    }

    GridTable* Grid() { return screen->findChild<GridTable*>(QStringLiteral("players-grid")); }
    RoundButton* Button(const char* name) {
        return screen->findChild<RoundButton*>(QString::fromLatin1(name));
    }
    ResetDataWindow* ResetWindow() { return screen->findChild<ResetDataWindow*>(); }
    QString ResetText(const char* name) {
        return ResetWindow()->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    void SelectRow(int row) {
        const QRect cell = Grid()->visualRect(Grid()->Model()->index(row, ColName));
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Enter opens the name of the selected row for editing.
    QLineEdit* EditName() {
        QTest::keyClick(Grid(), Qt::Key_Return);
        return Grid()->findChild<QLineEdit*>();
    }
    std::string Cell(int col, int row) { return PlayersGrid().Cell(col, row); }

    std::unique_ptr<PlayersScreen> screen;
    int beeps = 0;
};

} // namespace

TEST_F(PlayersScreenTest, ANameKeepsOnlyItsAllowedCharactersAndIsTidied) {
    screen->Open();
    ASSERT_TRUE(Grid()->isEnabled());
    SelectRow(3);
    EXPECT_EQ(H().G.Players().SelectedRow(), 3);
    QLineEdit* editor = EditName();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "  Ann!");
    EXPECT_EQ(beeps, 1);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(test::WaitFor([&] { return !Grid()->Editing(); }));
    EXPECT_EQ(Cell(ColName, 3), "Ann");
}

TEST_F(PlayersScreenTest, ANameStopsAtTwentyCharacters) {
    screen->Open();
    SelectRow(4);
    QLineEdit* editor = EditName();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "abcdefghij_,.-ABCDEF"); // 20
    QTest::keyClicks(editor, "xy");
    EXPECT_EQ(beeps, 2);
    QTest::keyClick(editor, Qt::Key_Backspace); // Backspace is always taken
    QTest::keyClicks(editor, "9");
    EXPECT_EQ(beeps, 2);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(test::WaitFor([&] { return !Grid()->Editing(); }));
    EXPECT_EQ(Cell(ColName, 4), "abcdefghij_,.-ABCDE9");
}

TEST_F(PlayersScreenTest, OnlyTheNameColumnCanBeEdited) {
    screen->Open();
    const QModelIndex rating = Grid()->Model()->index(2, ColRating);
    EXPECT_FALSE(Grid()->Model()->flags(rating) & Qt::ItemIsEditable);
    EXPECT_TRUE(Grid()->Model()->flags(Grid()->Model()->index(2, ColName)) & Qt::ItemIsEditable);
}

TEST_F(PlayersScreenTest, ClosingChoosesTheSelectedPlayerAndStoresTheList) {
    QSignalSpy closed(screen.get(), &PlayersScreen::Closed);
    screen->Open();
    SelectRow(2);
    Press(Button("close"));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(S().Profile.Name, "Bob");
    EXPECT_DOUBLE_EQ(S().Profile.Rating, 1623.50);
    EXPECT_EQ(S().Profile.Stars, 3);
    TGrid stored;
    ASSERT_TRUE(LSG(stored, Folder() / "users.txt"));
    EXPECT_EQ(stored.Row, 2);
    EXPECT_EQ(stored.Cell(ColName, 2), "Bob");
}

TEST_F(PlayersScreenTest, DuringAMatchTheListOnlyShowsAndItsKeysClose) {
    S().Match.MatchInProgress = 1;
    QSignalSpy closed(screen.get(), &PlayersScreen::Closed);
    screen->Open();
    EXPECT_FALSE(Grid()->isEnabled());
    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(PlayersScreenTest, ResetDataIsRefusedDuringAMatchOrAReplay) {
    for (int what = 0; what < 2; ++what) {
        S().Match.MatchInProgress = what == 0;
        S().Flags.ReplayActive = what == 1;
        screen->Open();
        H().Sound.Played.clear();
        Press(Button("resetdata"));
        EXPECT_FALSE(ResetWindow()->isVisible());
        EXPECT_EQ(H().Sound.Played, std::vector<std::string>{"ErrorBuzz"});
        EXPECT_EQ(Cell(ColRating, 2), "1623.50");
        QTest::keyClick(screen.get(), Qt::Key_Escape);
    }
}

TEST_F(PlayersScreenTest, ResetAsksFirstAndUndoBringsBackAllButTheResumeData) {
    screen->Open();
    SelectRow(2);
    Press(Button("resetdata"));
    ASSERT_TRUE(ResetWindow()->isVisible());
    EXPECT_EQ(ResetText("reset-name"), "Bob");
    EXPECT_EQ(ResetText("reset-rating"), "1623.50");
    EXPECT_EQ(ResetText("reset-experience"), "12");
    EXPECT_EQ(ResetText("reset-question"), "Delete the player data?");

    Press(ResetWindow()->findChild<RoundButton*>(QStringLiteral("no")));
    EXPECT_FALSE(ResetWindow()->isVisible());
    EXPECT_EQ(Cell(ColRating, 2), "1623.50");
    EXPECT_FALSE(Button("undo")->isVisible());

    Press(Button("resetdata"));
    Press(ResetWindow()->findChild<RoundButton*>(QStringLiteral("yes")));
    EXPECT_EQ(Cell(ColName, 2), "Bob");
    EXPECT_EQ(Cell(ColRating, 2), "1500.00");
    EXPECT_EQ(Cell(ColStars, 2), "-");
    EXPECT_EQ(Cell(ColResumeData, 2), "");
    ASSERT_TRUE(Button("undo")->isVisible());

    Press(Button("undo"));
    EXPECT_FALSE(Button("undo")->isVisible());
    EXPECT_EQ(Cell(ColRating, 2), "1623.50");
    EXPECT_EQ(Cell(ColExperience, 2), "12");
    EXPECT_EQ(Cell(ColStars, 2), "Gold");
    EXPECT_EQ(Cell(ColBestWinRun, 2), "4");
    EXPECT_EQ(Cell(ColResumeData, 2), "");
}

TEST_F(PlayersScreenTest, AResetPlayerPlaysTheNextGameAtTheStartRatingUnderTheSameName) {
    screen->Open();
    SelectRow(2);
    Press(Button("resetdata"));
    QTest::keyClick(ResetWindow(), Qt::Key_Return); // yes
    Press(Button("close"));
    EXPECT_EQ(S().Profile.Name, "Bob");
    EXPECT_DOUBLE_EQ(S().Profile.Rating, 1500.0);
    EXPECT_EQ(S().Profile.Experience, 0u);
    EXPECT_EQ(S().Profile.Stars, 0);

    H().G.PlayClick();
    ASSERT_TRUE(H().Settle());
    EXPECT_EQ(S().Match.GameInProgress, 1);
    EXPECT_EQ(S().Profile.Name, "Bob");
    EXPECT_DOUBLE_EQ(S().Profile.Rating, 1500.0);
    TGrid stored;
    ASSERT_TRUE(LSG(stored, Folder() / "users.txt"));
    EXPECT_EQ(stored.Cell(ColName, 2), "Bob");
    EXPECT_EQ(stored.Cell(ColRating, 2), "1500.00");
}

TEST_F(PlayersScreenTest, AnEmptyPlaceShowsNoFiguresUntilItHasAName) {
    screen->Open();
    const auto shown = [this](int row, int col) {
        return Grid()->Model()->index(row, col).data().toString().toStdString();
    };
    EXPECT_EQ(shown(2, ColRating), "1623.50");
    EXPECT_EQ(shown(3, ColName), "");
    for (int col : {ColRating, ColExperience, ColStars})
        EXPECT_EQ(shown(3, col), "") << col;
    EXPECT_EQ(Cell(ColRating, 3), "1500.00"); // the list itself keeps its defaults
    PlayersGrid().Cell(ColName, 3) = "Cleo";
    EXPECT_EQ(shown(3, ColRating), "1500.00");
}
