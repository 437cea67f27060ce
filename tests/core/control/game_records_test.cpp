// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include "game_fixture.h"

namespace dv::test {

using Records = GameFixture;

// The columns write every move in its own side's numbering. The Player's point q appears as 25 -
// q, so point 4 with a 4 reads 21/17, while the Computer's points are written as they stand and a
// 5 from point 3 stops at 0.
TEST(RecordColumns, EntriesFromTheBarAndMovesInEachSidesNumbering) {
    TRecordState r;
    TPlay fourFour;
    // All four moves are alike. The 2 passed as the number of entries makes the first two read
    // 25/21 from the bar and leaves the others as ordinary moves from point 4.
    for (TMove& m : fourFour.Pair)
        m = TMove{4, 4};
    GameRecords::AddDiceEntry(r, 1, 4, 4);
    GameRecords::AddPlayerMoves(r, fourFour, 2);
    EXPECT_EQ(r.PlayerColumn, " 44: 25/21 25/21 21/17 21/17");

    TPlay computer;
    computer.Pair[0] = TMove{22, 3}; // 25 - 3: an entry while on the bar
    computer.Pair[1] = TMove{3, 5};  // borne off
    GameRecords::AddDiceEntry(r, 0, 3, 5);
    GameRecords::AddComputerMoves(r, computer, 1);
    EXPECT_EQ(r.ComputerColumn, " 53: 25/22 3/0");
}

TEST_F(Records, LinesAreNumberedWithTheirPrefixesUnlessTheyAnnounceAWin) {
    GameRecords records(DataPaths{Folder(), Folder()});
    const RecordHeader header{3, 1, 0, 0, "Player"};
    TRecordState r;
    // The number is padded to three places before the bracket. WriteRecordLine does not advance
    // RecordLineNumber, so it is still 100 for the two lines after the loop.
    for (int n : {9, 10, 100}) {
        r.RecordLineNumber = static_cast<uint16_t>(n);
        records.WriteRecordLine(r, header, "x");
    }
    records.WriteRecordLine(r, header, "  Wins 2 points");
    // The line before this one begins with the win, so four spaces take the place of "100)". Here
    // the win follows Drops and the number stays.
    records.WriteRecordLine(r, header, "  Drops  Wins 1 point");
    const auto lines = Lines("Games/dvn.txt");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "3 point match");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], " Game 1");
    EXPECT_EQ(lines[3], " Computer : 0                    Player : 0");
    EXPECT_EQ(lines[4], "  9)x");
    EXPECT_EQ(lines[5], " 10)x");
    EXPECT_EQ(lines[6], "100)x");
    EXPECT_EQ(lines[7], "      Wins 2 points");
    EXPECT_EQ(lines[8], "100)  Drops  Wins 1 point");
    EXPECT_EQ(Read("Games/last.txt"), Read("Games/dvn.txt"));
}

// A record whose last line was cut (by hand, by a crash of an older version) gets its line end
// before the next line; a whole last line and an empty file get none.
TEST_F(Records, TheNextLineStartsOnALineOfItsOwn) {
    GameRecords records(DataPaths{Folder(), Folder()});
    TRecordState r;
    r.RecordLineNumber = 5;
    const RecordHeader header{3, 1, 0, 0, "Player"};
    struct Writer {
        const char* File;
        std::function<void()> Write;
        const char* Line;
    };
    const Writer writers[] = {
        {"dvnlog.txt", [&] { records.WriteLogLine(true, "Game resumed"); }, "Game resumed\r\n"},
        {"Games/dvn.gam", [&] { records.WriteStreamLine("Player turn"); }, "Player turn\r\n"},
        {"Games/dvn.txt", [&] { records.WriteRecordLine(r, header, "x"); }, "  5)x\r\n"},
    };
    for (const Writer& w : writers) {
        // Three starts: a line without its end, a whole line and an empty file. Even the empty
        // dvn.txt gets just the numbered line, without the match header.
        for (const std::string before : {"Game finished at: 10:0", "whole\r\n", ""}) {
            ASSERT_TRUE(WriteFileAtomically(Folder() / w.File, before));
            w.Write();
            const bool cut = !before.empty() && before.back() != '\n';
            EXPECT_EQ(Read(w.File), before + (cut ? "\r\n" : "") + w.Line) << w.File;
        }
    }
}

