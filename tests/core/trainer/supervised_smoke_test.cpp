// SPDX-License-Identifier: GPL-3.0-or-later
// The supervised stage on a few games: the positions file is the same whether one thread or
// several made it, straight through or extended; a damaged file is refused; learning it lowers
// the error and writes a file that loads. And the races played out count what each game ends in.
#include <gtest/gtest.h>

#include "../support/damaged_file.h"
#include "../support/temp_folder.h"
#include "ai/built_in_network.h"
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

TEST(RaceRollouts, CountWhatEachGameEndsIn) {
    struct Case {
        const char* name;
        int playerPoint, playerCount, computerPoint, computerCount;
        TGameChances expected; // the Player's, on roll
    };
    // The Player bears off past point 24, the Computer past point 1; whoever is left behind
    // keeps the rest off the board.
    const Case cases[] = {
        {"last checker off, the other side's all in our home", 24, 1, 23, 15, {1, 1, 1, 0, 0}},
        {"last checker off against the other's last", 24, 1, 1, 1, {1, 0, 0, 0, 0}},
        {"fifteen outside home while the other bears off his last", 18, 15, 1, 1, {0, 0, 0, 1, 0}},
        {"fifteen in the other side's home", 5, 15, 1, 1, {0, 0, 0, 1, 1}},
    };
    const TNeuralWeights* shipped = SharedNetworks();
    ASSERT_NE(shipped, nullptr);
    NeuralComputer computer(*shipped, 0);
    PlayList plays;
    PlayOutcomes outcomes;
    for (const Case& c : cases) {
        TBoardState b;
        b.PointCount[c.playerPoint] = c.playerCount;
        b.PointOwner[c.playerPoint] = PlayerSide;
        b.PointCount[c.computerPoint] = c.computerCount;
        b.PointOwner[c.computerPoint] = ComputerSide;
        b.PlayerOff = CheckersPerSide - c.playerCount;
        b.ComputerOff = CheckersPerSide - c.computerCount;
        ASSERT_TRUE(BoardIsConsistent(b)) << c.name;
        const TGameChances r = RolloutChances(computer, plays, outcomes, b, PlayerSide, 8, 5);
        EXPECT_FLOAT_EQ(r.Win, c.expected.Win) << c.name;
        EXPECT_FLOAT_EQ(r.WinGammon, c.expected.WinGammon) << c.name;
        EXPECT_FLOAT_EQ(r.WinBackgammon, c.expected.WinBackgammon) << c.name;
        EXPECT_FLOAT_EQ(r.LoseGammon, c.expected.LoseGammon) << c.name;
        EXPECT_FLOAT_EQ(r.LoseBackgammon, c.expected.LoseBackgammon) << c.name;
    }
}
