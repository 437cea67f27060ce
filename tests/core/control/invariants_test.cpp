// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_fixture.h"

namespace dv::test {

namespace {

// The flags of a Computer's queue under way: a turn is processed, the second move is next.
ControllerFlags ComputerQueueUnderWay() {
    ControllerFlags f;
    f.Busy = true;
    f.ComputerMoveCursor = 2;
    f.QueuedMoveRunning = true;
    return f;
}

} // namespace

TEST(ControllerFlags, StatesTheControllerReachesAreSound) {
    const std::function<void(ControllerFlags&)> sound[] = {
        [](ControllerFlags&) {},
        [](ControllerFlags& f) { f = ComputerQueueUnderWay(); },
        [](ControllerFlags& f) { // the Player's queue started its last move
            f.Busy = true;
            f.PlayerMoveCursor = 5;
            f.QueueFinished = true;
        },
        [](ControllerFlags& f) { f.QueueFinished = true; }, // stays set once the queue is closed
        [](ControllerFlags& f) {
            f.MessageOpen = true;
            f.MessageCode = PanelCode::GameOver;
        },
        [](ControllerFlags& f) {
            f.MessageCode = PanelCode::GameOver;
        },                                                   // the code of the panel closed last
        [](ControllerFlags& f) { f.EndGameTimerOn = true; }, // "End game" counting its ticks
        [](ControllerFlags& f) {
            f.EndGameTimerOn = true;
            f.AutoFinish = true;
            f.ExitAsked = true;
        },
        [](ControllerFlags& f) {
            f.ReplayActive = true;
            f.ReplayTimerOn = true;
        },
    };
    for (std::size_t i = 0; i < std::size(sound); ++i) {
        ControllerFlags f;
        sound[i](f);
        EXPECT_EQ(CheckControllerFlags(f), "") << "case " << i;
    }
}

TEST(ControllerFlags, EachBrokenRuleIsNamed) {
    const struct {
        std::function<void(ControllerFlags&)> Break;
        std::string Problem;
    } cases[] = {
        {[](ControllerFlags& f) { f.PendingAction = 9; }, "unknown pending action"},
        {[](ControllerFlags& f) { f.ComputerMoveCursor = 6; }, "a move queue's cursor is past 5"},
        {[](ControllerFlags& f) { f.PlayerMoveCursor = 1; },
         "both sides' move queues are open at once"},
        {[](ControllerFlags& f) { f.ComputerMoveCursor = 5; },
         "a queue cursor of 5 but the queue is not finished"},
        {[](ControllerFlags& f) { f.QueueFinished = true; }, "a running queue is marked finished"},
        {[](ControllerFlags& f) { f.ComputerMoveCursor = 0; },
         "a queued move travels without a queue"},
        {[](ControllerFlags& f) { f.Busy = false; },
         "a move queue is open while no turn is being processed"},
        {[](ControllerFlags& f) { f.MessageOpen = true; }, "the open panel has no code"},
        {[](ControllerFlags& f) { f.ReplayTimerOn = true; }, "a replay and its timer disagree"},
        {[](ControllerFlags& f) { f.AutoFinish = true; }, "\"End game\" plays without its timer"},
        {[](ControllerFlags& f) { f.ExitAsked = true; },
         "an exit waits for \"End game\" that does not run"},
    };
    for (const auto& c : cases) {
        ControllerFlags f = ComputerQueueUnderWay();
        c.Break(f);
        EXPECT_EQ(CheckControllerFlags(f), c.Problem);
    }
}

using GameInvariants = GameFixture;

TEST_F(GameInvariants, TheOpenPanelMustBeTheFlagsPanel) {
    SetPosition({{{13, 15}}, {{1, 15}}});
    Rolled(PlayerSide, 2, 1);
    EXPECT_EQ(CheckGameInvariants(S()), "");
    S().Flags.MessageOpen = true;
    S().Flags.MessageCode = PanelCode::GameOver;
    S().OpenPanel.Code = PanelCode::Resign;
    EXPECT_EQ(CheckGameInvariants(S()), "the open panel's code is not the flags' code");
}

TEST_F(GameInvariants, TheBoardIsCheckedBeforeTheFlags) {
    SetPosition({{{13, 15}}, {{1, 15}}});
    Rolled(PlayerSide, 2, 1);
    S().Board.PlayerOff = 1; // a sixteenth checker
    S().Flags.PendingAction = 9;
    EXPECT_EQ(CheckGameInvariants(S()), "checker counts are not 15 a side or a point is shared");
}

TEST_F(GameInvariants, AnUnsoundGameStopsWithWhatIsWrong) {
    SetPosition({{{13, 15}}, {{1, 15}}});
    Rolled(PlayerSide, 2, 1);
    AssertGameInvariants(S()); // sound: nothing happens
    S().Flags.ExitAsked = true;
    EXPECT_DEATH(AssertGameInvariants(S()),
                 "unsound after move 0: an exit waits for \"End game\" that does not run");
}

#ifndef NDEBUG
// A debug build checks the game after every move of the real game, not only in self-play.
TEST_F(GameInvariants, ADebugBuildStopsAtTheFirstUnsoundMove) {
    SetPosition({{{13, 15}}, {{1, 15}}});
    Rolled(PlayerSide, 2, 1);
    S().Flags.PendingAction = 9;
    EXPECT_DEATH(Click(13), "unsound after move 1: unknown pending action");
}
#endif

} // namespace dv::test
