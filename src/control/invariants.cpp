// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/side_rules.h"

namespace dv {

namespace {

constexpr uint8_t QueueDone = 5; // a move queue's cursor once its last move has been started

bool QueueRuns(uint8_t cursor) {
    return cursor >= 1 && cursor < QueueDone;
}

} // namespace

std::string CheckBoardInvariants(const TMainBoard& b) {
    if (!BoardIsConsistent(b)) return "checker counts are not 15 a side or a point is shared";
    if (b.PlayerPips != PipCount(b, Side::Player) || b.ComputerPips != PipCount(b, Side::Computer))
        return "pip counts disagree with the position";
    if (b.Dice1 < 1 || b.Dice1 > 6 || b.Dice2 < 1 || b.Dice2 > 6) return "dice out of range";
    const bool doubles = b.Dice1 == b.Dice2;
    for (int k = 1; k <= 4; ++k) {
        const int d = b.DiceLeft[k];
        if (d == 0) continue;
        const bool fits = doubles ? d == b.Dice1
                                  : k <= 2 && d == (k == 1 ? std::max(b.Dice1, b.Dice2)
                                                           : std::min(b.Dice1, b.Dice2));
        if (!fits) return "dice left do not belong to the roll";
    }
    return {};
}

std::string CheckControllerFlags(const ControllerFlags& f) {
    if (f.PendingAction > PendingNewGameAsked) return "unknown pending action";
    if (f.ComputerMoveCursor > QueueDone || f.PlayerMoveCursor > QueueDone)
        return "a move queue's cursor is past 5";
    if (f.ComputerMoveCursor != 0 && f.PlayerMoveCursor != 0)
        return "both sides' move queues are open at once";
    const uint8_t cursor = std::max(f.ComputerMoveCursor, f.PlayerMoveCursor);
    if (cursor == QueueDone && !f.QueueFinished)
        return "a queue cursor of 5 but the queue is not finished";
    if (QueueRuns(cursor) && f.QueueFinished) return "a running queue is marked finished";
    if (f.QueuedMoveRunning && cursor == 0) return "a queued move travels without a queue";
    if (cursor != 0 && !f.Busy) return "a move queue is open while no turn is being processed";
    if (f.MessageOpen && f.MessageCode == PanelCode::None) return "the open panel has no code";
    if (f.ReplayActive != f.ReplayTimerOn) return "a replay and its timer disagree";
    if (f.AutoFinish && !f.EndGameTimerOn) return "\"End game\" plays without its timer";
    if (f.ExitAsked && !f.EndGameTimerOn) return "an exit waits for \"End game\" that does not run";
    return {};
}

std::string CheckGameInvariants(const GameState& s) {
    std::string problem = CheckBoardInvariants(s.Board);
    if (problem.empty()) problem = CheckControllerFlags(s.Flags);
    if (problem.empty() && s.Flags.MessageOpen && s.OpenPanel.Code != s.Flags.MessageCode)
        problem = "the open panel's code is not the flags' code";
    return problem;
}

void AssertGameInvariants(const GameState& s) {
    const std::string problem = CheckGameInvariants(s);
    if (problem.empty()) return;
    std::fprintf(stderr, "dorvanta: the game is unsound after move %lld: %s\n",
                 static_cast<long long>(s.MovesMade), problem.c_str());
    std::abort();
}

} // namespace dv
