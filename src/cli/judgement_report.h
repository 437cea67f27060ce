// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Computer's judgement of an analysed position as report members: its choice of play for the
// side to move, the race odds, and its two cube decisions.
#include "ai/match_context.h"
#include "ai/neural_computer.h"
#include "cli/analysis_input.h"
#include "cli/json.h"
#include "engine/play_list.h"

namespace dv {

// The chances as a JSON object: win, winGammon, winBackgammon, loseGammon, loseBackgammon.
std::string ChancesJson(const TGameChances& c);

// The match and cube as the line gives them (context tokens and the cube bytes).
TMatchContext MatchContextOf(const AnalysisInput& in);

// The play the computer chooses for the side to move (no opening book); empty when nothing is
// legal.
TPlay ChoiceFor(const AnalysisInput& in, PlayList& list);

// Adds "choice", "odds", "double" and "take".
void AddJudgement(JsonObject& report, const AnalysisInput& in, PlayList& list);

// A neural level's judgement (Beginner, Strong or Master).
struct NeuralJudge {
    NeuralComputer& Computer;
    ComputerLevel Level;
};

// The same members by a neural level: "level"; "choice", its play for the side to move; "odds",
// the race formulas' odds as above; "chances", the evaluator's for the side to move on roll;
// "double", the Computer on roll ("offers" and the cubeful equities of no double, double-take
// and double-pass for it); "take", the Computer doubled by the Player ("takes").
void AddJudgement(JsonObject& report, const AnalysisInput& in, PlayList& list,
                  const NeuralJudge& judge);

} // namespace dv
