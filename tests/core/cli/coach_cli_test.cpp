// SPDX-License-Identifier: GPL-3.0-or-later
// `dorvanta-cli hint --all` and `dorvanta-cli verify-dice`: what they print and what they refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../temp_folder.h"
#include "ai/hint_ranking.h"
#include "cli/ranked_hint_command.h"
#include "cli/verify_dice_command.h"
#include "command_outcome.h"
#include "control/verifiable_dice.h"
#include "engine/play_walk.h"
#include "records/file_store.h"
#include "records/position_file.h"

using namespace dv;

namespace {

using test::CommandOutcome;
using test::RunCommand;

struct CoachCli : ::testing::Test {
    test::TempFolder dir;
    TNeuralWeights weights = RandomNeuralWeights(16, 8, 5);

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(SaveNeuralWeights((dir / "w.dvnn").string(), weights, error)) << error;
        TMainBoard start;
        SetInitialPosition(start);
        start.Dice1 = 3;
        start.Dice2 = 1;
        TTurnSnapshot s;
        TakeSnapshot(s, start, 1, PlayerSide, 0, 1);
        ASSERT_TRUE(WriteFileAtomically(dir / "start.sav", PositionBytes(s, false, 0, 0)));
    }
    CommandOutcome Hint(std::vector<std::string> args) {
        return RunCommand(RunRankedHint, "hint", std::move(args));
    }
};

} // namespace

TEST_F(CoachCli, TheRankedHintListsEveryDistinctPlayBestFirstInTextAndJson) {
    auto search = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    TBoardState start;
    SetInitialPosition(start);
    outcomes->Generate(*search, start, 3, 1, true);
    const NeuralEvaluator evaluator(weights);
    std::vector<THintPlay> ranked;
    RankPlays(evaluator, *outcomes, PlayerSide, ranked);
    const std::string best = PlayNotation(start, ranked[0].Play, true);

    const std::string sav = (dir / "start.sav").string(), w = (dir / "w.dvnn").string();
    const CommandOutcome json =
        Hint({sav, "--all", "--json", "--weights", w, "--level", "Classic"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"side\":\"Player\",\"dice\":\"3-1\",\"level\":\"Classic\","
                             "\"evaluator\":\"Strong\",\"plays\":[{\"notation\":\"" +
                                 best + "\",\"equity\":",
                             0),
              0u)
        << json.out;
    size_t entries = 0;
    for (size_t at = json.out.find("\"notation\""); at != std::string::npos;
         at = json.out.find("\"notation\"", at + 1))
        ++entries;
    EXPECT_EQ(entries, ranked.size());
    EXPECT_NE(json.out.find("\"loseBackgammon\""), std::string::npos);

    const CommandOutcome text = Hint({sav, "--all", "--weights", w});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("  1. " + best), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(std::to_string(ranked.size()) + ". "), std::string::npos);

    // At Master its own search ranks, and its first play is the one Master plays.
    NeuralComputer master(weights, 0);
    const std::string masterBest = PlayNotation(
        start, master.ChoosePlay(*search, start, 3, 1, PlayerSide, {}, ComputerLevel::Master),
        true);
    const CommandOutcome deep = Hint({sav, "--all", "--json", "--weights", w, "--level", "master"});
    ASSERT_EQ(deep.status, 0) << deep.err;
    EXPECT_EQ(deep.out.rfind("{\"side\":\"Player\",\"dice\":\"3-1\",\"level\":\"Master\","
                             "\"evaluator\":\"Master\",\"plays\":[{\"notation\":\"" +
                                 masterBest + "\",\"equity\":",
                             0),
              0u)
        << deep.out;
    EXPECT_NE(deep.out.find("\"deep\":true"), std::string::npos);
    EXPECT_NE(deep.out.find("\"deep\":false"), std::string::npos); // 3-1 has more than 8 plays

    // Without --weights the networks built into the program rank the same plays.
    const CommandOutcome builtIn = Hint({sav, "--all"});
    ASSERT_EQ(builtIn.status, 0) << builtIn.err;
    EXPECT_NE(builtIn.out.find(std::to_string(ranked.size()) + ". "), std::string::npos);
}

TEST_F(CoachCli, TheRankedHintRefusesWhatItCannotUse) {
    ASSERT_TRUE(WriteFileAtomically(dir / "bad.dvnn", "DVNN broken"));
    const std::string sav = (dir / "start.sav").string(), w = (dir / "w.dvnn").string();
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{sav, "--json", "--weights", w}, 2, "usage"}, // no --all
        {{sav, "--all", "--weights"}, 2, "usage"},
        {{sav, "--all", "--weights", w, "--level", "Grandmaster"},
         2,
         "Beginner, Classic, Strong or Master"},
        {{sav, "--all", "--weights", (dir / "bad.dvnn").string()}, 1, "bad.dvnn"},
        {{(dir / "missing.sav").string(), "--all", "--weights", w}, 1, "cannot read"},
    };
    for (const auto& c : cases) {
        const CommandOutcome o = Hint(c.args);
        EXPECT_EQ(o.status, c.status) << c.says;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(CoachCli, VerifyDiceAcceptsTheSeedsRecordAndNamesTheFirstRollThatDiffers) {
    const std::string seed = "5eed5eed5eed5eed5eed5eed5eed5eed";
    ASSERT_NE(SeededRoll(seed, 0).Die1, SeededRoll(seed, 0).Die2); // no opening double
    std::vector<std::string> rolls; // " 63" for 6-3, the higher die first
    for (uint64_t i = 0; i < 6; ++i) {
        const TRoll r = SeededRoll(seed, i);
        rolls.push_back(std::to_string(std::max(r.Die1, r.Die2)) +
                        std::to_string(std::min(r.Die1, r.Die2)));
    }
    const auto recordOf = [](const std::vector<std::string>& entries) {
        std::string text = " Game 1\r\n Computer : 0      Player : 0\r\n";
        for (size_t i = 0; i < entries.size(); ++i)
            text += "  " + std::to_string(i + 1) + ") " + entries[i] + ": 13/7\r\n";
        return text;
    };
    const std::string record = recordOf(rolls);
    rolls[4] = rolls[4] == "65" ? "21" : "65";
    const std::string changed = recordOf(rolls);
    ASSERT_TRUE(WriteFileAtomically(dir / "good.txt", record));
    ASSERT_TRUE(WriteFileAtomically(dir / "changed.txt", changed));
    const auto verify = [](std::vector<std::string> args) {
        return RunCommand(RunVerifyDice, "verify-dice", std::move(args));
    };
    const CommandOutcome good = verify({(dir / "good.txt").string(), seed});
    ASSERT_EQ(good.status, 0) << good.err << record;
    EXPECT_EQ(good.out, "Commitment of the seed: " + DiceCommitment(seed) +
                            "\nEvery roll of the record (6) comes from the seed.\n");
    const CommandOutcome bad = verify({(dir / "changed.txt").string(), seed});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err.rfind("verify-dice: game 1, roll 5: ", 0), 0u) << bad.err;
    EXPECT_EQ(verify({(dir / "missing.txt").string(), seed}).status, 1);
    EXPECT_EQ(verify({seed}).status, 2);
}
