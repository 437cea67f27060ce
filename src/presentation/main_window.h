// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "control/drop_plan.h"
#include "control/game.h"
#include "presentation/layered_image.h"
#include "presentation/panel_place.h"
#include "presentation/qt_board_view.h"
#include "presentation/qt_sounds.h"
#include "presentation/window_tiles.h"

namespace dv {

class CommandMenu;
class RaceAndScoreLine;
class ReplayBar;
class RoundButton;
class SurfaceWidget;

// What the title bar says on its right: the match and whether it is rated, or that the game is
// played outside a match or is a replay.
QString TitleBarText(const GameState& state, const TSettings& settings);

// The main window: the start screen with its picture and buttons, and the game screen with the
// board, the buttons under it, the plates beside it, the clock and the status bubble. It runs the
// game's timers and idle step and turns clicks and keys into the game's commands.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    MainWindow(Game& game, QtBoardView& view, QtSounds& sounds, Waiter& waiter);
    ~MainWindow() override;

    // The other windows, opened by the start buttons and the keys (may stay unset).
    struct Screens {
        std::function<void()> Settings, Statistics, History, Players, Top20, Editor, Help, Music,
            MusicKey, Website, Hint;
        // The review: of the replayed game during a replay, else of the match's record.
        std::function<void()> Review;
        // The update check: the automatic one of the start screen's first tick, and the one the
        // Player asks for with key U on either screen.
        std::function<void()> AutomaticUpdateCheck, UpdateCheck;
        // The settings screen's apply step (keys "." and ",").
        std::function<void()> ApplySettings;
        // Escape has ended a replay: back to the screen it was started from.
        std::function<void()> ReplayEnded;
    } Open;
    // Called when the program has said good bye.
    std::function<void()> OnQuit;

    // Start-up: lays out the window and starts the start-screen sequence and the game timer.
    void Start();
    // "Play Backgammon": the game screen, resuming the current player's unfinished match.
    void EnterBoard();
    void BackToStart();
    // The program ends in order: the game prepares its exit, the farewell is said and shown,
    // then OnQuit. [do_exit]
    void ExitProgram();
    // The system asks the program to end: the exit's saves at once, then OnQuit (nothing more
    // when the farewell is under way already).
    void ExitAtOnce();
    // The options have changed: the window's size (when the window mode changed), the layout,
    // the title bar, the board and cube pictures, the board and the dice redrawn (fadeBoard:
    // faded out and in) and the score bar.
    void ApplyOptions(bool windowModeChanged, bool fadeBoard = false);
    // The commands of the main window in one table: each with its name, its keys, the screen
    // and the guard it needs, and what it does. The command keys go through it, and so can a
    // menu of commands (RunCommand).
    enum class CommandGuard : uint8_t {
        Always,           // whatever the game is doing
        PanelOpen,        // a message panel waits for its answer
        ResignationAsked, // the panel asks which resignation the Player offers
        Idle,   // the game is idle (no panel, no turn being processed, no replay or End game)
        Replay, // a recorded game is being replayed
    };
    enum class CommandScreen : uint8_t { Any, Board };
    // A key: a Qt key code (Enter, Backspace, Escape) or a character (letters in capitals).
    struct CommandKeyCode {
        int Special = 0;
        char Char = 0;
        bool Matches(int key, QChar c) const;
    };
    struct Command {
        const char* Name;    // what a menu shows
        const char* KeyText; // the key as a menu shows it
        CommandKeyCode Keys[2];
        CommandScreen Screen;
        CommandGuard Guard;
        void (*Handler)(MainWindow&);
    };
    static std::span<const Command> Commands();
    // The command's screen is shown and its guard holds now.
    bool CommandAllowed(const Command& command) const;
    // Carries the command out as its key does (through the game's input gate, when allowed).
    void RunCommand(const Command& command);
    // The command a key gives now: the first of the table that takes the key on this screen and
    // is allowed; none when no command does.
    const Command* CommandFor(int key, const QString& text) const;
    // Runs the command the key gives now; false when none does.
    bool CommandKey(int key, const QString& text);

