// SPDX-License-Identifier: GPL-3.0-or-later
// `dorvanta-cli analyse` as other programs see it: one JSON object per input line, in order,
// errors named on their own line without stopping the command.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "analyse_io.h"
#include "cli/analyse_command.h"
#include "engine_setup.h"

using namespace dv;
using namespace dv::test;

namespace {

// Runs the real binary on the lines and returns its output lines and exit status.
std::vector<std::string> RunAnalyse(const std::vector<std::string>& lines, int& status) {
    const auto input = std::filesystem::temp_directory_path() /
                       ("dv_analyse_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(input, std::ios::binary);
        for (const std::string& line : lines)
            out << line << '\n';
    }
    const std::string command = std::string(DORVANTA_CLI) + " analyse < " + input.string();
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string text;
    char buf[4096];
    for (size_t n; pipe && (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        text.append(buf, n);
    status = pipe ? ::pclose(pipe) : -1;
    std::filesystem::remove(input);
    std::vector<std::string> out;
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        out.push_back(text.substr(at, end - at));
    return out;
}

std::string Line(const TurnSetup& p) {
    return AnalyseInputLine(BoardOf(p), p.dice1, p.dice2, p.playerToMove);
}

const TurnSetup kOnlyTheFive{
    .player = {{1, 1}}, .computer = {{7, 2}, {12, 2}}, .dice1 = 6, .dice2 = 5};
const TurnSetup kDoubles{
    .player = {{6, 2}, {8, 2}}, .computer = {{12, 2}, {14, 2}}, .dice1 = 3, .dice2 = 3};
const TurnSetup kClosed{
    .player = {{12, 1}}, .computer = {{3, 2}, {2, 2}}, .playerBar = 1, .dice1 = 3, .dice2 = 2};

// Replaces the number at position index (0..57) of a position line.
std::string WithNumber(const std::string& line, int index, const std::string& value) {
    size_t at = 0;
    for (int i = 0; i < index; ++i)
        at = line.find(' ', at) + 1;
    const size_t end = line.find(' ', at);
    return line.substr(0, at) + value + (end == std::string::npos ? "" : line.substr(end));
}

struct CliCase {
    std::string input;
    std::string output; // the whole line, or for errors the text the message must contain
};

TEST(AnalyseCommand, AnswersEveryLineInOrderAndGoesOnAfterErrors) {
    const std::string five = Line(kOnlyTheFive);
    const std::string fiveAnswer = R"({"plays":["1-5, 0-0"],"forced":"1-5, 0-0")";
    const std::vector<CliCase> cases = {
        {five, fiveAnswer},
        {Line(Mirrored(kOnlyTheFive)), R"({"plays":["24-5, 0-0"],"forced":"")"},
        {Line(kDoubles),
         R"({"plays":["6-3, 6-3, 8-3, 8-3","6-3, 8-3, 6-3, 8-3","6-3, 8-3, 8-3, 6-3",)"
         R"("8-3, 6-3, 6-3, 8-3","8-3, 6-3, 8-3, 6-3","8-3, 8-3, 6-3, 6-3"],)"
         R"("forced":"6-3, 6-3, 8-3, 8-3")"},
        {Line(kClosed), R"({"plays":[],"forced":"")"},
        {"", "expected 58 numbers, found 0"},
        {five.substr(0, five.rfind(' ')), "expected 58 numbers, found 57"},
        {five + " 1", "more than 58 numbers"},
        {WithNumber(five, 4, "x"), "token 5 'x' is not a number"},
        {WithNumber(five, 4, "+1"), "token 5 '+1' is not a number"},
        {WithNumber(five, 48, "7"), "die 1 out of range"},
        {WithNumber(five, 49, "0"), "die 2 out of range"},
        {WithNumber(five, 50, "2"), "side to move out of range"},
        {WithNumber(five, 24, "3"), "point owner out of range"},
        {WithNumber(five, 0, "-1"), "point count out of range"},
        {WithNumber(five, 55, "3"), "cube value"},
        {WithNumber(five, 51, "13"), "15 checkers"},
        // Every match length from 1 to 64 is taken, with any score below it.
        {five + " match=0", "bad value in context token 'match=0'"},
        {five + " match=65", "bad value in context token 'match=65'"},
        {five + " match=64 pscore=64", "bad value in context token 'pscore=64'"},
        {five + " match=21 cscore=21", "a score must be below the match length"},
        {five + " match=2", fiveAnswer},
        {five + " match=13 pscore=12 cscore=11", fiveAnswer},
        {five + " match=17", fiveAnswer},
        {five + " match=64 pscore=63 cscore=63", fiveAnswer},
        {five + " match=7 pscore=1 match=5", "repeated context key 'match'"},
        {five + " jacoby=1 jacoby=1", "repeated context key 'jacoby'"},
        {five + " pscore=3", "a score must be below the match length"},
        {five + " jacoby=2", "bad value in context token 'jacoby=2'"},
        {five + " colour=red", "unknown token 'colour=red'"},
        {five + " red", "unknown token 'red'"},
        {five + " \x01\xc3\xa9" + std::string(50, 'z'),
         "unknown token '???" + std::string(37, 'z') + "...'"},
        {five + " match=7 pscore=6 cscore=2 jacoby=1 inmatch=0", fiveAnswer},
        {five + " inmatch=1 cscore=0 match=1", fiveAnswer},
        {five + "\r", fiveAnswer},
        {"  " + five + "  ", fiveAnswer},
    };
    std::vector<std::string> input;
    for (const CliCase& c : cases)
        input.push_back(c.input);
    int status = -1;
    const std::vector<std::string> output = RunAnalyse(input, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(output.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string& want = cases[i].output;
        if (want.front() == '{') {
            EXPECT_EQ(output[i].substr(0, want.size()), want) << "input: " << cases[i].input;
            EXPECT_TRUE(output[i].back() == '}' && output[i].size() > want.size() &&
                        (output[i][want.size()] == ',' || output[i][want.size()] == '}'))
                << output[i];
        } else {
            EXPECT_EQ(output[i].rfind(R"({"error":")", 0), 0u) << output[i];
            EXPECT_NE(output[i].find(want), std::string::npos) << output[i];
        }
    }
}

TEST(AnalyseCommand, ALineTooLongIsReportedAndEndsTheCommand) {
    const std::string five = Line(kOnlyTheFive);
    int status = -1;
    const std::vector<std::string> output =
        RunAnalyse({five, five + std::string(kMaxAnalyseLine, ' ') + " 0", five}, status);
    EXPECT_NE(status, 0);
    ASSERT_EQ(output.size(), 2u);
    EXPECT_EQ(output[1], R"({"error":"line 2 is longer than 4096 bytes"})");
    // An endless line (no line end at all) ends too.
    std::istringstream zeros(std::string(3 * kMaxAnalyseLine, '\0'));
    std::ostringstream out;
    EXPECT_EQ(dv::RunAnalyse(zeros, out), 1);
    EXPECT_EQ(out.str(), R"({"error":"line 1 is longer than 4096 bytes"})"
                         "\n");
}

TEST(AnalyseCommand, ReportsTheSameAsTheInProcessAnalysis) {
    int status = -1;
    const std::string line = Line(kDoubles);
    const std::vector<std::string> output = RunAnalyse({line}, status);
    ASSERT_EQ(output.size(), 1u);
    EXPECT_EQ(output[0], AnalyseLine(line));
    EXPECT_EQ(ReportPlays(output[0]).size(), 6u);
}

} // namespace
