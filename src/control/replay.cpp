// SPDX-License-Identifier: GPL-3.0-or-later
// Replay of a recorded game: the stream's lines are performed one per tick of the replay
// timer, from the starting position, with the normal move animation. Nothing is recorded,
// counted or rated meanwhile.
#include <filesystem>

#include "control/drawing_guard.h"
#include "control/game.h"
#include "records/file_store.h"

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

void Game::StartReplay(const std::string& fileText) {
    S.Replay.Load(fileText);
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    f.AutoFinish = 0;
    m.MatchInProgress = 0;
    SetUpGameStart(1);
    {
        DrawingGuard drawing(f);
        ports_.View.RedrawBoard(true);
    }
    f.ReplayActive = 1;
    f.ReplayTimerOn = 1;
}

void Game::ReplayTick() {
    const InputGate::Tick tick(gate_);
    if (tick.Skipped()) return;
    ControllerFlags& f = S.Flags;
    if (!f.ReplayTimerOn || f.Busy) return;
    if (!S.Replay.NextLine()) return StopReplay(); // the replay is over
    f.Busy = 1;
    PlayReplayLine();
}

void Game::StopReplay() {
    ControllerFlags& f = S.Flags;
    if (f.MessageOpen) {
        f.MessageOpen = 0;
        DrawingGuard drawing(f);
        ports_.View.HideMessagePanel();
    }
    f.ComputerMoveCursor = 0;
    f.PlayerMoveCursor = 0;
    f.QueuedMoveRunning = 0;
    f.QueueFinished = 0;
    f.ClickBusy = 0;
    if (f.Animating) ports_.View.StepGlide(); // a checker still to glide lands
    f.Animating = 0;
    S.Match.GameInProgress = 0;
    S.Match.ComputerResigned = 0;
    f.ReplayActive = 0;
    f.ReplayTimerOn = 0;
    f.Busy = 0;
    RefreshScoreBar();
}

void Game::PlayReplayLine() {
    const std::string& line = S.Replay.CurrentLine();
    const TStreamLine read = ReadStreamLine(line);
    switch (read.Kind) {
    case StreamLineKind::Turn:
        S.Match.PlayerTurn = read.PlayerTurn;
        S.Flags.Busy = 0;
        break;
    case StreamLineKind::Dice:
        ReplayDice(read);
        break;
    case StreamLineKind::Moves:
        ReplayMoves(read);
        break;
    case StreamLineKind::Double:
        ReplayDouble(line, read);
        break;
    case StreamLineKind::Result:
        ShowPanel(Panel::ReplayResult, "", line, ""); // Busy stays until confirmed
        break;
    case StreamLineKind::Other:
        S.Flags.Busy = 0;
        break;
    }
}

void Game::ReplayDice(const TStreamLine& read) {
    if (read.Dice1 && read.Dice2) {
        S.Board.Dice1 = read.Dice1;
        S.Board.Dice2 = read.Dice2;
        SetDiceLeft(S.Board);
        DrawRolledDice(S.Match.PlayerTurn ? PlayerSide : ComputerSide, true);
        Delay(Pause::ReplayDiceShown);
    }
    S.Flags.Busy = 0;
}

void Game::ReplayDouble(const std::string& line, const TStreamLine& read) {
    if (read.Accepted && S.Match.CubeValue >= MaxCubeValue) {
        ErrorClick(); // no cube goes past 64: the line is skipped
        S.Flags.Busy = 0;
        return;
    }
    ShowPanel(Panel::ReplayDouble, "", line, "");
    Delay(Pause::ReplayCubeShown);
    S.Flags.MessageOpen = 0;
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
    S.Flags.Busy = 0;
}

void Game::ReplayMoves(const TStreamLine& read) {
    if (!read.PlayReadable) {
        S.Flags.Busy = 0;
        return;
    }
    if (read.Play == TPlay{}) { // all eight numbers 0
        ErrorClick({RefusedPart::Dice});
        S.Flags.Busy = 0;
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
