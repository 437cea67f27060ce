// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/game.h"

#include "ai/neural_computer.h"
#include "control/button_sounds.h"
#include "control/drawing_guard.h"
#include "control/tutor_advice.h"
#include "engine/side_rules.h"

namespace dv {

// The view is bound last, to addresses inside S and settings_. It keeps reading live state through
// them, so this object must stay where it is; the header deletes copying.
Game::Game(const GamePorts& ports, uint64_t seed)
    : ports_(ports), records_(ports.Paths), history_(ports.Paths.DataFolder),
      statistics_(ports.Paths.DataFolder), players_(ports.Paths.DataFolder),
      plays_(std::make_unique<PlayList>()), seed_(seed),
      gridRandom_([random = Random(seed ^ 0x9e3779b97f4a7c15ULL)]() mutable {
          // This generator is kept inside the lambda, with a seed that differs from the dice seed,
          // so drawing check values for grid files does not advance the dice.
          return random.Integer(GridRandomRange);
      }) {
    S.Dice = DiceSources(seed);
    PrepareExternalTable(S.Dice, ports_.Paths.ProgramFolder);
    ports_.View.Bind({&S.Board, &S.Match, &settings_.Values(), S.Input.PointMarks,
                      &S.Input.SelectedDie, &S.Profile.Stars});
}

// Defined here because the header only forward-declares NeuralComputer and TutorScratch, and their
// unique_ptr members need the complete types to delete them.
Game::~Game() = default;

bool Game::IsIdle() const {
    const ControllerFlags& f = S.Flags;
    return !f.ReplayActive && !EndGameRuns() && !f.MessageOpen && !f.Drawing && !f.Animating &&
           !f.Busy;
}

bool Game::EndGameRuns() const {
    // From its key on, not only once its timer has waited its ticks and set AutoFinish.
    return S.Flags.AutoFinish || S.Flags.EndGameTimerOn;
}

FileDialogAnswer Game::AskForFile(bool save, const FileDialogRequest& request) {
    const auto busy = BusyWhile(); // every caller asks from an idle game
    return save ? ports_.Dialogs.Save(request) : ports_.Dialogs.Open(request);
}

bool Game::IdleWorkPending() const {
    const ControllerFlags& f = S.Flags;
    // A glide decides the answer alone: the queue test below is not reached until the checker has
    // landed.
    if (f.Animating) return !f.Drawing;
    return f.QueueFinished && !f.QueuedMoveRunning &&
           (f.ComputerMoveCursor == 5 || f.PlayerMoveCursor == 5);
}

void Game::ClickSound() {
    ButtonSounds{ports_.Sound, settings_.Values(), ports_.Wait}.Click();
}

void Game::Tell(const std::string& text) {
    if (S.Flags.AutoFinish || S.Flags.ReplayActive) return;
    DrawingGuard drawing(S.Flags);
    ports_.View.ShowNotice(text);
}

// Relies on the stored pips through SideHasBorneOffAll, so RecomputePhasesAndPips must have run
// since the last change of the board.
void Game::TellWhatComesNext() {
    const TMainBoard& b = S.Board;
    if (!S.Match.GameInProgress || S.Flags.Busy || SideHasBorneOffAll()) return;
    if (S.Match.PlayerTurn == 0) {
        if (!settings_.Values().AutomaticPlayerDice && rollHintsLeft_ > 0) {
            // Counted down before Tell, so a hint that Tell suppresses uses up one of the three as
            // well.
            --rollHintsLeft_;
            Tell(ClickToRollText);
        }
        return;
    }
    const bool diceLeft = b.DiceLeft[1] || b.DiceLeft[2] || b.DiceLeft[3] || b.DiceLeft[4];
    if (!diceLeft || !PlayerHasMove()) Tell(ClickToEndTurnText);
}

// The sign is drawn under its own guard, which ends before Tell sets up another. Tell may drop the
// reason during a replay or "End game", but the sign still appears.
void Game::ErrorClick(const Refusal& refusal, const std::string& reason) {
    Play(SoundClip::ErrorBuzz);
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.ShowRefusal(refusal);
    }
    if (!reason.empty()) Tell(reason);
}

