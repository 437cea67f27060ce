// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way back through a replay. Before it performs a recorded move the replay leaves a frame on
// its trail: the board with the roll that move plays on show, the cube, the side that rolled and
// where the record's line of the move starts. A step back takes the last frame off and puts it
// on the board; performing the move again leaves the same frame again. Anything that steps
// through a recorded game (a review) can walk its positions the same way.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/board.h"

namespace dv {

struct TReplayFrame {
    TMainBoard Board;       // the position before the move, with its roll
    uint8_t PlayerTurn = 0; // the side that rolled
    uint8_t CubeValue = 1;
    uint8_t CubeOwner = 0;
    std::size_t Line = 0; // where the move's line starts in the record
};

class ReplayTrail {
  public:
    void Clear() { frames_.clear(); }
    // The replay is about to perform the move of frame.
    void Passed(const TReplayFrame& frame) { frames_.push_back(frame); }
    // The frame of the last move performed, taken off the trail; none before the first move.
    std::optional<TReplayFrame> Back() {
        if (frames_.empty()) return std::nullopt;
        TReplayFrame last = frames_.back();
        frames_.pop_back();
        return last;
    }
    // The moves performed so far (the one being performed counts), the first one first.
    int MovesPassed() const { return static_cast<int>(frames_.size()); }
    const std::vector<TReplayFrame>& Frames() const { return frames_; }

  private:
    std::vector<TReplayFrame> frames_;
};

} // namespace dv
