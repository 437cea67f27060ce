// SPDX-License-Identifier: GPL-3.0-or-later
// MainStep: ends one side's turn and starts the other's.
#include "control/drawing_guard.h"
#include "control/game.h"
#include "engine/forced_moves.h"

namespace dv {

namespace {

// Counts the MainStep calls nested inside each other (passes call it again).
class Nesting {
  public:
    explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

  private:
    int& depth_;
};

bool AnyDiceLeft(const TMainBoard& b) {
    return b.DiceLeft[1] || b.DiceLeft[2] || b.DiceLeft[3] || b.DiceLeft[4];
}

} // namespace

void Game::MainStep() {
    if (!S.Match.GameInProgress || SideHasBorneOffAll()) return;
    ControllerFlags& f = S.Flags;
    // Passes back and forth (both sides closed out, or a side that cannot move facing a side
    // closed out) would nest without end: past the limit the game waits for the next click.
    if (mainStepNesting_ >= MaxMainStepNesting) {
        f.Busy = false;
        return;
    }
    Nesting nesting(mainStepNesting_);
    f.Busy = true;
    if (S.Match.PlayerTurn == 1)
        EndPlayerTurn();
    else
        StartPlayerTurn();
}

void Game::EndPlayerTurn() {
    ControllerFlags& f = S.Flags;
    if (!f.PlayerPassed) {
        if (AnyDiceLeft(S.Board) && PlayerHasMove()) {
            f.Busy = false; // the Player must go on moving
            return;
        }
        Delay(Pause::BeforeTurnChecked);
        if (PlayerUnderusesDice(*plays_, S.Snapshot, S.Board.DiceLeft, S.Match.PlayerTurn != 0)) {
            ShowPanel(Panel::PlayAllDice, "You have to play all the", "dice or the higher one!",
                      "Restoring position...");
            f.Busy = false;
            return;
        }
        if (TutorStopsPlay()) {
            f.Busy = false;
            return;
        }
        ClosePlayerTurnRecords();
    } else if (!S.Record.ComputerColumn.empty()) {
        // A skipped turn leaves the Player's column empty: the Computer's play stands on its own
        // line, and its next turn (or its double) starts a line of its own.
        Flush();
    }
    StartComputerTurn();
}

void Game::StartComputerTurn() {
    ControllerFlags& f = S.Flags;
    f.PlayerPassed = false;
    S.Match.PlayerTurn = 0;
    RefreshScoreBar();
    if (settings_.Values().AutoPassTurn && ClosedOut(Side::Computer)) {
        ErrorClick({RefusedPart::Bar, 0, ComputerSide}, ComputerCannotMoveText);
        Delay(Pause::ClosedOutShown);
        f.ComputerPassed = true;
        MainStep();
        return;
    }
    if (ComputerMayDoubleNow()) {
        if (S.Match.CubeValue > 1) Tell(ComputerRedoublesText);
        Play(SoundClip::VoiceDouble);
        AskAboutTheComputersDouble();
        f.Busy = false;
        return;
    }
    StartComputerTurnRoll();
    f.Busy = false;
    ComputerPlaysItsRoll();
}

void Game::StartComputerTurnRoll() {
    RollTheDice(true, false);
    RecordTurnStart();
    CountTheRoll();
    DrawRolledDice(ComputerSide, true);
}

void Game::StartPlayerTurnRoll() {
    RollTheDice(true, false);
    SpeakPlayerDice();
    RecordTurnStart();
    CountTheRoll();
    DrawRolledDice(PlayerSide, true);
}

void Game::StartPlayerTurn() {
    ControllerFlags& f = S.Flags;
    // A skipped Computer turn made no roll and no play: nothing to record.
    if (!f.ComputerPassed) CloseComputerTurnRecords();
    f.ComputerPassed = false;
    S.Match.PlayerTurn = 1;
    RefreshScoreBar();
    if (settings_.Values().AutoPassTurn && ClosedOut(Side::Player)) {
        ErrorClick({RefusedPart::Bar, 0, PlayerSide}, PlayerCannotMoveText);
        Delay(Pause::ClosedOutShown);
        f.PlayerPassed = true;
        MainStep();
        return;
    }
    StartPlayerTurnRoll();
    if (PlayerHasMove()) {
        if (settings_.Values().ForcedMoves) QueuePlayersForcedMoves();
        if (!f.ReplayActive && !f.AutoFinish && !f.MessageOpen) RefreshHover();
        // A queue of forced moves keeps the turn busy until its last checker has landed.
        if (!QueueRunning()) f.Busy = false;
        return;
    }
    ErrorClick({RefusedPart::Dice, 0, PlayerSide}, PlayerCannotMoveText);
    Delay(Pause::PlayerNoMoveShown);
    {
        DrawingGuard drawing(f);
        ports_.View.RedrawBoard(true);
        ports_.View.DrawDice(PlayerSide, S.Board.Dice1, S.Board.Dice2, 0, 0, false);
    }
    MainStep();
}

} // namespace dv
