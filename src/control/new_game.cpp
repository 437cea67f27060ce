// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a game (and of a match when none is running) and the first roll.
#include <algorithm>
#include <iterator>

#include "control/drawing_guard.h"
#include "control/game.h"
#include "control/match_rules.h"

namespace dv {

void Game::PlayClick() {
    const InputGate::Input input(gate_, [this] { PlayClick(); });
    if (input.Deferred()) return;
    ClickSound();
    if (S.Flags.MessageOpen || !IsIdle()) return;
    NewGame();
}

void Game::NewGame() {
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    f.PendingAction = PendingNewGameAsked;
    if (m.GameInProgress) {
        ShowPanel(Panel::ResignBeforeNewGame, "", "Do you want to resign?", "");
        return;
    }
    f.PendingAction = PendingNothing;
    f.Busy = true;
    Delay(Pause::BeforeCommandVoice);
    if (Play(SoundClip::VoiceNewGame)) {
        Delay(Pause::AfterCommandVoice);
    } else {
        Delay(Pause::WithoutCommandVoice);
    }
    if (!m.MatchInProgress) {
        S.MatchStartTime = ports_.Time.Now();
        ClearMatchDiceFigures();
        WriteLog("******** Match of " + std::to_string(m.MatchLength) +
                 " started at: " + NowText());
        WriteLog(S.Profile.Name + " - Computer");
        StartVerifiableDice();
    }
    BeginGame(m);
    SetUpGameStart(0);
    // The records start before the opening roll, which marks them for the resume data.
    records_.StartGame(S.Record, m.GameNumber == 1);
    WhoStarts();
    StoreResumeData();
    ProcessMessages();
    RecordTurnStart();
    f.Busy = false;
    if (!m.PlayerTurn)
        ComputerPlaysItsRoll();
    else if (settings_.Values().ForcedMoves)
        QueuePlayersForcedMoves();
}

void Game::ResetForNewGame(uint16_t rollsSoFar) {
    TMatchState& m = S.Match;
    m.GameInProgress = 1;
    m.CubeRefused = 0;
    m.ComputerResigned = 0;
    m.ResignedKind = 0;
    m.ComputerResignDeclined = 0;
    S.Flags.PlayerPassed = false;
    S.Flags.ComputerPassed = false;
    S.GameStartTime = ports_.Time.Now();
    S.PlayerRolls = rollsSoFar;
    S.ComputerRolls = rollsSoFar;
    ResetGameDiceFigures();
    RecomputePhasesAndPips();
    std::fill(std::begin(S.Input.PointMarks), std::end(S.Input.PointMarks), 0);
}

void Game::SetUpGameStart(uint16_t rollsSoFar) {
    TMatchState& m = S.Match;
    SetInitialPosition(S.Board);
    m.CubeValue = 1;
    m.CubeOwner = 0;
    TakeSnapshot(S.Snapshot, S.Board, m.CubeValue, m.PlayerTurn, m.CubeOwner,
                 settings_.Values().DoublingCube);
    ResetForNewGame(rollsSoFar);
    DrawingGuard drawing(S.Flags);
    ports_.View.SetGameButtons();
    ports_.View.DealBoard();
    ports_.View.FadeCheckersIn();
    ports_.View.DrawPointMarkers(true);
}

void Game::WhoStarts() {
    TMatchState& m = S.Match;
    ChooseStarter(m, settings_.Values(), S.Board,
                  [this](bool withSound) { RollTheDice(withSound, true); });
    if (settings_.Values().AlternateFirstMove) {
        if (m.PlayerTurn) SpeakPlayerDice();
        DrawRolledDice(m.PlayerTurn ? PlayerSide : ComputerSide, true);
    } else {
        Play(SoundClip::ComputerDice);
        {
            DrawingGuard drawing(S.Flags);
            ports_.View.ShowOpeningRoll(S.Board.Dice1, S.Board.Dice2);
        }
        Delay(Pause::OpeningRollShown);
        if (m.PlayerTurn) SpeakPlayerDice();
        DrawRolledDice(m.PlayerTurn ? PlayerSide : ComputerSide, false);
    }
    CountTheRoll();
    S.Snapshot.PlayerTurn = m.PlayerTurn;
    RefreshScoreBar();
    Tell(OpeningRollText(settings_.Values().AlternateFirstMove, m.PlayerTurn == 1, S.Board.Dice1,
                         S.Board.Dice2));
}

} // namespace dv
