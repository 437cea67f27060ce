// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of a recorded match: every checker play of both sides ranked among the roll's
// legal plays by the evaluator, the equity the play made gave away against the best, each play
// that gave away enough marked by size, and for each side the error rate per unforced move;
// every cube decision of both sides (double or no double, take or pass) judged the same way by
// the cubeful equities of the neural levels' cube, and each side's error rate per decision.
//
// The figures are a level's: Master's own search at Master (its second look over the
// opponent's replies for the best few plays and the one made, two plies for the cube), Strong's
// evaluator at once at every other level; the cube reads the chances as the level's cube
// decisions read them (CubeChancesOnRoll). Checker plays are judged as that level chooses them,
// by the equity with the cube where it stands, cube decisions by the cubeful equities: in points
// outside a match, in match winning chances inside one, both turned into points at a cube of 1
// (EMG, 1 mEMG = 0.001 of a point) by the worth of winning rather than losing the cube's points. A
// decision loses "doubtful" from 40 mEMG, an "error" from 80 and a "blunder" from 160. Not doubling
// counts as a decision when it is an error, or when doubling would have cost less than an error.
// The cube rules are the match's (CubeInUse, CrawfordRule, JacobyRule).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/computer_level.h"
#include "ai/cube_verdict.h"
#include "ai/neural_computer.h"
#include "engine/play.h"
#include "records/recorded_match.h"

namespace dv {

enum class ErrorSize : uint8_t { None, Doubtful, Error, Blunder };

inline constexpr float DoubtfulLoss = 0.040f;
inline constexpr float ErrorLoss = 0.080f;
inline constexpr float BlunderLoss = 0.160f;

ErrorSize ErrorSizeOf(float loss);
const char* ErrorSizeName(ErrorSize size); // "", "doubtful", "error", "blunder"

struct TReviewedPlay {
    int Game = 0;  // 1 first
    int Turn = 0;  // the turn's place in its game, 1 first
    int Line = 0;  // the record's line
    int Order = 0; // the entry's place in its game, as TRecordedTurn::Order
    bool Player = false;
    uint8_t Dice1 = 0, Dice2 = 0;
    TBoardState Before;
    TBoardState PlayedAfter, BestAfter;
    std::string Played, Best; // in the mover's notation ("24/18 13/11*"; "" for no move)
    float PlayedEquity = 0, BestEquity = 0;
    float Loss = 0;  // BestEquity - PlayedEquity, 0 or more
    int Choices = 0; // distinct legal plays; 1 for a forced move
    int Rank = 0;    // the played one's place among them, 1 the best
    ErrorSize Size = ErrorSize::None;
};

struct TReviewedCube {
    int Game = 0;        // 1 first
    int Line = 0;        // the record's line of the action (of the roll after a no double)
    int Order = 0;       // the entry's place in its game, as TRecordedTurn::Order
    bool Player = false; // the side that decided
    bool Roller = false; // the side on roll, true for the Player
    CubeAction Action = CubeAction::NoDouble, Best = CubeAction::NoDouble;
    TBoardState Position; // before the roller's roll
    TRecordedCube Cube;   // before the double
    // The roller's cubeful equities in EMG.
    double NoDouble = 0, DoubleTake = 0, DoublePass = 0;
    float Loss = 0; // EMG, 0 or more
    ErrorSize Size = ErrorSize::None;
};

struct TSideReview {
    int Moves = 0;
    int Unforced = 0;
    double TotalLoss = 0; // points
    int Doubtful = 0, Errors = 0, Blunders = 0;
    int CubeDecisions = 0;
    double CubeLoss = 0; // points
    int CubeDoubtful = 0, CubeErrors = 0, CubeBlunders = 0;
    // mEMG per unforced move (0 without one).
    double ErrorRate() const { return Unforced ? 1000.0 * TotalLoss / Unforced : 0.0; }
    // mEMG per cube decision (0 without one).
    double CubeErrorRate() const { return CubeDecisions ? 1000.0 * CubeLoss / CubeDecisions : 0.0; }
    // mEMG per decision of either kind.
    double OverallErrorRate() const {
        const int n = Unforced + CubeDecisions;
        return n ? 1000.0 * (TotalLoss + CubeLoss) / n : 0.0;
    }
};

struct TMatchReview {
    std::string PlayerName;
    uint32_t MatchLength = 0;
    int Games = 0;
    int CubeActions = 0; // doubles offered
    std::vector<TReviewedPlay> Plays;
    std::vector<TReviewedCube> Cubes; // the decisions counted, in the match's order
    TSideReview Player, Computer;
    // The match's performance: points per game the Player's play (checkers and cube) was better
    // than the Computer's (the Computer's loss minus the Player's, per game).
    double PlayerEdgePerGame() const {
        return Games
                   ? (Computer.TotalLoss + Computer.CubeLoss - Player.TotalLoss - Player.CubeLoss) /
                         Games
                   : 0.0;
    }
};

// Every decision of a review in the match's order: a cube decision (an index into Cubes) or a
// checker play (into Plays). A no double comes before its roll, an answer after its double.
struct TReviewStep {
    bool Cube = false;
    int Index = 0;
};
std::vector<TReviewStep> ReviewSteps(const TMatchReview& r);

// Reviews every turn and double of match by the figures of `level` (one RankingLevel gives),
// judge's; progress(done, total) is told after each when given.
TMatchReview ReviewMatch(NeuralComputer& judge, ComputerLevel level, const TRecordedMatch& match,
                         const std::function<void(int, int)>& progress = {});

} // namespace dv
