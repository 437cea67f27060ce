// SPDX-License-Identifier: GPL-3.0-or-later
// dorvanta-trainer: teaches the Strong and Master levels' networks by self-play, from random
// weights, by temporal differences; or, given --from, by the supervised stage: the searched
// chances of positions from the given networks' own games. The same seed and game count give
// the same file, whatever the number of threads; a run stopped at any time resumes from its
// folder (--resume for the temporal differences; the supervised stage's positions always).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "supervised_run.h"
#include "training_run.h"
#include "widened_net.h"

namespace {

using namespace dv;

struct Options : TTrainingOptions {
    std::string From; // the supervised stage's starting networks
    TSearchOptions Search;
    TSupervisedOptions Supervised;
    bool RateGiven = false;
    bool HiddenGiven = false;
};

constexpr const char* Usage =
    "usage: dorvanta-trainer --out FOLDER --games N [--seed S] [--threads T] [--resume]\n"
    "         [--lambda L] [--rate R] [--rate-half N] [--round G] [--contact-hidden H] "
    "[--race-hidden H]\n"
    "         [--log-every N] [--save-every N] [--bench-every N] [--bench-games N]\n"
    "         [--bear-off-tables]\n"
    "       dorvanta-trainer --out FOLDER --from WEIGHTS --games N [--seed S] [--threads T]\n"
    "         [--plies 1|2] [--keep-one-in K] [--epochs E] [--batch B] [--rate R]\n"
    "         [--contact-hidden H] [--race-hidden H] [--race-rollouts N]\n"
    "Adam's step is R / (1 + g / N) after g games (--rate-half 0: R throughout).\n"
    "Plays N games in all (counting the games a resumed folder already holds), learning after\n"
    "every game; the same seed and options give the same weights whatever T. FOLDER receives\n"
    "weights.dvnn and optimiser.bin every --save-every games and weights-<games>.dvnn at every\n"
    "benchmark against Classic (--bench-games money games; 0 turns the benchmark off).\n"
    "--bear-off-tables plays and judges the positions where both sides bear off by the exact\n"
    "bear-off tables, so that the race network learns their figures (the shipped networks were\n"
    "trained without it).\n"
    "With --from, the supervised stage: WEIGHTS play N games against themselves; each position\n"
    "reached, and one other play's, is kept with chance 1/K (4) and given the chances of a search\n"
    "of --plies (2) with WEIGHTS (FOLDER/positions.bin, which a stopped run extends); then the\n"
    "networks, starting from WEIGHTS, learn them for E (8) epochs of batches of B (128) at\n"
    "Adam's step R (0.0003) / epoch, one position in 50 kept aside to measure (one thread).\n"
    "--race-rollouts N judges the races (no contact) by N games played out instead.\n"
    "--contact-hidden and --race-hidden there widen WEIGHTS' networks to H hidden units (the\n"
    "new ones start without a say in the outputs; a smaller H keeps the network as it is).\n"
    "FOLDER receives weights.dvnn and weights-epoch-<e>.dvnn.\n";

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](auto& field) {
            if (i + 1 >= argc) return false;
            const std::string v = argv[++i];
            char* end = nullptr;
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>)
                field = std::strtof(v.c_str(), &end);
            else if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
                field = v;
                return !v.empty();
            } else
                field =
                    static_cast<std::decay_t<decltype(field)>>(std::strtoull(v.c_str(), &end, 10));
            return end && *end == '\0' && !v.empty();
        };
        bool ok = true;
        if (a == "--out")
            ok = value(o.Folder);
        else if (a == "--games")
            ok = value(o.Games);
        else if (a == "--seed")
            ok = value(o.Seed);
        else if (a == "--threads")
            ok = value(o.Threads) && o.Threads >= 1 && o.Threads <= 64;
        else if (a == "--resume")
            o.Resume = true;
        else if (a == "--bear-off-tables")
            o.BearOff = BearOffJudge::Tables;
        else if (a == "--lambda")
            ok = value(o.Lambda) && o.Lambda >= 0 && o.Lambda <= 1;
        else if (a == "--rate")
            ok = value(o.Rate) && o.Rate > 0 && (o.RateGiven = true);
        else if (a == "--from")
            ok = value(o.From);
        else if (a == "--plies")
            ok = value(o.Search.Plies) && (o.Search.Plies == 1 || o.Search.Plies == 2);
        else if (a == "--keep-one-in")
            ok = value(o.Search.KeepOneIn) && o.Search.KeepOneIn >= 1;
        else if (a == "--race-rollouts")
            ok = value(o.Search.RaceRollouts) && o.Search.RaceRollouts <= 100000;
        else if (a == "--epochs")
            ok = value(o.Supervised.Epochs) && o.Supervised.Epochs >= 0;
        else if (a == "--batch")
            ok = value(o.Supervised.Batch) && o.Supervised.Batch >= 1;
        else if (a == "--rate-half")
            ok = value(o.RateHalf);
        else if (a == "--round")
            ok = value(o.Round) && o.Round >= 1 && o.Round <= 4096;
        else if (a == "--contact-hidden")
            ok = value(o.ContactHidden) && o.ContactHidden >= 1 &&
                 o.ContactHidden <= NeuralMaxHidden && (o.HiddenGiven = true);
        else if (a == "--race-hidden")
            ok = value(o.RaceHidden) && o.RaceHidden >= 1 && o.RaceHidden <= NeuralMaxHidden &&
                 (o.HiddenGiven = true);
        else if (a == "--log-every")
            ok = value(o.LogEvery) && o.LogEvery > 0;
        else if (a == "--save-every")
            ok = value(o.SaveEvery) && o.SaveEvery > 0;
        else if (a == "--bench-every")
            ok = value(o.BenchEvery) && o.BenchEvery > 0;
        else if (a == "--bench-games")
            ok = value(o.BenchGames);
        else {
            std::fprintf(stderr, "dorvanta-trainer: unknown option %s\n%s", a.c_str(), Usage);
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "dorvanta-trainer: %s needs a valid value\n%s", a.c_str(), Usage);
            return false;
        }
    }
    if (o.Folder.empty() || o.Games == 0) {
        std::fprintf(stderr, "%s", Usage);
        return false;
    }
    return true;
}

