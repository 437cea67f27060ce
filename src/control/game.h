// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn controller: the handlers that move a game forward. The window (or a headless
// driver) calls the timer handlers, the idle step, the clicks and keys; the game changes its
// state and asks the board, the sounds and the clock through the ports.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "ai/cube_verdict.h"
#include "ai/match_context.h"
#include "control/drawing_guard.h"
#include "control/event_notices.h"
#include "control/game_result.h"
#include "control/game_state.h"
#include "control/input_gate.h"
#include "control/settings_options.h"
#include "control/user_settings.h"
#include "engine/play_list.h"
#include "engine/side_rules.h"
#include "ports/board_view.h"
#include "ports/file_dialogs.h"
#include "ports/http_get.h"
#include "ports/sounds.h"
#include "ports/waiter.h"
#include "records/game_end_journal.h"
#include "records/game_records.h"
#include "records/grid_file.h"
#include "records/history.h"
#include "records/match_lengths.h"
#include "records/players.h"
#include "records/record_marks.h"
#include "records/statistics.h"

namespace dv {

class NeuralComputer;
struct TutorScratch;

struct GamePorts {
    BoardView& View;
    Sounds& Sound;
    Waiter& Wait;
    Clock& Time;
    FileDialogs& Dialogs;
    HttpGet& Http;
    DataPaths Paths;
};

// Mouse buttons as the board reports them.
enum MouseButton : int { LeftButton = 0, RightButton = 1, MiddleButton = 2 };

// What lies under a board click, from the board's hit tests.
struct BoardHit {
    int Slot = 0;        // PointAt: 1..24, 25 the bar, 0 elsewhere
    bool OnCube = false; // CubeAt
    int Die = 0;         // DieAt: 1 or 2, 0 none
};

// The panel's title for a title kind (the result character picks the kind of game over, the
// new star follows "Match over").
std::string PanelTitle(PanelTitleKind titleKind, char resultChar, const std::string& playerName,
                       uint8_t newStar);

class Game {
  public:
    Game(const GamePorts& ports, uint64_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The game as the window and its screens read it; they change it only through the
    // commands below.
    const GameState& State() const { return S; }

    // --- Drivers ---------------------------------------------------------------------------
    void GameTimerTick();          // game timer, every 50 ms [Timer2Timer]
    void EndGameTick();            // "End game", every 200 ms while its timer is on [Timer3Timer]
    void ReplayTick();             // replay, every 200 ms while its timer is on [Timer4Timer]
    void LandGlideAndCloseQueue(); // idle step: lands a gliding checker and closes a finished queue
                                   // [p096]
    // The idle step has work: a glide is pending or a finished queue waits to be closed.
    bool IdleWorkPending() const;
    // Not replaying, finishing ("End game" owns the game from its key on), showing a panel,
    // drawing, animating or processing a turn.
    bool IsIdle() const;
    bool EndGameRuns() const; // "End game" was asked for and the game is not over yet
    void SpokenDiceTick();    // every 1000 ms: speaks the Player's dice [Timer5Timer]
    // What start-up reads for the game: the statistics, the players list (choosing the current
    // player and the saved score) and the history.
    void LoadRecords();
    // The data folder and the program's folder.
    const DataPaths& Paths() const { return ports_.Paths; }
    // Keeps the running match's position as the current player's resume data, in the players
    // file, with the mark of the records taken at its roll.
    void StoreResumeData();
    // After a save of a data file (in the data folder unless folder says otherwise): when it
    // failed the Player is told once, with its cause (until a save of that file works again),
    // that the file keeps what was saved before and the game goes on.
    void NoteSaved(bool saved, const std::string& fileName,
                   const std::filesystem::path& folder = {});

    // --- Commands --------------------------------------------------------------------------
    // Every command below, made inside one of the game's waits, is kept by the input gate and
    // carried out once the handler that waits is done (control/input_gate.h); the timers' ticks
    // and the idle step do nothing inside a wait.
    // The window's own commands (its keys and buttons) go through the same gate.
    void Submit(std::function<void()> command) { gate_.Submit(std::move(command)); }
    void PlayClick();     // the Play button and its Enter key
    void NewGame();       // the game start itself (also PendingAction 2)
    void MainStep();      // ends one side's turn and starts the other's
    void PanelYesClick(); // the panel's yes/OK (Enter, Space) [yesClick]
    void PanelNoClick();  // the panel's no (Escape, N) [noClick]
    void StopClick();     // resign the game (Stop button, key P)
    // While the resignation is asked: marks the kind offered (1..3; another number, as P and
    // Down give, marks the next kind), or the kind on a row of the panel (line 1..3).
    void ChooseResignation(uint8_t kind);
    void ChooseResignationRow(int line);
    void ConcedeKey();   // concede the match (key Q)
    void EndGameClick(); // the Computer plays both sides to the end (key F)
    // The exit buttons, key X and the close command: OnExit when idle. While "End game" runs
    // the exit waits for the end of the play under way, and "End game" stops there.
    void ExitClick();
    // The system asks the program to end (a signal): once the command under way is done, the
    // exit's saves are made at once, without the farewell, whatever panel is open, then `quit`.
    void ExitAtOnce(const std::function<void()>& quit);
    void BoardClicked(int button, const BoardHit& hit); // a click on the board [Image321MouseDown]
    void UndoPlayerMoves(); // Undo (key Backspace) [SpeedButtonRound7Click]
    void MoveClick();       // Move: the Computer plays the Player's roll (key M) [smoveClick]
    // A checker dragged from `from` (1..24, 0 the bar) and dropped on `to` (1..24, 25 off the
    // board): the die or dice that take it there are played one after another, or the refusal
    // is told.
    void PlayerDropped(int from, int to);
    // Takes back the last checker moved this turn (key Delete, a right-click on Undo).
    void UndoLastChecker();
    // The hint: its list is shown only while this holds (the Player's turn, the dice rolled, the
    // game idle); a play chosen from it is made from the turn's start through the Player queue.
    bool HintAllowed() const;
    // The cube hint: the Player's turn, before the roll.
    bool CubeHintAllowed() const;
    void PlayChosenPlay(const TPlay& play);
    void DoubleKey(); // key D: a click on the cube
    // The hint's "Double": the Player has decided, so the double is offered at once, as a click
    // on the cube answered "Yes" would (the Crawford notice and the refusal as the cube gives).
    void DoubleDecided();
    void MarkReachablePoints(int slot); // the marks of the points reachable from slot [com1]
    void SaveGameOrMatch();             // "Save a game / match" [sga]
    void LoadGameForReplay();           // "Load a game" (key W)
    void SavePosition(); // "Save position": a position file or a picture (key V) [spo]
    // What "Save position" writes: the board as it stands with the side to move next; during
    // the Player's turn the turn's start with its dice.
    TTurnSnapshot PositionOnShow() const;
    // The Player has moved checkers this turn (they can still be taken back): the board on show
    // is no position with a roll of its own.
    bool PlayerMovedThisTurn() const;
    void LoadPosition(); // "Load position" (key L, and PendingAction 1)
    // Plays the position of a position file as a single game outside any match; false (the
    // Crawford and cube settings as they were) when the file is refused.
    bool PlayPositionFile(const std::filesystem::path& file);
    // Plays position as a single game outside any match, its side to move playing the roll it
    // holds; rolled false: that side has yet to roll.
    void PlayPosition(const TTurnSnapshot& position, bool rolled);

    // --- Entering the board ---------------------------------------------------------------------
    // Start-up, after the players: the current player's unfinished match is restored and waits
    // for the "Resuming your last game" panel; without one the board gets the initial position.
    // [ij]
    void RestoreUnfinishedMatch();
    // The game screen is entered: the resumed match's panel, else the editor's hand-over
    // position, else the board waiting for Play. [inj]
    void BoardEntered();
    // Plays the position the editor handed over and deletes its file; false when there is none
    // or it was refused. [ledi]
    bool PlayEditorHandOver();

    // --- Player input and move execution -----------------------------------------------------
    int PickDie(int button) const;
    bool PlayerHasMove(); // recomputes the phases first
    // Where the side's checker on from goes with die on the board as it stands.
    MoveTarget TargetFor(Side side, int from, int die) const;
    void PlayerMove(int point, int button);
    void PlayerEnter(int button);
    // A queued single move of the side (an entry from the bar with die), refused when the
    // rules do not allow it on the board as it stands.
    void QueuedMove(Side side, int point, int die);
    void QueuedEnter(Side side, int die);
    void DimUsedDie(int value);

    // --- Computer entry points ----------------------------------------------------------------
    void ComputerPlaysItsRoll(); // the Computer plays its roll [p106]
    void
    ComputerPlaysPlayersRoll(); // the Computer plays the Player's roll into the Player queue [p107]
    void QueuePlayersForcedMoves(); // the Player's forced moves into the Player queue [p207]

    // --- Message panel and game end ---------------------------------------------------------
    // Open the panel that looks so with its lines in reading order, from the top; the result
    // character ('0'..'3') picks the game over title of a game's result; markedLine (1..3) marks
    // a choice.
    void ShowPanel(const PanelLook& look, const std::string& line1, const std::string& line2,
                   const std::string& line3, char resultChar = 'a', uint8_t markedLine = 0);
    void ShowTimePanel(); // key 2 and the clock: the "Time" panel
    void FinishGame();

    // --- Replay -------------------------------------------------------------------------------
    // Sets up the game and starts the replay timer; wholeMatch: the games of a match, one after
    // the other.
    void StartReplay(const std::string& fileText, bool wholeMatch = false);
    // "Replay" on the history screen: the match of the history's row (1 the newest) replayed
    // game after game, as W replays a game: refused (with the buzz) while a game or match is
    // under way; a match whose games were not kept is said so. True when the replay started.
    bool ReplayHistoryMatch(int row);
    // The text record the match of the history's row keeps for a review; "" when it kept none.
    std::string HistoryMatchRecord(int row) const;
    // Escape during a replay with no panel open: the replay ends where it stands.
    void EndReplay();
    // The replay's controls (keys and the replay bar); outside a replay they do nothing.
    void ReplayPauseOrResume();
    // On to the next recorded move, its roll on show; the replay pauses there.
    void ReplayStepForward();
    // Back to the position before the last move performed (or being performed), with its roll
    // and the cube as they were; the replay pauses there.
    void ReplayStepBack();
    void ReplaySpeedStep(bool faster); // the replay's speed one step up or down
    // The position on show played on as a single game outside any match: the side to move, with
    // its roll when one is on show. The record is left as it is. Asked for while a line is being
    // performed, it waits for the line's end.
    void ReplayPlayOn();
    // A replay runs and its game is not over (the side to move is known).
    bool ReplayPlayOnAllowed() const;

    // --- Start-up, panels and exit -------------------------------------------------------------
    // Start-up: the first starter drawn, the temporary files of interrupted saves removed, the
    // settings, the statistics, the players (with the current player's saved score), the
    // history, and the current player's unfinished match. A save that fails meanwhile is told at
    // once. A driver may change the settings just read before the rest is loaded.
    void LoadStoredData(const std::function<void(TSettings&)>& adjustSettings = {});
    // The information panel of a plate: 324 the match, 329 the Computer, 330 the Player.
    void ShowInformationPanel(int plate);
    void ShowAboutPanel(); // key 1
    // Exit: a running match game leaves its resume data; a game outside a match gives the rule
    // options their saved values back. The game stays busy from here on.
    void PrepareExit();
    // The settings, the statistics and the dice tallies, written as the program ends.
    void WriteAtExit();

    // --- The owners of the options and the records -------------------------------------------
    // The user's options ("dorva.dat", "options.txt"); the game changes them through the
    // commands below ("What the windows change").
    const UserSettings& Settings() const { return settings_; }
    // The history ("history.txt"), with the commands that change it; the history window
    // receives it.
    MatchHistory& History() { return history_; }
    const MatchHistory& History() const { return history_; }
    // The all-time counters ("stati.dat"), with the commands that change them; the statistics
    // window receives them.
    AllTimeStatistics& Statistics() { return statistics_; }
    const AllTimeStatistics& Statistics() const { return statistics_; }
    // The players list ("users.txt"), with the commands that change it; the players window and
    // the name window receive it. The current player it chooses is the game's (State().Profile).
    PlayersList& Players() { return players_; }
    const PlayersList& Players() const { return players_; }
    // Each kind of roll of the match and of all time ("dice.dat"), with the commands that change
    // them; the dice panel receives them.
    DiceTallies& Tallies() { return tallies_; }
    const DiceTallies& Tallies() const { return tallies_; }

    // --- What the windows change ------------------------------------------------------------
    // The game is busy (nearly every command is refused) while the returned guard lives, as
    // while a request to a server runs or a window takes the options.
    [[nodiscard]] FlagGuard BusyWhile() { return FlagGuard(S.Flags.Busy); }
    // The board is being drawn (the idle step and the Player's clicks wait) while the returned
    // guard lives.
    [[nodiscard]] FlagGuard DrawingWhile() { return FlagGuard(S.Flags.Drawing); }
    // A command key's change of one option: a cycling option steps on (backwards: back), any
    // other one changes as a click on its settings button does.
    void ChangeOption(SettingsOption option, bool backwards = false);
    void ToggleTitleBar(); // key 3: the title bar shown or hidden
    // A click on an option's button on the settings screen; backwards steps the match length
    // back.
    OptionClick PressOption(SettingsOption option, bool backwards);
    void RestoreDefaultSettings(); // "Load default values"
    void SaveSettings();           // the settings file written; a failure is told once
    // The players screen closes: the selected row of the players list becomes the current
    // player.
    void ChooseSelectedPlayer();
    // The Player asked for the update check: every outcome is told.
    void AskedForUpdate();
    // The general generator's next number 0..29 (one start in thirty checks for an update).
    int DrawUpdateCheckNumber();

    // What the dispatcher does for PendingAction 3 (exit); set by the window.
    std::function<void()> OnExit;
    // Writes a JPEG picture of the board; set by the window. False when it failed. Without a
    // position the board as drawn, with one that position drawn by the board's drawing (the
    // turn's start, once part of the Player's roll has been played).
    std::function<bool(const std::filesystem::path&, const std::optional<TTurnSnapshot>&)>
        SaveBoardPicture;
    // Called after every single checker move has been carried out on the model.
    std::function<void(const GameState&)> AfterEveryMove;

    // The number of MainStep calls nested inside each other at most (passes nest).
    static constexpr int MaxMainStepNesting = 12;

  private:
    friend GameState& StateForSetup(Game& game);
    friend TSettings& SettingsForSetup(Game& game);

    GameState S;

    // Ports and small helpers.
    void Delay(Pause pause) { ports_.Wait.Delay(pause); }
    void ProcessMessages() { ports_.Wait.ProcessMessages(); }
    // The save (or open) dialog for request, with the game busy while it is open.
    FileDialogAnswer AskForFile(bool save, const FileDialogRequest& request);
    // Plays clip when its switch is on; returns whether it was on.
    bool Play(SoundClip clip) { return ports_.Sound.Play(clip, settings_.Values()); }
    void ClickSound(); // the click and its 30 ms wait, with Sound FX
    // The refusal buzz, with Sound FX, and always the refusal's sign on the board, with its
    // reason in words when one is given.
    void ErrorClick(const Refusal& refusal = {}, const std::string& reason = {});
    // An event told on the board, except while the Computer finishes the game or a replay runs.
    void Tell(const std::string& text);
    // A match with verifiable dice: the seed drawn and its commitment told before the first
    // roll, the seed told at the end ("Games/dvn.dice" and the log keep both).
    void StartVerifiableDice();
    void RevealDiceSeed();
    // After a landing or a closed queue: the Player is told to roll (the first few times) or
    // that a further click ends the turn.
    void TellWhatComesNext();
    void RecomputePhasesAndPips();
    bool SideHasBorneOffAll() const;
    // The side has a checker on the bar and every point it could enter on holds two or more
    // of the other side's.
    bool ClosedOut(Side side) const;
    bool NeitherSideCanEverMove() const;
    // "End game" is over or stopped: its timer stops and the checker speed comes back.
    void StopEndGame();
    bool QueueRunning() const;
    bool PlayerTurnCommandAllowed() const;
    void RefreshScoreBar();
    void RefreshHover();
    void DrawRolledDice(uint8_t side, bool animate);
    void PresentationTick();
    void StartQueuedMoveAndNoticeGameEnd(); // the game timer's own work
    MessagePanel TimePanel();

    // Records and log.
    RecordHeader Header() const;
    void Stream(const std::string& text);     // a stream line, in a match
    void StreamLine(const std::string& text); // a stream line; a failure is told once
    void Flush();                             // the text record's open line, in a match
    void FlushRecordLine();                   // the open line; a failure is told once
    void SetColumns(const std::string& computer, const std::string& player);
    void ClosePlayerTurnRecords();
    void CloseComputerTurnRecords();
    void RecordTurnStart();
    void WriteLog(const std::string& text);
    std::string NowText();

    // The turn.
    void EndPlayerTurn();
    void StartPlayerTurn();
    // The Computer's turn begins: its double or its roll (a skipped turn when it is closed out).
    void StartComputerTurn();
    void StartComputerTurnRoll();
    void StartPlayerTurnRoll();
    // Every game start: the game under way with no cube refused, no resignation offered,
    // declined or made and no pass, its clock started, both sides' rolls set to rollsSoFar (0
    // before the opening roll, 1 for a game that begins with its dice), the game's dice figures
    // cleared, the phases and pips of the board as it stands, no point marks.
    void ResetForNewGame(uint16_t rollsSoFar);
    // A game from the initial position with the cube in the middle, dealt on the board.
    void SetUpGameStart(uint16_t rollsSoFar);
    void WhoStarts();
    void RollTheDice(bool withSound, bool opening);
    void CountTheRoll();
    void RestoreTurnStart();
    void PlayRollForPlayer();
    void ShowTurnStart(); // the board back at the turn's start, drawn with the Player's dice
    // A position game (its rules kept aside by the settings) started from the position the
    // game state holds.
    void StartLoadedPosition(bool rolled);
    void StartQueue(uint8_t& cursor);
    void StartQueueStep(bool computer);
    void ExecuteQueuedPair(bool computer, const TMove& pair);
    bool PlayerCanMoveFromPoints() const;
    void UselessClick(const Refusal& refusal, const std::string& reason = {});
    void RefuseQueuedMove();
    SoundClip MoveClip(int point) const;
    void CarryOutMove(uint8_t side, int point, int die, const MoveTarget& target);
    void CarryOutEntry(uint8_t side, int die);
    void AfterMove();
    void MarkPoint(int point);
    void MarkTargets(int point);

    // The panel's answers and the ends of a game.
    void ClosePanel();
    void Dispatch();
    void LoseGame(GiveUp how);
    void ResignOrConcede(bool concedeKey);
    void AskResignation(uint8_t kind); // the resignation panel with kind 1..3 marked
    void OfferResignation();           // the Computer accepts (the game ends) or declines
    // The Computer's answer to the Player's offer of kind 1..3, judged as one of its searches
    // (Think): in the window on a worker thread.
    bool ComputerAcceptsResignationNow(uint8_t kind);
    // The Computer's own resignation: asked after its play (accepted at once during "End
    // game"), the kind it gives the Player, and the Player's answer.
    void OfferComputerResignation();
    uint8_t ComputerResignationKind() const;
    void ComputerResignationAnswered(bool accepted);
    // After the Computer's play: the Player's roll, at once with automatic dice.
    void PlayerRollFollows();
    void ComputerDoubleAnswered(bool accepted);
    void AskAboutTheComputersDouble(); // the panel that asks the Player to take or pass
    void PlayerDoubleAnswered();
    // A click on the cube; `ask`: the double offered waits for "Do you want to double".
    void CubeClick(bool ask = true);
    void CubeCommand(bool ask); // key D and the hint's "Double", through the input gate
    std::string ResultMessage(bool computerWins) const;
    void WriteResultRecords(bool computerWins);
    void AnnounceWinner(bool playerWins);

    // Replay: the current line of the stream performed, by its kind.
    void PlayReplayLine(const TStreamLine& read);
    void StopReplay(); // the replay ends where it stands (the exit during a replay)
    // The line being performed ends where it stands: its panel closed, its moves' queue dropped,
    // a gliding checker landed.
    void CutReplayLineShort();
    void ShowReplayFrame(const TReplayFrame& frame);
    void PlayOnFromHere();
    void DelayReplay(Pause pause); // one of the replay's pauses, at the replay's speed
    void ReplayDice(const TStreamLine& read);
    void ReplayDouble(const TStreamLine& read);
    void ReplayMoves(const TStreamLine& read);
    // The board and the cube set for the next game of a replayed match.
    void StartNextReplayedGame();

    // The tutor (when its option is on and the neural levels' network is usable): before the
    // Player's moves of the roll end his turn, or before his double, take or pass, a decision
    // that gives away at least the chosen size by the figures of the level chosen (Master's at
    // Master, else Strong's; judged as one of the game's waits) opens the tutor's panel and true
    // is returned; false lets the decision go ahead. Never during "End game" or a replay.
    bool TutorStopsPlay();
    bool TutorStopsCube(CubeAction action);
    // The tutor's panel answered: yes makes the decision anyway, no takes it back (the turn as
    // it was before the Player's moves of this roll, or the cube question asked again).
    void TutorAnswered(bool anyway);
    // The tutor's judge and lists, made at the first judgement; nullptr without the network.
    TutorScratch* TutorJudge();

    // The Computer's judgement at the chosen level (computer_judgement.cpp).
    bool ComputerMayDoubleNow();
    bool ComputerTakesNow();
    bool ComputerResignsNow();
    // The neural Computer when the level is one of its own and its networks are usable, else
    // nullptr: the Computer plays at the Classic level.
    NeuralComputer* NeuralAtLevel();
    bool ChooseComputerPlay(); // fills ChosenPlay; false when no legal move
    bool ChoosePlayerPlay();   // fills PlayerPlay; false when no legal move
    // The play the Computer chooses for side's roll of the turn's start, at the level set.
    TPlay SearchPlay(uint8_t side);
    // A judgement of the Computer's, run to its end as one of the game's waits (Waiter::Await;
    // in the window on a worker thread). The search gets copies of the state it reads, or
    // what only it uses while it runs (the legal plays' list, the neural Computer): input
    // arriving meanwhile is kept by the gate, and the window's thread changes none of it.
    template <class Search> auto Think(const Search& search) {
        decltype(search()) result{};
        ports_.Wait.Await([&result, &search] { result = search(); });
        return result;
    }
    void SpeakPlayerDice();
    void NotePips();
    void ClearMatchDiceFigures();
    void ResetGameDiceFigures();
    void SetMatchDiceFiguresToGame();
    void AddGameToMatchDiceFigures();
    void ClearResumeData();
    bool StorePlayers();
    // A roll of a match: where the records stand, for the resume data stored next.
    void MarkRecords();
    // A resumed game: the records cut back to the mark of its resume data and the turn's first
    // lines written again; without a mark of that resume data no text record is kept.
    void ResumeRecords();
    // Start-up between two games of an unfinished match: the match goes on with its next game.
    bool ResumeBetweenGames();
    // A resumed match gets back the length kept with its resume data (else the setting's).
    void KeepTheMatchsLength();
    void StoreStatistics();
    // The history row, the statistics and the log lines of a game's end that the journal keeps,
    // each written unless it already stands; then the journal goes.
    void WriteWhatTheGameEndLeft(const TGameEndJournal& journal);
    // Start-up: the journal of a game end cut short by a crash is completed when the players
    // file shows that end as saved, else dropped.
    void FinishInterruptedGameEnd();
    THistoryEntry FinishedMatchEntry(); // the history row of the match just over

    GamePorts ports_;
    InputGate gate_{ports_.Wait};
    GameRecords records_;
    UserSettings settings_;
    MatchHistory history_;
    AllTimeStatistics statistics_;
    PlayersList players_;
    DiceTallies tallies_;
    std::unique_ptr<PlayList> plays_;     // the legal plays of the last search, reused
    std::unique_ptr<TutorScratch> tutor_; // the tutor's judge and lists (TutorJudge)
    uint64_t seed_;
    std::unique_ptr<NeuralComputer> neural_; // made at the first neural choice
    GridRandom gridRandom_;                  // the random numbers of the grid files' check values
    int mainStepNesting_ = 0;
    int rollHintsLeft_ = RollHintCount; // "Click the board to roll" still to be told
    std::string lastClock_;
    std::string lastPanelTime_;
    std::set<std::string> unsaved_; // data files whose last save failed, the Player told
    TRecordMarks marks_;            // the records at the stored and at the latest roll
    TMatchLengths matchLengths_;    // the length of each player's unfinished match
};

} // namespace dv
