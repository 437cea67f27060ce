#pragma once
// Keeps the Drawing flag set while the board draws, so that the idle step and the Player's
// clicks wait; the flag gets back its earlier value afterwards (drawings may nest).
#include "control/game_state.h"

namespace dv {

class DrawingGuard {
public:
    explicit DrawingGuard(ControllerFlags& flags) : flags_(flags), was_(flags.Drawing) {
        flags_.Drawing = 1;
    }
    ~DrawingGuard() { flags_.Drawing = was_; }
    DrawingGuard(const DrawingGuard&) = delete;
    DrawingGuard& operator=(const DrawingGuard&) = delete;

private:
    ControllerFlags& flags_;
    uint8_t was_;
};

}  // namespace dv
