// SPDX-License-Identifier: GPL-3.0-or-later
#include "searched_positions.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "ai/bear_off_chances.h"
#include "ai/neural_play.h"
#include "engine/distinct_rolls.h"
#include "td_learning.h"

namespace dv {

namespace {

// Builds and reads a binary file of positions with target chances. Each game is played by the
// networks' best plays from its own seed; positions sampled along the way are judged by a search
// or by rollouts and collected per game. Worker threads fill separate slots for one round, then
// the calling thread appends the slots in game order and rewrites the counters in the header.
// Search, rollouts and the game itself share one set of scratch lists per worker, so a board
// needed after a judgement has to be copied out first.
constexpr char Magic[8] = {'D', 'V', 'S', 'P', 'O', 'S', '0', '1'};
constexpr std::size_t HeaderBytes = sizeof Magic + 16;
// Records are packed by hand: the board's bytes, one byte for the side, then five floats, without
// padding. This fixed size is what lets the writer find record k at HeaderBytes + k * RecordBytes.
constexpr std::size_t RecordBytes = sizeof(TBoardState) + 1 + GameChanceCount * sizeof(float);
constexpr int PlyLimit = 2000;

bool Finished(const TBoardState& b, uint8_t side) {
    return (side == PlayerSide ? b.PlayerOff : b.ComputerOff) == CheckersPerSide;
}

uint8_t OtherOf(uint8_t side) {
    return side == PlayerSide ? ComputerSide : PlayerSide;
}

void AddShare(TGameChances& sum, const TGameChances& c, float share) {
    sum.Win += share * c.Win;
    sum.WinGammon += share * c.WinGammon;
    sum.WinBackgammon += share * c.WinBackgammon;
    sum.LoseGammon += share * c.LoseGammon;
    sum.LoseBackgammon += share * c.LoseBackgammon;
}

bool Worth(const TBoardState& b, uint8_t side) {
    TSideView v;
    ViewFor(b, side, v);
    return v.Own[0] < CheckersPerSide && v.Opp[0] < CheckersPerSide && !BothBearingOff(v);
}

// A worker's search scratch, allocated once.
struct TSearcher {
    explicit TSearcher(const TNeuralWeights& w) : Computer(w, 0) {}
    NeuralComputer Computer;
    PlayList Plays;
    PlayOutcomes Outcomes;
};

void PutRecord(char* p, const TSearchedPosition& s) {
    std::memcpy(p, &s.Board, sizeof(TBoardState));
    p[sizeof(TBoardState)] = static_cast<char>(s.Side);
    const float f[GameChanceCount] = {s.Target.Win, s.Target.WinGammon, s.Target.WinBackgammon,
                                      s.Target.LoseGammon, s.Target.LoseBackgammon};
    std::memcpy(p + sizeof(TBoardState) + 1, f, sizeof f);
}

void GetRecord(const char* p, TSearchedPosition& s) {
    std::memcpy(&s.Board, p, sizeof(TBoardState));
    s.Side = static_cast<uint8_t>(p[sizeof(TBoardState)]);
    float f[GameChanceCount];
    std::memcpy(f, p + sizeof(TBoardState) + 1, sizeof f);
    s.Target = {f[0], f[1], f[2], f[3], f[4]};
}

// A failed read leaves the stream false, so one test at the end covers a missing file, a short one
// and a wrong magic.
bool ReadHeader(std::ifstream& in, uint64_t& games, uint64_t& count) {
    char magic[sizeof Magic] = {};
    in.read(magic, sizeof magic);
    in.read(reinterpret_cast<char*>(&games), 8);
    in.read(reinterpret_cast<char*>(&count), 8);
    return in && std::equal(magic, magic + sizeof magic, Magic);
}

void SearchOneGame(TSearcher& s, uint64_t seed, uint64_t game, const TSearchOptions& o,
                   std::vector<TSearchedPosition>& out) {
    const uint64_t gameSeed = GameSeed(seed, game);
    // The dice and the sampling draw from separate generators, so changing KeepOneIn changes which
    // positions are stored but not how the game runs.
    std::mt19937_64 rng(gameSeed), keep(gameSeed ^ 0x6b6565702d6f6e65ull);
    std::uniform_int_distribution<int> die(1, 6);
    // Needs KeepOneIn of at least 1. With 4 the draw is 0 to 3, and the tests for 0 succeed one
    // time in four.
    std::uniform_int_distribution<int> oneIn(0, o.KeepOneIn - 1);
    const NeuralEvaluator& eval = s.Computer.Evaluator();
    auto add = [&](const TBoardState& b, uint8_t side) {
        if (!Worth(b, side)) return;
        TSearchedPosition& p = out.emplace_back();
        p.Board = b;
        p.Side = side;
        TSideView v;
        ViewFor(b, side, v);
        // out already holds the new entry, so its size is 1 for the game's first position and each
        // position rolls out on dice of its own.
        p.Target = o.RaceRollouts > 0 && !InContact(v)
                       ? RolloutChances(s.Computer, s.Plays, s.Outcomes, b, side, o.RaceRollouts,
                                        GameSeed(gameSeed, out.size()))
                       : SearchedChances(s.Computer, s.Plays, s.Outcomes, b, side, o.Plies);
    };

    TBoardState board;
    SetInitialPosition(board);
    auto [d1, d2, mover] = DrawOpeningRoll(rng);
    for (int ply = 0; ply < PlyLimit; ++ply) {
        // The opening roll is already drawn for ply 0, so the starting position is not sampled
        // there.
        if (ply > 0) {
            d1 = die(rng);
            d2 = die(rng);
            if (oneIn(keep) == 0) add(board, mover);
        }
        s.Outcomes.Generate(s.Plays, board, d1, d2, mover == PlayerSide);
        const int n = s.Outcomes.Count();
        const int best = BestNeuralOutcome(eval, s.Outcomes, mover);
        // Copied before the sampling below: add runs a search that refills s.Outcomes, after which
        // the chosen entry would be gone.
        const TBoardState next = s.Outcomes[best].Board;
        if (n > 1 && oneIn(keep) == 0) {
            const int other = std::uniform_int_distribution<int>(0, n - 1)(keep);
            const TBoardState alternative = s.Outcomes[other].Board;
            add(alternative, OtherOf(mover));
        }
        board = next;
        if (Finished(board, mover)) break;
        mover = OtherOf(mover);
    }
}

} // namespace

TGameChances SearchedChances(NeuralComputer& computer, PlayList& plays, PlayOutcomes& outcomes,
                             const TBoardState& board, uint8_t side, int plies) {
    if (plies >= 2) return computer.ChancesOnRoll(plays, board, side, ComputerLevel::Master);
    TGameChances sum{0, 0, 0, 0, 0};
    // Doubles weigh 1 and mixed rolls 2: 6 * 1 + 15 * 2 = 36, so the shares add up to one. The
    // best chances are already from side's view and need no inversion.
    for (const TWeightedRoll& r : DistinctRolls) {
        outcomes.Generate(plays, board, r.Die1, r.Die2, side == PlayerSide);
        TGameChances best;
        BestNeuralOutcome(computer.Evaluator(), outcomes, side, &best);
        AddShare(sum, best, r.Weight / 36.0f);
    }
    return sum;
}

TGameChances RolloutChances(NeuralComputer& computer, PlayList& plays, PlayOutcomes& outcomes,
                            const TBoardState& board, uint8_t side, int rollouts, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> die(1, 6);
    TGameChances sum{0, 0, 0, 0, 0};
    const float share = 1.0f / rollouts;
    for (int game = 0; game < rollouts; ++game) {
        TBoardState b = board;
        uint8_t mover = side;
        // mover has been swapped by the time of the test, so OtherOf(mover) is the side that just
        // played.
        for (int ply = 0; ply < PlyLimit && !Finished(b, OtherOf(mover)); ++ply) {
            outcomes.Generate(plays, b, die(rng), die(rng), mover == PlayerSide);
            b = outcomes[BestNeuralOutcome(computer.Evaluator(), outcomes, mover)].Board;
            mover = OtherOf(mover);
        }
        // The side that moved last finished: the game's result from side's view.
        const uint8_t winner = OtherOf(mover);
        TSideView v;
        ViewFor(b, winner, v);
        TGameChances result = FinishedGame(true, WinLevelIfOwnFinishes(v));
        if (winner != side) result = Inverted(result);
        AddShare(sum, result, share);
    }
    return sum;
}

bool LoadSearchedPositions(const std::string& path, std::vector<TSearchedPosition>& out,
                           uint64_t& games, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    uint64_t count = 0;
    if (!ReadHeader(in, games, count)) {
        error = path + ": missing or not a positions file";
        return false;
    }
    out.resize(count);
    std::vector<char> bytes(RecordBytes);
    for (TSearchedPosition& p : out) {
        // Reads exactly count records and ignores bytes beyond them. On failure out keeps its full
        // size with only the first part filled, so it is usable only after true.
        if (!in.read(bytes.data(), RecordBytes)) {
            error = path + ": shorter than its header says";
            return false;
        }
        GetRecord(bytes.data(), p);
    }
    return true;
}

bool ExtendSearchedPositions(const std::string& path, const TNeuralWeights& w,
                             const TSearchOptions& o, std::FILE* log, std::string& error) {
    uint64_t games = 0, count = 0;
    {
        std::ifstream in(path, std::ios::binary);
        // A file that does not exist leaves both counters at zero and starts afresh; one that
        // opens but lacks a valid header is refused, so that it is not overwritten.
        if (in && !ReadHeader(in, games, count)) {
            error = path + ": not a positions file";
            return false;
        }
    }
    std::error_code ec;
    if (games == 0) {
        std::ofstream fresh(path, std::ios::binary | std::ios::trunc);
        fresh.write(Magic, sizeof Magic);
        fresh.write(reinterpret_cast<const char*>(&games), 8);
        fresh.write(reinterpret_cast<const char*>(&count), 8);
    } else {
        // Whatever a stopped run appended after its last header is dropped.
        std::filesystem::resize_file(path, HeaderBytes + count * RecordBytes, ec);
    }
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file || ec) {
        error = path + ": cannot be written";
        return false;
    }

