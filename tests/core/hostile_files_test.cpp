// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game reads, replaced by each kind of damage: the readers fall back to the
// defaults, refuse the file or ignore it, never crash, and the game plays on. A stored record
// that cannot be used is kept beside its name instead of being written over.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "control/dice.h"
#include "control/game_fixture.h"
#include "control/match_rules.h"
#include "control/settings_file.h"
#include "records/grid_file.h"
#include "records/history.h"
#include "records/players.h"
#include "records/position_file.h"
#include "records/statistics.h"
#include "support/damaged_file.h"
#include "support/file_size_limit.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

// 1-point matches played to their end by the Computer.
class GameOnRecords : public GameFixture {
  protected:
    GameOnRecords() {
        S().Match.MatchLength = 1;
        Settings().ForcedMoves = 0;
    }

    // One whole game of a 1-point match; false when it did not end with the result panel
    // acknowledged.
    bool PlayAGame() {
        G().PlayClick();
        return FinishTheGame();
    }

    // The game in progress is played to its end by the Computer and its result acknowledged.
    bool FinishTheGame() {
        if (!H().Settle()) return false;
        if (!S().Flags.MessageOpen) {
            G().EndGameClick();
            if (!H().Settle()) return false;
        }
        if (!S().Flags.MessageOpen || S().Flags.MessageCode != dv::PanelCode::GameOver)
            return false;
        G().PanelYesClick();
        return H().Settle();
    }
};

class HostileFiles : public GameOnRecords, public ::testing::WithParamInterface<Damage> {
  protected:
    // Damages the file (relative to the data folder) as the test's parameter says, keeping its
    // sound bytes first; false (the test skips) when this damage cannot be made here.
    bool Damaged(const std::string& relative) {
        const fs::path file = Folder() / relative;
        return MakeDamagedFile(file, GetParam(), FileBytes(file));
    }

    bool Is(Damage d) const { return GetParam() == d; }
    // Readable but unusable: the file is there and the game could read it.
    bool ReadableNoise() const { return !Is(Damage::Directory) && !Is(Damage::NoReadPermission); }
};

// The damaged bytes are still on disk: a folder stays a folder, anything else is either still
// at its name or kept beside it.
void ExpectKept(const fs::path& file, Damage damage, std::uintmax_t damagedSize) {
    std::error_code ec;
    if (damage == Damage::Directory) {
        EXPECT_TRUE(fs::is_directory(file, ec)) << file;
        return;
    }
    fs::path kept = file;
    kept += ".damaged";
    ASSERT_TRUE(fs::is_regular_file(kept, ec)) << kept;
    EXPECT_EQ(fs::file_size(kept, ec), damagedSize) << kept;
}

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) ? fs::file_size(file, ec) : 0;
}

TEST_P(HostileFiles, StoredRecordsStartAgainFromTheDefaultsAndTheDamagedFileIsKept) {
    ASSERT_TRUE(PlayAGame()); // users.txt, history.txt and stati.dat now hold a match
    for (const std::string name : {"users.txt", "history.txt", "stati.dat"}) {
        SCOPED_TRACE(name);
        if (!Damaged(name)) GTEST_SKIP() << "this damage cannot be made here";
        const std::uintmax_t damagedSize = SizeOf(Folder() / name);
        Restart();
        S().Match.MatchLength = 1;
        EXPECT_EQ(S().Profile.Name, "Player");
        if (name == "users.txt") {
            EXPECT_EQ(S().Profile.Experience, 0u);
        } else if (name == "stati.dat") {
            EXPECT_EQ(G().Statistics().Counters(), TStatistics{});
        } else {
            for (int row = 1; row < HistoryRowCount; ++row)
                EXPECT_EQ(G().History().Grid().Cell(1, row), "");
        }
        ExpectKept(Folder() / name, GetParam(), damagedSize);

        // The game goes on; only a folder in the file's place stops its save, and the Player
        // hears of that once (for the players file already at start-up).
        ASSERT_TRUE(PlayAGame());
        ASSERT_TRUE(PlayAGame());
        if (Is(Damage::Directory)) {
            ASSERT_EQ(H().Dialogs.Failures.size(), 1u);
            EXPECT_NE(H().Dialogs.Failures[0].find("\"" + name + "\""), std::string::npos)
                << H().Dialogs.Failures[0];
            fs::remove_all(Folder() / name);
        } else {
            EXPECT_TRUE(H().Dialogs.Failures.empty());
        }
    }
}

