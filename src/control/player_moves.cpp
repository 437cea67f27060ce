// SPDX-License-Identifier: GPL-3.0-or-later
// Single moves of both sides: which die a click uses, where a checker may go, and carrying a
// move out (model first, then the board's glide).
#include "control/drawing_guard.h"
#include "control/drop_plan.h"
#include "control/game.h"
#include "control/invariants.h"
#include "engine/side_rules.h"

namespace dv {

namespace {

int OtherButton(int button) {
    return button == LeftButton ? RightButton : LeftButton;
}

} // namespace

int Game::PickDie(int button) const {
    const uint8_t* left = S.Board.DiceLeft;
    if (settings_.Values().LeftButtonBiggestDie) {
        if (left[1] == 0 && left[2] == 0) return left[3] ? left[3] : left[4];
        if (button == LeftButton) return left[1] ? left[1] : left[2];
        return left[2] ? left[2] : left[1];
    }
    const int wanted = button == LeftButton ? S.Board.Dice1 : S.Board.Dice2;
    const int other = button == LeftButton ? S.Board.Dice2 : S.Board.Dice1;
    for (int k = 1; k <= 4; ++k)
        if (left[k] == wanted) return wanted;
    for (int k = 1; k <= 4; ++k)
        if (left[k] == other) return other;
    return 0;
}

MoveTarget Game::TargetFor(Side side, int from, int die) const {
    return TargetOnMainBoard(S.Board, side, from, die);
}

bool Game::PlayerCanMoveFromPoints() const {
    for (int k = 1; k <= 4; ++k) {
        const int die = S.Board.DiceLeft[k];
        if (die == 0) continue;
        for (int i = 1; i <= 24; ++i)
            if (TargetFor(Side::Player, i, die).Legal()) return true;
    }
    return false;
}

bool Game::PlayerHasMove() {
    RecomputePhasesAndPips();
    if (S.Board.PlayerPhase != 1) return PlayerCanMoveFromPoints();
    for (int k = 1; k <= 4; ++k) {
        const int die = S.Board.DiceLeft[k];
        if (die && CanLand(S.Board, Side::Player, die)) return true;
    }
    return false;
}

void Game::DimUsedDie(int value) {
    uint8_t* left = S.Board.DiceLeft;
    int slot = 1;
    while (slot <= 4 && left[slot] != value)
        ++slot;
    if (value == 0 || slot > 4) return;
    left[slot] = 0;
    const int d1 = S.Board.Dice1, d2 = S.Board.Dice2;
    int a1, a2;
    if (d1 == d2) {
        static constexpr int Alpha1[5] = {255, 192, 128, 128, 128};
        static constexpr int Alpha2[5] = {255, 255, 255, 192, 128};
        int used = 0;
        for (int k = 1; k <= 4; ++k)
            used += left[k] == 0;
        a1 = Alpha1[used];
        a2 = Alpha2[used];
    } else {
        const bool dieLeft = left[1] || left[2];
        if (value == d1) {
            a1 = 192;
            a2 = dieLeft ? 255 : 192;
        } else {
            a2 = 192;
            a1 = dieLeft ? 255 : 192;
        }
    }
    DrawingGuard drawing(S.Flags);
    ports_.View.DrawDice(S.Match.PlayerTurn ? PlayerSide : ComputerSide, d1, d2, a1, a2, false);
}

void Game::UselessClick(const Refusal& refusal, const std::string& reason) {
    ErrorClick(refusal, reason);
    S.Flags.ClickBusy = false;
    MainStep();
}

void Game::PlayerMove(int point, int button) {
    const Refusal refused{RefusedPart::Point, DisplayOrder(point, settings_.Values().FlipSides),
                          PlayerSide};
    if (!PlayerCanMoveFromPoints()) return UselessClick(refused);
    int die = PickDie(button);
    MoveTarget target = TargetFor(Side::Player, point, die);
    if (!target.Legal()) {
        die = PickDie(OtherButton(button));
        target = TargetFor(Side::Player, point, die);
    }
    // A checker that cannot move is a useless click too: the board must not stay locked.
    if (!target.Legal()) return UselessClick(refused, MoveRefusalReason(S.Board, point));
    Play(MoveClip(point));
    for (TMove& pair : S.PlayerPlay.Pair)
        if (pair.Die == 0) {
            pair = TMove{static_cast<uint8_t>(point), static_cast<uint8_t>(die)};
            break;
        }
    DimUsedDie(die);
    CarryOutMove(PlayerSide, point, die, target);
}

void Game::PlayerEnter(int button) {
    int die = PickDie(button);
    if (die == 0 || !CanLand(S.Board, Side::Player, die)) die = PickDie(OtherButton(button));
    if (die == 0 || !CanLand(S.Board, Side::Player, die))
        return UselessClick({RefusedPart::Bar, 0, PlayerSide});
    Play(SoundClip::CheckerToBar);
    for (TMove& pair : S.PlayerPlay.Pair)
        if (pair.Die == 0) {
            pair = TMove{static_cast<uint8_t>(die), static_cast<uint8_t>(die)};
            break;
        }
    DimUsedDie(die);
    CarryOutEntry(PlayerSide, die);
}

void Game::QueuedMove(Side side, int point, int die) {
    const MoveTarget target = TargetFor(side, point, die);
    if (!target.Legal()) return RefuseQueuedMove();
    Play(MoveClip(point));
    DimUsedDie(die);
    CarryOutMove(CodeOf(side), point, die, target);
}

void Game::QueuedEnter(Side side, int die) {
    if (die < 1 || die > 6 || !EntryTargetOf(S.Board, side, die).Legal()) return RefuseQueuedMove();
    Play(SoundClip::CheckerToBar);
    DimUsedDie(die);
    CarryOutEntry(CodeOf(side), die);
}

void Game::RefuseQueuedMove() {
    ErrorClick({RefusedPart::Dice});
    S.Flags.QueuedMoveRunning = false;
}

SoundClip Game::MoveClip(int point) const {
    // Slots k and 25 - k share a column; each column has its own click.
    int slot = DisplayOrder(point, settings_.Values().FlipSides);
    if (slot > 12) slot = 25 - slot;
    return static_cast<SoundClip>(static_cast<int>(SoundClip::CheckerColumn1) + (slot - 1) / 2);
}

void Game::CarryOutMove(uint8_t side, int point, int die, const MoveTarget& target) {
    const uint8_t flip = settings_.Values().FlipSides;
    const int from = DisplayOrder(point, flip);
    {
        DrawingGuard drawing(S.Flags);
        if (side == PlayerSide)
            Move(S.Board, Side::Player, point, die);
        else
            Move(S.Board, Side::Computer, point, die);
        if (target.What == MoveTarget::Kind::BearOff) {
            ports_.View.BearOffChecker(from);
        } else {
            const int to = DisplayOrder(target.Point, flip);
            if (target.What == MoveTarget::Kind::Hit) ports_.View.HitToBar(to);
            ports_.View.MoveChecker(from, to);
        }
    }
    S.Flags.Animating = true;
    RecomputePhasesAndPips();
    AfterMove();
}

void Game::CarryOutEntry(uint8_t side, int die) {
    const int point = side == PlayerSide ? die : 25 - die;
    const int slot = DisplayOrder(point, settings_.Values().FlipSides);
    const bool hit = S.Board.PointCount[point] == 1 && S.Board.PointOwner[point] != side;
    {
        DrawingGuard drawing(S.Flags);
        if (side == PlayerSide)
            Enter(S.Board, Side::Player, die);
        else
            Enter(S.Board, Side::Computer, die);
        if (hit) ports_.View.HitToBar(slot);
        ports_.View.EnterFromBar(slot, side);
    }
    S.Flags.Animating = true;
    RecomputePhasesAndPips();
    AfterMove();
}

void Game::AfterMove() {
    ++S.MovesMade;
#ifndef NDEBUG
    AssertGameInvariants(S); // a debug build stops at the first move that leaves a fault
#endif
    if (AfterEveryMove) AfterEveryMove(S);
}

} // namespace dv
