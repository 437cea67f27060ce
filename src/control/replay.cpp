// SPDX-License-Identifier: GPL-3.0-or-later
// Replay of a recorded game: the stream's lines are performed one per tick of the replay
// timer, from the starting position, with the normal move animation. Nothing is recorded,
// counted or rated meanwhile.
#include <filesystem>
#include <iterator>
#include <optional>

#include "control/drawing_guard.h"
#include "control/game.h"
#include "records/file_store.h"
#include "records/history.h"

namespace dv {

void Game::LoadGameForReplay() {
    const InputGate::Input input(gate_, [this] { LoadGameForReplay(); });
    if (input.Deferred()) return;
    if (!IsIdle()) return;
    if (S.Match.GameInProgress || S.Match.MatchInProgress)
        return ErrorClick({}, S.Match.GameInProgress ? FinishGameFirstText : FinishMatchFirstText);
    const FileDialogAnswer answer =
        ports_.Dialogs.Open({"Load a game", GameFilter, "gam", ports_.Paths.Games()});
    if (!answer.Accepted) return;
    std::string bytes;
    if (!ReadWholeFile(answer.Path, bytes)) {
        ErrorClick();
        return ports_.Dialogs.ReportFailure("The game " + answer.Path.string() +
                                            " could not be read.");
    }
    StartReplay(bytes);
}

bool Game::ReplayHistoryMatch(int row) {
    if (!IsIdle()) return false;
    if (S.Match.GameInProgress || S.Match.MatchInProgress) {
        ErrorClick({}, S.Match.GameInProgress ? FinishGameFirstText : FinishMatchFirstText);
        return false;
    }
    const std::string key = HistoryRowKey(history_.Grid(), row);
    if (key.empty()) {
        ErrorClick();
        return false;
    }
    std::string bytes;
    if (!ReadWholeFile(records_.MatchReplayPath(key), bytes, 64 << 20) || bytes.empty()) {
        ErrorClick();
        ports_.Dialogs.ReportFailure("The games of this match were not kept, so it cannot be "
                                     "replayed: the game keeps them for the matches it finishes "
                                     "from now on.");
        return false;
    }
    StartReplay(bytes, true);
    return true;
}

std::string Game::HistoryMatchRecord(int row) const {
    const std::string key = HistoryRowKey(history_.Grid(), row);
    std::string text;
    if (key.empty() || !ReadWholeFile(records_.MatchRecordPath(key), text, 16 << 20)) return "";
    return text;
}

void Game::EndReplay() {
    const InputGate::Input input(gate_, [this] { EndReplay(); });
    if (input.Deferred() || !S.Flags.ReplayActive || S.Flags.MessageOpen) return;
    StopReplay();
}

void Game::StartNextReplayedGame() {
    SetUpGameStart(1);
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.RedrawBoard(true);
    }
    TReplayControl& r = S.ReplayControl;
    r.GameOver = false;
    r.RollShown = false;
    r.SideToMove = -1;
}

namespace {

// The recorded moves of the stream a reader holds, from its first line.
int RecordedMoves(GameStreamReader reader) {
    reader.Seek(0);
    int moves = 0;
    while (reader.NextLine())
        moves += ReadStreamLine(reader.CurrentLine()).MovesAChecker() ? 1 : 0;
    return moves;
}

// The replay's pace: how its pauses stretch, the ticks it waits between lines, and whether the
// lines that show nothing (the turn lines) run at once with the next.
struct ReplayPace {
    double PauseScale;
    int TicksBetweenLines;
    bool QuietLinesAtOnce;
};
constexpr ReplayPace Paces[] = {{2.0, 2, false}, {1.0, 1, false}, {0.4, 1, true}, {0.1, 1, true}};

const ReplayPace& PaceOf(uint8_t speed) {
    return Paces[speed < std::size(Paces) ? speed : 1];
}

} // namespace

void Game::StartReplay(const std::string& fileText, bool wholeMatch) {
    S.Replay.Load(fileText);
    S.ReplayControl = TReplayControl{};
    S.ReplayControl.WholeMatch = wholeMatch;
    S.ReplayControl.Moves = RecordedMoves(S.Replay);
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    f.AutoFinish = false;
    m.MatchInProgress = 0;
    SetUpGameStart(1);
    {
        DrawingGuard drawing(f);
        ports_.View.RedrawBoard(true);
    }
    f.ReplayActive = true;
    f.ReplayTimerOn = true;
    RefreshScoreBar(); // the plates and the title bar say it is a replay from its start
}

