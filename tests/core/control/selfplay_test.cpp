// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cli/selfplay.h"
#include "control/headless_game.h"
#include "control/state_for_setup.h"
#include "ports/file_dialogs.h"
#include "records/file_store.h"
#include "records/grid_file.h"
#include "records/history.h"
#include "records/players.h"
#include "records/statistics.h"

namespace dv::test {

namespace fs = std::filesystem;

namespace {

// A data folder in memory when the machine has one: every roll saves the players file.
struct SelfplayFolder {
    fs::path path;
    explicit SelfplayFolder(const std::string& name) {
        const fs::path base =
            ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("dv_selfplay_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(path);
        DataPaths{path, path}.EnsureFolders();
    }
    ~SelfplayFolder() { fs::remove_all(path); }
    std::string Read(const std::string& file) const {
        std::string text;
        ReadWholeFile(path / file, text, 64 << 20);
        return text;
    }
};

} // namespace

TEST(Selfplay, TheDataFolderAgreesWithWhatWasPlayedAndTheSameSeedRepeats) {
    SelfplayFolder a("a"), b("b");
    const SelfplayResult r = PlaySelfplay({30, 3, 99, a.path});
    ASSERT_EQ(r.Violations, 0) << r.FirstViolation;
    EXPECT_EQ(r.Matches, 30);
    EXPECT_GE(r.Games, 30);

    const TStatistics stats = LoadStatistics(a.path);
    EXPECT_EQ(stats.MatchesPlayed, 30);
    EXPECT_EQ(stats.PlayerMatchesWon + stats.ComputerMatchesWon, 30);
    EXPECT_EQ(stats.GamesPlayed, r.Games);
    EXPECT_EQ(stats.PlayerGamesWon + stats.ComputerGamesWon, r.Games);

    TGrid players;
    ASSERT_TRUE(LSG(players, a.path / "users.txt")); // the check values hold
    EXPECT_EQ(players.Cell(ColName, 1), "Player");
    EXPECT_EQ(players.Cell(ColExperience, 1), "90");
    EXPECT_EQ(players.Cell(ColResumeData, 1), "");

    TGrid history;
    ASSERT_TRUE(LSG(history, a.path / "history.txt"));
    std::string newer = "99/99/9999 99:99:99";
    for (int row = 1; row <= 22; ++row) {
        EXPECT_EQ(history.Cell(3, row), "3");
        const std::string when = history.Cell(4, row) + " " + history.Cell(5, row);
        EXPECT_LE(when, newer) << "row " << row; // newest first
        newer = when;
    }

    const SelfplayResult again = PlaySelfplay({30, 3, 99, b.path});
    EXPECT_EQ(again.Moves, r.Moves);
    EXPECT_EQ(a.Read("Games/dvn.txt"), b.Read("Games/dvn.txt"));
    EXPECT_EQ(a.Read("dvnlog.txt"), b.Read("dvnlog.txt"));
    EXPECT_EQ(a.Read("stati.dat"), b.Read("stati.dat"));
}

TEST(Selfplay, TwoHundredMatchesOfFivePointsWithoutAViolation) {
    SelfplayFolder dir("cli");
    const std::string command = std::string(DORVANTA_CLI) +
                                " selfplay --matches 200 --length 5 --seed 5 --data-dir " +
                                dir.path.string() + " > " + (dir.path / "out.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string out = dir.Read("out.txt");
    EXPECT_EQ(out.rfind("selfplay: 200 matches, ", 0), 0u) << out;
    EXPECT_NE(out.find(" moves, 0 invariant violations\n"), std::string::npos) << out;
    EXPECT_EQ(LoadStatistics(dir.path).MatchesPlayed, 200);
}

TEST(Selfplay, MixedLengthsPlayEveryMatchLengthInTurn) {
    SelfplayFolder dir("mixed");
    SelfplayOptions options{8, 3, 7, dir.path};
    options.MixedLengths = true;
    const SelfplayResult r = PlaySelfplay(options);
    ASSERT_EQ(r.Violations, 0) << r.FirstViolation;
    TGrid history;
    ASSERT_TRUE(LSG(history, dir.path / "history.txt"));
    const char* newestFirst[] = {"25", "15", "11", "9", "7", "5", "3", "1"};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(history.Cell(3, row), newestFirst[row - 1]) << "row " << row;
}

// A 7-point match left unfinished (in a game, or between two) in a folder whose settings would
// say 3 points: "selfplay --resume 1 --length 5" finishes it at 7, and its log says "Game
// resumed" where the game would.
TEST(Selfplay, AResumedMatchKeepsItsLengthAndItsLogSaysSo) {
    for (const bool betweenGames : {false, true}) {
        SCOPED_TRACE(betweenGames ? "between games" : "in a game");
        SelfplayFolder folder("resumed");
        {
            HeadlessGame h(folder.path, 5);
            h.G.LoadRecords();
            StateForSetup(h.G).Match.MatchLength = 7;
            SettingsForSetup(h.G).LogFile = 1;
            h.G.PlayClick();
            ASSERT_TRUE(h.Settle());
            if (betweenGames) {
                if (!h.G.State().Flags.MessageOpen) h.G.EndGameClick();
                ASSERT_TRUE(h.Settle());
                ASSERT_EQ(h.G.State().Flags.MessageCode, PanelCode::GameOver);
                h.G.PanelYesClick();
                ASSERT_TRUE(h.Settle());
            }
            ASSERT_TRUE(h.G.State().Match.MatchInProgress);
        } // stopped here: no settings file was ever written
        SelfplayOptions options;
        options.Matches = 1;
        options.Length = 5;
        options.DataDir = folder.path;
        options.Resume = true;
        const SelfplayResult r = PlaySelfplay(options);
        ASSERT_EQ(r.Violations, 0) << r.FirstViolation;
        TGrid history;
        LoadHistory(folder.path, history);
        EXPECT_EQ(history.Cell(3, 1), "7");
        EXPECT_EQ(history.Cell(3, 2), "");
        const std::string log = folder.Read("dvnlog.txt");
        EXPECT_EQ(log.find("Game resumed at: ") != std::string::npos, !betweenGames) << log;
        EXPECT_EQ(log.find("******** Match of 5"), std::string::npos) << log;
    }
}

// Under a file-size limit (RLIMIT_FSIZE, as a quota sets one) a write past it raises SIGXFSZ,
// which would end the program: it ignores the signal, takes the write as failed, tells it with
// its cause and plays on to its end.
TEST(Selfplay, AFileSizeLimitIsAFailedWriteNotTheEnd) {
    SelfplayFolder folder("limited");
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL); // as a program starts
        const rlimit limit{200, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::dup2(out[1], 2);
        ::close(out[0]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::execl(DORVANTA_CLI, DORVANTA_CLI, "selfplay", "--matches", "1", "--length", "1", "--seed",
                "3", "--data-dir", folder.path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_NE(said.find("could not save \"users.txt\""), std::string::npos) << said;
    EXPECT_NE(said.find("The file has reached the largest size"), std::string::npos) << said;
}

TEST(Selfplay, BadArgumentsAreRefusedAndNamed) {
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--matches 0 --data-dir /tmp/x", "--matches 0: not a valid value"},
        {"--length 4 --data-dir /tmp/x", "--length 4: not a valid value"},
        {"--matches 3", "--data-dir DIR is required"},
        {"--seed x --data-dir /tmp/x", "--seed x: not a valid value"},
        {"--frobnicate 1", "--frobnicate: not an option"},
        {"--data-dir", "--data-dir: needs a value"},
    };
    for (const auto& c : cases) {
        const std::string command =
            std::string(DORVANTA_CLI) + " selfplay " + c.args + " 2>&1 >/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string said;
        for (int ch; (ch = std::fgetc(pipe)) != EOF;)
            said += char(ch);
        EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 2) << c.args;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.args << ": " << said;
    }
}

} // namespace dv::test