    std::vector<std::unique_ptr<TSearcher>> searchers;
    for (int t = 0; t < o.Threads; ++t)
        searchers.push_back(std::make_unique<TSearcher>(w));
    std::vector<std::vector<TSearchedPosition>> found(o.Round);
    std::vector<char> bytes;
    while (games < o.Games) {
        const int n = static_cast<int>(std::min<uint64_t>(o.Round, o.Games - games));
        std::vector<std::thread> pool;
        for (int t = 0; t < o.Threads; ++t)
            pool.emplace_back([&, t] {
                // Thread t takes every Threads-th game from t on: with 2 threads, 0, 2, 4 and 1,
                // 3, 5. Each touches only its own searcher and slots, and games changes only after
                // the join, so no lock is needed.
                for (int i = t; i < n; i += o.Threads) {
                    found[i].clear();
                    SearchOneGame(*searchers[t], o.Seed, games + i, o, found[i]);
                }
            });
        for (std::thread& th : pool)
            th.join();
        for (int i = 0; i < n; ++i) {
            bytes.resize(found[i].size() * RecordBytes);
            for (std::size_t k = 0; k < found[i].size(); ++k)
                PutRecord(bytes.data() + k * RecordBytes, found[i][k]);
            // The header update of the previous round moved the write position, so it is set back
            // to the end of the counted records.
            file.seekp(static_cast<std::streamoff>(HeaderBytes + count * RecordBytes));
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            count += found[i].size();
        }
        // The counters follow the records they count. A run stopped in between leaves the old
        // counters, and the next one cuts the surplus and plays those games again from their
        // numbers.
        games += n;
        file.seekp(sizeof Magic);
        file.write(reinterpret_cast<const char*>(&games), 8);
        file.write(reinterpret_cast<const char*>(&count), 8);
        file.flush();
        if (!file) {
            error = path + ": cannot be written";
            return false;
        }
        if (log) {
            std::fprintf(log, "positions: %llu games, %llu positions\n",
                         static_cast<unsigned long long>(games),
                         static_cast<unsigned long long>(count));
            std::fflush(log);
        }
    }
    return true;
}

} // namespace dv