    bool OnStartScreen() const { return startScreen_; }
    // The checker lifted by "Click checker, then point" (0 the bar), if any.
    std::optional<int> LiftedChecker() const { return lifted_; }
    SurfaceWidget* Board() const { return board_; }
    RoundButton* GameButton(const QString& name) const;
    RoundButton* StartButton(const QString& name) const;
    RoundButton* YesButton() const { return yes_; }
    CommandMenu* MenuOfCommands() const { return commandMenu_; }
    ReplayBar* ReplayControls() const { return replayBar_; }
    RaceAndScoreLine* RaceAndScore() const { return raceAndScore_; }
    RoundButton* NoButton() const { return no_; }
    QString TitleBarShown() const; // the title bar's text, empty when it is hidden
    // What a panel over the game screen would hide there, in window pixels, each part with its
    // cost: the board's cube, dice and checkers as they are drawn now, the plates, buttons and
    // bars around it (nothing on the start screen).
    std::vector<SightPart> PartsInSight() const;
    // Runs the timers' and the idle step's work that is due now (tests call it to settle).
    void Pump();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    struct Named {
        QString Name;
        RoundButton* Button;
    };
    void BuildGameScreen();
    void BuildStartScreen();
    // The window's size and the area's scale and place for the window mode. [setsize]
    void FitWindowToScreen();
    // The pictures and surfaces of the window at the area's scale: loaded again at the density
    // it asks for, the surfaces and buttons sized to it.
    void TakeAreaScale();
    void LoadStartPictures();
    // A point of the play area in window pixels.
    QPoint AtArea(int x, int y) const;
    // The area pixels a full screen keeps above the area for the flat board's title bar (0 when
    // it does not show there).
    int TitleBandAbove() const;
    // [p016]
    void PlaceGameScreenParts();
    // [setbut]
    void PlaceStartButtons();
    void DrawTitleBar();
    void ScoreBarRedrawn(); // the title bar drawn again when its text has changed
    void ShowGameScreen(bool shown);
    void ShowStartButtons(bool shown);
    void FadeStartPictureIn();  // fades the start or farewell picture in [p023]
    void FadeStartPictureOut(); // fades it out [p024]
    void StartScreenTick();     // the start screen's sequence, every 200 ms [Timer1Timer]
    void GameTimerTick();       // the game timer, every 50 ms [Timer2Timer]
    void SyncTimers();
    // The buttons of a game under the replay's controls are hidden while the controls show.
    void ShowButtonsUnderReplayBar(bool barShown);
    void IdleStep();
    void BoardPressed(Qt::MouseButton button, QPoint at);
    void ClickBoard(Qt::MouseButton button, QPoint at); // the click as the game takes it
    // The model point (0 the bar) of the Player's checker a press at `at` could drag, or -1.
    int CheckerToPickUp(QPoint at) const;
    // Where a checker dropped at `at` goes: a model point, DropOff, or -1 (nowhere).
    int DropTarget(QPoint at) const;
    // "Click checker, then point": a first click lifts the checker and marks where it can go, a
    // second places it (or lifts another, or puts it down again).
    bool CheckerToPickUpAllowed() const;
    void PickOrPlace(int point, QPoint at);
    void PlaceLifted(QPoint at);
    void PutDownLifted();
    void BoardMoved(QPoint at);
    void BoardReleased(QPoint at);
    void StartButtonClicked(const QString& name);
    void GameButtonClicked(const QString& name);
    void ShowInfoPanel(int plate);
    void Click();
    void Voice(SoundClip clip, Pause after = Pause::None);
    void OptionKey(QChar key);
    void
    FullScreenClick(); // the full screen button and its key: the window mode switched [fullsClick]
    void ExitClick();  // the exit buttons, key X and the close command, when idle [buton_exitClick]
    void OpenScreen(const std::function<void()>& screen); // one of Open, when set
    bool Idle() const { return game_.IsIdle(); }

    Game& game_;
    QtBoardView& view_;
    QtSounds& sounds_;
    Waiter& waiter_;
    SurfaceWidget* board_ = nullptr;
    std::vector<SurfaceWidget*> plates_;
    SurfaceWidget* clock_ = nullptr;
    SurfaceWidget* bubble_ = nullptr;
    SurfaceWidget* caption_ = nullptr;
    LayeredImage titleBar_{QSize(900, 41)};
    SurfaceWidget* title_ = nullptr;
    QString titleText_; // the text the title bar shows
    LayeredImage startPicture_{QSize(800, 475)};
    SurfaceWidget* startPictureWidget_ = nullptr; // the start screen's picture [finalul_]
    std::vector<Named> gameButtons_;
    std::vector<Named> startButtons_;
    RoundButton* yes_ = nullptr;
    RoundButton* no_ = nullptr;
    CommandMenu* commandMenu_ = nullptr; // every command by mouse
    // The game screen's background: above the band, the band, below it ("tile-above-band",
    // "tile-band", "tile-below-band"), and the start screen's tile ("tile-start-screen"). [rosu]
    BandTiles gameTiles_;
    QImage startTile_;
    ReplayBar* replayBar_ = nullptr;           // the replay's controls, over the game buttons
    RaceAndScoreLine* raceAndScore_ = nullptr; // the pip lead and the N-away score
    bool replayBarShown_ = false;              // the buttons under it are hidden

    QTimer startScreenTimer_, gameTimer_, endGameTimer_, replayTimer_, spokenDiceTimer_, idle_;
    int startTicks_ = 0;
    bool startScreen_ = true;
    bool leaving_ = false;
    // The play area's top-left corner in the window [A_, T_]; the board's left edge is
    // BoardLeft area pixels to its right [B_].
    QPoint areaOrigin_;
    int fittedBand_ = 0; // the title band the area was last fitted with
    static constexpr int BoardLeft = 49;
    bool dragging_ = false;
    // A press on a checker that may become a drag (a click when released without moving).
    struct PressOnChecker {
        QPoint At;
        int From = 0;
        bool Dragging = false;
    };
    std::optional<PressOnChecker> press_;
    std::optional<int> lifted_;           // the checker lifted by a first click (0 the bar)
    static constexpr int LiftHeight = 10; // how far it rises, in pixels
    QPoint pressPoint_;
};

} // namespace dv
