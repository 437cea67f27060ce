// SPDX-License-Identifier: GPL-3.0-or-later
// Reading recorded matches back and reviewing their plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/built_in_network.h"
#include "ai/play_outcomes.h"
#include "cli/duel.h"
#include "records/file_store.h"
#include "records/match_review.h"
#include "records/recorded_match.h"
#include "review_fixtures.h"
#include "temp_folder.h"

using namespace dv;

namespace {

TMatchReview ReviewedBy(const TNeuralWeights& w, const TRecordedMatch& match,
                        ComputerLevel level = ComputerLevel::Strong) {
    NeuralComputer judge(w, 0);
    return ReviewMatch(judge, level, match);
}

TMatchReview Reviewed(const std::string& text) {
    TRecordedMatch match;
    std::string error;
    EXPECT_TRUE(ReadRecordedMatch(text, match, error)) << error;
    static const TNeuralWeights weights = test::HittingWeights();
    return ReviewedBy(weights, match);
}

} // namespace

TEST(MatchReview, AMissedHitIsMarkedABlunderWithTheHitAsTheBestPlayInBothRecordForms) {
    for (const std::string* text : {&test::MissedHitStream, &test::MissedHitRecord}) {
        const TMatchReview r = Reviewed(*text);
        ASSERT_EQ(r.Plays.size(), 2u);
        const TReviewedPlay& opening = r.Plays[0];
        EXPECT_TRUE(opening.Player);
        EXPECT_EQ(opening.Played, "24/18 13/9");
        EXPECT_EQ(opening.Size, ErrorSize::None); // no play of 6-4 hits: all are equal
        EXPECT_FLOAT_EQ(opening.Loss, 0.0f);

        const TReviewedPlay& miss = r.Plays[1];
        EXPECT_FALSE(miss.Player);
        EXPECT_EQ(miss.Played, "24/18 13/11");
        EXPECT_EQ(miss.Best.rfind("13/7*", 0), 0u) << miss.Best;
        EXPECT_EQ(miss.Size, ErrorSize::Blunder);
        EXPECT_GT(miss.Loss, 0.9f);
        EXPECT_LT(miss.Loss, 1.0f);
        EXPECT_GT(miss.Rank, 1);
        EXPECT_EQ(r.Computer.Blunders, 1);
        EXPECT_EQ(r.Computer.Unforced, 1);
        EXPECT_NEAR(r.Computer.ErrorRate(), 1000.0 * miss.Loss, 1e-3);
        EXPECT_EQ(r.Player.ErrorRate(), 0.0);
        EXPECT_GT(r.PlayerEdgePerGame(), 0.9); // the Player's play was the better
    }
    EXPECT_EQ(Reviewed(test::MissedHitRecord).PlayerName, "Ann");
    EXPECT_EQ(Reviewed(test::MissedHitRecord).MatchLength, 3u);
}

