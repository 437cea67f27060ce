// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_http.h"
#include "online/update_check.h"
#include "online/user_id.h"
#include "records/file_store.h"

namespace {

TEST(UpdateCheck, DecidesWhatTheUpdateWindowSays) {
    using M = dv::UpdateMode;
    struct Case {
        const char* answer;
        bool asked;
        M mode;
        const char* line1;
    };
    const Case cases[] = {
        {"8.5 is the current version", false, M::NoNotice, ""},
        {"8.5 is the current version", true, M::NoNewVersion, "There is no new version available."},
        {"9.0 version", false, M::NewVersion, "A new game version is available!"},
        {"9.0 version", true, M::NewVersion, "A new game version is available!"},
        {"8.6\r\nversion", false, M::NewVersion, "A new game version is available!"},
        {"10.0 version", false, M::NewVersion, "A new game version is available!"},
        {"8.4 version", true, M::NoNewVersion, "There is no new version available."},
        {"<html>404 Not Found</html>", true, M::ConnectionError, "Error connecting to server"},
        {"<html>404 Not Found</html>", false, M::NoNotice, ""},
        {"9.0 Version", true, M::ConnectionError,
         "Error connecting to server"}, // the word is "version"
        {"new version soon", true, M::ConnectionError, "Error connecting to server"},
        {"", true, M::ConnectionError, "Error connecting to server"},
        {"", false, M::NoNotice, ""},
    };
    for (const Case& c : cases) {
        const dv::TUpdateNotice n = dv::ReadUpdateAnswer(c.answer, c.asked);
        EXPECT_EQ(n.Mode, c.mode) << c.answer << " asked " << c.asked;
        EXPECT_EQ(n.Line1, c.line1) << c.answer;
    }
    EXPECT_EQ(dv::ReadUpdateAnswer("9.0 version", false).Line2, "Do you want to download it now?");
    EXPECT_EQ(dv::ReadUpdateAnswer("8.5 version", true).Line2, "Do you want to visit the website?");
    EXPECT_EQ(dv::ReadUpdateAnswer("", true).Line2, "Do you want to try again?");
}

TEST(UpdateCheck, FetchesTheVersionFileAndRunsOneStartInThirty) {
    FakeHttp http;
    http.Answers["http://h/v.txt"] = "9.1 version";
    EXPECT_EQ(dv::CheckForUpdate(http, "http://h/v.txt", false).Mode, dv::UpdateMode::NewVersion);
    EXPECT_EQ(http.Asked, std::vector<std::string>{"http://h/v.txt"});
    int due = 0;
    for (int r = 0; r < 30; ++r)
        due += dv::AutomaticUpdateCheckDue(r);
    EXPECT_EQ(due, 1);
}

class UserIdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("dv_userid_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "a");
        std::filesystem::create_directories(folder / "b");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(UserIdTest, IsMadeOnceKeptAndDifferentBetweenInstallations) {
    const std::string first = dv::LoadOrMakeUserId(folder / "a");
    EXPECT_TRUE(dv::IsUserId(first));
    EXPECT_TRUE(std::filesystem::exists(folder / "a" / dv::kUserIdFile));
    EXPECT_EQ(dv::LoadOrMakeUserId(folder / "a"), first);
    EXPECT_NE(dv::LoadOrMakeUserId(folder / "b"), first);
}

TEST_F(UserIdTest, ADamagedFileIsReplacedAndAnUnwritableFolderStillGivesAnId) {
    for (const char* damaged :
         {"", "short", "has/slash/inside", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
        ASSERT_TRUE(dv::WriteFileAtomically(folder / "a" / dv::kUserIdFile, damaged));
        const std::string id = dv::LoadOrMakeUserId(folder / "a");
        EXPECT_TRUE(dv::IsUserId(id)) << damaged;
        EXPECT_EQ(dv::LoadOrMakeUserId(folder / "a"), id) << damaged;
    }
    EXPECT_TRUE(dv::IsUserId(dv::LoadOrMakeUserId(folder / "missing" / "folder")));
}

TEST_F(UserIdTest, TheSecretIsKeptApartFromTheIdAndMadeAgainWhenDamaged) {
    const std::string secret = dv::LoadOrMakeInstallationSecret(folder / "a");
    EXPECT_EQ(secret.size(), 32u);
    EXPECT_EQ(dv::LoadOrMakeInstallationSecret(folder / "a"), secret);
    EXPECT_NE(dv::LoadOrMakeUserId(folder / "a"), secret);
    EXPECT_NE(dv::LoadOrMakeInstallationSecret(folder / "b"), secret);
    const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    EXPECT_EQ(std::filesystem::status(folder / "a" / dv::kSecretFile).permissions() & others,
              std::filesystem::perms::none);
    for (const char* damaged : {"", "0123456789abcdef", "0123456789abcdef0123456789abcde/"}) {
        ASSERT_TRUE(dv::WriteFileAtomically(folder / "a" / dv::kSecretFile, damaged));
        const std::string made = dv::LoadOrMakeInstallationSecret(folder / "a");
        EXPECT_EQ(made.size(), 32u) << damaged;
        EXPECT_EQ(dv::LoadOrMakeInstallationSecret(folder / "a"), made) << damaged;
        EXPECT_EQ(std::filesystem::status(folder / "a" / dv::kSecretFile).permissions() & others,
                  std::filesystem::perms::none)
            << "a secret made again over a readable file: " << damaged;
    }
}

} // namespace
