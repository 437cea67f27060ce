// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/file_size_limit.h"
#include "../support/temp_folder.h"
#include "control/settings_file.h"
#include "control/settings_options_file.h"
#include "records/file_store.h"

using namespace dv;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view Levels[] = {"low", "middle", "high"};
constexpr std::string_view OnOff[] = {"disabled", "enabled"};

// Two options that live in the options file, beside one of the settings file.
constexpr OptionEntry Table[] = {
    {.Option = SettingsOption::Board,
     .Field = &TSettings::Board,
     .Name = "Select board",
     .Labels = Levels,
     .Store = {.Key = "board"}},
    {.Option = SettingsOption::LogFile,
     .Field = &TSettings::LogFile,
     .Name = "Log file",
     .Labels = OnOff,
     .Store = {.Key = "log"}},
    {.Option = SettingsOption::FlipSides,
     .Field = &TSettings::FlipSides,
     .Name = "Flip sides",
     .Labels = OnOff,
     .Store = {.Offset = 0}},
};

std::string Read(const fs::path& file) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(file, text));
    return text;
}

} // namespace

TEST(OptionsFile, StoresItsOptionsOneLineEachAndReadsThemBack) {
    test::TempFolder folder("dv_options_round");
    TSettings s;
    s.Board = 2;
    s.LogFile = 1;
    s.FlipSides = 1; // not stored there
    ASSERT_TRUE(WriteOptionsFile(folder.path, Table, s));
    EXPECT_EQ(Read(folder.path / OptionsFileName), "board=2\r\nlog=1\r\n");
    TSettings back;
    ReadOptionsFile(folder.path, Table, back);
    EXPECT_EQ(back.Board, 2);
    EXPECT_EQ(back.LogFile, 1);
    EXPECT_EQ(back.FlipSides, 0);
}

TEST(OptionsFile, ReadsWhatItCanAndKeepsADamagedFileAside) {
    const struct {
        const char* what;
        std::string text;
        bool damaged;
        uint8_t board, log;
    } cases[] = {
        {"empty: every option at its default", "", false, 5, 0},
        {"a missing key keeps the default", "log=1\r\n", false, 5, 1},
        {"an unknown key is skipped", "colour=3\r\nboard=1\r\n", false, 1, 0},
        {"a value past the labels is read as stored", "board=9\r\n", false, 9, 0},
        {"the last of twice the same key", "board=1\r\nboard=0\r\n", false, 0, 0},
        {"a cut last line", "log=1\r\nboard=1", true, 5, 0},
        {"a line without '='", "log=1\r\nboard\r\n", true, 5, 0},
        {"an empty key", "=1\r\n", true, 5, 0},
        {"a value past a byte", "board=256\r\n", true, 5, 0},
        {"a negative value", "board=-1\r\n", true, 5, 0},
        {"not a number", "board=two\r\n", true, 5, 0},
        {"a blank line", "log=1\r\n\r\n", true, 5, 0},
        {"bare line feeds", "log=1\nboard=1\n", true, 5, 0},
        {"binary bytes", std::string("\0\xff\x01=", 4), true, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder("dv_options_case");
        const fs::path file = folder.path / OptionsFileName;
        ASSERT_TRUE(WriteFileAtomically(file, c.text));
        TSettings s;
        ReadOptionsFile(folder.path, Table, s);
        EXPECT_EQ(s.Board, c.board);
        EXPECT_EQ(s.LogFile, c.log);
        EXPECT_EQ(fs::exists(folder.path / "options.txt.damaged"), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(Read(folder.path / "options.txt.damaged"), c.text);
        }
    }
}

TEST(OptionsFile, AMissingFolderEntryOrAnOversizedFileGivesTheDefaults) {
    test::TempFolder folder("dv_options_odd");
    TSettings s;
    ReadOptionsFile(folder.path, Table, s); // no file
    EXPECT_EQ(s.Board, 5);
    EXPECT_FALSE(fs::exists(folder.path / "options.txt.damaged"));

    ASSERT_TRUE(WriteFileAtomically(folder.path / OptionsFileName,
                                    "board=1\r\n" + std::string(1 << 20, 'x')));
    ReadOptionsFile(folder.path, Table, s);
    EXPECT_EQ(s.Board, 5);
    EXPECT_TRUE(fs::exists(folder.path / "options.txt.damaged"));

    fs::create_directory(folder.path / OptionsFileName); // not a file at all
    ReadOptionsFile(folder.path, Table, s);
    EXPECT_EQ(s.Board, 5);
}

TEST(OptionsFile, AFailedSaveLeavesTheOldFileReadable) {
    test::TempFolder folder("dv_options_fail");
    TSettings s;
    s.Board = 1;
    ASSERT_TRUE(WriteOptionsFile(folder.path, Table, s));
    s.Board = 2;
    {
        test::FileSizeLimit full(1);
        EXPECT_FALSE(WriteOptionsFile(folder.path, Table, s));
    }
    TSettings back;
    ReadOptionsFile(folder.path, Table, back);
    EXPECT_EQ(back.Board, 1);
}

TEST(OptionsFile, IsNeitherReadNorWrittenWhenNoOptionLivesThere) {
    test::TempFolder folder("dv_options_none");
    const std::span<const OptionEntry> settingsOnly(&Table[2], 1);
    EXPECT_FALSE(UsesOptionsFile(settingsOnly));
    ASSERT_TRUE(WriteFileAtomically(folder.path / OptionsFileName, "garbage"));
    TSettings s;
    ReadOptionsFile(folder.path, settingsOnly, s);
    EXPECT_TRUE(WriteOptionsFile(folder.path, settingsOnly, s));
    EXPECT_EQ(Read(folder.path / OptionsFileName), "garbage"); // left alone
    EXPECT_FALSE(fs::exists(folder.path / "options.txt.damaged"));
}