TEST(MatchReview, EveryCubeDecisionIsJudgedByTheCubefulEquitiesAndCountedForItsSide) {
    // With no checker on the bar the side on roll wins 98 %: the Computer's double is right and
    // Ann's take a blunder; then Ann, on roll with her cube at 2 in the same kind of position,
    // should redouble and only rolls.
    const std::string record = "5 point match\n\n"
                               " Game 1\n"
                               " Computer : 0                    Ann : 0\n"
                               "  1)                             64: 24/18 13/9\n"
                               "  2)  Doubles => 2                Takes\n"
                               "  3) 62: 24/18 13/11             31: 8/5 6/5\n";
    const TMatchReview r = Reviewed(record);
    ASSERT_EQ(r.Cubes.size(), 3u);
    const TReviewedCube &offer = r.Cubes[0], &take = r.Cubes[1], &roll = r.Cubes[2];
    EXPECT_FALSE(offer.Player);
    EXPECT_EQ(offer.Action, CubeAction::Double);
    EXPECT_EQ(offer.Best, CubeAction::Double);
    EXPECT_EQ(offer.Size, ErrorSize::None);
    EXPECT_GT(offer.DoubleTake, offer.DoublePass); // the double-take is worth more than a pass
    EXPECT_TRUE(take.Player);
    EXPECT_EQ(take.Action, CubeAction::Take);
    EXPECT_EQ(take.Best, CubeAction::Pass);
    EXPECT_EQ(take.Size, ErrorSize::Blunder);
    EXPECT_NEAR(take.Loss, take.DoubleTake - take.DoublePass, 1e-5);
    EXPECT_EQ(take.Line, 6);
    EXPECT_TRUE(roll.Player);
    EXPECT_EQ(roll.Action, CubeAction::NoDouble);
    EXPECT_EQ(roll.Best, CubeAction::Double);
    EXPECT_EQ(roll.Cube.Value, 2);
    EXPECT_TRUE(roll.Cube.PlayerOwns);
    EXPECT_GT(roll.Loss, 0.0f);

    EXPECT_EQ(r.Computer.CubeDecisions, 1);
    EXPECT_EQ(r.Player.CubeDecisions, 2);
    EXPECT_EQ(r.Player.CubeBlunders, 1);
    EXPECT_NEAR(r.Player.CubeErrorRate(), 1000.0 * (take.Loss + roll.Loss) / 2, 1e-3);
    // In the match's order: the opening, the double, its answer, the Computer's roll, Ann's
    // no double, her roll.
    const std::vector<TReviewStep> steps = ReviewSteps(r);
    ASSERT_EQ(steps.size(), 6u);
    const bool cube[] = {false, true, true, false, true, false};
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].Cube, cube[i]) << i;
    EXPECT_EQ(steps[2].Index, 1);

    // Played without the cube, a record's rolls hold no cube decision.
    TRecordedMatch cubeless;
    std::string read;
    ASSERT_TRUE(ReadRecordedMatch(test::MissedHitRecord, cubeless, read)) << read;
    cubeless.CubeInUse = false;
    const TNeuralWeights w = test::HittingWeights();
    EXPECT_TRUE(ReviewedBy(w, cubeless).Cubes.empty());
    EXPECT_FALSE(Reviewed(test::MissedHitRecord).Cubes.empty()); // the Computer should double

    // A take without a double, and a roll before the double's answer, are refused.
    TRecordedMatch m;
    std::string error;
    const std::string head = "5 point match\n\n Game 1\n Computer : 0                    Ann : 0\n";
    EXPECT_FALSE(ReadRecordedMatch(head + "  1)  Takes\n", m, error));
    EXPECT_NE(error.find("line 5: \"Takes\" without a double"), std::string::npos) << error;
    EXPECT_FALSE(ReadRecordedMatch(head + "  1)  Doubles => 2\n  2) 31: 8/5 6/5\n", m, error));
    EXPECT_NE(error.find("line 6: a roll before the double's answer"), std::string::npos) << error;
}

TEST(MatchReview, ErrorSizesStartAtTheirThresholds) {
    const struct {
        float loss;
        ErrorSize size;
    } cases[] = {{0.0f, ErrorSize::None},       {0.0399f, ErrorSize::None},
                 {0.040f, ErrorSize::Doubtful}, {0.0799f, ErrorSize::Doubtful},
                 {0.080f, ErrorSize::Error},    {0.1599f, ErrorSize::Error},
                 {0.160f, ErrorSize::Blunder},  {2.0f, ErrorSize::Blunder}};
    for (const auto& c : cases)
        EXPECT_EQ(ErrorSizeOf(c.loss), c.size) << c.loss;
}

TEST(MatchReview, ABlockedTurnAndAForcedMoveCountAsMovesButNotAsUnforcedOnes) {
    // The Computer has a checker on the bar; the Player holds its 1 point and 19..23, so only
    // a 1 enters (at 24) and nothing moves after it: 6-6 is blocked, 1-1 has one play.
    TBoardState b;
    for (int p = 19; p <= 23; ++p)
        b.PointCount[p] = 2, b.PointOwner[p] = PlayerSide;
    b.PointCount[1] = 5, b.PointOwner[1] = PlayerSide;
    b.PointCount[2] = 14, b.PointOwner[2] = ComputerSide;
    b.ComputerBar = 1;
    TBoardState entered = b;
    entered.ComputerBar = 0;
    entered.PointCount[24] = 1, entered.PointOwner[24] = ComputerSide;
    TRecordedMatch match;
    match.Games.push_back(
        {.Turns = {{.Dice1 = 6, .Dice2 = 6, .Before = b, .After = b, .Line = 1, .Cube = {}},
                   {.Dice1 = 1, .Dice2 = 1, .Before = b, .After = entered, .Line = 2, .Cube = {}}},
         .Doubles = {}});
    const TNeuralWeights weights = test::HittingWeights();
    const TMatchReview r = ReviewedBy(weights, match);
    ASSERT_EQ(r.Plays.size(), 2u);
    EXPECT_EQ(r.Plays[0].Played, "");
    EXPECT_EQ(r.Plays[1].Played, "bar/24");
    EXPECT_EQ(r.Plays[1].Choices, 1);
    EXPECT_EQ(r.Computer.Moves, 2);
    EXPECT_EQ(r.Computer.Unforced, 0);
    EXPECT_EQ(r.Computer.ErrorRate(), 0.0);
}

