// SPDX-License-Identifier: GPL-3.0-or-later
// The command keys of the game window, each as its button would act.
#include "game_window_fixture.h"
#include "presentation/board_text.h"
#include "presentation/message_panel_drawing.h"
#include "screens/review_screen.h"
#include "screens/settings_screen.h"

using namespace dv;
using namespace dv::test;

namespace {

// Sends command keys to a real game window and checks what they change: the game state, the code
// and texts of the open panel, the settings and the drawn board. Several keys depend on the
// moment: with a panel open N and Space answer it, while without one N leaves for the start screen
// and Space minimises the window. Keys are ignored while the game is busy, so tests wait with
// Settle() where a key or click sets something moving before they go on. PlayerToMove() gives a
// known 3-1 roll, on which the expected points and dice rest.
class WindowKeys : public GameWindowFixture {
  protected:
    void SetUp() override { OpenForPlay(); }
    // A started game where the Player has rolled 3-1 in the starting position.
    void PlayerToMove() {
        StartGame();
        PlayerRolled(3, 1);
    }
};

} // namespace

TEST_F(WindowKeys, EnterStartsAGameAndDuringAGameAsksToResign) {
    EnterBoard();
    Key(Qt::Key_Return);
    EXPECT_TRUE(S().Match.GameInProgress);
    // The start of the game must come to rest first, or the second Return could fall into a busy
    // moment and be ignored.
    ASSERT_TRUE(Settle());
    Key(Qt::Key_Return);
    EXPECT_EQ(Code(), dv::PanelCode::ResignBeforeNewGame);
    EXPECT_EQ(S().OpenPanel.Line2, "Do you want to resign?");
    Key(Qt::Key_Escape); // the panel's no
    EXPECT_EQ(Code(), dv::PanelCode::None);
    EXPECT_TRUE(S().Match.GameInProgress);
}

TEST_F(WindowKeys, BackspaceTakesTheMovesOfTheTurnBackAndMPlaysTheRollForThePlayer) {
    PlayerToMove();
    // Copied before the first move: this is the position Backspace has to bring back.
    const TTurnSnapshot start = S().Snapshot;
    ClickPoint(1); // 3: 1 -> 4
    ASSERT_EQ(S().Board.PointCount[4], 1);
    Key(Qt::Key_Backspace);
    ASSERT_TRUE(Settle());
    for (int p = 1; p <= 24; ++p)
        EXPECT_EQ(S().Board.PointCount[p], start.SnapCount[p]) << p;
    EXPECT_EQ(S().Board.DiceLeft[1], 3);
    EXPECT_EQ(S().Board.DiceLeft[2], 1);
    // A Die of 0 marks an unused entry, so the turn's list of moves is empty again, not just the
    // board restored.
    EXPECT_EQ(S().PlayerPlay.Pair[0].Die, 0);

    Char('m');
    ASSERT_TRUE(Settle());
    EXPECT_EQ(S().Board.DiceLeft[1] + S().Board.DiceLeft[2], 0);
    // The dice of the recorded moves add up to 3 + 1 = 4, so both were played.
    EXPECT_EQ(PlayDiceTotal(S().PlayerPlay), 4);
    EXPECT_EQ(S().Match.PlayerTurn, 1); // the turn ends with the Player's next click
}

TEST_F(WindowKeys, DOffersADoubleBeforeTheRollOnly) {
    StartGame();
    PlayerRolled(3, 1);
    Char('d'); // after the roll: refused
    EXPECT_EQ(Code(), dv::PanelCode::None);
    // Set by hand, which brings the moment before a roll without playing out a turn of the
    // Computer.
    S().Match.PlayerTurn = 0; // the Computer's turn is over: the Player may double
    Char('d');
    EXPECT_EQ(Code(), dv::PanelCode::PlayerDoubles);
    Char('n');
    EXPECT_EQ(Code(), dv::PanelCode::None);
    EXPECT_EQ(S().Match.CubeValue, 1);
    // Taking the offer back leaves the cube at 1 and ready, so the Player could double again.
    EXPECT_TRUE(S().Flags.CubeClickReady);
}

TEST_F(WindowKeys, FFinishesTheGameForBothSides) {
    PlayerToMove();
    Char('f');
    // Both sides play on to the end of the game, hence the long time limit.
    ASSERT_TRUE(Until([this] { return Code() == dv::PanelCode::GameOver; }, 60000));
    EXPECT_FALSE(S().Match.GameInProgress);
}

TEST_F(WindowKeys, PResignsTheGameAndQConcedesTheMatch) {
    PlayerToMove();
    Char('p');
    EXPECT_EQ(Code(), dv::PanelCode::Resign);
    // The resign panel has to be answered before Q can open its own.
    Char('n');
    Char('q');
    EXPECT_EQ(Code(), dv::PanelCode::Concede);
    EXPECT_EQ(S().OpenPanel.Line1, "Do you want to concede the");
    Yes();
    EXPECT_EQ(Code(), dv::PanelCode::GameOver);
    EXPECT_EQ(S().OpenPanel.Title, "Match over");
    EXPECT_EQ(S().OpenPanel.Line2, "Player:  0,   Computer:  5");
    EXPECT_FALSE(S().Match.MatchInProgress);
}

