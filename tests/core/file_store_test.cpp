#include <gtest/gtest.h>

#include <filesystem>

#include "records/file_store.h"

namespace fs = std::filesystem;
using namespace dv;

namespace {
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("dv_store_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};
}  // namespace

TEST(FileStore, WritesReadsAndAppends) {
    TempDir dir;
    const fs::path f = dir.path / "a.dat";
    ASSERT_TRUE(WriteFileAtomically(f, std::string("ab\0c", 4)));
    std::string got;
    ASSERT_TRUE(ReadWholeFile(f, got));
    EXPECT_EQ(got, std::string("ab\0c", 4));
    ASSERT_TRUE(AppendToFile(f, "de"));
    ASSERT_TRUE(ReadWholeFile(f, got));
    EXPECT_EQ(got.size(), 6u);
    EXPECT_FALSE(fs::exists(dir.path / "a.dat.tmp"));
}

TEST(FileStore, FailedSaveLeavesTheOldFileIntact) {
    TempDir dir;
    const fs::path f = dir.path / "keep.dat";
    ASSERT_TRUE(WriteFileAtomically(f, "old contents"));
    // A directory where the temporary file must go makes the save fail half-way.
    fs::create_directory(dir.path / "keep.dat.tmp");
    EXPECT_FALSE(WriteFileAtomically(f, "new"));
    std::string got;
    ASSERT_TRUE(ReadWholeFile(f, got));
    EXPECT_EQ(got, "old contents");
}

TEST(FileStore, RefusesMissingOversizedAndDirectoryReads) {
    TempDir dir;
    std::string got;
    EXPECT_FALSE(ReadWholeFile(dir.path / "none", got));
    EXPECT_FALSE(ReadWholeFile(dir.path, got));
    ASSERT_TRUE(WriteFileAtomically(dir.path / "big", std::string(100, 'x')));
    EXPECT_FALSE(ReadWholeFile(dir.path / "big", got, 99));
    EXPECT_TRUE(ReadWholeFile(dir.path / "big", got, 100));
}