void Game::ReplayTick() {
    const InputGate::Tick tick(gate_);
    if (tick.Skipped()) return;
    ControllerFlags& f = S.Flags;
    TReplayControl& r = S.ReplayControl;
    if (!f.ReplayTimerOn || f.Busy) return;
    if (r.PlayOnAsked) return PlayOnFromHere();
    // Once the result has been shown and confirmed the record runs out, paused or not.
    if (r.Paused && r.StepsAsked == 0 && !r.GameOver) return;
    if (r.TicksLeft > 0) {
        --r.TicksLeft;
        return;
    }
    const ReplayPace& pace = PaceOf(settings_.Values().ReplaySpeed);
    for (;;) {
        const std::size_t lineStart = S.Replay.Position();
        if (!S.Replay.NextLine()) return StopReplay(); // the replay is over
        const TStreamLine read = ReadStreamLine(S.Replay.CurrentLine());
        if (r.WholeMatch && r.GameOver && read.Kind == StreamLineKind::Turn)
            StartNextReplayedGame();
        if (read.MovesAChecker()) {
            if (r.StepsAsked > 0 && r.StepStarted) {
                // The step has come to the next move: it ends before it, the roll on show.
                S.Replay.Seek(lineStart);
                --r.StepsAsked;
                r.StepStarted = false;
                return;
            }
            r.Trail.Passed(
                {S.Board, S.Match.PlayerTurn, S.Match.CubeValue, S.Match.CubeOwner, lineStart});
        }
        r.StepStarted = r.StepsAsked > 0;
        r.TicksLeft = pace.TicksBetweenLines - 1;
        f.Busy = true;
        PlayReplayLine(read);
        // A line is done once performed, unless it left its result's panel for the Player to
        // answer or its moves to glide.
        f.Busy = read.Kind == StreamLineKind::Result || QueueRunning();
        if (read.Kind == StreamLineKind::Result) {
            r.StepsAsked = 0;
            r.StepStarted = false;
        }
        if (f.Busy || !pace.QuietLinesAtOnce || read.Kind != StreamLineKind::Turn) return;
    }
}

void Game::CutReplayLineShort() {
    ControllerFlags& f = S.Flags;
    if (f.MessageOpen) {
        f.MessageOpen = false;
        DrawingGuard drawing(f);
        ports_.View.HideMessagePanel();
    }
    f.ComputerMoveCursor = 0;
    f.PlayerMoveCursor = 0;
    f.QueuedMoveRunning = false;
    f.QueueFinished = false;
    f.ClickBusy = false;
    if (f.Animating) ports_.View.StepGlide(); // a checker still to glide lands
    f.Animating = false;
    f.Busy = false;
}

void Game::StopReplay() {
    ControllerFlags& f = S.Flags;
    CutReplayLineShort();
    S.Match.GameInProgress = 0;
    S.Match.ComputerResigned = 0;
    f.ReplayActive = false;
    f.ReplayTimerOn = false;
    S.ReplayControl = TReplayControl{};
    RefreshScoreBar();
}

void Game::ReplayPauseOrResume() {
    const InputGate::Input input(gate_, [this] { ReplayPauseOrResume(); });
    if (input.Deferred() || !S.Flags.ReplayActive) return;
    TReplayControl& r = S.ReplayControl;
    r.Paused = r.Paused || r.StepsAsked > 0 ? 0 : 1;
    r.StepsAsked = 0;
    r.StepStarted = false;
}

void Game::ReplayStepForward() {
    const InputGate::Input input(gate_, [this] { ReplayStepForward(); });
    if (input.Deferred() || !S.Flags.ReplayActive) return;
    TReplayControl& r = S.ReplayControl;
    if (r.GameOver && !r.WholeMatch) return ErrorClick(); // a match goes on with its next game
    if (!r.Paused) {                                      // a running replay stops at the next move
        r.Paused = 1;
        r.StepsAsked = 1;
        r.StepStarted = true;
        return;
    }
    ++r.StepsAsked;
}

void Game::ReplayStepBack() {
    const InputGate::Input input(gate_, [this] { ReplayStepBack(); });
    if (input.Deferred() || !S.Flags.ReplayActive) return;
    TReplayControl& r = S.ReplayControl;
    r.Paused = 1;
    r.PlayOnAsked = false;
    const std::optional<TReplayFrame> frame = r.Trail.Back();
    if (!frame) return ErrorClick(); // no move has been made yet
    ShowReplayFrame(*frame);
}

void Game::ShowReplayFrame(const TReplayFrame& frame) {
    CutReplayLineShort();
    TReplayControl& r = S.ReplayControl;
    r.StepsAsked = 0;
    r.StepStarted = false;
    r.TicksLeft = 0;
    r.GameOver = false;
    r.RollShown = true;
    r.SideToMove = frame.PlayerTurn;
    S.Board = frame.Board;
    S.Match.PlayerTurn = frame.PlayerTurn;
    S.Match.CubeValue = frame.CubeValue;
    S.Match.CubeOwner = frame.CubeOwner;
    S.Replay.Seek(frame.Line);
    RecomputePhasesAndPips();
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.RedrawBoard(true);
    }
    DrawRolledDice(frame.PlayerTurn ? PlayerSide : ComputerSide, false);
}

void Game::ReplaySpeedStep(bool faster) {
    const InputGate::Input input(gate_, [this, faster] { ReplaySpeedStep(faster); });
    if (input.Deferred() || !S.Flags.ReplayActive) return;
    if (!settings_.StepReplaySpeed(faster, static_cast<uint8_t>(std::size(Paces))))
        return ErrorClick();
}