TEST_P(HostileFiles, SettingsAreRepairedOrLeftAtTheirDefaults) {
    TSettings defaults;
    uint32_t defaultLength = 0;
    ReadSettings(Folder(), defaults, defaultLength);
    TSettings chosen = defaults;
    chosen.Board = 7;
    chosen.CheckerSpeed = 0;
    ASSERT_TRUE(WriteSettings(Folder(), chosen, 11));
    if (!Damaged(SettingsFileName)) GTEST_SKIP() << "this damage cannot be made here";

    TSettings read;
    uint32_t length = 0;
    ReadSettings(Folder(), read, length);
    TSettings repaired = read;
    uint32_t repairedLength = length;
    ValidateSettings(repaired, repairedLength);
    EXPECT_EQ(EncodeSettings(repaired, repairedLength), EncodeSettings(read, length));
    EXPECT_TRUE(IsMatchLength(length));
    if (Is(Damage::Huge)) { // its first 30 bytes are the sound file
        EXPECT_EQ(EncodeSettings(read, length), EncodeSettings(chosen, 11));
    } else if (!Is(Damage::RandomBytes)) {
        EXPECT_EQ(EncodeSettings(read, length), EncodeSettings(defaults, defaultLength));
    }
}

TEST_P(HostileFiles, PositionFilesAreRefusedAndTheGamePlaysOn) {
    ASSERT_TRUE(PlayAGame());
    const std::string sound = PositionBytes(S().Snapshot, false, 0, 0);
    const fs::path saved = Folder() / "Saved" / "mine.sav";
    const fs::path handOver = Folder() / "Saved" / std::string(HandOverFileName);
    if (!MakeDamagedFile(saved, GetParam(), sound) || !MakeDamagedFile(handOver, GetParam(), sound))
        GTEST_SKIP() << "this damage cannot be made here";
    // Only the huge file starts with a sound position, and only its first 58 bytes are read.
    const bool accepted = Is(Damage::Huge);

    H().Dialogs.Answers.push_back({true, saved, 1});
    G().LoadPosition();
    EXPECT_EQ(S().Match.GameInProgress, accepted ? 1 : 0);
    EXPECT_EQ(H().Dialogs.Failures.size(), ReadableNoise() ? 0u : 1u);
    if (accepted) {
        ASSERT_TRUE(FinishTheGame());
    }

    EXPECT_EQ(G().PlayEditorHandOver(), accepted);
    EXPECT_EQ(fs::exists(handOver), !accepted); // a refused hand-over is left alone
    if (accepted) {
        ASSERT_TRUE(FinishTheGame());
    }
    ASSERT_TRUE(PlayAGame());
}

TEST_P(HostileFiles, ADamagedGameRecordReplaysWhatItCanOrIsRefused) {
    ASSERT_TRUE(PlayAGame());
    const fs::path record = Folder() / "Games" / "last.gam";
    if (!Damaged("Games/last.gam")) GTEST_SKIP() << "this damage cannot be made here";
    H().Dialogs.Answers.push_back({true, record, 1});
    G().LoadGameForReplay();
    // A file the game cannot read, or one too large for a game record, is refused in words.
    const bool refused = !ReadableNoise() || Is(Damage::Huge);
    EXPECT_EQ(H().Dialogs.Failures.size(), refused ? 1u : 0u);
    for (int i = 0; i < 50 && S().Flags.ReplayActive; ++i) {
        ASSERT_TRUE(H().Settle());
        if (S().Flags.MessageOpen) G().PanelYesClick();
    }
    EXPECT_FALSE(S().Flags.ReplayActive);
    ASSERT_TRUE(H().Settle());
    if (S().Flags.MessageOpen) G().PanelYesClick();
    ASSERT_TRUE(PlayAGame());
}

