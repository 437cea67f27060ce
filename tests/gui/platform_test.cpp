#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "platform/display_checks.h"
#include "platform/single_instance.h"

using namespace dv;

TEST(DataFolder, CreatesSavedAndGamesInTheChosenFolder) {
    QTemporaryDir tmp;
    const QString folder = PrepareDataFolder(tmp.filePath(QStringLiteral("data")));
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QDir(folder + "/Saved").exists());
    EXPECT_TRUE(QDir(folder + "/Games").exists());
}

TEST(DataFolder, AFileInTheWayIsAFailureNotACrash) {
    QTemporaryDir tmp;
    QFile f(tmp.filePath(QStringLiteral("data")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(PrepareDataFolder(f.fileName()).isEmpty());
}

TEST(SingleInstance, ASecondCopyIsRefusedWhileTheFirstRuns) {
    QTemporaryDir tmp;
    auto first = std::make_unique<SingleInstance>(tmp.path());
    ASSERT_TRUE(first->Acquire(0));
    SingleInstance second(tmp.path());
    EXPECT_FALSE(second.Acquire(50));
    first.reset();
    EXPECT_TRUE(second.Acquire(50));
}

TEST(DisplayChecks, AskOnlyWhatTheScreenNeedsAndRememberTheTick) {
    QTemporaryDir tmp;
    QStringList asked;
    Answer reply{true, true};
    auto ask = [&](const QString& q) {
        asked << q;
        return reply;
    };
    EXPECT_EQ(CheckDisplay({32, 1280, 1024, 96}, tmp.path(), ask), QString());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(CheckDisplay({8, 1280, 1024, 96}, tmp.path(), ask),
              QStringLiteral("Minimum color quality is 16 bits per pixel!"));

    EXPECT_EQ(CheckDisplay({32, 800, 600, 120}, tmp.path(), ask), QString());
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], QStringLiteral("Minimum video mode required is 1024x768! Continue?"));
    EXPECT_EQ(asked[1], QStringLiteral("Your screen resolution is not 96 DPI! Continue?"));
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("dvn1.txt"))));
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("dvn2.txt"))));

    // Ticked once: never asked again.
    EXPECT_EQ(CheckDisplay({32, 800, 600, 120}, tmp.path(), ask), QString());
    EXPECT_EQ(asked.size(), 2);
}

TEST(DisplayChecks, NoEndsTheProgramWithoutAMarker) {
    QTemporaryDir tmp;
    auto no = [](const QString&) { return Answer{false, false}; };
    EXPECT_EQ(CheckDisplay({32, 800, 600, 96}, tmp.path(), no), QStringLiteral("quit"));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("dvn1.txt"))));
}
