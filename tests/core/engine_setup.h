#pragma once
// Positions for the engine tests written as (point, checkers) lists per side; checkers neither
// on a point nor on the bar count as borne off. Also runs a search and keeps what it records.
#include <memory>
#include <string>
#include <vector>

#include "engine/movegen.h"

namespace dv::test {

struct Stack {
    int point;
    int count;
};

struct Position {
    std::vector<Stack> player = {};
    std::vector<Stack> computer = {};
    int playerBar = 0;
    int computerBar = 0;
    int dice1 = 1;
    int dice2 = 1;
    bool playerToMove = true;
};

TBoardState BoardOf(const Position& s);
TTurnSnapshot SnapshotOf(const Position& s);

// The same position with the roles of the sides swapped (point p becomes 25 - p).
Position Mirrored(const Position& s);
TPlay MirroredPlay(const TPlay& play);

// Parses "24-6, 18-5" or "6-3, 6-3, 8-3, 0-0".
TPlay PlayFromText(const std::string& text);

// One search in both dice orders for the side to move, keeping every recorded play in order.
class RecordedSearch : PlayScorer {
  public:
    explicit RecordedSearch(const Position& s);
    PlaySearch& Search() { return *search_; }
    const std::vector<TPlay>& Recorded() const { return recorded_; }
    std::vector<std::string> RecordedText() const;
    std::vector<std::string> MaximalText() const; // recorded plays with LongestPlay's total
    std::string Longest() const { return FormatPlayPairs(search_->LongestPlay); }

  private:
    void ScoreComputerPlay(int) override { recorded_.push_back(search_->CandidatePlay); }
    void ScorePlayerPlay(int) override { recorded_.push_back(search_->CandidatePlay); }
    TTurnSnapshot snap_;
    std::unique_ptr<PlaySearch> search_ = std::make_unique<PlaySearch>();
    std::vector<TPlay> recorded_;
};

} // namespace dv::test
