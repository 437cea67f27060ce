// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's start, its exit and the next start: the start sequence, entering the board,
// the files written at exit, resuming the unfinished match, a replay chosen in the history of the
// start screen, and one copy of the program at a time.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <set>
#include <string>

#include "../core/support/damaged_file.h"
#include "ai/computer_level.h"
#include "control/event_notices.h"
#include "game_window_fixture.h"
#include "platform/end_signals.h"
#include "records/dice_tally.h"
#include "screens/history_screen.h"

using namespace dv;
using namespace dv::test;

namespace {

class WindowStartExit : public GameWindowFixture {
  protected:
    // The files of the data folder (not its subfolders).
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Paths().DataFolder))
            if (e.is_regular_file()) names.insert(e.path().filename().string());
        return names;
    }
    void RemoveFiles() {
        for (const std::string& name : Files())
            std::filesystem::remove(Paths().File(name));
    }
};

} // namespace

TEST_F(WindowStartExit, TheStartSequenceShowsTheStartButtonsAndPlayBackgammonEntersTheBoard) {
    Open();
    EXPECT_TRUE(Main().OnStartScreen());
    for (const char* name :
         {"intro-website", "intro-players", "intro-top20", "intro-editor", "intro-play",
          "intro-statistics", "intro-settings", "intro-history", "intro-help", "intro-exit"})
        EXPECT_TRUE(Main().StartButton(name)->isVisible()) << name;
    EXPECT_FALSE(Main().Board()->isVisible());

    EnterBoard();
    EXPECT_TRUE(Main().Board()->isVisible());
    EXPECT_FALSE(Main().StartButton("intro-play")->isVisible());
    EXPECT_TRUE(Main().GameButton("start")->isVisible());
    EXPECT_FALSE(S().Flags.MessageOpen); // no match to resume: the board waits for Play
    EXPECT_FALSE(S().Match.GameInProgress);
    EXPECT_EQ(S().Board.PlayerPips, 167); // the plates count the dealt board
    EXPECT_EQ(S().Board.ComputerPips, 167);

    QTest::mouseClick(Main().GameButton("start"), Qt::LeftButton);
    EXPECT_TRUE(S().Match.GameInProgress);
    EXPECT_TRUE(S().Match.MatchInProgress);
    ASSERT_TRUE(Settle());
}

// The history opened from the start screen replays its match on the board: before, the replay
// ran behind the start screen, where nobody saw it or could answer its "Game over", and "Play
// Backgammon" stayed refused for good.
TEST_F(WindowStartExit, AMatchReplayedFromTheStartScreensHistoryPlaysOnTheBoard) {
    Open([](GameState& s, TSettings& settings) {
        settings.Windowed = 1;
        settings.Board = 0; // a 3D board: the title bar shows in a window too
        s.Match.MatchLength = 1;
    });
    StartGame();
    Char('q'); // "Concede the match"
    ASSERT_EQ(Code(), dv::PanelCode::Concede);
    Yes();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Code(), dv::PanelCode::GameOver); // "Match over"
    Yes();
    ASSERT_TRUE(Settle());
    // A rated match's scores are cleared with its result: the board still says it is over.
    EXPECT_EQ(View().Notice().Text().toStdString(), ReviewMatchText);
    Char('n'); // back to the start screen
    ASSERT_TRUE(Main().OnStartScreen());

    QTest::mouseClick(Main().StartButton("intro-history"), Qt::LeftButton);
    HistoryScreen* history = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HistoryScreen*>(w); h && h->isVisible()) history = h;
    ASSERT_NE(history, nullptr);
    QTest::mouseClick(history->findChild<RoundButton*>(QStringLiteral("replay")), Qt::LeftButton);
    ASSERT_TRUE(S().Flags.ReplayActive);
    EXPECT_FALSE(Main().OnStartScreen());
    EXPECT_TRUE(Main().Board()->isVisible());
    // The replay comes to its result, on the board, and ends when it is answered.
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Code(), dv::PanelCode::ReplayNotice);
    EXPECT_EQ(S().OpenPanel.Title, "Game over");
    EXPECT_NE(View().Notice().Text().toStdString(), PressStartText); // no game of its own
    Yes();
    ASSERT_TRUE(Until([this] { return !S().Flags.ReplayActive; }));

    // From the board's history too, the title bar says it from the replay's start.
    Char('h');
    QTest::mouseClick(history->findChild<RoundButton*>(QStringLiteral("replay")), Qt::LeftButton);
    ASSERT_TRUE(S().Flags.ReplayActive);
    EXPECT_EQ(Main().TitleBarShown().toStdString(), "Replay of a recorded match");
}

