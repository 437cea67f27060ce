// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/side_rules.h"
#include "position_target.h"
#include "records/file_store.h"
#include "records/position_file.h"
#include "support/file_size_limit.h"
#include "temp_folder.h"

using namespace dv;
using test::MidGameSnapshot;
namespace fs = std::filesystem;

namespace {

bool SameSnapshot(const TTurnSnapshot& a, const TTurnSnapshot& b) {
    return PositionBytes(a, false, 0, 0) == PositionBytes(b, false, 0, 0);
}

// Writes the bytes as a position file and loads it into the game.
bool LoadBytes(test::LoadFixture& game, const std::string& bytes) {
    test::TempFolder dir;
    return WriteFileAtomically(dir / "p.sav", bytes) &&
           LoadPositionFile(dir / "p.sav", game.target);
}

} // namespace

TEST(PositionFile, WritesTheSnapshotFieldByFieldIn58Bytes) {
    const TTurnSnapshot s = MidGameSnapshot();
    const std::string bytes = PositionBytes(s, false, 0, 0);
    ASSERT_EQ(bytes.size(), 58u);
    EXPECT_EQ(bytes[0], 1);                             // point 1: one Player checker
    EXPECT_EQ(bytes[5], 3);                             // point 6
    EXPECT_EQ(bytes[24], 1);                            // owner of point 1: the Player
    EXPECT_EQ(bytes[29], 0);                            // owner of point 6: the Computer
    const char tail[] = {6, 4, 1, 0, 2, 1, 0, 2, 0, 1}; // dice, side, offs, bars, cube
    EXPECT_EQ(bytes.substr(48), std::string(tail, 10));

    const std::string withNumbers = PositionBytes(s, true, 5, 4);
    EXPECT_EQ(withNumbers, bytes + "\x05\x04");
}

TEST(PositionFile, WrittenFileReadsBackAndWritesAgainTheSameBytes) {
    test::TempFolder dir;
    test::LoadFixture game;
    game.match.GameNumber = 3;
    game.match.CrawfordGame = 2;
    for (bool withNumbers : {false, true}) {
        const fs::path file = dir / "pos.sav";
        ASSERT_TRUE(WritePositionFile(file, MidGameSnapshot(), withNumbers, game.match));
        std::string written;
        ASSERT_TRUE(ReadWholeFile(file, written));
        EXPECT_EQ(written.size(), withNumbers ? 60u : 58u);
        ASSERT_TRUE(LoadPositionFile(file, game.target));
        EXPECT_TRUE(SameSnapshot(game.snap, MidGameSnapshot()));
        EXPECT_EQ(PositionBytes(game.snap, withNumbers, 3, 2), written);
    }
    EXPECT_EQ(game.sounds.Count, 0);
}

TEST(PositionFile, LoadPutsThePositionIntoTheGame) {
    test::LoadFixture game;
    game.settings.DoublingCube = 0;
    game.settings.AutomaticPlayerDice = 1;
    game.match.PlayerTurn = 0;
    ASSERT_TRUE(LoadBytes(game, PositionBytes(MidGameSnapshot(), false, 0, 0)));

    const TMainBoard& b = game.board;
    EXPECT_EQ(b.PointCount[1], 1);
    EXPECT_EQ(b.PointOwner[1], PlayerSide);
    EXPECT_EQ(b.PointCount[6], 3);
    EXPECT_EQ(b.PlayerBar, 1);
    EXPECT_EQ(b.ComputerOff, 2);
    EXPECT_EQ(b.Dice1, 6);
    EXPECT_EQ(b.Dice2, 4);
    const uint8_t left[] = {0, 6, 4, 0, 0};
    EXPECT_EQ(std::memcmp(b.DiceLeft, left, sizeof left), 0);
    EXPECT_EQ(b.PlayerPhase, 1);
    EXPECT_EQ(b.PlayerPips, PipCount(b, Side::Player));
    EXPECT_EQ(game.match.CubeValue, 2);
    EXPECT_EQ(game.match.CubeOwner, 0);
    EXPECT_EQ(game.match.PlayerTurn, 1);
    EXPECT_EQ(game.settings.DoublingCube, 1);
    EXPECT_EQ(game.settings.AutomaticPlayerDice, 0);
}

TEST(PositionFile, DoublesLeaveFourDiceToPlay) {
    test::LoadFixture game;
    TTurnSnapshot s = MidGameSnapshot();
    s.SnapDice1 = s.SnapDice2 = 4;
    ASSERT_TRUE(LoadBytes(game, PositionBytes(s, false, 0, 0)));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(game.board.DiceLeft[k], 4);
}

