// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Guards of the controller's flags: the flag is set while the guard lives and gets back its
// earlier value afterwards, so that guarded stretches may nest. DrawingGuard keeps Drawing set
// while the board draws (the idle step and the Player's clicks wait); Game::BusyWhile keeps Busy
// set while a file dialog is open or a request to a server runs (nearly every command is refused
// meanwhile).
#include <cstdint>

#include "control/game_state.h"

namespace dv {

class FlagGuard {
  public:
    explicit FlagGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = was_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& flag_;
    bool was_;
};

class DrawingGuard : public FlagGuard {
  public:
    explicit DrawingGuard(ControllerFlags& flags) : FlagGuard(flags.Drawing) {}
};

} // namespace dv