TEST_F(Records, ATwoGameMatchHasOneHeaderAndASectionPerGame) {
    S().Match.MatchLength = 3;
    PlayGameToTheEnd();
    const std::string firstStream = Read("Games/last.gam");
    G().PanelYesClick();
    // A first game worth 3 points, such as a backgammon with the cube at 1, leaves no second
    // section to look at.
    if (!S().Match.MatchInProgress) GTEST_SKIP() << "the first game ended the match";
    PlayGameToTheEnd();
    const auto lines = Lines("Games/dvn.txt");
    int headers = 0, games = 0, wins = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        headers += lines[i] == "3 point match";
        if (lines[i].rfind(" Game ", 0) == 0) {
            ++games;
            // Two blank lines part the games, the title and score lines follow without the match
            // header, and the numbering restarts at 1.
            if (games == 2) {
                EXPECT_EQ(lines[i - 1], "");
                EXPECT_EQ(lines[i - 2], "");
                EXPECT_EQ(lines[i], " Game 2");
                EXPECT_EQ(lines[i + 1].rfind(" Computer : ", 0), 0u);
                EXPECT_EQ(lines[i + 2].rfind("  1)", 0), 0u);
            }
        }
        wins += lines[i].find("  Wins ") != std::string::npos;
    }
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(games, 2);
    EXPECT_EQ(wins, 2);
    EXPECT_EQ(Read("Games/last2.gam"), firstStream);
    EXPECT_EQ(Read("Games/last.gam"), Read("Games/dvn.gam"));
}

TEST_F(Records, TheLogIsWrittenOnlyWhenSwitchedOn) {
    // In a 1-point match each game is a match of its own, so a log switched on between the two
    // games covers the second from start to end.
    S().Match.MatchLength = 1;
    PlayGameToTheEnd();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "dvnlog.txt"));
    EXPECT_FALSE(Read("Games/dvn.gam").empty());
    G().PanelYesClick();
    Settings().LogFile = 1;
    PlayGameToTheEnd();
    const auto log = Lines("dvnlog.txt");
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].rfind("******** Match of 1 started at: 10:", 0), 0u);
    EXPECT_EQ(log[0].substr(log[0].size() - 12), ", 03/01/2024");
    EXPECT_EQ(log[1], "Player - Computer");
    EXPECT_EQ(log[2].rfind("Game finished at: ", 0), 0u);
    EXPECT_EQ(log[3].rfind(">>>>>>>> Match ended at: ", 0), 0u);
    EXPECT_EQ(log[4], "");
}

TEST_F(Records, ADroppedDoubleEndsTheRecordWithANumberedDropsAndWinsLine) {
    Settings().DoublingCube = 1;
    S().Match.MatchLength = 5;
    S().Match.MatchInProgress = 1;
    S().Match.GameNumber = 1;
    S().Record.RecordLineNumber = 1;
    // The Player is far ahead in a race and doubles before the roll.
    SetPosition({{{23, 5}, {24, 10}}, {{13, 15}}});
    // The Player needs 5 * 2 + 10 * 1 = 20 pips, the Computer 15 * 13 = 195.
    Rolled(ComputerSide, 3, 1);
    BoardHit cube;
    cube.OnCube = true;
    G().BoardClicked(LeftButton, cube);
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::PlayerDoubles);
    G().PanelYesClick();
    ASSERT_EQ(S().Flags.MessageCode, dv::PanelCode::GameOver);
    EXPECT_EQ(S().OpenPanel.Line1, "Computer declined the double");
    // A refused double pays the cube's value before doubling, 1, not the 2 on offer.
    EXPECT_EQ(S().Match.PlayerScore, 1u);
    const auto stream = Lines("Games/dvn.gam");
    ASSERT_GE(stream.size(), 3u);
    EXPECT_EQ(stream[stream.size() - 3].rfind("Moves ", 0), 0u);
    EXPECT_EQ(stream[stream.size() - 2], "Player doubles, denied");
    EXPECT_EQ(stream.back(), "Player wins 1");
    const auto record = Lines("Games/dvn.txt");
    EXPECT_NE(record[record.size() - 2].find("  Doubles => 2"), std::string::npos);
    // The Computer's column comes first, so its Drops and the Player's win share one line.
    EXPECT_EQ(record.back().rfind("  2)  Drops", 0), 0u);
    EXPECT_NE(record.back().find("  Wins 1 point"), std::string::npos);
}

} // namespace dv::test