TEST_P(HostileFiles, TheDiceTableIsMadeWhenRndBinCannotFillIt) {
    std::string sound(ExternalTableSize, '\0');
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = static_cast<char>(1 + i % 200);
    if (!MakeDamagedFile(Folder() / "rnd.bin", GetParam(), sound))
        GTEST_SKIP() << "this damage cannot be made here";
    DiceSources dice(3);
    PrepareExternalTable(dice, Folder());
    EXPECT_NE(dice.ExternalDiceTable[0], 0);
    if (Is(Damage::Huge)) {
        EXPECT_EQ(std::string(dice.ExternalDiceTable.begin(), dice.ExternalDiceTable.end()), sound);
    }
    TMainBoard b;
    for (int roll = 0; roll < 1000; ++roll) {
        ExternalRoll(b, dice);
        ASSERT_TRUE(b.Dice1 >= 1 && b.Dice1 <= 6 && b.Dice2 >= 1 && b.Dice2 <= 6);
    }
}

TEST_P(HostileFiles, UndoOfAClearedHistoryFromADamagedCopyLeavesAnEmptyHistory) {
    ASSERT_TRUE(PlayAGame());
    TGrid history = G().History().Grid();
    ASSERT_TRUE(ClearHistory(history, Folder(), SystemGridRandom()));
    if (!Damaged("history2.txt")) GTEST_SKIP() << "this damage cannot be made here";
    UndoClearHistory(history, Folder(), SystemGridRandom());
    EXPECT_EQ(history.ColCount, HistoryColumnCount);
    EXPECT_EQ(history.RowCount, HistoryRowCount);
    TGrid stored;
    LSG(stored, Folder() / "history.txt");
    EXPECT_EQ(stored.RowCount, HistoryRowCount);
}

// While it lives, every write of the process fails as on a full disk (files may not grow past
// one byte); or the data folder is read-only, which only holds for a user other than root.
class UnwritableFolder {
  public:
    UnwritableFolder(const fs::path& folder, bool full) : folder_(folder) {
        if (full)
            full_.emplace(1);
        else
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    }
    ~UnwritableFolder() {
        if (!full_) fs::permissions(folder_, fs::perms::owner_all);
    }
    // False when the folder takes new files all the same (root ignores the permissions).
    bool Holds() const { return !std::ofstream(folder_ / "probe.tmp").write("xy", 2).flush(); }

  private:
    fs::path folder_;
    std::optional<FileSizeLimit> full_;
};

// The parameter: a full disk (true) or a read-only folder (false).
class UnwritableDataFolder : public GameOnRecords, public ::testing::WithParamInterface<bool> {};