bool Game::ReplayPlayOnAllowed() const {
    const TReplayControl& r = S.ReplayControl;
    return S.Flags.ReplayActive && !r.GameOver && r.SideToMove >= 0 && !SideHasBorneOffAll();
}

void Game::ReplayPlayOn() {
    const InputGate::Input input(gate_, [this] { ReplayPlayOn(); });
    if (input.Deferred() || !S.Flags.ReplayActive) return;
    if (!ReplayPlayOnAllowed()) return ErrorClick();
    TReplayControl& r = S.ReplayControl;
    r.Paused = 1;
    r.StepsAsked = 0;
    if (S.Flags.Busy) {
        r.PlayOnAsked = true; // the line under way is finished first
        return;
    }
    PlayOnFromHere();
}

void Game::PlayOnFromHere() {
    TReplayControl& r = S.ReplayControl;
    r.PlayOnAsked = false;
    if (!ReplayPlayOnAllowed()) return ErrorClick(); // the line that ended was the result
    const bool rolled = r.RollShown;
    const auto side = static_cast<uint8_t>(r.SideToMove);
    TTurnSnapshot position;
    const uint8_t cube = settings_.Values().DoublingCube || S.Match.CubeValue > 1 ? 1 : 0;
    TakeSnapshot(position, S.Board, S.Match.CubeValue, side, S.Match.CubeOwner, cube);
    if (!rolled) {
        position.SnapDice1 = 0;
        position.SnapDice2 = 0;
    }
    StopReplay();
    PlayPosition(position, rolled);
}

void Game::DelayReplay(Pause pause) {
    ports_.Wait.Delay(static_cast<int>(static_cast<int>(pause) *
                                       PaceOf(settings_.Values().ReplaySpeed).PauseScale));
}

void Game::PlayReplayLine(const TStreamLine& read) {
    const std::string& line = S.Replay.CurrentLine();
    TReplayControl& r = S.ReplayControl;
    switch (read.Kind) {
    case StreamLineKind::Turn:
        S.Match.PlayerTurn = read.PlayerTurn;
        r.SideToMove = read.PlayerTurn ? PlayerSide : ComputerSide;
        r.RollShown = false;
        break;
    case StreamLineKind::Dice:
        ReplayDice(read);
        break;
    case StreamLineKind::Moves:
        if (read.MovesAChecker()) {
            r.SideToMove = S.Match.PlayerTurn ? ComputerSide : PlayerSide;
            r.RollShown = false;
        }
        ReplayMoves(read);
        break;
    case StreamLineKind::Double:
        if (!read.Accepted) r.GameOver = true; // a passed double ends the game: its result follows
        ReplayDouble(read);
        break;
    case StreamLineKind::Result:
        r.GameOver = true;
        ShowPanel(Panel::ReplayResult, "", line, ""); // busy until it is answered
        break;
    case StreamLineKind::Other:
        break;
    }
}

void Game::ReplayDice(const TStreamLine& read) {
    if (read.Dice1 && read.Dice2) {
        S.Board.Dice1 = read.Dice1;
        S.Board.Dice2 = read.Dice2;
        SetDiceLeft(S.Board);
        DrawRolledDice(S.Match.PlayerTurn ? PlayerSide : ComputerSide, true);
        S.ReplayControl.SideToMove = S.Match.PlayerTurn ? PlayerSide : ComputerSide;
        S.ReplayControl.RollShown = true;
        DelayReplay(Pause::ReplayDiceShown);
    }
}

void Game::ReplayDouble(const TStreamLine& read) {
    const std::string& line = S.Replay.CurrentLine();
    if (read.Accepted && S.Match.CubeValue >= MaxCubeValue) {
        ErrorClick(); // no cube goes past 64: the line is skipped
        return;
    }
    ShowPanel(Panel::ReplayDouble, "", line, "");
    DelayReplay(Pause::ReplayCubeShown);
    S.Flags.MessageOpen = false;
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.HideMessagePanel();
    }
    if (read.Accepted) {
        S.Match.CubeValue *= 2;
        S.Match.CubeOwner = read.PlayerTakes ? 1 : 0;
        DrawingGuard drawing(S.Flags);
        ports_.View.ShowCube(read.PlayerTakes ? CubeSpot::OnPlayersSide : CubeSpot::OnComputersSide,
                             true);
    }
}

void Game::ReplayMoves(const TStreamLine& read) {
    if (!read.PlayReadable) return;
    if (read.Play == TPlay{}) { // all eight numbers 0: the side could not move
        // Its dice say so as in the game, without the buzz: nobody clicked in a replay.
        {
            DrawingGuard drawing(S.Flags);
            ports_.View.ShowRefusal(
                {RefusedPart::Dice, 0, S.Match.PlayerTurn ? PlayerSide : ComputerSide});
        }
        return;
    }
    if (S.Match.PlayerTurn) {
        S.PlayerPlay = read.Play;
        StartQueue(S.Flags.PlayerMoveCursor);
    } else {
        S.ChosenPlay = read.Play;
        StartQueue(S.Flags.ComputerMoveCursor);
    }
}

} // namespace dv