TEST_F(WindowKeys, PDownAndAClickOnARowMarkTheResignationOffered) {
    PlayerToMove(); // the opening: a single game, a gammon or a backgammon to offer
    Char('p');
    ASSERT_EQ(Code(), dv::PanelCode::Resign);
    EXPECT_EQ(S().OpenPanel.MarkedLine, 1);
    // With the panel already open P no longer opens it but moves the mark one row down, as the
    // Down key does next.
    Char('p');
    EXPECT_EQ(S().OpenPanel.MarkedLine, 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(S().OpenPanel.MarkedLine, 3);
    // Clicks 200 pixels right of the panel's left edge, near the middle of the row's height; the
    // place is worked out from the open panel, so it follows the panel's layout.
    const auto clickRow = [this](int line) {
        const QPoint at = PanelPlace(Flat()) +
                          QPoint(200, PanelLineTop(S().OpenPanel, line) + PanelLineHeight / 2 - 3);
        ClickBoard(at);
    };
    clickRow(2);
    EXPECT_EQ(S().OpenPanel.MarkedLine, 2);
    // The marked row is also the kind of resignation: row 2 gives kind 2, row 1 gives kind 1.
    EXPECT_EQ(S().Match.ResignedKind, 2);
    clickRow(1);
    EXPECT_EQ(S().Match.ResignedKind, 1);
    Key(Qt::Key_Return); // a single game at the opening is more than the Computer expects
    EXPECT_EQ(Code(), dv::PanelCode::GameOver);
    EXPECT_EQ(S().OpenPanel.Line1, "Player resigned the game");
    EXPECT_EQ(S().Match.ComputerScore, 1u);
}

TEST_F(WindowKeys, OptionKeysChangeTheBoardAndTheWindow) {
    EnterBoard();
    TSettings& s = Settings();
    // The cases run in order on the same settings and build on each other: "." takes the board to
    // 6, and "," then brings it back to 5. Each value is read through a lambda, after its key was
    // pressed.
    struct Case {
        char key;
        std::function<int()> value;
        int after;
    } cases[] = {
        {'s', [&] { return s.FlipSides; }, 1},   {'b', [&] { return s.CheckerInversion; }, 1},
        {'c', [&] { return s.CheckerType; }, 1}, {'.', [&] { return s.Board; }, 6},
        {',', [&] { return s.Board; }, 5},       {'3', [&] { return s.ShowTitleBar; }, 0},
        {'o', [&] { return s.Windowed; }, 0},
    };
    for (const Case& c : cases) {
        Char(c.key);
        EXPECT_EQ(c.value(), c.after) << c.key;
    }
    // Stepping back from board 0 wraps round to 9, which is a flat board.
    s.Board = 0;
    Char(',');
    EXPECT_EQ(s.Board, 9);
    EXPECT_TRUE(View().Scene().Flat());
}

// A Player who has rolled keeps seeing the roll, with the used die still dimmed, whatever option
// changes: each option key, and the settings screen's OK.
TEST_F(WindowKeys, TheDiceStayOnTheBoardThroughEveryOptionKeyAndSettingsOk) {
    PlayerToMove();
    ClickPoint(1); // the 3 is played: that die is dimmed
    LayeredImage& board = View().Surface();
    // The 3 was played, so its layer is at 192 and the unused 1 stays opaque at 255; both values
    // must survive each change below.
    const int dimmed[2] = {board.Alpha(PlayerDiceLayer), board.Alpha(PlayerDiceLayer + 1)};
    ASSERT_EQ(dimmed[0], 192);
    ASSERT_EQ(dimmed[1], 255);
    // Return goes to the settings window itself, since it is a window of its own and not part of
    // the game window.
    const auto settingsOk = [this] {
        Char('t');
        ASSERT_TRUE(Windows().Settings().isVisible());
        QTest::keyClick(&Windows().Settings(), Qt::Key_Return);
        ASSERT_FALSE(Windows().Settings().isVisible());
    };
    // The changes add up: the boards and options in between are tried with the sides flipped, and
    // "S again" flips them back.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"S", [this] { Char('s'); }}, {"B", [this] { Char('b'); }},
        {"C", [this] { Char('c'); }}, {".", [this] { Char('.'); }},
        {",", [this] { Char(','); }}, {"3", [this] { Char('3'); }},
        {"O", [this] { Char('o'); }}, {"S again", [this] { Char('s'); }},
        {"Settings' OK", settingsOk},
    };
    for (const auto& [name, change] : changes) {
        change();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(board.Alpha(PlayerDiceLayer), dimmed[0]) << name;
        EXPECT_EQ(board.Alpha(PlayerDiceLayer + 1), dimmed[1]) << name;
        // Alphas cannot be negative, so a sum of 0 means that both of the Computer's dice are
        // invisible.
        EXPECT_EQ(board.Alpha(ComputerDiceLayer) + board.Alpha(ComputerDiceLayer + 1), 0) << name;
        // Worked out anew on each pass, because the resting place depends on the board being flat
        // or not and on the side the Player's dice lie on.
        const BoardRect rest = DiceRestRect(Flat(), PlayerDiceOnRight(Settings().FlipSides), 2);
        EXPECT_EQ(board.Rect(PlayerDiceLayer + 1).topLeft(), QPointF(rest.Left, rest.Top)) << name;
    }
}