TEST_P(UnwritableDataFolder, SavesFailWithOneMessagePerFileAndTheStoredFilesStayWhole) {
    ASSERT_TRUE(PlayAGame());
    const std::vector<std::string> stored = {"users.txt", "stati.dat", "history.txt", "dice.dat"};
    std::vector<std::string> before;
    for (const std::string& name : stored)
        before.push_back(FileBytes(Folder() / name));
    {
        UnwritableFolder unwritable(Folder(), GetParam());
        if (!unwritable.Holds()) GTEST_SKIP() << "the folder takes new files all the same";
        ASSERT_TRUE(PlayAGame());
        ASSERT_TRUE(PlayAGame());
    }
    fs::remove(Folder() / "probe.tmp");
    // On a full disk the game records in "Games" cannot grow either; a read-only data folder
    // leaves "Games" writable.
    std::vector<std::string> told = stored;
    if (GetParam()) told.insert(told.end(), {"dvn.gam", "dvn.txt"});
    ASSERT_EQ(H().Dialogs.Failures.size(), told.size());
    for (size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(FileBytes(Folder() / stored[i]), before[i]) << stored[i];
    for (const std::string& name : told) {
        std::string message;
        for (const std::string& m : H().Dialogs.Failures)
            if (m.find("\"" + name + "\"") != std::string::npos) message = m;
        EXPECT_NE(message.find(GetParam() ? "The file has reached the largest size"
                                          : "The game is not allowed to write it there."),
                  std::string::npos)
            << name << ": " << message;
    }
    // Once the folder takes files again, the next saves work and nothing more is said.
    ASSERT_TRUE(PlayAGame());
    EXPECT_EQ(H().Dialogs.Failures.size(), told.size());
    EXPECT_EQ(LoadStatistics(Folder()).GamesPlayed, 4);
}

// A game record that cannot be written (a folder or a FIFO in its place, a file the game may
// not write) is told once, with the real cause, and the games go on.
struct BlockedRecord {
    const char* Name;
    const char* File;    // relative to the data folder
    const char* Blocker; // "folder", "fifo" or "unwritable"
    const char* Cause;   // what the message says
};

class UnwritableRecord : public GameOnRecords,
                         public ::testing::WithParamInterface<BlockedRecord> {};

TEST_P(UnwritableRecord, IsToldOnceWithItsCauseAndTheGamesGoOn) {
    const BlockedRecord& c = GetParam();
    Settings().LogFile = 1;
    const fs::path file = Folder() / c.File;
    const std::string blocker = c.Blocker;
    if (blocker == "folder") { // with a file inside, so that a game's start cannot remove it
        fs::create_directories(file);
        std::ofstream(file / "kept.txt") << "kept";
    } else if (blocker == "fifo") {
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else {
        std::ofstream(file) << "";
        fs::permissions(file, fs::perms::owner_read);
        if (std::ofstream(file, std::ios::app).write("x", 1).flush())
            GTEST_SKIP() << "the file takes writes all the same (root ignores the permissions)";
    }
    ASSERT_TRUE(PlayAGame());
    ASSERT_TRUE(PlayAGame());
    ASSERT_EQ(H().Dialogs.Failures.size(), 1u);
    const std::string& message = H().Dialogs.Failures[0];
    const std::string name = file.filename().string();
    EXPECT_NE(message.find("\"" + name + "\" in " + file.parent_path().string()), std::string::npos)
        << message;
    EXPECT_NE(message.find(c.Cause), std::string::npos) << message;
    EXPECT_EQ(message.find("disk full"), std::string::npos) << message;
    EXPECT_EQ(LoadStatistics(Folder()).GamesPlayed, 2);
    if (blocker == "folder") {
        EXPECT_EQ(FileBytes(file / "kept.txt"), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryRecord, UnwritableRecord,
    ::testing::Values(
        BlockedRecord{"StreamFolder", "Games/dvn.gam", "folder", "A folder of that name"},
        BlockedRecord{"SheetFolder", "Games/dvn.txt", "folder", "A folder of that name"},
        BlockedRecord{"LogFolder", "dvnlog.txt", "folder", "A folder of that name"},
        BlockedRecord{"LogFifo", "dvnlog.txt", "fifo", "is not a file"},
        BlockedRecord{"LogUnwritable", "dvnlog.txt", "unwritable", "not allowed to write"}),
    [](const auto& tested) { return std::string(tested.param.Name); });

INSTANTIATE_TEST_SUITE_P(FullOrReadOnly, UnwritableDataFolder, ::testing::Bool(),
                         [](const auto& tested) {
                             return std::string(tested.param ? "Full" : "ReadOnly");
                         });

INSTANTIATE_TEST_SUITE_P(EveryDamage, HostileFiles, ::testing::ValuesIn(AllDamages),
                         [](const auto& tested) { return std::string(DamageName(tested.param)); });

} // namespace

} // namespace dv::test
