// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that end or finish a game: Stop (resign), concede, and "End game", whose timer
// lets the Computer play both sides to the end.
#include "control/game.h"

namespace dv {

void Game::StopClick() {
    const InputGate::Input input(gate_, [this] { StopClick(); });
    if (input.Deferred()) return;
    // P again while the resignation is asked marks the next kind to offer.
    if (S.Flags.MessageOpen && S.Flags.MessageCode == PanelCode::Resign)
        return ChooseResignation(0);
    ResignOrConcede(false);
}

void Game::ConcedeKey() {
    const InputGate::Input input(gate_, [this] { ConcedeKey(); });
    if (input.Deferred()) return;
    ResignOrConcede(true);
}

void Game::ResignOrConcede(bool concedeKey) {
    ClickSound();
    if (!IsIdle()) return;
    TMatchState& m = S.Match;
    S.Flags.PendingAction = PendingNothing;
    if (m.GameInProgress) Play(SoundClip::VoiceStop);
    if (m.MatchInProgress && (concedeKey || !m.GameInProgress)) m.ConcedeMatch = 1;
    if (m.ConcedeMatch) {
        if (m.GameInProgress)
            ShowPanel(Panel::Concede, "Do you want to concede the", "current game and the match?",
                      "");
        else
            ShowPanel(Panel::Concede, "Do you want to concede", "the current match?", "");
    } else if (m.GameInProgress) {
        AskResignation(1);
    }
}

bool Game::QueueRunning() const {
    return S.Flags.ComputerMoveCursor != 0 || S.Flags.PlayerMoveCursor != 0;
}

void Game::EndGameClick() {
    const InputGate::Input input(gate_, [this] { EndGameClick(); });
    if (input.Deferred()) return;
    // A second F while the first waits for its start would keep "instant" as the speed.
    if (!IsIdle() || QueueRunning() || !S.Match.GameInProgress || S.Flags.EndGameTimerOn) return;
    if (Play(SoundClip::VoiceEndGame)) Delay(Pause::AfterClick);
    ControllerFlags& f = S.Flags;
    f.SavedCheckerSpeed = settings_.Values().CheckerSpeed;
    settings_.SetCheckerSpeed(0);
    if (S.Match.PlayerTurn == 1) {
        f.AutoFinishTicks = 0;
        PlayRollForPlayer();
        ClosePlayerTurnRecords();
    } else {
        CloseComputerTurnRecords();
        f.AutoFinishTicks = 6;
    }
    f.EndGameTimerOn = true;
}

bool Game::NeitherSideCanEverMove() const {
    return ClosedOut(Side::Player) && ClosedOut(Side::Computer);
}

void Game::StopEndGame() {
    ControllerFlags& f = S.Flags;
    if (!f.AutoFinish && !f.EndGameTimerOn) return;
    f.AutoFinish = false;
    f.EndGameTimerOn = false;
    settings_.SetCheckerSpeed(f.SavedCheckerSpeed);
}

void Game::ExitClick() {
    const InputGate::Input input(gate_, [this] { ExitClick(); });
    if (input.Deferred()) return;
    ControllerFlags& f = S.Flags;
    if (f.ReplayActive) StopReplay(); // a replay is only a show: the exit ends it
    if (f.MessageOpen) return;
    if (f.EndGameTimerOn) {
        f.ExitAsked = true; // the "End game" timer exits between two plays
        return;
    }
    if (!IsIdle()) return; // "End game" never plays without its timer, answered above
    if (OnExit) OnExit();
}

void Game::ExitAtOnce(const std::function<void()>& quit) {
    const InputGate::Input input(gate_, [this, quit] { ExitAtOnce(quit); });
    if (input.Deferred()) return;
    if (S.Flags.ReplayActive) StopReplay();
    StopEndGame(); // the checker speed the Player had is the one written
    PrepareExit();
    WriteAtExit();
    quit();
}

void Game::EndGameTick() {
    const InputGate::Tick tick(gate_);
    if (tick.Skipped()) return;
    ControllerFlags& f = S.Flags;
    if (!f.EndGameTimerOn) return;
    if (S.Match.GameInProgress && SideHasBorneOffAll()) return; // the game timer ends it all
    if (f.Busy || f.Animating || f.Drawing || f.MessageOpen) return;
    // Both sides closed out on the bar (only from a loaded position) cannot be finished by
    // playing: the Player gets the board back to resign the game. An exit asked for meanwhile
    // is carried out here, between two plays.
    if (!S.Match.GameInProgress || NeitherSideCanEverMove() || f.ExitAsked) {
        const bool exit = f.ExitAsked;
        f.ExitAsked = false;
        StopEndGame();
        if (exit && OnExit) OnExit();
        return;
    }
    if (++f.AutoFinishTicks <= 8) return;
    f.AutoFinish = true;
    f.Busy = true;
    TMatchState& m = S.Match;
    m.PlayerTurn = !m.PlayerTurn;
    RefreshScoreBar();
    RollTheDice(true, true);
    RecordTurnStart();
    CountTheRoll();
    DrawRolledDice(m.PlayerTurn ? PlayerSide : ComputerSide, true);
    if (m.PlayerTurn)
        ComputerPlaysPlayersRoll();
    else
        ComputerPlaysItsRoll();
}

} // namespace dv
