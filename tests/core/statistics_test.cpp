// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "records/file_store.h"
#include "records/statistics.h"
#include "records/statistics_table.h"
#include "records/time_text.h"
#include "support/file_size_limit.h"
#include "temp_folder.h"

using namespace dv;
namespace fs = std::filesystem;

namespace {
const TStatistics Sample{1, 258, 0x7ffffffe, 0x01020304, 70000, 5};
}

TEST(Statistics, FileHoldsSixLittleEndianCountersIn24Bytes) {
    const std::string bytes = StatisticsBytes(Sample);
    const std::string expected("\x01\0\0\0\x02\x01\0\0\xfe\xff\xff\x7f\x04\x03\x02\x01"
                               "\x70\x11\x01\0\x05\0\0\0",
                               24);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(StatisticsFromBytes(bytes), Sample);
}

TEST(Statistics, OnlyAFileOfExactly24BytesIsRead) {
    const std::string bytes = StatisticsBytes(Sample);
    for (size_t size : {size_t{0}, size_t{23}, size_t{24}, size_t{25}}) {
        test::TempFolder dir;
        std::string file = bytes;
        file.resize(size, '\x07');
        ASSERT_TRUE(WriteFileAtomically(dir / "stati.dat", file));
        const TStatistics read = LoadStatistics(dir.path);
        EXPECT_EQ(read, size == 24 ? Sample : TStatistics{}) << size;
    }
}

TEST(Statistics, OldFileIsMovedUnlessTheCurrentOneExists) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "stati6.dat", StatisticsBytes(Sample)));
    EXPECT_EQ(LoadStatistics(dir.path), Sample);
    EXPECT_FALSE(fs::exists(dir / "stati6.dat"));

    ASSERT_TRUE(WriteFileAtomically(dir / "stati6.dat", StatisticsBytes(TStatistics{})));
    EXPECT_EQ(LoadStatistics(dir.path), Sample);
    EXPECT_TRUE(fs::exists(dir / "stati6.dat"));
}

TEST(Statistics, StoreReadsBackAndAFailedStoreKeepsTheOldFile) {
    test::TempFolder dir;
    ASSERT_TRUE(p003sta(dir.path, Sample));
    EXPECT_EQ(LoadStatistics(dir.path), Sample);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir / "stati.dat", bytes));
    EXPECT_EQ(bytes, StatisticsBytes(LoadStatistics(dir.path)));

    {
        test::FileSizeLimit full(1);
        EXPECT_FALSE(p003sta(dir.path, TStatistics{}));
    }
    EXPECT_EQ(LoadStatistics(dir.path), Sample);
}

TEST(Statistics, ClearKeepsTheCountersForUndoAndStoresZeros) {
    test::TempFolder dir;
    AllTimeStatistics statistics(dir.path);
    statistics.Set(Sample);
    statistics.Clear();
    EXPECT_EQ(statistics.Counters(), TStatistics{});
    ASSERT_TRUE(statistics.Store());
    EXPECT_EQ(LoadStatistics(dir.path), TStatistics{});
    statistics.UndoClear();
    EXPECT_EQ(statistics.Counters(), Sample);
}

TEST(Statistics, CountRollKeepsTheAverageAndTheDoubles) {
    TDiceFigures side;
    CountRoll(side, 1, 6, 4);
    EXPECT_DOUBLE_EQ(side.GameDiceAverage, 5.0);
    CountRoll(side, 2, 2, 2);
    EXPECT_DOUBLE_EQ(side.GameDiceAverage, 3.5);
    CountRoll(side, 3, 1, 2);
    EXPECT_DOUBLE_EQ(side.GameDiceAverage, 2.8333333333333335);
    EXPECT_EQ(side.GameDoubles, 1);

    NoteMaximumPips(side, 167);
    NoteMaximumPips(side, 150);
    EXPECT_EQ(side.MaximumPips, 167);
}