TEST_F(WindowStartExit, ExitBetweenGamesWritesTheSettingsAndTheStatistics) {
    Open();
    RemoveFiles();
    Char('x');
    ASSERT_TRUE(Quit());
    EXPECT_EQ(Files(),
              (std::set<std::string>{"dice.dat", "dorva.dat", "options.txt", "stati.dat"}));
    EXPECT_EQ(std::filesystem::file_size(Paths().File("dorva.dat")), 30u);
    EXPECT_NE(dv::test::FileBytes(Paths().File("options.txt")).find("computer=1\r\n"),
              std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(Paths().File("stati.dat")), 24u);
}

TEST_F(WindowStartExit, AMatchLeftAtExitIsResumedAtTheNextStart) {
    Open([](GameState&, TSettings& settings) { settings.Windowed = 1; });
    StartGame();
    ASSERT_TRUE(S().Match.MatchInProgress);
    if (S().Match.PlayerTurn == 0) ClickEmpty(); // the Player rolls
    ASSERT_EQ(S().Match.PlayerTurn, 1);
    const TTurnSnapshot before = S().Snapshot;
    Settings().FlipSides = 1; // an option changed by a key is written at exit

    RemoveFiles();
    QTest::mouseClick(Main().GameButton("exit"), Qt::LeftButton);
    ASSERT_TRUE(Quit());
    EXPECT_EQ(Files(), (std::set<std::string>{"dice.dat", "dorva.dat", "options.txt", "stati.dat",
                                              "users.txt"}));
    EXPECT_EQ(LoadDiceTally(Paths().DataFolder), Windows().G().Tallies().AllTime());

    Close();
    Open();
    EXPECT_EQ(Settings().FlipSides, 1);
    EXPECT_TRUE(S().Match.MatchInProgress);
    EnterBoard();
    ASSERT_TRUE(S().Flags.MessageOpen);
    EXPECT_EQ(S().Flags.MessageCode, dv::PanelCode::ResumeGame);
    EXPECT_EQ(S().OpenPanel.Line2, "Resuming your last game");
    for (int p = 1; p <= 24; ++p)
        EXPECT_EQ(S().Board.PointCount[p], before.SnapCount[p]) << p;
    EXPECT_EQ(S().Board.Dice1, before.SnapDice1);
    EXPECT_EQ(S().Board.Dice2, before.SnapDice2);
    Yes();
    EXPECT_EQ(S().Match.PlayerTurn, 1);
    EXPECT_TRUE(S().Match.GameInProgress);
}

// "End game" runs until a side has borne off everything: X stops it after the play under way
// and the program exits, writing the checker speed the Player had, not End game's instant one.
TEST_F(WindowStartExit, XWhileTheComputerFinishesTheGameExits) {
    Open([](GameState&, TSettings& settings) { settings.CheckerSpeed = 1; });
    StartGame();
    Char('f');
    ASSERT_TRUE(Until([this] { return S().Flags.AutoFinish != 0; }));
    Char('x');
    ASSERT_TRUE(Until([this] { return Quit(); }));
    EXPECT_EQ(Settings().CheckerSpeed, 1);
    EXPECT_FALSE(S().Flags.AutoFinish);
}

// X pressed at every pass of the event loop while the Computer plays at the Master level (its
// searches on a thread of their own): every X inside a search waits for its end and is refused
// while the Computer's checkers move; the program ends once the Player's turn has come, with the
// Computer's roll played and recorded.
TEST_F(WindowStartExit, XWhileTheComputerThinksExitsOnceItsTurnIsOver) {
    Open([](GameState&, TSettings& settings) {
        settings.ComputerLevel = static_cast<uint8_t>(ComputerLevel::Master);
        settings.ForcedMoves = 0;
    });
    StartGame();
    if (!S().Match.PlayerTurn) ClickEmpty(); // the Player rolls
    ASSERT_EQ(S().Match.PlayerTurn, 1);
    Char('m');
    ASSERT_TRUE(Settle());
    const uint16_t computerRolls = S().ComputerRolls;
    const int computerPips = S().Board.ComputerPips;
    QTimer presses;
    presses.setInterval(0);
    QObject::connect(&presses, &QTimer::timeout, [this] { Char('x'); });
    presses.start();
    QTest::mouseClick(Main().Board(), Qt::LeftButton, {}, QPoint(8, 340)); // the turn ends
    ASSERT_TRUE(Until([this] { return Quit(); }));
    presses.stop();
    EXPECT_EQ(S().ComputerRolls, computerRolls + 1);
    EXPECT_LT(S().Board.ComputerPips, computerPips);
    EXPECT_FALSE(S().Flags.Animating);
}

