// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/headless_ports.h"
#include "control/roll_dice.h"

using namespace dv;

namespace {

// Stands in for the remote dice service without any network: the count tells whether a roll turned
// to it.
struct CountingHttp : HttpGet {
    int Requests = 0;
    std::string Get(const std::string&) override {
        ++Requests;
        return "";
    }
};

// All hooks write to one list, so a test can check their order as well as whether they were
// called.
struct RecordingHooks : RollHooks {
    std::vector<std::string> Calls;
    void ClearDieChoice() override { Calls.push_back("clear"); }
    void StoreResumeData() override { Calls.push_back("resume"); }
    void ShowWaiting(bool waiting) override { Calls.push_back(waiting ? "wait" : "ready"); }
};

// Owns everything a roll reads or changes. Context is built from the other members and must stay
// declared last, since members are initialised in the order of their declaration. A test sets the
// members directly, calls Roll and reads the outcome from the same members.
struct Roller {
    TMainBoard Board;
    TMatchState Match;
    TSettings Settings;
    TTurnSnapshot Snapshot;
    TPlay PlayerPlay;
    bool Busy = false;
    DiceSources Dice{42};
    CountingHttp Http;
    RecordingSounds Sound;
    RecordingHooks Hooks;
    RollContext Context{Board, Match, Settings, Snapshot, PlayerPlay,
                        Busy,  Dice,  Http,     Sound,    Hooks};
    void Roll(bool withSound, bool opening) { RollDice(Context, withSound, opening); }
};

} // namespace

TEST(RollDice, TheOpeningRollIgnoresTheChosenGenerator) {
    Roller r;
    r.Settings.DiceGenerator = 1; // the remote service
    r.Roll(true, true);
    // An opening roll sends no request even with the remote service chosen; the ordinary roll
    // after it sends exactly one.
    EXPECT_EQ(r.Http.Requests, 0);
    r.Roll(true, false);
    EXPECT_EQ(r.Http.Requests, 1);

    r.Settings.DiceGenerator = 2; // external: every triple of 255s gives a 4
    r.Dice.ExternalDiceTable.fill(255);
    r.Roll(false, false);
    EXPECT_EQ(r.Board.Dice1, 4);
    EXPECT_EQ(r.Board.Dice2, 4);
    // A double gives four plays of its number, so 4-4 leaves four 4s to play.
    EXPECT_EQ(r.Board.DiceLeft[4], 4);
    // The external table can give only 4-4 here, so any other roll proves that the opening dice
    // come from elsewhere. Fair dice also show 4-4 once in 36 rolls, hence up to 20 tries,
    // stopping at the first different roll.
    for (int roll = 0; roll < 20 && r.Board.Dice1 == 4 && r.Board.Dice2 == 4; ++roll)
        r.Roll(false, true);
    EXPECT_FALSE(r.Board.Dice1 == 4 && r.Board.Dice2 == 4);
}

TEST(RollDice, SnapshotAndResumeDataOnlyDuringAGameAndAMatch) {
    Roller r;
    // With no game or match under way the die choice is still cleared, but the snapshot keeps its
    // zero dice and no resume data is stored.
    r.Roll(false, false);
    EXPECT_EQ(r.Snapshot.SnapDice1, 0);
    EXPECT_EQ(r.Hooks.Calls, std::vector<std::string>{"clear"});

    r.Hooks.Calls.clear();
    r.Match.GameInProgress = 1;
    r.Match.MatchInProgress = 1;
    r.Match.CubeValue = 4;
    r.Match.PlayerTurn = 1;
    SetInitialPosition(r.Board);
    // A play left from an earlier turn, so that the check at the end can see the roll empty it.
    r.PlayerPlay.Pair[0] = TMove{12, 5};
    r.Roll(false, false);
    EXPECT_EQ(r.Snapshot.SnapDice1, r.Board.Dice1);
    EXPECT_EQ(r.Snapshot.SnapDice2, r.Board.Dice2);
    EXPECT_EQ(r.Snapshot.CubeValue, 4);
    EXPECT_EQ(r.Snapshot.PlayerTurn, 1);
    EXPECT_EQ(r.Snapshot.SnapCount[1], 2);
    EXPECT_EQ(r.Hooks.Calls, (std::vector<std::string>{"clear", "resume"}));
    EXPECT_TRUE(PlayIsEmpty(r.PlayerPlay));
}

TEST(RollDice, PlaysTheDiceSoundOfTheSideOnRoll) {
    struct Case {
        bool withSound;
        uint8_t soundFx, playerTurn;
        std::vector<std::string> played;
    } cases[] = {{true, 1, 1, {"PlayerDice"}},
                 {true, 1, 0, {"ComputerDice"}},
                 {true, 0, 1, {}},
                 {false, 1, 1, {}}};
    for (const auto& c : cases) {
        // A new Roller for each case keeps the list of sounds to that one roll; the exact
        // comparison also catches a sound too many.
        Roller r;
        r.Settings.SoundFx = c.soundFx;
        r.Match.PlayerTurn = c.playerTurn;
        r.Roll(c.withSound, false);
        EXPECT_EQ(r.Sound.Played, c.played);
    }
}