TEST(Statistics, MatchFiguresAverageTheGames) {
    TDiceFigures side;
    side.GameDiceAverage = 4.0;
    side.GameDoubles = 2;
    AddGameToMatchFigures(side, 1);
    side.GameDiceAverage = 3.0;
    side.GameDoubles = 1;
    AddGameToMatchFigures(side, 2);
    EXPECT_DOUBLE_EQ(side.MatchDiceAverage, 3.5);
    EXPECT_EQ(side.MatchDoubles, 3);
    ResetGameFigures(side);
    EXPECT_EQ(side.GameDoubles, 0);
    EXPECT_DOUBLE_EQ(side.MatchDiceAverage, 3.5);
    side.GameDiceAverage = 6.0;
    SetMatchFiguresToGame(side);
    EXPECT_DOUBLE_EQ(side.MatchDiceAverage, 6.0);
    EXPECT_EQ(side.MatchDoubles, 0);
    ClearMatchFigures(side);
    EXPECT_DOUBLE_EQ(side.MatchDiceAverage, 0.0);
}

TEST(Statistics, TableRowsCarryTheirLabelsAndNumberForms) {
    TStatisticsView v;
    v.Player = {62.26, 10.04, 0.5, 12, 0.456, 0.9, 87, 0.6149, {}};
    v.Player.Dice.GameDiceAverage = 5;
    v.Player.Dice.GameDoubles = 2;
    v.Player.Dice.MaximumPips = 170;
    v.Player.Dice.MatchDiceAverage = 4.126;
    v.Player.Dice.MatchDoubles = 5;
    v.Computer = {37.74, 3, 0, 11, -0.456, -1.25, 95, 0.3851, {}};
    v.Counters = Sample;
    const TStatisticsTable t = StatisticsTable(v);
    const TStatisticsRow expected[StatisticsTableRows] = {
        {" Game", "Player", "Computer"},
        {"   Single odds ", "62.3%", "37.7%"},
        {"   Gammon odds", "10.0%", "3.0%"},
        {"   Backgammon odds", "0.5%", "0.0%"},
        {"   Game turns", "12", "11"},
        {"   Average dice", "5.00", "0.00"},
        {"   Equal dice", "2", "0"},
        {"   Game equity", "0.46", "-0.46"},
        {"   Cube equity", "0.90", "-1.25"},
        {"   Pips", "87", "95"},
        {"   Maximum pips", "170", "0"},
        {"", "", ""},
        {" Match", "", ""},
        {"   Odds", "0.61", "0.39"},
        {"   Average dice", "4.13", "0.00"},
        {"   Equal dice", "5", "0"},
        {"", "", ""},
        {" Overall", "", ""},
        {"   Games", "1", "258"},
        {"   Matches", "2147483646", "16909060"},
        {"", "", ""},
        {" Total", "", ""},
        {"   Games / Matches", "70000", "5"},
    };
    for (int r = 0; r < StatisticsTableRows; ++r)
        EXPECT_EQ(t[r], expected[r]) << r;
    EXPECT_TRUE(IsStatisticsHeading(17));
    EXPECT_FALSE(IsStatisticsHeading(18));
}

TEST(TimeTexts, HistoryDatesAndDurationsAreWrittenInFull) {
    EXPECT_EQ(FormatDate(TDateTime{2024, 3, 7}), "03/07/2024");
    struct Case {
        int64_t ms;
        const char* text;
    } cases[] = {{725000, "00:12:05"},
                 {3725999, "01:02:05"},
                 {86400000 + 61000, "00:01:01"},
                 {-5, "00:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatElapsed(c.ms), c.text) << c.ms;
}

TEST(TimeTexts, TimePanelShowsTheDurationsOfWhatIsRunning) {
    const TDateTime now{2024, 1, 2, 9, 8, 7};
    using Lines = std::vector<std::string>;
    EXPECT_EQ(TimePanelLines(now, false, false, 5, 6), Lines{"Local time    09:08:07"});
    EXPECT_EQ(TimePanelLines(now, true, false, 725000, 0),
              (Lines{"Local time    09:08:07", "Game duration  12:05"}));
    EXPECT_EQ(
        TimePanelLines(now, true, true, 725000, 3725000),
        (Lines{"Local time    09:08:07", "Game duration  12:05", "Match duration  01:02:05"}));
}
