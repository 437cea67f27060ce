// SPDX-License-Identifier: GPL-3.0-or-later
// A self-play run killed (SIGKILL) at moments counted in its own file changes and started again
// each time comes to its end with records that hold every line once and whole: every game stream
// replays to the end of its game without a refused move, and every score sheet numbers its games
// and lines in order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "control/headless_game.h"
#include "control/state_for_setup.h"
#include "records/file_store.h"
#include "records/history.h"
#include "records/statistics.h"

extern char** environ;

namespace dv::test {

namespace fs = std::filesystem;

namespace {

// The lines of a record; false when a line is cut (the text does not end in CR LF) or a line
// end is not CR LF.
bool SplitLines(const std::string& text, std::vector<std::string>& lines) {
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (lines.back().find_first_of("\r\n") != std::string::npos) return false;
        start = end + 2;
    }
    return true;
}

// What is wrong with a finished game's stream: a turn is its side's line, its dice, one line of
// moves (none when the game ends at once); doubles follow the moves; the result comes last.
std::string StreamProblem(const std::string& text) {
    std::vector<std::string> lines;
    if (!SplitLines(text, lines)) return "a line is cut";
    static const std::regex turn("(Player|Computer) turn"), dice("Dice [1-6]:[1-6]"),
        moves("Moves .*"), doubles("(Player|Computer) doubles, (accepted|denied)"),
        result("(Player|Computer) wins [0-9]+");
    enum { Turn, Dice, MovesOrEnd, AfterMoves } expect = Turn;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool last = i + 1 == lines.size();
        const std::string where = "line " + std::to_string(i + 1) + " \"" + line + "\"";
        if (std::regex_match(line, result)) {
            if (!last || expect == Turn || expect == Dice) return where + ": a result out of place";
        } else if (std::regex_match(line, turn)) {
            if (expect != Turn && expect != AfterMoves) return where + ": a turn out of place";
            expect = Dice;
        } else if (std::regex_match(line, dice)) {
            if (expect != Dice) return where + ": dice out of place";
            expect = MovesOrEnd;
        } else if (std::regex_match(line, moves)) {
            if (expect != MovesOrEnd) return where + ": moves written twice or out of place";
            expect = AfterMoves;
        } else if (std::regex_match(line, doubles)) {
            if (expect != AfterMoves) return where + ": a double out of place";
        } else {
            return where + ": not a stream line";
        }
        if (last && !std::regex_match(line, result)) return "no result at the end";
    }
    return {};
}

// What is wrong with a score sheet: its games numbered 1, 2, ... and each game's lines too.
std::string SheetProblem(const std::string& text) {
    std::vector<std::string> lines;
    if (!SplitLines(text, lines)) return "a line is cut";
    static const std::regex game(" Game ([0-9]+)"), numbered(" *([0-9]+)\\).*");
    int games = 0, next = 1;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, game)) {
            if (std::stoi(m[1]) != ++games) return "\"" + line + "\" out of order";
            next = 1;
        } else if (std::regex_match(line, m, numbered) && std::stoi(m[1]) != next++) {
            return "\"" + line + "\" out of order in game " + std::to_string(games);
        }
    }
    return games > 0 ? "" : "no game";
}

// Replayed by the game itself, the stream comes to its result without a refused move.
std::string ReplayProblem(const std::string& stream, const fs::path& folder) {
    HeadlessGame replay(folder, 7);
    SettingsForSetup(replay.G).VoiceAlerts = 0;
    replay.G.StartReplay(stream);
    for (int i = 0; i < 200000 && !replay.Quiet(); ++i) {
        const std::size_t before = replay.Sound.Played.size();
        replay.Tick();
        for (std::size_t k = before; k < replay.Sound.Played.size(); ++k)
            // A turn that could not move is recorded as all zeros, which the replay buzzes at.
            if (replay.Sound.Played[k] == "ErrorBuzz" &&
                replay.G.State().Replay.CurrentLine() != "Moves 0-0, 0-0")
                return "the replay refused \"" + replay.G.State().Replay.CurrentLine() + "\"";
    }
    if (!replay.Settle()) return "the replay did not settle";
    const TMainBoard& b = replay.G.State().Board;
    if (!replay.G.State().Flags.MessageOpen || replay.G.State().OpenPanel.Title != "Game over")
        return "the replay did not reach the result";
    if (b.PlayerOff > 15 || b.ComputerOff > 15) return "more than 15 checkers off";
    return {};
}

pid_t Start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

TEST(SelfplayKilled, ThirtyKillsAndResumesLeaveEveryRecordWhole) {
    const fs::path base =
        ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder = base / ("dv_killed_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_TRUE((DataPaths{folder, folder}.EnsureFolders()));
    const std::vector<std::string> run = {DORVANTA_CLI, "selfplay", "--matches",  "60",
                                          "--length",   "3",        "--seed",     "11",
                                          "--resume",   "1",        "--data-dir", folder.string()};
    // Each run dies just before one of its file changes, counted from its start (the files it
    // changes at start-up, the rolls' saves, the records, every step of a game's end), so the
    // moments do not depend on the machine's speed.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> moment(1, 400);
    std::set<std::string> streams, sheets;
    auto collect = [&] {
        std::string text;
        for (const char* name : {"last.gam", "last2.gam"})
            if (ReadWholeFile(folder / "Games" / name, text)) streams.insert(text);
        for (const char* name : {"last.txt", "last2.txt"})
            if (ReadWholeFile(folder / "Games" / name, text)) sheets.insert(text);
    };
    for (int kill = 0; kill < 30; ++kill) {
        std::vector<std::string> killed = run;
        killed.insert(killed.end(), {"--stop-at-change", std::to_string(moment(random))});
        const pid_t pid = Start(killed);
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
        collect();
    }
    const pid_t pid = Start(run);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    collect();

    std::string stream;
    ASSERT_TRUE(ReadWholeFile(folder / "Games" / "dvn.gam", stream));
    EXPECT_TRUE(streams.count(stream)) << "the last game's stream is its copy";
    std::string log;
    ASSERT_TRUE(ReadWholeFile(folder / "dvnlog.txt", log, 64 << 20));
    std::vector<std::string> lines;
    EXPECT_TRUE(SplitLines(log, lines)) << "the log holds a cut line";
    EXPECT_GT(streams.size(), 10u);
    // Every game and match counted once, in the statistics as in the log and the history.
    int gameLines = 0, matchLines = 0;
    for (const std::string& line : lines) {
        gameLines += line.rfind("Game finished at: ", 0) == 0;
        matchLines += line.rfind(">>>>>>>> Match ended at: ", 0) == 0;
    }
    const TStatistics counted = LoadStatistics(folder);
    EXPECT_EQ(counted.MatchesPlayed, 60);
    EXPECT_EQ(matchLines, 60);
    EXPECT_EQ(counted.GamesPlayed, gameLines);
    EXPECT_EQ(counted.PlayerGamesWon + counted.ComputerGamesWon, counted.GamesPlayed);
    TGrid history;
    LoadHistory(folder, history);
    EXPECT_NE(history.Cell(1, HistoryRowCount - 1), "") << "22 matches in the history";
    for (const std::string& s : streams) {
        EXPECT_EQ(StreamProblem(s), "") << s;
        EXPECT_EQ(ReplayProblem(s, folder / "replay"), "") << s;
    }
    for (const std::string& s : sheets)
        EXPECT_EQ(SheetProblem(s), "") << s;
    fs::remove_all(folder);
}

} // namespace dv::test
