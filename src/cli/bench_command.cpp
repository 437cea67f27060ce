// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bench_command.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ai/built_in_network.h"
#include "ai/cube_decisions.h"
#include "ai/neural_computer.h"
#include "ai/play_choice.h"
#include "ai/race_odds.h"
#include "ai/shared_bear_off_tables.h"
#include "cli/bench_positions.h"

namespace dv {

namespace {

// FNV-1a over the bytes of what the computer decided.
class Signature {
  public:
    void Add(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i)
            hash_ = (hash_ ^ p[i]) * 0x100000001B3ull;
    }
    void Add(double x) {
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        Add(&bits, sizeof bits);
    }
    void Add(bool b) {
        const unsigned char c = b;
        Add(&c, 1);
    }
    uint64_t Value() const { return hash_; }

  private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The thread's CPU time: the machine is shared, wall time would count the other programs.
double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

TBenchTimes TimesOf(std::vector<double> us) {
    TBenchTimes t;
    t.Positions = static_cast<int>(us.size());
    if (us.empty()) return t;
    std::sort(us.begin(), us.end());
    t.MedianUs = us[us.size() / 2];
    t.WorstUs = us.back();
    return t;
}

// The computer's judgement of one position, folded into the signature.
void Judge(const TTurnSnapshot& snap, PlayList& list, Signature& sig) {
    const Random100 noBook = [] { return 0; };
    const TMatchContext match;
    const TPlay play = snap.PlayerTurn ? ChoosePlayerPlay(list, snap, match, {}, noBook)
                                       : ChooseComputerPlay(list, snap, match, {}, noBook);
    for (const TMove& m : play.Pair)
        sig.Add(&m, sizeof m);
    TBoardState board;
    SnapshotPosition(snap, board);
    TRaceOdds o;
    MainBoardRaceOdds(board, match, o);
    for (double x : {o.PlayerWinChance, o.ComputerWinChance, o.PlayerGammonChance,
                     o.ComputerGammonChance, o.PlayerBackgammonChance, o.ComputerBackgammonChance,
                     o.PlayerMatchOdds, o.ComputerMatchOdds, o.PlayerGameEquity,
                     o.ComputerGameEquity, o.PlayerCubeEquity, o.ComputerCubeEquity})
        sig.Add(x);
    TCubeEstimate e;
    sig.Add(ComputerOffersDouble(board, e));
    sig.Add(e.CubeWinChance);
    sig.Add(e.CubeGammonChance);
    sig.Add(ComputerTakes(board, e));
    sig.Add(e.CubeWinChance);
}

// The match scores the neural levels' cube decisions are signed at, besides a money game: the
// start of a 7-point match, a leader's cube at 3-away 5-away, a trailer at 6-away 3-away and
// a post-Crawford game.
std::vector<TCubeSituation> BenchCubeSituations() {
    std::vector<TCubeSituation> all;
    all.emplace_back();
    auto match = [&](int away, int otherAway, MatchStage stage, int cube, CubeHolder holder) {
        TCubeSituation s;
        s.Match = true;
        s.Away = away;
        s.OtherAway = otherAway;
        s.Stage = stage;
        s.Cube = cube;
        s.Holder = holder;
        all.push_back(s);
    };
    match(7, 7, MatchStage::Normal, 1, CubeHolder::Centred);
    match(3, 5, MatchStage::Normal, 2, CubeHolder::Side);
    match(6, 3, MatchStage::Normal, 1, CubeHolder::Centred);
    match(4, 1, MatchStage::PostCrawford, 1, CubeHolder::Centred);
    return all;
}

// One neural judgement of a position: the play for the roll outside a match and at 3-away
// 5-away, then at every cube situation the double of the side on roll and the other side's take.
void JudgeNeural(NeuralComputer& computer, ComputerLevel level, const TTurnSnapshot& snap,
                 PlayList& list, const std::vector<TCubeSituation>& cubes, Signature& sig) {
    TBoardState board;
    SnapshotPosition(snap, board);
    const uint8_t side = snap.PlayerTurn ? PlayerSide : ComputerSide;
    for (const TCubeSituation& s : {cubes[0], cubes[2]}) {
        const TPlay play =
            computer.ChoosePlay(list, board, snap.SnapDice1, snap.SnapDice2, side, s, level);
        for (const TMove& m : play.Pair)
            sig.Add(&m, sizeof m);
    }
    // The chances on roll once, for all the situations: what Doubles and Takes decide by.
    const TGameChances c = computer.CubeChancesOnRoll(list, board, side, level);
    for (const TCubeSituation& s : cubes) {
        sig.Add(DecideDouble(c, s).Double);
        sig.Add(ShouldTake(Inverted(c), SeenByOther(s)));
    }
}

// Times judge on each bench position on its own, folding its decisions into the signature.
template <class Judgement> TBenchResult TimeEach(Judgement judge) {
    const std::vector<TTurnSnapshot> positions = BenchPositions();
    Signature sig;
    std::vector<double> doubles, others;
    double total = 0;
    for (const TTurnSnapshot& snap : positions) {
        const double start = ThreadMicroseconds();
        judge(snap, sig);
        const double us = ThreadMicroseconds() - start;
        total += us;
        (snap.SnapDice1 == snap.SnapDice2 ? doubles : others).push_back(us);
    }
    return {static_cast<int>(positions.size()), total / 1000, TimesOf(doubles), TimesOf(others),
            sig.Value()};
}

} // namespace

TBenchResult RunNeuralBenchSet(const TNeuralWeights& w, ComputerLevel level) {
    const std::vector<TCubeSituation> cubes = BenchCubeSituations();
    auto list = std::make_unique<PlayList>();
    NeuralComputer computer(w, 1);
    SharedBearOffTables(); // made once, before the first bear-off position is timed
    return TimeEach([&](const TTurnSnapshot& snap, Signature& sig) {
        JudgeNeural(computer, level, snap, *list, cubes, sig);
    });
}

TBenchResult RunBenchSet() {
    auto list = std::make_unique<PlayList>();
    return TimeEach([&](const TTurnSnapshot& snap, Signature& sig) { Judge(snap, *list, sig); });
}

int RunBench(int argc, char** argv, std::ostream& out, std::ostream& err) {
    ComputerLevel level = ComputerLevel::Classic;
    for (int i = 2; i < argc; i += 2) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--level") == 0 &&
            ParseComputerLevel(argv[i + 1], level))
            continue;
        if (hasValue && std::strcmp(argv[i], "--network") == 0) {
            SetNetworkFile(argv[i + 1]);
            continue;
        }
        err << "bench: " << argv[i] << (hasValue ? " " + std::string(argv[i + 1]) : "")
            << ": not a valid option or value\n"
               "  usage: bench [--level beginner|classic|strong|master] [--network FILE]\n";
        return 2;
    }
    TBenchResult r;
    std::string what;
    if (IsNeuralLevel(level)) {
        std::string error;
        const TNeuralWeights* w = SharedNetworks(&error);
        if (!w) {
            err << "bench: the neural levels cannot play: " << error << "\n";
            return 1;
        }
        r = RunNeuralBenchSet(*w, level);
        what = std::string(ComputerLevelName(level)) +
               " Computer's play for the roll (outside a match and\nin one) and its double and "
               "take decisions outside a match and at four match scores.\n";
    } else {
        r = RunBenchSet();
        what = "Classic Computer's choice of a play for the side to move (its legal plays listed, "
               "each\ndistinct final position scored once), the race odds and both cube "
               "decisions.\n";
    }
    char text[640];
    std::snprintf(text, sizeof text,
                  "Times, for each of %d fixed positions on its own (CPU time of this thread), "
                  "the\n%s"
                  "positions: %d (%d doubles, %d other rolls)\n"
                  "median per position: %.1f us doubles, %.1f us other rolls\n"
                  "worst per position: %.1f us doubles, %.1f us other rolls\n"
                  "elapsed: %.1f ms\n"
                  "signature: %016" PRIx64 "\n",
                  r.Positions, what.c_str(), r.Positions, r.Doubles.Positions,
                  r.OtherRolls.Positions, r.Doubles.MedianUs, r.OtherRolls.MedianUs,
                  r.Doubles.WorstUs, r.OtherRolls.WorstUs, r.ElapsedMs, r.Signature);
    out << text;
    return 0;
}

} // namespace dv
