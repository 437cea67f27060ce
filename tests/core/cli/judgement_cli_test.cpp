// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "cli/analyse_command.h"
#include "cli/bench_command.h"
#include "cli/hint_command.h"

using namespace dv;

namespace {

// The starting position as the 48 point bytes of a position file.
const char* kStart = "2 0 0 0 0 5 0 3 0 0 0 5 5 0 0 0 3 0 5 0 0 0 0 2 "
                     "1 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 1 0 1 0 0 0 0 0 ";

std::filesystem::path WriteSav(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

std::string SavBytes(const std::string& numbers) {
    std::istringstream in(numbers);
    std::string bytes;
    for (int v; in >> v;)
        bytes += static_cast<char>(v);
    return bytes;
}

} // namespace

TEST(AnalyseJudgement, ChoiceOddsAndCubeDecisions) {
    // Computer to move 6-5 from the start, cube in use and centred, 5-point match at 2-0.
    const std::string line = std::string(kStart) + "6 5 0 0 0 0 0 1 0 1 match=5 pscore=2";
    const std::string report = AnalyseLine(line);
    EXPECT_NE(report.find("\"choice\":\"24-6, 18-5\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"odds\":{\"pw\":50,\"cw\":50,"), std::string::npos) << report;
    EXPECT_NE(report.find("\"pmo\":0.69999999999999996"), std::string::npos) << report;
    EXPECT_NE(report.find("\"double\":{\"win\":50,\"gammon\":0,\"offers\":false}"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\"take\":{\"win\":50,\"takes\":true}"), std::string::npos) << report;

    // The Player on the bar against a closed board: nothing to play.
    const std::string closed = "2 2 2 2 2 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 14 "
                               "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 "
                               "6 6 1 0 0 1 0 1 0 0";
    EXPECT_NE(AnalyseLine(closed).find("\"choice\":\"\""), std::string::npos);
}

TEST(HintCommand, AdviceInWordsFromAPositionFile) {
    // The Player to move 3-1 at the start; cube not in use, so its value byte (0) is ignored.
    const auto path =
        WriteSav("dorvanta_hint_test.sav", SavBytes(std::string(kStart) + "3 1 1 0 0 0 0 0 0 0"));
    std::ostringstream out, err;
    EXPECT_EQ(RunHint(path.string(), out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "Player to move with 3-1.\n"
                         "Pips: Player 167, Computer 167.\n"
                         "Best play: 8/5 6/5\n"
                         "Winning chances: Player 50.0 %, Computer 50.0 %.\n"
                         "Gammon chances: Player 50.0 %, Computer 50.0 %.\n");
    std::filesystem::remove(path);
}

TEST(HintCommand, ReadsOnlyTheStartOfALongPositionFile) {
    const std::string position = SavBytes(std::string(kStart) + "3 1 1 0 0 0 0 0 0 0");
    const auto path = WriteSav("dorvanta_hint_long.sav", position + std::string(8000, '\x7f'));
    std::ostringstream out, err;
    EXPECT_EQ(RunHint(path.string(), out, err), 0) << err.str();
    EXPECT_NE(out.str().find("Best play: 8/5 6/5"), std::string::npos) << out.str();
    std::filesystem::remove(path);
}

TEST(HintCommand, RefusesShortAndDamagedFiles) {
    struct Case {
        std::string bytes;
        const char* message;
    } cases[] = {
        {SavBytes(std::string(kStart) + "3 1 1 0 0 0 0 0 0"), "shorter than 58 bytes"},
        {SavBytes(std::string(kStart) + "7 1 1 0 0 0 0 0 0 0"), "out of range"},
        {SavBytes(std::string(kStart) + "3 1 1 0 0 0 0 3 0 1"), "out of range"},
        // 14 checkers a side; 15 on every point.
        {SavBytes("1 0 0 0 0 4" + std::string(kStart).substr(11) + "3 1 1 0 0 0 0 0 0 0"),
         "15 checkers"},
        {SavBytes(Repeat("15 ", 24) + Repeat("1 0 ", 12) + "3 1 1 0 0 0 0 0 0 0"), "15 checkers"},
    };
    for (const Case& c : cases) {
        const auto path = WriteSav("dorvanta_hint_bad.sav", c.bytes);
        std::ostringstream out, err;
        EXPECT_EQ(RunHint(path.string(), out, err), 1);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
        std::filesystem::remove(path);
    }
    // Every value in range but 16 checkers for the Player.
    const auto path =
        WriteSav("dorvanta_hint_bad.sav",
                 SavBytes("3" + std::string(kStart).substr(1) + "3 1 1 0 0 0 0 1 0 0"));
    std::ostringstream out, err;
    EXPECT_EQ(RunHint(path.string(), out, err), 1);
    EXPECT_NE(err.str().find("15 checkers"), std::string::npos) << err.str();
    std::filesystem::remove(path);
    EXPECT_EQ(RunHint("/nonexistent/dorvanta.sav", out, err), 1);
}

TEST(BenchCommand, SignatureOfEveryChoiceAndOddsIsPinned) {
    // Any change to a choice, an odds figure or a cube estimate over the bench set changes this.
    const TBenchResult r = RunBenchSet();
    EXPECT_EQ(r.Positions, 408);
    EXPECT_EQ(r.Signature, 0x9fb6462d12472b4bull);
    // Every position is timed once, in one of the two kinds of roll.
    EXPECT_EQ(r.Doubles.Positions, 69);
    EXPECT_EQ(r.OtherRolls.Positions, 408 - 69);
    for (const TBenchTimes& t : {r.Doubles, r.OtherRolls})
        EXPECT_LE(t.MedianUs, t.WorstUs);
}

TEST(AnalyseJudgement, ANeuralLevelJudgesByItsOwnPlayAndCube) {
    // The Computer to move 6-5 from the start, cube in use, money play.
    const std::string line = std::string(kStart) + "6 5 0 0 0 0 0 1 0 1 inmatch=0";
    const auto run = [](std::vector<std::string> args, const std::string& input) {
        args.insert(args.begin(), {"dorvanta-cli", "analyse"});
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status =
            RunAnalyseCommand(static_cast<int>(argv.size()), argv.data(), in, out, err);
        return std::tuple{status, out.str(), err.str()};
    };
    const auto [status, out, err] = run({"--level", "strong"}, line + "\n");
    ASSERT_EQ(status, 0) << err;
    EXPECT_EQ(out.rfind("{\"plays\":", 0), 0u) << out;
    EXPECT_NE(out.find("\"level\":\"Strong\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"chances\":{\"win\":"), std::string::npos) << out;
    // No one doubles at the start: no double is worth more than doubling, and a double would
    // be taken.
    EXPECT_NE(out.find("\"offers\":false,\"noDouble\":"), std::string::npos) << out;
    EXPECT_NE(out.find("\"take\":{\"takes\":true}"), std::string::npos) << out;
    // Without --level the Classic Computer's report, unchanged.
    EXPECT_EQ(std::get<1>(run({}, line + "\n")), AnalyseLine(line) + "\n");

    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } refused[] = {
        {{"--level", "grandmaster"}, 2, "Beginner, Classic, Strong or Master"},
        {{"--json"}, 2, "usage"},
        {{"--level"}, 2, "usage"},
        {{"--level", "master", "--weights", "/nonexistent/w.dvnn"}, 1, "/nonexistent/w.dvnn"},
    };
    for (const auto& c : refused) {
        const auto [s, o, e] = run(c.args, line + "\n");
        EXPECT_EQ(s, c.status) << c.says;
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
        EXPECT_EQ(o, "");
    }
}

TEST(BenchCommand, TakesANeuralLevelAndRefusesBadArguments) {
    struct Case {
        std::vector<const char*> Args;
        int Status;
        const char* Output; // in the output (0) or the error (other statuses)
    };
    const Case cases[] = {
        {{"dorvanta-cli", "bench", "--level", "strong"}, 0, "Strong Computer's play"},
        {{"dorvanta-cli", "bench", "--level", "expert"}, 2, "--level expert"},
        {{"dorvanta-cli", "bench", "--level"}, 2, "--level: not a valid option"},
        {{"dorvanta-cli", "bench", "--fast", "1"}, 2, "--fast 1"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        std::vector<char*> argv;
        for (const char* a : c.Args)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(RunBench(static_cast<int>(argv.size()), argv.data(), out, err), c.Status);
        const std::string text = c.Status == 0 ? out.str() : err.str();
        EXPECT_NE(text.find(c.Output), std::string::npos) << text;
    }
}
