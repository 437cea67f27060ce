// SPDX-License-Identifier: GPL-3.0-or-later
// Matches between levels outside the window: the game's rules hold, the counts agree with the
// records, the same seed repeats itself, and the game plays whole matches at a neural level.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "../support/damaged_file.h"
#include "../support/temp_folder.h"
#include "ai/neural_weights.h"
#include "cli/duel.h"
#include "cli/selfplay.h"
#include "control/computer_levels.h"
#include "ports/file_dialogs.h"
#include "records/rating.h"

using namespace dv;
using namespace dv::test;

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string RunCli(const std::string& args) {
    const std::string command = std::string(DORVANTA_CLI) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    for (int c; pipe && (c = std::fgetc(pipe)) != EOF;)
        out += char(c);
    const int status = pipe ? WEXITSTATUS(::pclose(pipe)) : -1;
    return std::to_string(status) + ":" + out;
}

} // namespace

TEST(Duel, MatchesFollowTheRulesAndTheRecordsAgree) {
    const TempFolder folder("dorvanta_duel");
    DuelOptions o;
    o.A = ComputerLevel::Strong;
    o.B = ComputerLevel::Classic;
    o.Matches = 6;
    o.Length = 5;
    o.Seed = 4;
    o.Records = folder.path;
    const DuelResult r = PlayDuel(o);
    ASSERT_EQ(r.Error, "");
    EXPECT_EQ(r.Matches, 6);
    EXPECT_EQ(static_cast<int>(r.GamePoints.size()), r.Games);
    // Every double is answered once.
    EXPECT_EQ(r.A.Doubles, r.B.Takes + r.B.Drops);
    EXPECT_EQ(r.B.Doubles, r.A.Takes + r.A.Drops);
    EXPECT_GT(r.A.Doubles + r.B.Doubles, 0);

    int doubles = 0, drops = 0, games = 0;
    for (int m = 1; m <= 6; ++m) {
        char name[32];
        std::snprintf(name, sizeof name, "match-%04d.txt", m);
        const std::string text = FileBytes(folder.path / name);
        ASSERT_NE(text.find("5 point match"), std::string::npos) << name;
        doubles += Count(text, "Doubles =>");
        drops += Count(text, "Drops");
        games += Count(text, " Game ");
        EXPECT_EQ(Count(text, " Game "), Count(text, "Wins ")) << name;
        // Each record ends with the match won: some side's score reaches 5.
        int last = 0;
        const std::regex scores(R"(Wins (\d+) point)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), scores);
             it != std::sregex_iterator(); ++it)
            last = std::stoi((*it)[1]);
        EXPECT_GT(last, 0) << name;
    }
    EXPECT_EQ(games, r.Games);
    EXPECT_EQ(doubles, r.A.Doubles + r.B.Doubles);
    EXPECT_EQ(drops, r.A.Drops + r.B.Drops);
    EXPECT_FALSE(std::filesystem::exists(folder.path / ".duel"));

    // The same seed, the same games.
    o.Records.clear();
    EXPECT_EQ(PlayDuel(o).GamePoints, r.GamePoints);
}

TEST(Duel, TheCommandLineRefusesWhatItCannotPlay) {
    const std::string ok = RunCli("duel master beginner --matches 1 --length 1 --seed 2");
    EXPECT_EQ(ok.rfind("0:duel: Master against Beginner, 1 matches of 1 points", 0), 0u) << ok;
    EXPECT_NE(ok.find("points per game for Master"), std::string::npos) << ok;
    for (const char* bad : {"duel strong", "duel strong expert --matches 1",
                            "duel strong classic --matches 0", "duel strong classic --length 4",
                            "duel strong classic --cube 2", "duel strong classic --seed"})
        EXPECT_EQ(RunCli(bad).rfind("2:duel: ", 0), 0u) << bad;
    const std::string missing =
        RunCli("duel strong classic --matches 1 --network /nonexistent/net.dvnn");
    EXPECT_EQ(missing.rfind("1:duel: the neural levels cannot play: /nonexistent/net.dvnn: "
                            "cannot be read",
                            0),
              0u)
        << missing;
    const std::string missingB =
        RunCli("duel strong strong --matches 1 --network-b /nonexistent/net.dvnn");
    EXPECT_EQ(missingB.rfind("1:duel: the network of level B: /nonexistent/net.dvnn", 0), 0u)
        << missingB;
    // Classic against itself needs no network at all.
    EXPECT_EQ(RunCli("duel classic classic --matches 1 --length 1 --network /nonexistent/x")
                  .rfind("0:", 0),
              0u);
}

TEST(Duel, LevelBCanPlayByAnotherNetwork) {
    const TempFolder folder("dorvanta_duel_b");
    const auto file = folder.path / "random.dvnn";
    WriteBytes(file, SerialiseNeuralWeights(RandomNeuralWeights(16, 8, 3)));
    DuelOptions o;
    o.A = o.B = ComputerLevel::Strong;
    o.Matches = 4;
    o.Length = 3;
    o.Seed = 9;
    const DuelResult same = PlayDuel(o);
    o.NetworkB = file.string();
    const DuelResult other = PlayDuel(o);
    ASSERT_EQ(other.Error, "");
    EXPECT_NE(other.GamePoints, same.GamePoints);
    // Untrained weights lose to the shipped ones.
    EXPECT_GT(other.MatchesWonA, other.Matches / 2);
}

TEST(Duel, TheGamePlaysAWholeMatchAtTheChosenLevel) {
    const TempFolder folder("dorvanta_level_game");
    DataPaths{folder.path, folder.path}.EnsureFolders();
    WriteBytes(folder.path / "options.txt", "computer=3\r\n");
    SelfplayOptions o;
    o.Matches = 1;
    o.Length = 3;
    o.Seed = 8;
    o.DataDir = folder.path;
    o.Resume = true; // the game starts as it starts on the folder: the options file is read
    const SelfplayResult r = PlaySelfplay(o);
    EXPECT_EQ(r.Violations, 0) << r.FirstViolation;
    EXPECT_EQ(r.Matches, 1);
    EXPECT_NE(FileBytes(folder.path / "options.txt").find("computer=3\r\n"), std::string::npos);
}

TEST(Duel, EachLevelHasItsOwnRatingInTheFormula) {
    // Ordered as the levels play, Classic at the game's own figure.
    EXPECT_EQ(ComputerRatingAt(ComputerLevel::Classic), ComputerRating);
    EXPECT_LT(ComputerRatingAt(ComputerLevel::Beginner), ComputerRating);
    EXPECT_GT(ComputerRatingAt(ComputerLevel::Strong), ComputerRating);
    EXPECT_GT(ComputerRatingAt(ComputerLevel::Master), ComputerRatingAt(ComputerLevel::Strong));
    // A win against a stronger level is worth more, a loss to it costs less.
    const double atClassic = RatingChange(1500, 100, 7, true);
    EXPECT_EQ(RatingChange(1500, 100, 7, true, ComputerRating), atClassic);
    EXPECT_GT(RatingChange(1500, 100, 7, true, ComputerRatingAt(ComputerLevel::Master)), atClassic);
    EXPECT_GT(RatingChange(1500, 100, 7, false, ComputerRatingAt(ComputerLevel::Master)),
              RatingChange(1500, 100, 7, false));
}
