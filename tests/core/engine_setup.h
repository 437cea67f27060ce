// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions for the engine tests written as (point, checkers) lists per side; checkers neither
// on a point nor on the bar count as borne off. Also lists the legal plays of a position.
#include <memory>
#include <string>
#include <vector>

#include "engine/play_list.h"

namespace dv::test {

struct Stack {
    int point;
    int count;
};

struct TurnSetup {
    std::vector<Stack> player = {};
    std::vector<Stack> computer = {};
    int playerBar = 0;
    int computerBar = 0;
    int dice1 = 1;
    int dice2 = 1;
    bool playerToMove = true;
};

TBoardState BoardOf(const TurnSetup& s);
TTurnSnapshot SnapshotOf(const TurnSetup& s);

// The same position with the roles of the sides swapped (point p becomes 25 - p).
TurnSetup Mirrored(const TurnSetup& s);
TPlay MirroredPlay(const TPlay& play);

// Parses "24-6, 18-5" or "6-3, 6-3, 8-3, 0-0".
TPlay PlayFromText(const std::string& text);

// The legal plays of the side to move, as GeneratePlays lists them.
class ListedPlays {
  public:
    explicit ListedPlays(const TurnSetup& s);
    PlayList& List() const { return *list_; }
    const TTurnSnapshot& Snap() const { return snap_; }
    std::vector<std::string> PlayText() const;    // every play in the order found
    std::vector<std::string> MaximalText() const; // the plays of Longest's dice total
    std::string Longest() const { return FormatPlayPairs(list_->Longest()); }

  private:
    TTurnSnapshot snap_;
    std::unique_ptr<PlayList> list_ = std::make_unique<PlayList>();
};

} // namespace dv::test
