// SPDX-License-Identifier: GPL-3.0-or-later
// The exact bear-off tables: known boards, rows that are chances, another checker never
// finishing sooner, the same figures as a plain recursion over the game's own legal plays, and the
// cache file refused and made again when damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

#include "../temp_folder.h"
#include "ai/bear_off_file.h"
#include "ai/play_outcomes.h"
#include "ai/shared_bear_off_tables.h"
#include "records/bear_off_cache.h"

using namespace dv;

namespace {

THomeBoard Board(std::initializer_list<std::pair<int, int>> points) {
    THomeBoard b;
    for (auto [point, checkers] : points)
        b.Count[point - 1] = static_cast<uint8_t>(checkers);
    return b;
}

double Expected(std::span<const float> row) {
    double e = 0;
    for (size_t n = 0; n < row.size(); ++n)
        e += n * row[n];
    return e;
}

// The Player's checkers of the board on his home points (19..24), the Computer's fifteen on
// its 1 point: a position of the game where only the Player's bear-off matters.
TBoardState GameBoard(const THomeBoard& b) {
    TBoardState s;
    for (int i = 0; i < HomePoints; ++i) {
        s.PointCount[24 - i] = b.Count[i];
        s.PointOwner[24 - i] = PlayerSide;
    }
    s.PointCount[1] = 15;
    s.PointOwner[1] = ComputerSide;
    s.PlayerOff = static_cast<uint8_t>(CheckersPerSide - b.Checkers());
    return s;
}

// Rows of rolls to finish by a plain recursion over the engine's legal plays, each roll played
// to the fewest expected rolls.
class RecursiveBearOff {
  public:
    const std::vector<double>& Row(const THomeBoard& b) {
        const int key = HomeBoardIndex(b);
        if (auto it = rows_.find(key); it != rows_.end()) return it->second;
        std::vector<double> row(BearOffTables::FinishRolls, 0.0);
        if (b.Checkers() == 0) {
            row[0] = 1;
            return rows_[key] = row;
        }
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) {
                outcomes_->Generate(*plays_, GameBoard(b), d1, d2, true);
                std::vector<THomeBoard> next;
                for (int i = 0; i < outcomes_->Count(); ++i) {
                    TSideView v;
                    ViewFor((*outcomes_)[i].Board, PlayerSide, v);
                    next.push_back(OwnHomeBoard(v));
                }
                const std::vector<double>* best = nullptr;
                double bestExpected = 1e9;
                for (const THomeBoard& n : next) {
                    const std::vector<double>& r = Row(n);
                    double e = 0;
                    for (size_t k = 0; k < r.size(); ++k)
                        e += k * r[k];
                    if (e < bestExpected - 1e-12) {
                        bestExpected = e;
                        best = &r;
                    }
                }
                for (int k = 0; k + 1 < BearOffTables::FinishRolls; ++k)
                    row[k + 1] += (*best)[k] / 36.0;
            }
        return rows_[key] = row;
    }

  private:
    std::map<int, std::vector<double>> rows_;
    std::unique_ptr<PlayList> plays_ = std::make_unique<PlayList>();
    std::unique_ptr<PlayOutcomes> outcomes_ = std::make_unique<PlayOutcomes>();
};

} // namespace

TEST(HomeBoard, EveryNumberIsOneBoardAndBack) {
    for (int i = 0; i < HomeBoardCount; ++i) {
        const THomeBoard b = HomeBoardAt(i);
        ASSERT_LE(b.Checkers(), HomeBoardCheckers);
        ASSERT_EQ(HomeBoardIndex(b), i);
    }
    EXPECT_EQ(HomeBoardIndex(THomeBoard{}), 0);
}

TEST(BearOffTables, KnownBoards) {
    const BearOffTables& t = SharedBearOffTables();
    struct Case {
        const char* name;
        THomeBoard board;
        std::vector<float> rows; // rolls 0, 1, 2 ...
    };
    const Case cases[] = {
        {"nothing left", Board({}), {1}},
        {"one on the 1 point", Board({{1, 1}}), {0, 1}},
        {"two on the 1 point", Board({{1, 2}}), {0, 1}},
        // Only doubles take all three.
        {"three on the 1 point", Board({{1, 3}}), {0, 6 / 36.f, 30 / 36.f}},
        {"four on the 1 point", Board({{1, 4}}), {0, 6 / 36.f, 30 / 36.f}},
        // Off at once with six pips or more: 1-1, 1-2, 1-3, 1-4 and 2-3 fall short.
        {"one on the 6 point", Board({{6, 1}}), {0, 27 / 36.f, 9 / 36.f}},
        // A 2 or more bears it off; 1-1 carries it off too.
        {"one on the 2 point", Board({{2, 1}}), {0, 1}},
    };
    for (const Case& c : cases) {
        const auto row = t.RollsToFinish(HomeBoardIndex(c.board));
        for (int n = 0; n < BearOffTables::FinishRolls; ++n)
            EXPECT_NEAR(row[n], n < static_cast<int>(c.rows.size()) ? c.rows[n] : 0.0f, 1e-6)
                << c.name << ", " << n << " rolls";
    }
    // Bearing off the first of fifteen checkers: at once from the 1 point; from the 6 point
    // with a 6 or with 5-1, 4-2, 3-3 and 2-2 (one checker carried all the way).
    EXPECT_NEAR(t.RollsToFirstOff(HomeBoardIndex(Board({{1, 15}})))[1], 1.0f, 1e-6);
    EXPECT_NEAR(t.RollsToFirstOff(HomeBoardIndex(Board({{6, 15}})))[1], 17 / 36.f, 1e-6);
    EXPECT_TRUE(t.RollsToFirstOff(HomeBoardIndex(Board({{6, 14}}))).empty());
}

