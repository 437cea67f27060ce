#include "ai/play_choice.h"

#include <utility>

#include "ai/computer_eval.h"
#include "ai/player_eval.h"
#include "ai/race_odds.h"

namespace dv {

namespace {

// Hands the search's recorded plays to one evaluator for the duration of a choice.
template <class Evaluator, void (Evaluator::*Score)(int), bool ForComputer>
class ScorerScope : public PlayScorer {
  public:
    ScorerScope(PlaySearch& s, Evaluator& e) : s_(s), e_(e) {
        s_.Scorer = this;
        s_.CollectPlays = false;
        s_.ScoreForComputer = ForComputer;
        s_.ScoreForPlayer = !ForComputer;
    }
    ~ScorerScope() override {
        s_.Scorer = nullptr;
        s_.ScoreForComputer = s_.ScoreForPlayer = false;
    }
    void ScoreComputerPlay(int d) override {
        if (ForComputer) (e_.*Score)(d);
    }
    void ScorePlayerPlay(int d) override {
        if (!ForComputer) (e_.*Score)(d);
    }

  private:
    PlaySearch& s_;
    Evaluator& e_;
};

// The books apply only to the starting position: a game begun from a loaded position may give a
// side its first roll elsewhere, where a book play could be illegal.
bool IsStartingPosition(const TBoardState& b) {
    TBoardState start;
    SetInitialPosition(start);
    for (int p = 1; p <= 24; ++p)
        if (b.PointCount[p] != start.PointCount[p] ||
            (b.PointCount[p] > 0 && b.PointOwner[p] != start.PointOwner[p]))
            return false;
    return b.PlayerBar == 0 && b.ComputerBar == 0 && b.PlayerOff == 0 && b.ComputerOff == 0;
}

} // namespace

void ArrangeComputerPlay(TPlay& play, int computerBar) {
    if (computerBar >= 3) return;
    const int first = computerBar; // the entries occupy the pairs before it
    int n = 0;
    for (int k = first; k < 4; ++k)
        n += play.Pair[k].Die != 0;
    if (n < 2) return;
    const int end = first + n;
    for (int k = first; k < end; ++k)
        if (play.Pair[k].Die > play.Pair[k].Point) return;
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int k = first; k + 1 < end; ++k)
            if (play.Pair[k].Point < play.Pair[k + 1].Point) {
                std::swap(play.Pair[k], play.Pair[k + 1]);
                swapped = true;
            }
    }
}

TPlay ChooseComputerPlay(PlaySearch& s, const TTurnSnapshot& snap, const TMatchContext& m,
                         TRollCounts rolls, const Random100& random) {
    s.Root = &snap;
    TBoardState board;
    SnapshotPosition(snap, board);
    ComputerEvaluator eval(s);
    eval.ChooseGamePlan(board, m);
    ScorerScope<ComputerEvaluator, &ComputerEvaluator::ScorePlay, true> scope(s, eval);
    s.LongestPlay = TPlay{};

    TPlay play;
    if (rolls.ComputerRolls == 1 && rolls.PlayerRolls == 0 && IsStartingPosition(board)) {
        play = ComputerOpening(snap.SnapDice1, snap.SnapDice2, random);
    } else {
        eval.DepthProbe = true; // first pass: the greatest number of dice any play uses
        s.GenerateBothOrders(false);
        s.LongestPlay = TPlay{};
        eval.DepthProbe = false; // second pass: score the plays of that length
        s.GenerateBothOrders(false);
        if (PlayIsEmpty(s.LongestPlay)) return TPlay{};
        // When only one die can be played the higher one is used whatever the scores say.
        play = PlayDiceTotal(s.LongestPlay) > PlayDiceTotal(eval.ChosenPlay) ? s.LongestPlay
                                                                             : eval.ChosenPlay;
    }
    ArrangeComputerPlay(play, board.ComputerBar);
    return play;
}

TPlay ChoosePlayerPlay(PlaySearch& s, const TTurnSnapshot& snap, const TMatchContext& m,
                       TRollCounts rolls, const Random100& random) {
    s.Root = &snap;
    TBoardState board;
    SnapshotPosition(snap, board);
    TRaceOdds odds;
    MainBoardRaceOdds(board, m, odds);
    PlayerEvaluator eval(s, odds, PlayerPipCount(board));
    ScorerScope<PlayerEvaluator, &PlayerEvaluator::ScorePlayerPlay, false> scope(s, eval);
    s.LongestPlay = TPlay{};

    if (rolls.PlayerRolls == 1 && rolls.ComputerRolls == 0 && IsStartingPosition(board))
        return PlayerOpening(snap.SnapDice1, snap.SnapDice2, random);
    s.GenerateBothOrders(true);
    if (PlayIsEmpty(s.LongestPlay)) return TPlay{};
    return PlayDiceTotal(eval.PlayerPlay) < PlayDiceTotal(s.LongestPlay) ? s.LongestPlay
                                                                         : eval.PlayerPlay;
}

} // namespace dv
