// SPDX-License-Identifier: GPL-3.0-or-later
// `dorvanta-cli review`: the report of a recorded game or match, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../review_fixtures.h"
#include "../temp_folder.h"
#include "cli/review_command.h"
#include "command_outcome.h"
#include "records/file_store.h"

using namespace dv;

namespace {

using test::CommandOutcome;
using test::RunCommand;

struct ReviewCli : ::testing::Test {
    test::TempFolder dir;
    std::string weights = (dir / "w.dvnn").string();

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(SaveNeuralWeights(weights, test::HittingWeights(), error)) << error;
        ASSERT_TRUE(WriteFileAtomically(dir / "miss.gam", test::MissedHitStream));
        ASSERT_TRUE(WriteFileAtomically(dir / "miss.txt", test::MissedHitRecord));
    }
    CommandOutcome Review(std::vector<std::string> args) {
        return RunCommand(RunReview, "review", std::move(args));
    }
};

} // namespace

TEST_F(ReviewCli, TheReportMarksTheBlunderWithTheBestPlayInTextAndJson) {
    const CommandOutcome text = Review({(dir / "miss.txt").string(), "--weights", weights});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("of a 3 point match"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("doubtful from 40, error from 80, blunder from 160"),
              std::string::npos);
    EXPECT_NE(text.out.find("Game 1, turn 2 (line 6), Computer 6-2: blunder"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("played 24/18 13/11"), std::string::npos);
    EXPECT_NE(text.out.find("best   13/7*"), std::string::npos);
    EXPECT_NE(text.out.find("Ann's play was 0.9"), std::string::npos);
    EXPECT_NE(text.out.find(" better than the Computer's"), std::string::npos);

    const CommandOutcome json =
        Review({(dir / "miss.gam").string(), "--json", "--level", "Classic", "--weights", weights});
    ASSERT_EQ(json.status, 0) << json.err;
    const std::string& j = json.out;
    EXPECT_NE(j.find("\"thresholds\":{\"doubtful\":40,\"error\":80,\"blunder\":160}"),
              std::string::npos)
        << j;
    EXPECT_NE(j.find("\"player\":{\"name\":\"Player\",\"moves\":1,\"unforced\":1,\"doubtful\":0,"
                     "\"errors\":0,\"blunders\":0,\"loss\":0,\"errorRate\":0,"),
              std::string::npos)
        << j;
    EXPECT_NE(j.find("\"marked\":[{\"game\":1,\"turn\":2,\"line\":6,\"side\":\"computer\","
                     "\"dice\":\"6-2\",\"played\":\"24/18 13/11\",\"best\":\"13/7*"),
              std::string::npos)
        << j;
    EXPECT_NE(j.find("\"size\":\"blunder\""), std::string::npos);
    EXPECT_NE(j.find("\"cubeJudged\":true"), std::string::npos);
    EXPECT_EQ(j.find('\n'), j.size() - 1); // one line

    // Without --weights the networks built into the program judge.
    const CommandOutcome builtIn = Review({(dir / "miss.gam").string()});
    ASSERT_EQ(builtIn.status, 0) << builtIn.err;
    EXPECT_NE(builtIn.out.find("Review of "), std::string::npos);
}

TEST_F(ReviewCli, WhatItCannotUseIsRefusedWithAMessageAndNothingOnTheReport) {
    ASSERT_TRUE(WriteFileAtomically(dir / "cut.gam", "Player turn\nDice 6:4\nMoves 5-6, 12-4\n"));
    ASSERT_TRUE(WriteFileAtomically(dir / "bad.dvnn", "DVNN broken"));
    const std::string gam = (dir / "miss.gam").string();
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{}, 2, "usage"},
        {{gam, "--weights"}, 2, "usage"},
        {{gam, "--cube", "2"}, 2, "usage"},
        {{gam, gam, "--weights", weights}, 2, "usage"},
        {{gam, "--weights", weights, "--level", "Grandmaster"},
         2,
         "Beginner, Classic, Strong or Master"},
        {{gam, "--weights", (dir / "bad.dvnn").string()}, 1, "bad.dvnn"},
        {{(dir / "missing.gam").string(), "--weights", weights}, 1, "cannot read"},
        {{(dir / "cut.gam").string(), "--weights", weights}, 1, "cut.gam: line 3: not a legal"},
        {{weights, "--weights", weights}, 1, "neither a game stream"},
    };
    for (const auto& c : cases) {
        const CommandOutcome o = Review(c.args);
        EXPECT_EQ(o.status, c.status) << c.says;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}
