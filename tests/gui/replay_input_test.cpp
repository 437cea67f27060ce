// SPDX-License-Identifier: GPL-3.0-or-later
// A replay in the real window with a player's input at every pass of the event loop, inside the
// game's waits too: a replayed double's panel ("Player doubles, accepted", "Computer doubles,
// denied") is open only while its pause runs and the replay comes to its "Game over"; X at any
// moment of a replay stops it and ends the program; the music window opened during a replay
// closes while the replay waits for its "Game over" to be answered.
#include "game_window_fixture.h"

using namespace dv;
using namespace dv::test;

namespace {

const char* const Record = "Computer turn\r\nDice 3:1\r\nMoves 8-3, 6-1\r\n"
                           "Player doubles, accepted\r\nPlayer turn\r\n"
                           "Dice 6:6\r\nMoves 1-6, 1-6, 12-6, 12-6\r\n"
                           "Computer doubles, denied\r\nPlayer wins 2\r\n";

class ReplayInput : public GameWindowFixture {
  protected:
    void SetUp() override {
        OpenForPlay();
        EnterBoard();
        QObject::connect(&eachPass_, &QTimer::timeout, [this] {
            if (OnEachPass) OnEachPass();
        });
        eachPass_.start(0);
    }
    void TearDown() override { eachPass_.stop(); }

    void StartReplay() {
        G().StartReplay(Record);
        Main().Pump();
    }
    bool PanelTitled(const char* title) {
        return S().Flags.MessageOpen && S().OpenPanel.Title == title;
    }
    bool Waiting() { return Windows().Wait().Waiting(); }

    // What a player can do on the game screen while a replay runs, each through the window's
    // own handlers: the panel's keys, command keys, clicks on the board and on the cube, a mouse
    // move, a resize and the focus going to another window and back. Keys and buttons that
    // open other screens are left out (they are no part of a replay); Space comes twice, a
    // pause and its end.
    void Everything() {
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace})
            Key(key);
        for (char c : std::string("ndmfpq12iwlvg"))
            Char(c);
        Key(Qt::Key_Space, QStringLiteral(" "));
        Key(Qt::Key_Space, QStringLiteral(" "));
        QTest::mouseClick(Main().Board(), Qt::LeftButton, {}, QPoint(8, 340));
        QTest::mouseClick(Main().Board(), Qt::RightButton, {}, SlotPlace(13));
        const BoardRect cube =
            CubeRect(Flat(), CubeTop(Flat(), S().Match.CubeValue, S().Match.CubeOwner));
        QTest::mouseClick(Main().Board(), Qt::LeftButton, {},
                          QPoint(cube.Left + cube.Width / 2, cube.Top + cube.Height / 2));
        QTest::mouseMove(Main().Board(), SlotPlace(6));
        const QSize size = Main().size();
        Main().resize(size - QSize(40, 30));
        Main().resize(size);
        other_.show();
        other_.activateWindow();
        Main().activateWindow();
        other_.hide();
    }

    std::function<void()> OnEachPass;

  private:
    QTimer eachPass_;
    QWidget other_;
};

} // namespace

TEST_F(ReplayInput, ACubePanelIsOpenOnlyInsideItsPauseAndTheReplayReachesItsGameOver) {
    std::vector<std::string> panelsGivenInput;
    int openOutsideItsPause = 0;
    OnEachPass = [&] {
        if (!PanelTitled("Cube")) return;
        if (!Waiting()) {
            ++openOutsideItsPause;
            return;
        }
        const std::string line = S().OpenPanel.Line2;
        if (!panelsGivenInput.empty() && panelsGivenInput.back() == line) return;
        panelsGivenInput.push_back(line);
        Everything();
    };
    StartReplay();
    ASSERT_TRUE(Until([this] { return PanelTitled("Game over"); }));
    OnEachPass = nullptr;
    EXPECT_EQ(openOutsideItsPause, 0);
    EXPECT_EQ(panelsGivenInput,
              (std::vector<std::string>{"Player doubles, accepted", "Computer doubles, denied"}));
    EXPECT_EQ(S().OpenPanel.Line2, "Player wins 2");
    EXPECT_TRUE(View().PanelOpen());
    EXPECT_EQ(S().Match.CubeValue, 2);
    EXPECT_TRUE(S().Flags.ReplayActive);
    Key(Qt::Key_Return);
    ASSERT_TRUE(Until([this] { return !S().Flags.ReplayActive; }));
    EXPECT_FALSE(S().Flags.MessageOpen);
    EXPECT_FALSE(View().PanelOpen());
    EXPECT_FALSE(Quit());
}

