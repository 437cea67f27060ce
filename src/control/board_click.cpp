// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the board: the die choice, the cube, a checker to move, or "go on" (roll, or end
// the turn); and the commands Undo, Move and the D key.
#include "control/drawing_guard.h"
#include "control/game.h"
#include "control/match_rules.h"
#include "engine/side_rules.h"

namespace dv {

namespace {

bool AnyDiceLeft(const TMainBoard& b) {
    return b.DiceLeft[1] || b.DiceLeft[2] || b.DiceLeft[3] || b.DiceLeft[4];
}

} // namespace

void Game::BoardClicked(int button, const BoardHit& hit) {
    const InputGate::Input input(gate_, [this, button, hit] { BoardClicked(button, hit); });
    if (input.Deferred()) return;
    ControllerFlags& f = S.Flags;
    TMatchState& m = S.Match;
    TMainBoard& b = S.Board;
    // A click while the checker of the Player's last click still glides is not lost: the glide
    // lands at once and the click acts on the board it leaves. (The clicks during his queue of
    // moves, a drop's or Move's, stay refused: they would end the turn the queue is making.)
    if (m.GameInProgress && m.PlayerTurn == 1 && !f.ReplayActive && !EndGameRuns() && !f.Drawing &&
        !f.MessageOpen && f.Animating && !QueueRunning())
        LandGlideAndCloseQueue();
    if (f.Busy || f.Drawing || f.Animating || QueueRunning()) return;
    if (hit.OnCube) S.Input.CubeClicked = true;
    if (m.GameInProgress && !f.ReplayActive && !EndGameRuns() && m.PlayerTurn == 1 &&
        b.Dice1 != b.Dice2 && (hit.Die == 1 || hit.Die == 2) && b.DiceLeft[1] && b.DiceLeft[2]) {
        S.Input.DieSelected = true;
        S.Input.SelectedDie = static_cast<uint8_t>(hit.Die);
        DrawingGuard drawing(f);
        ports_.View.PlaceDice(true);
    }
    if (S.Input.DieSelected && button != MiddleButton) {
        // The chosen die goes to the left button: swap when it would not use it.
        bool swap;
        if (!settings_.Values().LeftButtonBiggestDie)
            swap = S.Input.SelectedDie == 2;
        else if (S.Input.SelectedDie == 1)
            swap = b.Dice1 < b.Dice2;
        else
            swap = b.Dice2 < b.Dice1;
        if (swap) button = button == LeftButton ? RightButton : LeftButton;
    }
    if (S.Input.CubeClicked) {
        S.Input.CubeClicked = false;
        CubeClick();
        return;
    }
    if (!IsIdle() || !m.GameInProgress || f.ClickBusy) return;
    f.ClickBusy = true;
    const int slot = hit.Slot;
    if (slot >= 1 && slot <= 24 && m.PlayerTurn == 1 && b.PlayerBar == 0) {
        const int point = DisplayOrder(slot, settings_.Values().FlipSides);
        if (Holds(b, Side::Player, point) && AnyDiceLeft(b)) return PlayerMove(point, button);
    }
    if (slot >= 1 && slot <= 24 && m.PlayerTurn == 1 && b.PlayerBar > 0 && AnyDiceLeft(b) &&
        Holds(b, Side::Player, DisplayOrder(slot, settings_.Values().FlipSides))) {
        // Points wait while a checker is on the bar: the bar says so, without a sound.
        {
            DrawingGuard drawing(f);
            ports_.View.ShowRefusal({RefusedPart::Bar, 0, PlayerSide});
        }
        Tell(EnterFirstText);
    }
    if (slot == 25 && b.PlayerBar > 0 && m.PlayerTurn == 1 && AnyDiceLeft(b))
        return PlayerEnter(button);
    f.ClickBusy = false;
    if (hit.Die == 0 && m.PlayerTurn == 1 && AnyDiceLeft(b) && PlayerHasMove()) {
        // The turn cannot end while moves remain: the dice left say so, without a sound (a
        // click on a die chooses it and is no refusal).
        DrawingGuard drawing(f);
        ports_.View.ShowRefusal({RefusedPart::Dice});
    }
    MainStep();
}

void Game::CubeClick(bool ask) {
    ControllerFlags& f = S.Flags;
    const TMatchState& m = S.Match;
    if (!IsIdle() || !m.GameInProgress || !f.CubeClickReady) return;
    f.CubeClickReady = false;
    ClickSound();
    switch (PlayerCubeClick(m, settings_.Values())) {
    case dv::CubeClick::OfferDouble:
        if (Play(SoundClip::VoiceDouble)) Delay(Pause::AfterSpokenCommand);
        if (!ask) {
            if (!TutorStopsCube(CubeAction::Double)) PlayerDoubleAnswered();
            return;
        }
        ShowPanel(Panel::PlayerDoubles, "Do you want to double the", "current stake of the game?",
                  "");
        return; // the answer makes the cube ready again
    case dv::CubeClick::CrawfordNotice:
        ShowPanel(Panel::CrawfordNotice, "You cannot double now", "due to the Crawford rule!", "");
        return;
    case dv::CubeClick::Refused:
        ErrorClick({RefusedPart::Cube});
        break;
    }
    f.CubeClickReady = true;
}

void Game::DoubleKey() {
    CubeCommand(true);
}

void Game::DoubleDecided() {
    CubeCommand(false);
}

void Game::CubeCommand(bool ask) {
    const InputGate::Input input(gate_, [this, ask] { CubeCommand(ask); });
    if (input.Deferred()) return;
    const ControllerFlags& f = S.Flags;
    if (f.Busy || f.Drawing || f.Animating || QueueRunning()) return;
    CubeClick(ask);
}

bool Game::PlayerTurnCommandAllowed() const {
    return IsIdle() && !QueueRunning() && S.Match.GameInProgress && S.Match.PlayerTurn == 1;
}

void Game::RestoreTurnStart() {
    SnapshotPosition(S.Snapshot, S.Board);
    SetDiceLeft(S.Board);
    S.Input.TutorQuiet = false;
}

void Game::UndoPlayerMoves() {
    const InputGate::Input input(gate_, [this] { UndoPlayerMoves(); });
    if (input.Deferred()) return;
    ClickSound();
    if (!PlayerTurnCommandAllowed()) return;
    Play(SoundClip::VoiceUndo);
    RestoreTurnStart();
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.FadeCheckersOut();
        ports_.View.RedrawBoard(false);
        ports_.View.FadeCheckersIn();
        ports_.View.DrawDice(PlayerSide, S.Board.Dice1, S.Board.Dice2, 255, 255, false);
    }
    RecomputePhasesAndPips();
    S.PlayerPlay = TPlay{};
    S.Flags.ClickBusy = false;
}

void Game::MoveClick() {
    const InputGate::Input input(gate_, [this] { MoveClick(); });
    if (input.Deferred()) return;
    ClickSound();
    if (!PlayerTurnCommandAllowed()) return;
    if (Play(SoundClip::VoiceMove)) Delay(Pause::AfterSpokenCommand);
    PlayRollForPlayer();
}

void Game::PlayRollForPlayer() {
    ShowTurnStart();
    S.Input.TutorQuiet = true; // the Computer's choice, not the Player's
    ComputerPlaysPlayersRoll();
}

void Game::ShowTurnStart() {
    RestoreTurnStart();
    {
        DrawingGuard drawing(S.Flags);
        ports_.View.RedrawBoard(true);
        ports_.View.DrawDice(PlayerSide, S.Board.Dice1, S.Board.Dice2, 255, 255, false);
    }
    RecomputePhasesAndPips();
}

} // namespace dv
