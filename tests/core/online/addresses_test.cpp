#include <gtest/gtest.h>

#include <cstdlib>

#include "control/addresses.h"

namespace {

TEST(OnlineAddresses, LieBelowTheListServerBaseWhichTheEnvironmentCanReplace) {
    ::unsetenv("DORVANTA_LIST_BASE");
    EXPECT_EQ(dv::ListServerBase(), "https://dorvanta.example");
    EXPECT_LE(dv::ListServerBase().size(), 24u);
    EXPECT_EQ(dv::WebPageAddress(), "https://dorvanta.example/dorvanta.htm");
    EXPECT_EQ(dv::VersionFileAddress(), "https://dorvanta.example/version.txt");
    EXPECT_EQ(dv::InstallerAddress(), "https://dorvanta.example/dorvanta-setup");
    ::setenv("DORVANTA_LIST_BASE", "http://127.0.0.1:8124/", 1);
    EXPECT_EQ(dv::ListServerBase(), "http://127.0.0.1:8124");
    EXPECT_EQ(dv::VersionFileAddress(), "http://127.0.0.1:8124/version.txt");
    ::unsetenv("DORVANTA_LIST_BASE");
}

} // namespace