TEST_F(WindowStartExit, ExitWaitsWhileAPanelIsOpenOrACheckerGlides) {
    Open([](GameState&, TSettings& settings) { settings.ForcedMoves = 0; });
    StartGame();
    Char('1');
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::About);
    Char('x');
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(S().Flags.MessageOpen);
    Yes();

    PlayerRolled(3, 1);
    bool pressed = false;
    View().Glide().OnFrame = [&](int) {
        if (pressed) return;
        pressed = true;
        EXPECT_TRUE(S().Flags.Animating);
        Char('x');
    };
    ClickPoint(1);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(Quit());
    View().Glide().OnFrame = nullptr;
    Char('x');
    EXPECT_TRUE(Quit());
}

// A signal that asks the program to end (a log-out, a kill, Ctrl+C) makes the exit's saves, the
// running match's dice tallies with them, even while a panel waits for its answer.
TEST_F(WindowStartExit, AnEndingSignalMakesTheExitsSavesWhileAPanelIsOpen) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        Open();
        StartGame();
        if (S().Match.PlayerTurn == 0) ClickEmpty(); // the Player rolls
        const TDiceTally tally = Windows().G().Tallies().AllTime();
        ASSERT_GT(TotalRolls(tally), 0u);
        Char('1');
        ASSERT_TRUE(S().Flags.MessageOpen);
        RemoveFiles();
        EndSignals ending;
        ending.Listen([this] { Main().ExitAtOnce(); });
        std::raise(signal);
        ASSERT_TRUE(Until([this] { return Quit(); }));
        for (const char* name : {"dice.dat", "dorva.dat", "options.txt", "stati.dat", "users.txt"})
            EXPECT_TRUE(Files().contains(name)) << name;
        EXPECT_EQ(LoadDiceTally(Paths().DataFolder), tally);
        Close();
    }
}

TEST(WindowProgram, SigtermEndsTheProgramWithTheExitsSaves) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString data = dir.filePath("data");
    QDir().mkpath(data);
    for (const char* answered : {"dvn1.txt", "dvn2.txt"}) // no question about the display
        QFile(QDir(data).filePath(QString::fromLatin1(answered))).open(QIODevice::WriteOnly);
    QProcess game;
    game.setProcessEnvironment(env);
    game.setProgram(QStringLiteral(DORVANTA_GAME));
    game.setArguments({QStringLiteral("--data-dir"), data});
    game.start();
    ASSERT_TRUE(game.waitForStarted());
    // The lock is taken after the handlers are in place: a signal from then on is answered.
    for (int i = 0; i < 100 && !QDir(data).exists(QStringLiteral("Dorvanta.lock")); ++i)
        QTest::qWait(100);
    ASSERT_TRUE(QDir(data).exists(QStringLiteral("Dorvanta.lock")));
    game.terminate(); // SIGTERM
    ASSERT_TRUE(game.waitForFinished(20000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    for (const char* name : {"dice.dat", "dorva.dat", "options.txt", "stati.dat"})
        EXPECT_TRUE(QDir(data).exists(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(QDir(data).exists(QStringLiteral("Dorvanta.lock")));
}

TEST(WindowProgram, ASecondCopyEndsWhileTheFirstRuns) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString data = dir.filePath("data");
    QProcess first, second;
    for (QProcess* p : {&first, &second}) {
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(DORVANTA_GAME));
        p->setArguments({QStringLiteral("--data-dir"), data});
    }
    first.start();
    ASSERT_TRUE(first.waitForStarted());
    // The copies' lock lives in their data folder, whatever TMPDIR says.
    for (int i = 0; i < 100 && !QDir(data).exists(QStringLiteral("Dorvanta.lock")); ++i)
        QTest::qWait(100);
    ASSERT_TRUE(QDir(data).exists(QStringLiteral("Dorvanta.lock")));
    second.start();
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

TEST_F(WindowStartExit, TheProgramEndsAfterTheFarewell) {
    Open();
    Windows().OnQuit = [] { QApplication::quit(); }; // as the program's entry sets it
    QTimer::singleShot(0, &Main(), [this] { Char('x'); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    giveUp.start(30000);
    EXPECT_EQ(QApplication::exec(), 0);
    // The farewell closed the last window, which queued one more quit for the application; left
    // in the queue it would end every later event loop of this test program at once.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
}