TEST(BearOffTables, EveryRowIsASetOfChances) {
    const BearOffTables& t = SharedBearOffTables();
    auto check = [](std::span<const float> row, int i) {
        double sum = 0;
        for (float c : row) {
            ASSERT_GE(c, 0.0f) << i;
            sum += c;
        }
        ASSERT_NEAR(sum, 1.0, 1e-5) << i;
    };
    int full = 0;
    for (int i = 0; i < HomeBoardCount; ++i) {
        check(t.RollsToFinish(i), i);
        ASSERT_EQ(t.RollsToFinish(i)[0] == 1.0f, i == 0) << "only the empty board is done";
        const auto first = t.RollsToFirstOff(i);
        ASSERT_EQ(first.empty(), HomeBoardAt(i).Checkers() < HomeBoardCheckers) << i;
        if (first.empty()) continue;
        ++full;
        check(first, i);
        EXPECT_EQ(first[0], 0.0f);
        EXPECT_LE(Expected(first), Expected(t.RollsToFinish(i))) << i;
    }
    EXPECT_EQ(full, BearOffTables::FullBoardCount);
}

// (Moving a checker up is another matter: three on the 1 point and one on the 3 point take
// longer than two on the 1 point, one on the 2 and one on the 3.)
TEST(BearOffTables, AnotherCheckerNeverFinishesSooner) {
    const BearOffTables& t = SharedBearOffTables();
    for (int i = 0; i < HomeBoardCount; ++i) {
        const THomeBoard b = HomeBoardAt(i);
        if (b.Checkers() == HomeBoardCheckers) continue;
        const double e = Expected(t.RollsToFinish(i));
        for (int p = 0; p < HomePoints; ++p) {
            THomeBoard more = b;
            ++more.Count[p];
            ASSERT_GE(Expected(t.RollsToFinish(HomeBoardIndex(more))), e - 1e-5)
                << "a checker added on point " << p + 1 << " to board " << i;
        }
    }
}

TEST(BearOffTables, AgreeWithARecursionOverTheGamesOwnPlays) {
    const BearOffTables& t = SharedBearOffTables();
    RecursiveBearOff direct;
    int compared = 0;
    for (int i = 0; i < HomeBoardCount; ++i) {
        const THomeBoard b = HomeBoardAt(i);
        if (b.Checkers() > 4 && !(b.Checkers() <= 6 && b.Pips() <= 12)) continue;
        const std::vector<double>& want = direct.Row(b);
        const auto row = t.RollsToFinish(i);
        for (int n = 0; n < BearOffTables::FinishRolls; ++n)
            ASSERT_NEAR(row[n], want[n], 1e-6) << "board " << i << ", " << n << " rolls";
        ++compared;
    }
    EXPECT_GT(compared, 200);
}

TEST(BearOffCache, ADamagedOrWrongFileIsRefused) {
    const std::string sound = SerialiseBearOffTables(SharedBearOffTables());
    BearOffTables parsed;
    ASSERT_TRUE(ParseBearOffTables(sound, parsed));
    EXPECT_TRUE(std::equal(parsed.FinishRows().begin(), parsed.FinishRows().end(),
                           SharedBearOffTables().FinishRows().begin()));

    std::string flipped = sound;
    flipped[sound.size() / 2] ^= 0x10;
    std::string otherVersion = sound;
    otherVersion[4] = 9;
    const struct {
        const char* name;
        std::string bytes;
    } bad[] = {
        {"empty", ""},
        {"cut short", sound.substr(0, sound.size() - 1)},
        {"one byte too many", sound + "x"},
        {"one bit flipped", flipped},
        {"another version", otherVersion},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(ParseBearOffTables(c.bytes, parsed)) << c.name;
}

TEST(BearOffCache, ADamagedFileIsComputedAgainAndRewritten) {
    const test::TempFolder folder;
    const auto file = folder / BearOffCacheName;
    const std::string sound = SerialiseBearOffTables(SharedBearOffTables());
    std::string damaged = sound;
    damaged[100] ^= 1;
    std::ofstream(file, std::ios::binary) << damaged;

    const BearOffTables tables = CachedBearOffTables(file);
    EXPECT_TRUE(std::equal(tables.FinishRows().begin(), tables.FinishRows().end(),
                           SharedBearOffTables().FinishRows().begin()));
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(written == sound) << "the cache holds the sound tables again";
    // And the next start reads them.
    EXPECT_EQ(CachedBearOffTables(file).FirstOffRows()[17],
              SharedBearOffTables().FirstOffRows()[17]);
}

TEST(BearOffCache, AFolderInTheFilesPlaceOnlyCostsTheComputation) {
    const test::TempFolder folder;
    const auto file = folder / BearOffCacheName;
    std::filesystem::create_directories(file / "inside");
    const BearOffTables tables = CachedBearOffTables(file);
    EXPECT_TRUE(std::equal(tables.FinishRows().begin(), tables.FinishRows().end(),
                           SharedBearOffTables().FinishRows().begin()));
    EXPECT_TRUE(std::filesystem::exists(file / "inside")) << "the folder is left alone";
}