// The keys that answer a panel, pressed inside a replayed double's pause: they are meant for
// its message, which has no answer, and do nothing once it has gone (Escape does not end the
// replay, Space does not pause it).
struct PanelKey {
    const char* Name;
    int Key;
    const char* Text;
};

class APanelKeyAtAReplayedDouble : public ReplayInput,
                                   public ::testing::WithParamInterface<PanelKey> {};

TEST_P(APanelKeyAtAReplayedDouble, LeavesTheReplayToGoOnToItsGameOver) {
    std::vector<std::string> pressedAt;
    OnEachPass = [&] {
        if (!PanelTitled("Cube") || !Waiting()) return;
        if (!pressedAt.empty() && pressedAt.back() == S().OpenPanel.Line2) return;
        pressedAt.push_back(S().OpenPanel.Line2);
        Key(GetParam().Key, QString::fromLatin1(GetParam().Text));
    };
    StartReplay();
    ASSERT_TRUE(Until([this] { return PanelTitled("Game over"); }));
    EXPECT_EQ(pressedAt.size(), 2u);
    EXPECT_TRUE(S().Flags.ReplayActive);
    EXPECT_FALSE(S().ReplayControl.Paused);
}

const PanelKey kPanelKeys[] = {{"Escape", Qt::Key_Escape, ""},
                               {"N", Qt::Key_N, "n"},
                               {"Enter", Qt::Key_Return, ""},
                               {"Space", Qt::Key_Space, " "}};
INSTANTIATE_TEST_SUITE_P(Keys, APanelKeyAtAReplayedDouble, ::testing::ValuesIn(kPanelKeys),
                         [](const auto& tested) { return std::string(tested.param.Name); });

namespace {

// X as a key, the exit button or the window closed.
void PressX(MainWindow& w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&w, &press);
}

struct ExitMoment {
    const char* Name;
    const char* Line; // the record's line under way
    bool InsideItsPause;
    void (*Exit)(MainWindow&);
};

const ExitMoment kExitMoments[] = {
    {"KeyXAtTheFirstRoll", "Dice 3:1", true, PressX},
    {"KeyXWhileACheckerGlides", "Moves 8-3, 6-1", false, PressX},
    {"KeyXInsideTheTakesPanel", "Player doubles, accepted", true, PressX},
    {"ExitButtonInsideTheDropsPanel", "Computer doubles, denied", true,
     [](MainWindow& w) { QTest::mouseClick(w.GameButton("exit"), Qt::LeftButton); }},
    {"WindowClosedInsideTheDropsPanel", "Computer doubles, denied", true,
     [](MainWindow& w) { w.close(); }},
    {"KeyXAtTheGameOver", "Player wins 2", false, PressX},
};

class XDuringAReplay : public ReplayInput, public ::testing::WithParamInterface<ExitMoment> {};

} // namespace

TEST_P(XDuringAReplay, StopsItAndEndsTheProgram) {
    const ExitMoment& moment = GetParam();
    bool given = false;
    OnEachPass = [&] {
        if (given || S().Replay.CurrentLine() != moment.Line) return;
        if (moment.InsideItsPause && !Waiting()) return;
        given = true;
        moment.Exit(Main());
    };
    StartReplay();
    ASSERT_TRUE(Until([this] { return Quit(); }));
    EXPECT_TRUE(given);
    EXPECT_FALSE(S().Flags.ReplayActive);
    EXPECT_FALSE(S().Flags.MessageOpen);
}

INSTANTIATE_TEST_SUITE_P(Moments, XDuringAReplay, ::testing::ValuesIn(kExitMoments),
                         [](const auto& tested) { return std::string(tested.param.Name); });

// The replay keeps the game busy while its "Game over" waits for the Player's answer: the music
// window opened meanwhile still closes, and the Player gets back to that panel.
TEST_F(ReplayInput, TheMusicWindowOpenedDuringAReplayClosesWhileItsGameOverWaits) {
    StartReplay();
    ASSERT_TRUE(Until([this] { return S().Replay.CurrentLine() == "Dice 3:1"; }));
    QTest::mouseClick(Main().GameButton("music"), Qt::LeftButton);
    ASSERT_TRUE(Windows().Music().isVisible());
    ASSERT_TRUE(Until([this] { return PanelTitled("Game over"); }));
    QTest::keyClick(&Windows().Music(), Qt::Key_Escape);
    EXPECT_FALSE(Windows().Music().isVisible());
    Key(Qt::Key_Return);
    ASSERT_TRUE(Until([this] { return !S().Flags.ReplayActive; }));
}