TEST(PositionFile, RangeChecksDecideBetweenAcceptingAndTheErrorClick) {
    const std::string good = PositionBytes(MidGameSnapshot(), false, 0, 0);
    auto with = [&good](size_t at, int v) {
        std::string b = good;
        b[at] = static_cast<char>(v);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
        int sounds;
    } cases[] = {
        {"57 bytes", good.substr(0, 57), false, 0},
        {"empty", "", false, 0},
        {"58 bytes", good, true, 0},
        {"60 bytes", good + "\x07\x63", true, 0},
        {"a die of 7", with(48, 7), false, 1},
        {"a die of 0", with(49, 0), false, 1},
        {"16 checkers on a point", with(10, 16), false, 1},
        {"owner 2", with(30, 2), false, 1},
        {"side to move 2", with(50, 2), false, 1},
        {"16 borne off", with(51, 16), false, 1},
        {"16 on the bar", with(54, 16), false, 1},
        {"cube value 3 in use", with(55, 3), false, 1},
        {"cube value 128 in use", with(55, 128), false, 1},
        {"cube value 64 in use", with(55, 64), true, 0},
        {"cube owner 2", with(56, 2), false, 1},
        {"cube switch 2", with(57, 2), false, 1},
        {"cube value 3 not in use", with(57, 0).replace(55, 1, 1, '\x03'), true, 0},
        // A side without its 15 checkers could never finish a game.
        {"15 checkers on every point", std::string(24, '\x0f') + good.substr(24), false, 1},
        {"14 checkers for the Player", with(0, 0), false, 1},
        {"14 checkers for the Computer", with(52, 1), false, 1},
        {"16 checkers for the Player", with(51, 1), false, 1},
    };
    for (const Case& c : cases) {
        test::LoadFixture game;
        EXPECT_EQ(LoadBytes(game, c.bytes), c.accepted) << c.what;
        EXPECT_EQ(game.sounds.Count, c.sounds) << c.what;
        if (c.sounds) {
            EXPECT_EQ(game.sounds.Played.back(), "ErrorBuzz") << c.what;
        }
        if (!c.accepted) {
            EXPECT_EQ(game.board.PointCount[6], 0) << c.what; // the board is untouched
            EXPECT_EQ(game.board.Dice1, 0) << c.what;
        }
    }
}

TEST(PositionFile, CubeNotInUseLeavesTheCubeCentred) {
    test::LoadFixture game;
    TTurnSnapshot s = MidGameSnapshot();
    s.DoublingCube = 0;
    s.CubeValue = 3;
    s.CubeOwner = 1;
    game.settings.AutomaticPlayerDice = 1;
    ASSERT_TRUE(LoadBytes(game, PositionBytes(s, false, 0, 0)));
    EXPECT_EQ(game.settings.DoublingCube, 0);
    EXPECT_EQ(game.settings.AutomaticPlayerDice, 1);
    EXPECT_EQ(game.match.CubeValue, 1);
    EXPECT_EQ(game.match.CubeOwner, 0);
    EXPECT_EQ(game.snap.CubeValue, 1);
}

TEST(PositionFile, ErrorClickNeedsSoundFxAndMissingFilesAreSilent) {
    test::TempFolder dir;
    test::LoadFixture game;
    game.settings.SoundFx = 0;
    std::string bytes = PositionBytes(MidGameSnapshot(), false, 0, 0);
    bytes[48] = 7;
    EXPECT_FALSE(LoadBytes(game, bytes));
    EXPECT_FALSE(LoadPositionFile(dir / "none.sav", game.target));
    EXPECT_FALSE(LoadPositionFile(dir.path, game.target)); // a folder
    EXPECT_EQ(game.sounds.Count, 0);
}

TEST(PositionFile, AFailedSaveKeepsTheOldFile) {
    test::TempFolder dir;
    test::LoadFixture game;
    const fs::path file = dir / "p.sav";
    ASSERT_TRUE(WritePositionFile(file, MidGameSnapshot(), false, game.match));
    TTurnSnapshot other = MidGameSnapshot();
    other.SnapDice1 = 1;
    {
        test::FileSizeLimit full(1);
        EXPECT_FALSE(WritePositionFile(file, other, false, game.match));
    }
    ASSERT_TRUE(LoadPositionFile(file, game.target));
    EXPECT_EQ(game.board.Dice1, 6);
}
