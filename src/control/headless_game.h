// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real turn controller on the headless ports: a board whose glides land at once, waits that
// take no time (the clock still moves), a seeded generator. Tests and self-play drive it with
// the same commands the window gives, and let the timers run until the game waits for the
// Player.
#include <cstdint>
#include <filesystem>

#include "control/game.h"
#include "control/headless_ports.h"

namespace dv {

class NoHttp : public HttpGet {
  public:
    std::string Get(const std::string&) override { return {}; }
};

class HeadlessGame {
  public:
    HeadlessGame(const std::filesystem::path& dataFolder, uint64_t seed);

    ManualClock Clock;
    HeadlessWaiter Waiter{Clock};
    HeadlessBoardView View;
    RecordingSounds Sound;
    ScriptedFileDialogs Dialogs;
    NoHttp Http;
    Game G;

    // One 50 ms step of the event loop: the idle step while it has work, the game timer, and
    // every fourth step the 200 ms timers.
    void Tick();
    // Nothing moves by itself any more: a panel waits for an answer, or the game waits for the
    // Player (no queue, no glide, no "End game" or running replay, not busy).
    bool Quiet() const;
    // Ticks until quiet (and still quiet after one more game-timer step); false when the game
    // has not settled within maxTicks.
    bool Settle(int maxTicks = 200000);

    int64_t Ticks = 0;
};

} // namespace dv
