// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/game_stream_reader.h"

namespace dv {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    GameStreamReader reader;
    reader.Load(text);
    std::vector<std::string> lines;
    while (reader.NextLine())
        lines.push_back(reader.CurrentLine());
    return lines;
}

TEST(GameStreamReader, ReadsLinesUpToTheEndOrAnEmptyLine) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"Player turn\r\nDice 3:1\nMoves 1-3\rComputer turn", // every line end, none at the end
         {"Player turn", "Dice 3:1", "Moves 1-3", "Computer turn"}},
        {"Player turn\n\nDice 3:1\n", {"Player turn"}}, // an empty line ends the stream
        {"\r\nPlayer turn\r\n", {}},
        {"ab", {"ab"}},
        {"a", {}}, // a single character is no stream
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinesOf(c.text), c.lines) << c.text;
}

TEST(GameStreamReader, LoadingStartsAgainAtTheFirstLine) {
    GameStreamReader reader;
    reader.Load("Dice 1:2\nDice 3:4\n");
    ASSERT_TRUE(reader.NextLine());
    reader.Load("Player turn\n");
    ASSERT_TRUE(reader.NextLine());
    EXPECT_EQ(reader.CurrentLine(), "Player turn");
    EXPECT_FALSE(reader.NextLine());
}

TEST(GameStreamReader, TellsWhatALineSays) {
    using K = StreamLineKind;
    const struct {
        const char* line;
        K kind;
        bool playerTurn, accepted, playerTakes;
        int dice1, dice2;
    } cases[] = {
        {"Player turn", K::Turn, true, false, false, 0, 0},
        {"Computer turn", K::Turn, false, false, false, 0, 0},
        {"Dice 6:5", K::Dice, false, false, false, 6, 5},
        {"Dice 3:9", K::Dice, false, false, false, 3, 0},
        {":4 Dice", K::Dice, false, false, false, 0, 4}, // nothing left of the colon
        {"Dice 34", K::Dice, false, false, false, 0, 0},
        {"Dice and Moves 1-1", K::Dice, false, false, false, 0, 0}, // Dice comes first
        {"Player doubles, accepted", K::Double, false, true, false, 0, 0},
        {"Computer doubles, refused", K::Double, false, false, true, 0, 0},
        {"Moves 1-1, Player doubles", K::Moves, false, false, false, 0, 0},
        {"Player wins 2", K::Result, false, false, false, 0, 0},
        {"Computer wins 1", K::Result, false, false, false, 0, 0},
        {"Match over", K::Other, false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        const TStreamLine read = ReadStreamLine(c.line);
        EXPECT_EQ(read.Kind, c.kind) << c.line;
        EXPECT_EQ(read.PlayerTurn, c.playerTurn) << c.line;
        EXPECT_EQ(read.Accepted, c.accepted) << c.line;
        EXPECT_EQ(read.PlayerTakes, c.playerTakes) << c.line;
        EXPECT_EQ(read.Dice1, c.dice1) << c.line;
        EXPECT_EQ(read.Dice2, c.dice2) << c.line;
    }
}

TEST(GameStreamReader, ReadsTheMovePairsOrRefusesNumbersNoPlayHolds) {
    const struct {
        const char* line;
        bool readable;
        TPlay play;
    } cases[] = {
        {"Moves 24-6, 18-5", true, {{{24, 6}, {18, 5}}}},
        {"Moves 6-3, 6-3, 8-3, 0-0", true, {{{6, 3}, {6, 3}, {8, 3}}}},
        {"Moves 1-2, 3-4, 5-6, 7-1, 9-9",
         true,
         {{{1, 2}, {3, 4}, {5, 6}, {7, 1}}}}, // eight at most
        {"Moves 0-0, 0-0", true, {}},
        {"Moves 25-3", false, {}},
        {"Moves 3-7", false, {}},
        {"Moves 1-300", false, {}},
    };
    for (const auto& c : cases) {
        const TStreamLine read = ReadStreamLine(c.line);
        EXPECT_EQ(read.Kind, StreamLineKind::Moves) << c.line;
        EXPECT_EQ(read.PlayReadable, c.readable) << c.line;
        if (c.readable) {
            EXPECT_TRUE(read.Play == c.play) << c.line;
        }
    }
}

} // namespace
} // namespace dv