void PrintCommand(int argc, char** argv) {
    std::printf("dorvanta-trainer:");
    for (int i = 1; i < argc; ++i)
        std::printf(" %s", argv[i]);
    std::printf("\n");
    std::fflush(stdout);
}

int Supervised(Options& o, int argc, char** argv) {
    TTrainingState state;
    std::string error;
    if (!LoadNeuralWeights(o.From, state.Weights, error)) {
        std::fprintf(stderr, "dorvanta-trainer: %s\n", error.c_str());
        return 1;
    }
    PrintCommand(argc, argv);
    o.Search.Games = o.Games;
    o.Search.Seed = o.Seed;
    o.Search.Threads = o.Threads;
    const std::string file = o.Folder + "/positions.bin";
    std::vector<TSearchedPosition> positions;
    uint64_t games = 0;
    if (!ExtendSearchedPositions(file, state.Weights, o.Search, stdout, error) ||
        !LoadSearchedPositions(file, positions, games, error)) {
        std::fprintf(stderr, "dorvanta-trainer: %s\n", error.c_str());
        return 1;
    }
    if (o.HiddenGiven) {
        state.Weights.Contact = Widened(state.Weights.Contact, o.ContactHidden, o.Seed);
        state.Weights.Race = Widened(state.Weights.Race, o.RaceHidden, o.Seed + 1);
    }
    std::printf("contact %d hidden, race %d hidden\n", state.Weights.Contact.HiddenCount(),
                state.Weights.Race.HiddenCount());
    std::printf("learning %zu positions of %llu games\n", positions.size(),
                static_cast<unsigned long long>(games));
    o.Supervised.Folder = o.Folder;
    o.Supervised.Seed = o.Seed;
    if (o.RateGiven) o.Supervised.Rate = o.Rate;
    std::vector<TSupervisedLogLine> lines;
    if (!RunSupervised(o.Supervised, positions, state, stdout, lines, error)) {
        std::fprintf(stderr, "dorvanta-trainer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;
    std::error_code ec;
    std::filesystem::create_directories(o.Folder, ec);
    if (!o.From.empty()) return Supervised(o, argc, argv);

    TTrainingState state;
    std::string error, note;
    if (o.Resume) {
        if (!LoadCheckpoint(o.Folder, state, error, note)) {
            std::fprintf(stderr, "dorvanta-trainer: %s\n", error.c_str());
            return 1;
        }
        if (!note.empty()) std::printf("note: %s\n", note.c_str());
    } else {
        state.Weights = RandomNeuralWeights(o.ContactHidden, o.RaceHidden, o.Seed);
    }
    PrintCommand(argc, argv);
    std::printf("start at %llu games, contact %d hidden, race %d hidden\n",
                static_cast<unsigned long long>(state.Weights.GamesTrained),
                state.Weights.Contact.HiddenCount(), state.Weights.Race.HiddenCount());
    std::fflush(stdout);

    std::vector<TTrainingLogLine> lines;
    if (!RunTraining(o, state, stdout, lines, error)) {
        std::fprintf(stderr, "dorvanta-trainer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