TEST_F(WindowKeys, TheBoardKeysFollowTheBoardsPicture) {
    EnterBoard();
    // A deep copy, so that drawing the next board cannot alter the picture compared with.
    const QImage flat = View().Surface().Surface().copy();
    Char('.');
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(View().Scene().Flat());
    EXPECT_NE(View().Surface().Surface(), flat);
}

TEST_F(WindowKeys, OneAndTwoOpenTheAboutAndTimePanelsAndNGoesBackToTheStart) {
    EnterBoard();
    Char('1');
    EXPECT_EQ(Code(), dv::PanelCode::About);
    Char('2'); // a panel is open: nothing
    EXPECT_EQ(Code(), dv::PanelCode::About);
    Char('n'); // the panel's no
    EXPECT_EQ(Code(), dv::PanelCode::None);
    // The first N was used up by the panel; only the next one, with no panel open, leaves the
    // board.
    EXPECT_FALSE(Main().OnStartScreen());
    Char('2');
    EXPECT_EQ(Code(), dv::PanelCode::Time);
    Key(Qt::Key_Return);
    EXPECT_EQ(Code(), dv::PanelCode::None);
    Char('n');
    EXPECT_TRUE(Main().OnStartScreen());
    EXPECT_TRUE(Main().StartButton("intro-play")->isVisible());
    EXPECT_FALSE(Main().Board()->isVisible());
}

TEST_F(WindowKeys, SpaceAnswersYesOnAPanelAndMinimisesOtherwise) {
    EnterBoard();
    Char('1');
    ASSERT_EQ(Code(), dv::PanelCode::About);
    Char(' ');
    EXPECT_EQ(Code(), dv::PanelCode::None);
    EXPECT_FALSE(Main().isMinimized());
    Char(' ');
    EXPECT_TRUE(Main().isMinimized());
}

TEST_F(WindowKeys, KeysAreIgnoredWhileTheGameIsBusy) {
    EnterBoard();
    // The flag is set by hand and cleared again before the checks. Each key would leave its own
    // trace: a panel for 1 and 2, flipped sides for S, the start screen for N, a minimised window
    // for Space, a running game for Return.
    S().Flags.Busy = true;
    for (char c : {'1', '2', 's', 'n', ' '})
        Char(c);
    Key(Qt::Key_Return);
    S().Flags.Busy = false;
    EXPECT_EQ(Code(), dv::PanelCode::None);
    EXPECT_EQ(Settings().FlipSides, 0);
    EXPECT_FALSE(S().Match.GameInProgress);
    EXPECT_FALSE(Main().OnStartScreen());
    EXPECT_FALSE(Main().isMinimized());
}

TEST_F(WindowKeys, ThePanelsOfTheKeysFitTheirTextsIntoThePanel) {
    StartGame();
    const QFont font = BoardFont(1248);
    // That leaves 291 pixels for each line of text.
    constexpr int kRoom = 404 - 105 - 8; // the panel's width right of the body text's left edge
    for (char key : {'1', '2', 'i'}) {
        Char(key);
        ASSERT_TRUE(S().Flags.MessageOpen) << key;
        for (const std::string* line :
             {&S().OpenPanel.Line1, &S().OpenPanel.Line2, &S().OpenPanel.Line3})
            EXPECT_LE(TextWidth(QString::fromStdString(*line), font), kRoom) << *line;
        // Closes the panel, as the next key would not open its own while this one is up.
        Yes();
    }
}

TEST_F(WindowKeys, RAtTheStartOfAMatchSaysNothingHasBeenPlayedYet) {
    PlayerToMove();
    // Without the record file there is nothing to review; remove() does not mind if the file is
    // absent.
    std::filesystem::remove(Paths().Games() / RecordFileName);
    Char('r');
    ReviewScreen* review = nullptr;
    // The review screen is a top-level window, so it is looked for among the application's windows
    // by its type.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<ReviewScreen*>(w)) review = r;
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    // rfind with position 0 tests only the beginning, so the message may go on after these words.
    EXPECT_EQ(review->Message().rfind("Nothing of this match has been played yet", 0), 0u)
        << review->Message();
}