// The pips are stored before NotePips and the plates' refresh, because the view reads them from
// the bound board.
void Game::RecomputePhasesAndPips() {
    TMainBoard& b = S.Board;
    RefreshComputerPhase(b);
    RefreshPlayerPhase(b);
    b.PlayerPips = static_cast<uint16_t>(PipCount(b, Side::Player));
    b.ComputerPips = static_cast<uint16_t>(PipCount(b, Side::Computer));
    NotePips();
    RefreshScoreBar(); // the pip plates and the bar and tray counts follow every move
}

bool Game::SideHasBorneOffAll() const {
    const TMainBoard& b = S.Board;
    // The bar is tested apart from the pips, so a side with a checker there has not finished even
    // at 0 pips.
    return (b.PlayerPips == 0 && b.PlayerBar == 0) || (b.ComputerPips == 0 && b.ComputerBar == 0);
}

bool Game::ClosedOut(Side side) const {
    const TMainBoard& b = S.Board;
    if (BarOf(b, side) == 0) return false;
    // One open entry point is enough: with the points for 1 to 5 held and the one for 6 free, die
    // 6 lands and the answer is false.
    for (int die = 1; die <= 6; ++die)
        if (CanLand(b, side, EntryPoint(side, die))) return false;
    return true;
}

void Game::RefreshScoreBar() {
    DrawingGuard drawing(S.Flags);
    ports_.View.RefreshSidePlates();
}

void Game::RefreshHover() {
    MarkReachablePoints(ports_.View.HoverSlot());
}

void Game::DrawRolledDice(uint8_t side, bool animate) {
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.DrawDice(side, S.Board.Dice1, S.Board.Dice2, 255, 255, animate);
    }
    S.Input.DiceShown = true;
}

RecordHeader Game::Header() const {
    return RecordHeader{S.Match.MatchLength, S.Match.GameNumber, S.Match.PlayerScore,
                        S.Match.ComputerScore, S.Profile.Name};
}

void Game::Stream(const std::string& text) {
    if (S.Match.MatchInProgress) StreamLine(text);
}

void Game::StreamLine(const std::string& text) {
    NoteSaved(records_.WriteStreamLine(text), StreamFileName, ports_.Paths.Games());
}

void Game::Flush() {
    if (S.Match.MatchInProgress) FlushRecordLine();
}

void Game::FlushRecordLine() {
    NoteSaved(records_.FlushRecordLine(S.Record, Header()), RecordFileName, ports_.Paths.Games());
}

// Flushing here completes the text line that the Computer's moves may have left open. The bar
// count comes from the snapshot, since the live board may already show the moves played.
void Game::ClosePlayerTurnRecords() {
    if (!S.Match.MatchInProgress) return;
    StreamLine(GameRecords::MovesLine(S.PlayerPlay));
    GameRecords::AddPlayerMoves(S.Record, S.PlayerPlay, S.Snapshot.SnapPlayerBar);
    Flush();
}

// Unlike the Player's turn, nothing is flushed: the Computer's column waits in S.Record, and
// WriteResultRecords flushes it first if the Computer wins with the Player's column still empty.
void Game::CloseComputerTurnRecords() {
    if (!S.Match.MatchInProgress) return;
    StreamLine(GameRecords::MovesLine(S.ChosenPlay));
    GameRecords::AddComputerMoves(S.Record, S.ChosenPlay, S.Snapshot.SnapComputerBar);
}

// Call it once the turn and both dice are set: PlayerTurn 1 with 6 and 3 streams "Player turn",
// then "Dice 6:3".
void Game::RecordTurnStart() {
    if (!S.Match.MatchInProgress) return;
    StreamLine(S.Match.PlayerTurn ? "Player turn" : "Computer turn");
    StreamLine("Dice " + std::to_string(S.Board.Dice1) + ":" + std::to_string(S.Board.Dice2));
    GameRecords::AddDiceEntry(S.Record, S.Match.PlayerTurn, S.Board.Dice1, S.Board.Dice2);
}

void Game::WriteLog(const std::string& text) {
    NoteSaved(records_.WriteLogLine(settings_.Values().LogFile, text), LogFileName);
}

std::string Game::NowText() {
    // One clock reading serves both parts, so the time and the date cannot fall on different sides
    // of midnight.
    const TDateTime now = ports_.Time.Now();
    return FormatTime(now) + ", " + ports_.Time.ShortDate(now);
}

} // namespace dv
