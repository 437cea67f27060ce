// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/position_load.h"

#include "engine/side_rules.h"

namespace dv {

namespace {

bool IsFlag(uint8_t v) {
    return v <= 1;
}
bool IsCount(uint8_t v) {
    return v <= CheckersPerSide;
}
bool IsDie(uint8_t v) {
    return v >= 1 && v <= 6;
}
bool IsCubeValue(uint8_t v) {
    return v >= 1 && v <= 64 && (v & (v - 1)) == 0;
}

} // namespace

bool SnapshotInRange(const TTurnSnapshot& s) {
    for (int p = 1; p <= 24; ++p)
        if (!IsCount(s.SnapCount[p]) || !IsFlag(s.SnapOwner[p])) return false;
    return IsDie(s.SnapDice1) && IsDie(s.SnapDice2) && IsFlag(s.PlayerTurn) &&
           IsCount(s.SnapPlayerOff) && IsCount(s.SnapComputerOff) && IsCount(s.SnapPlayerBar) &&
           IsCount(s.SnapComputerBar) && IsFlag(s.CubeOwner) && IsFlag(s.DoublingCube) &&
           (s.DoublingCube == 0 || IsCubeValue(s.CubeValue));
}

bool SidesHaveAllCheckers(const TTurnSnapshot& s) {
    int player = s.SnapPlayerBar + s.SnapPlayerOff;
    int computer = s.SnapComputerBar + s.SnapComputerOff;
    for (int p = 1; p <= 24; ++p)
        (s.SnapOwner[p] == PlayerSide ? player : computer) += s.SnapCount[p];
    return player == CheckersPerSide && computer == CheckersPerSide;
}

void ApplySnapshot(const TTurnSnapshot& s, TPositionTarget& target) {
    TTurnSnapshot& snap = target.Snapshot;
    snap = s;
    if (snap.DoublingCube == 0) {
        snap.CubeValue = 1;
        snap.CubeOwner = 0;
    }
    TMainBoard& board = target.Board;
    SnapshotPosition(snap, board);
    board.Dice1 = snap.SnapDice1;
    board.Dice2 = snap.SnapDice2;
    SetDiceLeft(board);
    RefreshPlayerPhase(board);
    RefreshComputerPhase(board);
    board.PlayerPips = static_cast<uint16_t>(PipCount(board, Side::Player));
    board.ComputerPips = static_cast<uint16_t>(PipCount(board, Side::Computer));

    target.Settings.DoublingCube = snap.DoublingCube;
    if (snap.DoublingCube) target.Settings.AutomaticPlayerDice = 0;
    target.Match.CubeValue = snap.CubeValue;
    target.Match.CubeOwner = snap.CubeOwner;
    target.Match.PlayerTurn = snap.PlayerTurn;
}

void RefusePosition(TPositionTarget& target) {
    target.Sound.Play(SoundClip::ErrorBuzz, target.Settings);
}

} // namespace dv
