// SPDX-License-Identifier: GPL-3.0-or-later
// The hint with the shipped network, at Strong and at Master, outside a match and at a match
// score with the cube turned, for the 21 opening rolls and the 200 first positions of the bench
// set: each list holds every distinct legal play the engine finds exactly once and its first play
// is the one the level plays (a separate Computer's choice). Prints the failures, and the CPU time
// of this thread to rank one position (median, 90th percentile, worst) at each level.
//
// usage: dorvanta_hint_check [--network FILE]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ai/built_in_network.h"
#include "ai/hint_ranking.h"
#include "cli/bench_positions.h"
#include "engine/play_walk.h"

using namespace dv;

namespace {

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(share * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<TNeuralWeights> own;
    const TNeuralWeights* weights = nullptr;
    std::string error;
    if (argc == 3 && std::strcmp(argv[1], "--network") == 0) {
        own = std::make_unique<TNeuralWeights>();
        if (LoadNeuralWeights(argv[2], *own, error)) weights = own.get();
    } else if (argc == 1) {
        weights = SharedNetworks(&error);
    } else {
        std::fprintf(stderr, "usage: dorvanta_hint_check [--network FILE]\n");
        return 2;
    }
    if (!weights) {
        std::fprintf(stderr, "dorvanta_hint_check: %s\n", error.c_str());
        return 1;
    }
    TCubeSituation match;
    match.Match = true;
    match.Away = 3;
    match.OtherAway = 5;
    match.Cube = 2;
    match.Holder = CubeHolder::Side;
    const std::vector<TRollCase> cases = OpeningsAndBenchRolls(200);
    NeuralComputer judge(*weights, 0), player(*weights, 0);
    auto search = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    std::vector<THintPlay> ranked;
    // The bear-off tables are made at their first use: not in the times.
    for (const TRollCase& c : cases) {
        outcomes->Generate(*search, c.Board, c.Die1, c.Die2, c.Player);
        RankPlays(judge.Evaluator(), *outcomes, c.Player ? PlayerSide : ComputerSide, ranked);
    }
    int failures = 0;
    for (const ComputerLevel level : {ComputerLevel::Strong, ComputerLevel::Master}) {
        std::vector<double> times;
        int lists = 0, plays = 0, deep = 0;
        for (const TCubeSituation& s : {TCubeSituation{}, match})
            for (size_t i = 0; i < cases.size(); ++i) {
                const TRollCase& c = cases[i];
                const uint8_t mover = c.Player ? PlayerSide : ComputerSide;
                outcomes->Generate(*search, c.Board, c.Die1, c.Die2, c.Player);
                const double start = ThreadMilliseconds();
                RankPlays(judge, *search, *outcomes, mover, s, level, ranked);
                times.push_back(ThreadMilliseconds() - start);
                std::vector<int> listed(static_cast<size_t>(outcomes->Count()), 0);
                for (const THintPlay& h : ranked) {
                    ++listed[static_cast<size_t>(h.FoundAt)];
                    deep += h.Deep;
                }
                const bool everyPlayOnce =
                    ranked.size() == listed.size() &&
                    std::all_of(listed.begin(), listed.end(), [](int n) { return n == 1; });
                const TPlay chosen =
                    player.ChoosePlay(*search, c.Board, c.Die1, c.Die2, mover, s, level);
                TBoardState after = c.Board;
                ApplyPlay(after, chosen, c.Player);
                const bool firstIsPlayed = SamePosition(ranked.front().After, after);
                ++lists;
                plays += static_cast<int>(ranked.size());
                if (everyPlayOnce && firstIsPlayed) continue;
                ++failures;
                std::printf("%s, case %zu (%d-%d)%s: %s\n",
                            std::string(ComputerLevelName(level)).c_str(), i, c.Die1, c.Die2,
                            s.Match ? " in a match" : "",
                            !everyPlayOnce
                                ? "a legal play missing or listed twice"
                                : ("first " + PlayNotation(c.Board, ranked.front().Play, c.Player) +
                                   ", played " + PlayNotation(c.Board, chosen, c.Player))
                                      .c_str());
            }
        std::printf("%s: %d lists, %d plays (%d weighed over the replies); ranking one position "
                    "takes %.2f ms (median), %.2f ms (90th percentile), %.2f ms (worst)\n",
                    std::string(ComputerLevelName(level)).c_str(), lists, plays, deep,
                    Percentile(times, 0.5), Percentile(times, 0.9), Percentile(times, 1.0));
    }
    std::printf("%s\n", failures ? "FAILED"
                                 : "every list holds each legal play once, the level's "
                                   "play first");
    return failures ? 1 : 0;
}
