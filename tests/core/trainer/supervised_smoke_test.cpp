// SPDX-License-Identifier: GPL-3.0-or-later
// The supervised stage on a few games: the positions file is the same whether one thread or
// several made it, straight through or extended; a damaged file is refused; learning it lowers
// the error and writes a file that loads.
#include <gtest/gtest.h>

#include "../support/damaged_file.h"
#include "../support/temp_folder.h"
#include "supervised_run.h"

using namespace dv;
using namespace dv::test;

namespace {

TSearchOptions FewGames(uint64_t games, int threads) {
    TSearchOptions o;
    o.Games = games;
    o.Seed = 9;
    o.Threads = threads;
    o.Plies = 1;
    o.KeepOneIn = 2;
    o.Round = 4;
    return o;
}

} // namespace

TEST(SupervisedSmoke, PositionsRepeatThemselvesAndTeach) {
    const TempFolder straight("dorvanta_supervised_a"), extended("dorvanta_supervised_b");
    const TNeuralWeights start = RandomNeuralWeights(24, 12, 4);
    const std::string a = (straight.path / "positions.bin").string();
    const std::string b = (extended.path / "positions.bin").string();
    std::filesystem::create_directories(straight.path);
    std::filesystem::create_directories(extended.path);
    std::string error;

    ASSERT_TRUE(ExtendSearchedPositions(a, start, FewGames(12, 3), nullptr, error)) << error;
    ASSERT_TRUE(ExtendSearchedPositions(b, start, FewGames(4, 1), nullptr, error)) << error;
    ASSERT_TRUE(ExtendSearchedPositions(b, start, FewGames(12, 2), nullptr, error)) << error;
    EXPECT_EQ(FileBytes(a), FileBytes(b));

    std::vector<TSearchedPosition> positions;
    uint64_t games = 0;
    ASSERT_TRUE(LoadSearchedPositions(a, positions, games, error)) << error;
    EXPECT_EQ(games, 12u);
    ASSERT_GT(positions.size(), 50u);
    for (const TSearchedPosition& p : positions) {
        EXPECT_TRUE(BoardIsConsistent(p.Board));
        EXPECT_GE(p.Target.Win, 0.0f);
        EXPECT_LE(p.Target.Win, 1.0f + 1e-5f);
        EXPECT_LE(p.Target.WinGammon, p.Target.Win + 1e-6f);
    }

    const std::string bytes = FileBytes(a);
    WriteBytes(b, bytes.substr(0, bytes.size() - 7));
    std::vector<TSearchedPosition> cut;
    EXPECT_FALSE(LoadSearchedPositions(b, cut, games, error));
    WriteBytes(b, "not a positions file at all");
    EXPECT_FALSE(ExtendSearchedPositions(b, start, FewGames(12, 1), nullptr, error));

    TSupervisedOptions o;
    o.Folder = straight.path.string();
    o.Epochs = 3;
    o.Batch = 16;
    o.Rate = 0.003f;
    o.HoldOutOneIn = 5;
    TTrainingState state;
    state.Weights = start;
    std::vector<TSupervisedLogLine> lines;
    ASSERT_TRUE(RunSupervised(o, positions, state, nullptr, lines, error)) << error;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_LT(lines.back().Learnt[0], lines.front().Learnt[0]);
    EXPECT_LT(lines.back().Aside[0], lines.front().Aside[0]);
    TNeuralWeights loaded;
    ASSERT_TRUE(LoadNeuralWeights((straight.path / "weights.dvnn").string(), loaded, error))
        << error;
    EXPECT_EQ(SerialiseNeuralWeights(loaded), SerialiseNeuralWeights(state.Weights));
}
