// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bench_positions.h"

#include <cstdint>
#include <memory>

#include "engine/play_list.h"
#include "engine/play_walk.h"

namespace dv {

namespace {

// SplitMix64: the same numbers on every platform.
class Sequence {
  public:
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }

  private:
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_ = 20240601;
};

// A uniformly chosen play among those using the most dice; empty when nothing is legal.
TPlay RandomPlay(PlayList& list, const TTurnSnapshot& snap, bool player, Sequence& seq) {
    GeneratePlays(snap, player ? Side::Player : Side::Computer, list);
    const int longest = PlayDiceTotal(list.Longest());
    int n = 0;
    for (const TPlay& play : list.Plays())
        n += PlayDiceTotal(play) == longest;
    if (longest == 0 || n == 0) return TPlay{};
    int pick = static_cast<int>(seq.Below(static_cast<uint32_t>(n)));
    for (const TPlay& play : list.Plays())
        if (PlayDiceTotal(play) == longest && pick-- == 0) return play;
    return TPlay{};
}

} // namespace

std::vector<TTurnSnapshot> BenchPositions(int minimum) {
    std::vector<TTurnSnapshot> out;
    auto list = std::make_unique<PlayList>();
    Sequence seq;
    while (static_cast<int>(out.size()) < minimum) {
        TMainBoard board;
        SetInitialPosition(board);
        bool player = seq.Below(2) == 1;
        while (board.PlayerOff < CheckersPerSide && board.ComputerOff < CheckersPerSide) {
            board.Dice1 = static_cast<uint8_t>(seq.Below(6) + 1);
            board.Dice2 = static_cast<uint8_t>(seq.Below(6) + 1);
            TTurnSnapshot snap;
            TakeSnapshot(snap, board, 1, player ? 1 : 0, 0, 0);
            out.push_back(snap);
            ApplyPlay(board, RandomPlay(*list, snap, player, seq), player);
            player = !player;
        }
    }
    return out;
}

std::vector<TRollCase> OpeningsAndBenchRolls(int bench) {
    std::vector<TRollCase> cases;
    TBoardState start;
    SetInitialPosition(start);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b < a; ++b)
            cases.push_back({start, a, b, true});
    for (int d = 1; d <= 6; ++d)
        cases.push_back({start, d, d, true});
    const std::vector<TTurnSnapshot> positions = BenchPositions(bench);
    for (int i = 0; i < bench && i < static_cast<int>(positions.size()); ++i) {
        const TTurnSnapshot& p = positions[static_cast<size_t>(i)];
        TRollCase c;
        SnapshotPosition(p, c.Board);
        c.Die1 = p.SnapDice1;
        c.Die2 = p.SnapDice2;
        c.Player = p.PlayerTurn == PlayerSide;
        cases.push_back(c);
    }
    return cases;
}

} // namespace dv
