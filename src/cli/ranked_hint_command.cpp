// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ranked_hint_command.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ai/hint_ranking.h"
#include "ai/play_reasons.h"
#include "cli/json.h"
#include "cli/judge_options.h"
#include "cli/judgement_report.h"
#include "cli/position_file_reader.h"
#include "engine/play_walk.h"

namespace dv {

namespace {

constexpr const char* kUsage =
    "usage: dorvanta-cli hint FILE.sav --all [--level Beginner|Classic|Strong|Master] [--json] "
    "[--weights FILE]\n";

struct Options : JudgeOptions {
    const char* file = nullptr;
    bool all = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    // argv[0] is "dorvanta-cli", argv[1] "hint".
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (ReadJudgeOption(argc, argv, i, o)) continue;
        if (a == "--all")
            o.all = true;
        else if (!o.file && a.rfind("--", 0) != 0)
            o.file = argv[i];
        else
            return false;
    }
    return o.file && o.all;
}

std::string Fixed(double x, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, x);
    return text;
}

std::string ChancesText(const TGameChances& c) {
    return "win " + Fixed(100 * c.Win, "%.1f") + " %, gammon " + Fixed(100 * c.WinGammon, "%.1f") +
           " %, backgammon " + Fixed(100 * c.WinBackgammon, "%.1f") + " %; lose gammon " +
           Fixed(100 * c.LoseGammon, "%.1f") + " %, backgammon " +
           Fixed(100 * c.LoseBackgammon, "%.1f") + " %";
}

} // namespace

int RunRankedHint(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        err << kUsage;
        return 2;
    }
    if (const int status = CheckJudgeLevel("hint", o, err)) return status;
    std::unique_ptr<TNeuralWeights> own;
    const TNeuralWeights* weights = JudgeNetworks("hint", o, own, err);
    if (!weights) return 1;
    std::string error;
    AnalysisInput in;
    if (!ReadPositionFile(o.file, in, error)) {
        err << "hint: " << error << '\n';
        return 1;
    }
    const bool player = in.PlayerToMove();
    const uint8_t mover = player ? PlayerSide : ComputerSide;
    auto search = std::make_unique<PlayList>();
    auto outcomes = std::make_unique<PlayOutcomes>();
    outcomes->Generate(*search, in.Board, in.Board.Dice1, in.Board.Dice2, player);
    // Outside a match at a cube of 1, as a position file is played: the cubeless equity.
    const ComputerLevel level = RankingLevel(o.Level);
    NeuralComputer judge(*weights, 0);
    std::vector<THintPlay> ranked;
    RankPlays(judge, *search, *outcomes, mover, TCubeSituation{}, level, ranked);
    // The facts of each play's position, for the line that says why the best is better.
    auto replies = std::make_unique<PlayOutcomes>();
    const TPlayFacts before = FactsAfterPlay(in.Board, in.Board, mover, *search, *replies);
    std::vector<TPlayFacts> facts;
    for (const THintPlay& h : ranked)
        facts.push_back(FactsAfterPlay(in.Board, h.After, mover, *search, *replies));
    const auto notationOf = [&](const THintPlay& h) {
        return PlayIsEmpty(h.Play) ? std::string("no legal move")
                                   : PlayNotation(in.Board, h.Play, player);
    };

    const std::string side = player ? "Player" : "Computer";
    const std::string dice = std::to_string(in.Board.Dice1) + "-" + std::to_string(in.Board.Dice2);
    std::vector<std::string> plays;
    const std::string levelName(ComputerLevelName(level));
    if (!o.Json) {
        out << side << " to move with " << dice << ", ranked by the " << levelName
            << " evaluator (cubeless equity in points per game)";
        if (level == ComputerLevel::Master)
            out << "; the plays marked * weighed by its search over every roll and reply of the "
                   "opponent, the others by its first look";
        out << ":\n";
    }
    for (size_t i = 0; i < ranked.size(); ++i) {
        const THintPlay& h = ranked[i];
        const std::string notation = notationOf(h);
        const std::string why =
            i == 0 ? "" : WhyLine(notationOf(ranked[0]), facts[0], notation, facts[i], before);
        if (o.Json) {
            JsonObject entry;
            entry.Text("notation", notation)
                .Raw("equity", JsonNumber(h.Equity))
                .Raw("difference", JsonNumber(h.Difference))
                .Raw("chances", ChancesJson(h.Chances))
                .Raw("deep", h.Deep ? "true" : "false")
                .Raw("shots", std::to_string(facts[i].Shots));
            if (!why.empty()) entry.Text("why", why);
            plays.push_back(entry.Str());
            continue;
        }
        out << Fixed(static_cast<double>(i + 1), "%3.0f") << (h.Deep ? "* " : ". ") << notation
            << std::string(notation.size() < 24 ? 24 - notation.size() : 1, ' ')
            << Fixed(h.Equity, "%+.3f")
            << (i == 0 ? std::string(9, ' ') : " (" + Fixed(h.Difference, "%+.3f") + ")") << "  "
            << ChancesText(h.Chances) << '\n';
        if (!why.empty()) out << "       " << why << '\n';
    }
    if (o.Json)
        out << JsonObject()
                   .Text("side", side)
                   .Text("dice", dice)
                   .Text("level", std::string(ComputerLevelName(o.Level)))
                   .Text("evaluator", levelName)
                   .Raw("plays", JsonArray(plays))
                   .Str()
            << '\n';
    return 0;
}

} // namespace dv