TEST(RecordedMatch, ADamagedRecordIsRefusedWithTheLineThatShowsIt) {
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"", "neither a game stream"},
        {"\x7f"
         "ELF\x01\x02",
         "neither a game stream"},
        {"Player turn\nDice 6:4\nMoves 5-6, 12-4\n", "line 3: not a legal play of 6-4"},
        {"Player turn\nDice 6:4\nMoves 1-6\n", "line 3: not a legal play"}, // one die unused
        {"Player turn\nDice 6:x\n", "line 2: the dice cannot be read"},
        {"Player turn\nMoves 1-6, 12-4\n", "line 2: a play without a roll"},
        {"Player turn\nDice 6:4\nMoves 1-6, 12-4\nsomething else\n",
         "line 4: not a line of a game stream"},
        {"Player turn\nDice 6:4\nMoves 999-6\n", "line 3: the play cannot be read"},
        {"Player turn\nDice 6:4\n", "holds no play"},
        {"3 point match\n\n Game 1\n Computer : 0   Ann : 0\n  1)  64: 24/13\n",
         "line 5: \"64: 24/13\" is not a legal play for the Computer"},
        {"3 point match\n\n Game 1\n Computer : 0   Ann : 0\n  1)  64: 6/0 6/0\n",
         "line 5: \"64: 6/0 6/0\" is not a legal play"},
        {"3 point match\n\n Game 1\n Computer : 0   Ann : 0\n  1)  6\n",
         "line 5: \"6\" cannot be read"},
        {"3 point match\n\n Game 1\n  1)  64: 3/9\n", "line 4: \"3/9\" is not a move"},
        {"3 point match\n\n Game 1\n  1)  64: 24/18 99/95\n", "\"99/95\" is not a move"},
        {"3 point match\n  1)  64: 24/18 13/9\n", "line 2: a play before the first game"},
        {"3 point match\n\n Game 1\n      Wins 1 point\n  2)  64: 24/18 13/9\n",
         "line 5: a line after the game's end"},
        {"3 point match\nrandom words\n", "line 2: not a line of a match record"},
    };
    for (const auto& c : cases) {
        TRecordedMatch match;
        std::string error;
        EXPECT_FALSE(ReadRecordedMatch(c.text, match, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.says << " / " << error;
    }
}

TEST(RecordedMatch, TheTextRecordFollowsGamesCubeActionsAndEitherColumnLeftEmpty) {
    const std::string record = "5 point match\r\n\r\n"
                               " Game 1\r\n"
                               " Computer : 0                    Ann Lee : 0\r\n"
                               "  1)                             64: 24/18 13/9\r\n"
                               "  2) 62: 13/7 13/11               Doubles => 2\r\n"
                               "  3)   Takes                     \r\n"
                               "      Wins 1 point\r\n\r\n\r\n"
                               " Game 2\r\n"
                               " Computer : 1                    Ann Lee : 0\r\n"
                               "  1) 31: 8/5 6/5                 21: 13/11 24/23\r\n";
    TRecordedMatch m;
    std::string error;
    ASSERT_TRUE(ReadRecordedMatch(record, m, error)) << error;
    EXPECT_EQ(m.MatchLength, 5u);
    EXPECT_EQ(m.PlayerName, "Ann Lee");
    ASSERT_EQ(m.Games.size(), 2u);
    EXPECT_EQ(m.Games[0].Turns.size(), 2u);
    ASSERT_EQ(m.Games[0].Doubles.size(), 1u);
    EXPECT_TRUE(m.Games[0].Doubles[0].Player);
    EXPECT_TRUE(m.Games[0].Doubles[0].Taken);
    EXPECT_EQ(m.Games[0].Doubles[0].AnswerLine, 7);
    EXPECT_EQ(m.Games[0].Turns[1].After.PlayerBar, 1); // 13/7 hit the blot
    ASSERT_EQ(m.Games[1].Turns.size(), 2u);
    EXPECT_FALSE(m.Games[1].Turns[0].Player);
    EXPECT_EQ(m.Games[1].Turns[0].Line, 13);
    TBoardState start;
    SetInitialPosition(start);
    EXPECT_TRUE(SamePosition(m.Games[1].Turns[0].Before, start));
}

// Each level's own plays lose nothing by its own figures, so a review at Strong cannot see
// Strong's mistakes; at Master it sees them. A one-point match of Master (the Computer's side)
// against Strong (the Player's), with the shipped network.
TEST(MatchReview, ALevelsOwnPlaysLoseNothingByItsFiguresAndMasterSeesStrongsMistakes) {
    const TNeuralWeights* w = SharedNetworks();
    ASSERT_NE(w, nullptr);
    const test::TempFolder folder;
    DuelOptions o;
    o.A = ComputerLevel::Master;
    o.B = ComputerLevel::Strong;
    o.Matches = 1;
    o.Length = 1;
    o.Seed = 5;
    o.Records = folder.path;
    ASSERT_EQ(PlayDuel(o).Error, "");
    std::string text, error;
    ASSERT_TRUE(ReadWholeFile(folder / "match-0001.txt", text, 1 << 20));
    TRecordedMatch match;
    ASSERT_TRUE(ReadRecordedMatch(text, match, error)) << error;
    const TMatchReview master = ReviewedBy(*w, match, ComputerLevel::Master);
    const TMatchReview strong = ReviewedBy(*w, match, ComputerLevel::Strong);
    ASSERT_EQ(master.Plays.size(), strong.Plays.size());
    int strongMovesMasterWouldNotMake = 0;
    for (size_t i = 0; i < master.Plays.size(); ++i) {
        const TReviewedPlay &m = master.Plays[i], &s = strong.Plays[i];
        SCOPED_TRACE(testing::Message() << "line " << m.Line << " " << m.Played);
        if (m.Player) {
            EXPECT_EQ(s.Rank, 1); // Strong's play, best by Strong's figures
            EXPECT_EQ(s.Loss, 0.0f);
            strongMovesMasterWouldNotMake += m.Rank > 1;
        } else {
            EXPECT_EQ(m.Rank, 1); // Master's play, best by its own
            EXPECT_EQ(m.Loss, 0.0f);
        }
    }
    EXPECT_EQ(master.Computer.TotalLoss, 0.0);
    EXPECT_GT(strongMovesMasterWouldNotMake, 0);
    EXPECT_GT(master.Player.TotalLoss, 0.0);
}

// The cube as the level decides it: a review at Strong of Strong's own matches finds no cube
// decision of either side to fault, as it finds no play.
TEST(MatchReview, StrongsOwnCubeDecisionsLoseNothingByItsFigures) {
    const TNeuralWeights* w = SharedNetworks();
    ASSERT_NE(w, nullptr);
    const test::TempFolder folder;
    DuelOptions o;
    o.A = o.B = ComputerLevel::Strong;
    o.Matches = 3;
    o.Length = 5;
    o.Seed = 7;
    o.Records = folder.path;
    ASSERT_EQ(PlayDuel(o).Error, "");
    int decisions = 0;
    for (const char* name : {"match-0001.txt", "match-0002.txt", "match-0003.txt"}) {
        std::string text, error;
        ASSERT_TRUE(ReadWholeFile(folder / name, text, 1 << 20));
        TRecordedMatch match;
        ASSERT_TRUE(ReadRecordedMatch(text, match, error)) << error;
        const TMatchReview r = ReviewedBy(*w, match, ComputerLevel::Strong);
        for (const TReviewedCube& c : r.Cubes) {
            EXPECT_LT(c.Loss, 1e-6f)
                << name << " line " << c.Line << " " << CubeActionName(c.Action);
            ++decisions;
        }
        EXPECT_EQ(r.Player.TotalLoss + r.Computer.TotalLoss, 0.0) << name;
    }
    EXPECT_GT(decisions, 0);
}
