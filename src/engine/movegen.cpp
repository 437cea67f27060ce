/*
 * Searches the legal plays of a roll depth first, one die per level, with one template serving
 * both sides through their rule structs. An order function must fill DiceOrder before a search
 * starts; each level then copies its parent's layer, makes a move and passes it to RecordPlay.
 * RecordPlay keeps the longest play and, when asked, lists or scores each candidate. The functions
 * at the end run such searches for the Player, to see whether more dice could have been used and
 * which moves all the longest plays share.
 */
#include "engine/movegen.h"

#include <cstring>

namespace dv {

namespace {

// A count of 0 or 1 admits the move whoever the owner is: the point is empty, or holds one checker
// that is joined or hit.
bool CanLand(const TBoardState& b, int q, uint8_t side) {
    return b.PointCount[q] <= 1 || b.PointOwner[q] == side;
}

// The two sides' rules, mirror images of each other.
struct PlayerRules {
    static constexpr uint8_t Side = PlayerSide;
    static uint8_t Bar(const TBoardState& b) { return b.PlayerBar; }
    static uint8_t Phase(const TBoardState& b) { return PlayerPhaseOf(b); }
    static int EntryPoint(int die) { return die; }
    static bool CanMove(const TBoardState& b, int p, int die) {
        return b.PlayerHolds(p) && p + die <= 24 && CanLand(b, p + die, Side);
    }
    // Whether all checkers are home is left to the phase test in Generate. From 21 a 4 is exact
    // and always allowed, but a 6 reaches 27 and needs 19 and 20 free of Player checkers.
    static bool CanBearOff(const TBoardState& b, int p, int die) {
        if (!b.PlayerHolds(p) || p + die < 25) return false;
        if (p + die == 25) return true;
        for (int q = 19; q < p; ++q)
            if (b.PlayerHolds(q)) return false;
        return true;
    }
    static void Enter(TBoardState& b, int die) { PlayerEnters(b, die); }
    static void Move(TBoardState& b, int p, int die) { PlayerMoves(b, p, die); }
};

struct ComputerRules {
    static constexpr uint8_t Side = ComputerSide;
    static uint8_t Bar(const TBoardState& b) { return b.ComputerBar; }
    static uint8_t Phase(const TBoardState& b) { return ComputerPhaseOf(b); }
    static int EntryPoint(int die) { return 25 - die; }
    static bool CanMove(const TBoardState& b, int p, int die) {
        return b.ComputerHolds(p) && die < p && CanLand(b, p - die, Side);
    }
    static bool CanBearOff(const TBoardState& b, int p, int die) {
        if (!b.ComputerHolds(p) || die < p) return false;
        if (die == p) return true;
        // The mirror case: a 6 from point 4 needs points 5 and 6 free of Computer checkers.
        for (int q = p + 1; q <= 6; ++q)
            if (b.ComputerHolds(q)) return false;
        return true;
    }
    static void Enter(TBoardState& b, int die) { ComputerEnters(b, die); }
    static void Move(TBoardState& b, int p, int die) { ComputerMoves(b, p, die); }
};

// One level of the search. The layer is re-copied from its parent only after a move was made on
// it, which gives the same layers as copying before every attempt; the phase of the unmoved layer
// is kept in a local so that a scorer reclassifying the layer cannot change the rules applied.
template <class Rules> void Generate(PlaySearch& s, int d, uint8_t* phases) {
    s.PrepareDepth(d);
    const uint8_t phase = Rules::Phase(s.DepthBoard[d]);
    phases[d] = phase;
    const int die = s.DiceOrder[d];
    // Entries 3 and 4 are 0 for a plain roll, so depth 2 is its last, while a double goes on to
    // depth 4.
    const bool deeper = d < 4 && s.DiceOrder[d + 1] != 0;
    TBoardState& layer = s.DepthBoard[d];
    bool dirty = false;
    auto restore = [&] {
        if (dirty) {
            s.PrepareDepth(d);
            phases[d] = phase;
            dirty = false;
        }
    };

    // With a checker on the bar only entering is tried. The phase is worked out anew at each
    // depth, so a second bar checker has to enter before others may move.
    if (phase == 1) {
        const int from = Rules::Side == PlayerSide ? 1 : 19;
        for (int i = from; i < from + 6; ++i) {
            restore();
            if (i != Rules::EntryPoint(die) || !CanLand(layer, i, Rules::Side)) continue;
            Rules::Enter(layer, die);
            dirty = true;
            s.RecordPlay(i, die, d);
            if (deeper) Generate<Rules>(s, d + 1, phases);
        }
    } else if (phase <= 4) {
        const bool bearing = phase == 3 || phase == 4;
        for (int p = 1; p <= 24; ++p) {
            restore();
            if (!Rules::CanMove(layer, p, die) && !(bearing && Rules::CanBearOff(layer, p, die)))
                continue;
            Rules::Move(layer, p, die);
            dirty = true;
            // Recorded before going deeper, so plays that stop short are kept too. If a die has no
            // legal move, the branch ends without trying the next die in its place.
            s.RecordPlay(p, die, d);
            if (deeper) Generate<Rules>(s, d + 1, phases);
        }
    }
}

} // namespace

void PlaySearch::OrderHighFirst() {
    const uint8_t a = Root->SnapDice1, b = Root->SnapDice2;
    const uint8_t hi = a > b ? a : b, lo = a > b ? b : a;
    const bool dbl = a == b;
    DiceOrder[1] = hi;
    DiceOrder[2] = lo;
    DiceOrder[3] = dbl ? hi : 0;
    DiceOrder[4] = dbl ? hi : 0;
}

void PlaySearch::OrderLowFirst() {
    OrderHighFirst();
    // A double reads the same both ways and is left alone; 6, 4 becomes 4, 6.
    if (DiceOrder[3] == 0) {
        const uint8_t hi = DiceOrder[1];
        DiceOrder[1] = DiceOrder[2];
        DiceOrder[2] = hi;
    }
}

void PlaySearch::PrepareDepth(int d) {
    if (d == 1)
        SnapshotPosition(*Root, DepthBoard[1]);
    else
        DepthBoard[d] = DepthBoard[d - 1];
}

void PlaySearch::GeneratePlayer(int d) {
    Generate<PlayerRules>(*this, d, DepthPlayerPhase);
}
void PlaySearch::GenerateComputer(int d) {
    Generate<ComputerRules>(*this, d, DepthComputerPhase);
}

void PlaySearch::GenerateBothOrders(bool player) {
    OrderHighFirst();
    player ? GeneratePlayer(1) : GenerateComputer(1);
    // One order can be blocked where the other is not, so a plain roll is searched both ways.
    if (!SnapIsDouble()) {
        OrderLowFirst();
        player ? GeneratePlayer(1) : GenerateComputer(1);
        // PlayerUnderusesDice reads DiceOrder after the search and needs the high die first.
        OrderHighFirst();
    }
}

void PlaySearch::RecordPlay(int point, int die, int d) {
    CandidatePlay.Pair[d - 1] = TMove{static_cast<uint8_t>(point), static_cast<uint8_t>(die)};
    // Clears moves left over from a deeper branch searched earlier.
    for (int k = d; k < 4; ++k)
        CandidatePlay.Pair[k] = TMove{};
    if (CollectPlays) StorePlay();
    // Strictly greater, so among equal totals the play found first stays.
    if (PlayDiceTotal(CandidatePlay) > PlayDiceTotal(LongestPlay)) LongestPlay = CandidatePlay;
    if (ScoreForComputer && Scorer) Scorer->ScoreComputerPlay(d);
    if (ScoreForPlayer && Scorer) Scorer->ScorePlayerPlay(d);
}

void PlaySearch::StorePlay() {
    // Entries count from 1. Once the list is full, a new play overwrites the last entry.
    if (PlayCount < PlayListSize) ++PlayCount;
    PlayList[PlayCount] = CandidatePlay;
}

bool PlayerUnderusesDice(PlaySearch& s, const uint8_t diceLeft[5], uint8_t playerTurn) {
    s.ScoreForComputer = false;
    s.ScoreForPlayer = false;
    s.OrderHighFirst();
    s.LongestPlay = TPlay{};
    if (playerTurn == 0) return false;
    s.GenerateBothOrders(true);
    int used = 0;
    // Both arrays run high die first, so a zero at k marks DiceOrder[k] as played. For a 6-4 with
    // the 4 played, diceLeft is 6, 0, 0, 0 and used is 4; a longest play of 10 then gives true.
    for (int k = 1; k <= 4; ++k)
        if (diceLeft[k] == 0) used += s.DiceOrder[k];
    const int longest = PlayDiceTotal(s.LongestPlay);
    return longest != 0 && longest > used;
}

namespace {

// A Player's bear-off with a die larger than the distance left matches any such bear-off with
// the same die, whichever checker it takes.
bool PairsMatch(const TMove& ref, const TMove& m) {
    if (ref.Point == m.Point && ref.Die == m.Die) return true;
    // With a reference of 21 and die 6 (27 > 25), a 6 from 19..24 matches.
    return ref.Point + ref.Die > 25 && m.Die == ref.Die && m.Point >= 25 - ref.Die && m.Point <= 24;
}

} // namespace

// Reduces the list to the moves shared by the plays with the greatest dice total. PlayList and
// LongestPlay must come from the same search, and the list is used up: shorter plays are blanked
// and matched moves erased.
int FindForcedMoves(PlaySearch& s) {
    if (s.PlayCount == 0) return 0;
    if (s.PlayCount == 1) return 1;
    const int longest = PlayDiceTotal(s.LongestPlay);
    int first = 0;
    for (int i = 1; i <= s.PlayCount; ++i) {
        if (PlayDiceTotal(s.PlayList[i]) < longest)
            s.PlayList[i] = TPlay{};
        else if (first == 0)
            first = i;
    }
    // A copy, because the loop below erases moves in the list, starting with this very play.
    const TPlay reference = s.PlayList[first];
    bool marked[4];
    for (int k = 0; k < 4; ++k)
        marked[k] = reference.Pair[k].Die != 0;

    for (int i = first; i <= s.PlayCount; ++i) {
        TPlay& play = s.PlayList[i];
        if (PlayIsEmpty(play)) continue; // erased: not a maximal play
        for (int k = 0; k < 4; ++k) {
            if (!marked[k]) continue;
            bool found = false;
            for (TMove& m : play.Pair) {
                if (m.Die != 0 && PairsMatch(reference.Pair[k], m)) {
                    // Erased so that it matches only once: a reference holding the same move twice
                    // needs it twice in the other play.
                    m = TMove{};
                    found = true;
                    break;
                }
            }
            if (!found) marked[k] = false;
        }
    }

    TPlay forced;
    int n = 0;
    for (int k = 0; k < 4; ++k)
        if (marked[k]) forced.Pair[n++] = reference.Pair[k];
    if (n == 0) return 0;
    s.PlayList[1] = forced;
    return 1;
}

bool AnalyseForcedMoves(PlaySearch& s, TPlay& playerPlay) {
    // Plays are collected for this search alone, and a PlayCount of 0 discards the earlier list.
    s.CollectPlays = true;
    s.PlayCount = 0;
    s.ScoreForComputer = false;
    s.ScoreForPlayer = false;
    s.LongestPlay = TPlay{};
    playerPlay = TPlay{};
    s.GenerateBothOrders(true);
    s.CollectPlays = false;
    // False with an empty playerPlay means that there is no legal move or that the longest plays
    // share none.
    if (PlayIsEmpty(s.LongestPlay)) return false;
    if (FindForcedMoves(s) == 0) return false;
    playerPlay = s.PlayList[1];
    return true;
}

} // namespace dv
