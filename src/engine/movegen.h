#pragma once
// Every legal way to play a roll, found by a depth-first search over single checker moves on a
// four-layer stack rooted at the turn snapshot. Layer d is re-copied from layer d - 1 before
// every attempt, so sibling attempts never see each other's moves; nothing is allocated.
#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/play.h"
#include "engine/side_count.h"
#include "engine/snapshot.h"

namespace dv {

constexpr int PlayListSize = 25000;

// Scores each play as the search records it (the Computer's and the Player's evaluators).
class PlayScorer {
  public:
    virtual ~PlayScorer() = default;
    virtual void ScoreComputerPlay(int depth) = 0;
    virtual void ScorePlayerPlay(int depth) = 0;
};

class PlaySearch {
  public:
    // The position searched from; set before any search.
    const TTurnSnapshot* Root = nullptr;

    TBoardState DepthBoard[5]; // layers 1..4
    uint8_t DepthPlayerPhase[5] = {};
    uint8_t DepthComputerPhase[5] = {};
    uint8_t DiceOrder[5] = {}; // die used at each depth 1..4; 0 = no move there

    TPlay CandidatePlay;
    TPlay LongestPlay;
    std::array<TPlay, PlayListSize + 1> PlayList{}; // entries 1..PlayListSize
    int32_t PlayCount = 0;
    bool CollectPlays = false;
    bool ScoreForComputer = false;
    bool ScoreForPlayer = false;
    PlayScorer* Scorer = nullptr;

    void OrderHighFirst();
    void OrderLowFirst();
    void PrepareDepth(int d);
    void ClassifyPlayer(int d) { DepthPlayerPhase[d] = PlayerPhaseOf(DepthBoard[d]); }
    void ClassifyComputer(int d) { DepthComputerPhase[d] = ComputerPhaseOf(DepthBoard[d]); }
    void BuildSplitFromDepth(SideCount& s, int d) const { BuildSplitFromBoard(s, DepthBoard[d]); }

    void GeneratePlayer(int d);
    void GenerateComputer(int d);
    // High die first, then (unless a double) low die first; leaves the high-first order set.
    void GenerateBothOrders(bool player);

    void RecordPlay(int point, int die, int d);
    void StorePlay();

    bool SnapIsDouble() const { return Root->SnapDice1 == Root->SnapDice2; }
};

// True when the Player's moves so far use fewer pips than the longest legal play. diceLeft holds
// the dice not yet played (higher first, 0 once played); not the Player's turn: false.
bool PlayerUnderusesDice(PlaySearch& s, const uint8_t diceLeft[5], uint8_t playerTurn);

// The moves every maximal play in PlayList shares, left in entry 1: returns 1, or 0 when none.
int FindForcedMoves(PlaySearch& s);

// The analysis of the Player's forced moves: collects the Player's plays and, when some moves are
// forced, writes them into playerPlay and returns true.
bool AnalyseForcedMoves(PlaySearch& s, TPlay& playerPlay);

} // namespace dv
