// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/review_command.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ai/hint_ranking.h"
#include "cli/json.h"
#include "cli/judge_options.h"
#include "records/file_store.h"
#include "records/match_review.h"

namespace dv {

namespace {

constexpr const char* kUsage = "usage: dorvanta-cli review FILE.gam|FILE.txt [--level "
                               "Beginner|Classic|Strong|Master] [--json] [--weights FILE] "
                               "[--cube 0|1] [--jacoby 0|1]\n";

struct Options : JudgeOptions {
    const char* file = nullptr;
    bool cube = true, jacoby = false;
};

// "--cube 0|1" and the like: argv[i] and its value read into flag.
bool ReadFlag(int argc, char** argv, int& i, const char* name, bool& flag) {
    if (std::string(argv[i]) != name || i + 1 >= argc) return false;
    const std::string value = argv[i + 1];
    if (value != "0" && value != "1") return false;
    flag = value == "1";
    ++i;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    // argv[0] is "dorvanta-cli", argv[1] "review".
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (ReadJudgeOption(argc, argv, i, o) || ReadFlag(argc, argv, i, "--cube", o.cube) ||
            ReadFlag(argc, argv, i, "--jacoby", o.jacoby))
            continue;
        if (!o.file && a.rfind("--", 0) != 0)
            o.file = argv[i];
        else
            return false;
    }
    return o.file != nullptr;
}

std::string Fixed(double x, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, x);
    return text;
}

std::string Dice(const TReviewedPlay& p) {
    return std::to_string(p.Dice1) + "-" + std::to_string(p.Dice2);
}

std::string OrNoMove(const std::string& notation) {
    return notation.empty() ? "no move" : notation;
}

std::string SideJson(const TSideReview& s, const std::string& name) {
    return JsonObject()
        .Text("name", name)
        .Raw("moves", JsonNumber(s.Moves))
        .Raw("unforced", JsonNumber(s.Unforced))
        .Raw("doubtful", JsonNumber(s.Doubtful))
        .Raw("errors", JsonNumber(s.Errors))
        .Raw("blunders", JsonNumber(s.Blunders))
        .Raw("loss", JsonNumber(s.TotalLoss))
        .Raw("errorRate", JsonNumber(s.ErrorRate()))
        .Raw("cubeDecisions", JsonNumber(s.CubeDecisions))
        .Raw("cubeDoubtful", JsonNumber(s.CubeDoubtful))
        .Raw("cubeErrors", JsonNumber(s.CubeErrors))
        .Raw("cubeBlunders", JsonNumber(s.CubeBlunders))
        .Raw("cubeLoss", JsonNumber(s.CubeLoss))
        .Raw("cubeErrorRate", JsonNumber(s.CubeErrorRate()))
        .Raw("overallErrorRate", JsonNumber(s.OverallErrorRate()))
        .Str();
}

std::string CubeJson(const TReviewedCube& c) {
    return JsonObject()
        .Raw("game", JsonNumber(c.Game))
        .Raw("line", JsonNumber(c.Line))
        .Text("side", c.Player ? "player" : "computer")
        .Text("action", CubeActionName(c.Action))
        .Text("best", CubeActionName(c.Best))
        .Raw("cube", JsonNumber(c.Cube.Value))
        .Raw("noDouble", JsonNumber(c.NoDouble))
        .Raw("doubleTake", JsonNumber(c.DoubleTake))
        .Raw("doublePass", JsonNumber(c.DoublePass))
        .Raw("loss", JsonNumber(1000.0 * c.Loss))
        .Text("size", ErrorSizeName(c.Size))
        .Str();
}

const std::string& NameOf(const TMatchReview& r, bool player) {
    static const std::string computer = "Computer";
    return player ? r.PlayerName : computer;
}

void WriteJson(const TMatchReview& r, const Options& o, std::ostream& out) {
    std::vector<std::string> marked;
    for (const TReviewedPlay& p : r.Plays) {
        if (p.Size == ErrorSize::None) continue;
        marked.push_back(JsonObject()
                             .Raw("game", JsonNumber(p.Game))
                             .Raw("turn", JsonNumber(p.Turn))
                             .Raw("line", JsonNumber(p.Line))
                             .Text("side", p.Player ? "player" : "computer")
                             .Text("dice", Dice(p))
                             .Text("played", p.Played)
                             .Text("best", p.Best)
                             .Raw("playedEquity", JsonNumber(p.PlayedEquity))
                             .Raw("bestEquity", JsonNumber(p.BestEquity))
                             .Raw("loss", JsonNumber(1000.0 * p.Loss))
                             .Text("size", ErrorSizeName(p.Size))
                             .Raw("rank", JsonNumber(p.Rank))
                             .Raw("choices", JsonNumber(p.Choices))
                             .Str());
    }
    std::vector<std::string> cubes;
    for (const TReviewedCube& c : r.Cubes)
        if (c.Size != ErrorSize::None) cubes.push_back(CubeJson(c));
    out << JsonObject()
               .Text("file", o.file)
               .Text("level", std::string(ComputerLevelName(o.Level)))
               .Text("evaluator", std::string(ComputerLevelName(RankingLevel(o.Level))))
               .Text("unit", "mEMG")
               .Raw("matchLength", JsonNumber(r.MatchLength))
               .Raw("games", JsonNumber(r.Games))
               .Raw("thresholds",
                    JsonObject()
                        .Raw("doubtful", JsonNumber(std::lround(1000.0 * DoubtfulLoss)))
                        .Raw("error", JsonNumber(std::lround(1000.0 * ErrorLoss)))
                        .Raw("blunder", JsonNumber(std::lround(1000.0 * BlunderLoss)))
                        .Str())
               .Raw("player", SideJson(r.Player, r.PlayerName))
               .Raw("computer", SideJson(r.Computer, "Computer"))
               .Raw("playerEdgePerGame", JsonNumber(r.PlayerEdgePerGame()))
               .Raw("cubeActions", JsonNumber(r.CubeActions))
               .Raw("cubeJudged", "true")
               .Raw("marked", JsonArray(marked))
               .Raw("markedCube", JsonArray(cubes))
               .Str()
        << '\n';
}

void WriteText(const TMatchReview& r, const Options& o, std::ostream& out) {
    out << "Review of " << o.file << ": " << r.Games << (r.Games == 1 ? " game" : " games");
    if (r.MatchLength) out << " of a " << r.MatchLength << " point match";
    out << ", every checker play and cube decision judged by the "
        << ComputerLevelName(RankingLevel(o.Level)) << " evaluator"
        << (RankingLevel(o.Level) == ComputerLevel::Master
                ? " (its search over the opponent's replies)"
                : "")
        << ".\n"
        << "Losses in mEMG (thousandths of a point at a cube of 1, by the equity with the "
           "match's score and the cube); marks: doubtful from "
        << Fixed(1000 * DoubtfulLoss, "%.0f") << ", error from " << Fixed(1000 * ErrorLoss, "%.0f")
        << ", blunder from " << Fixed(1000 * BlunderLoss, "%.0f") << ".\n\n";
    const std::string player = r.PlayerName.substr(0, 12);
    out << std::string(44, ' ') << player << std::string(14 - player.size(), ' ') << "Computer\n";
    auto row = [&out](const char* label, const std::string& a, const std::string& b) {
        const std::string l = label;
        out << "  " << l << std::string(42 - l.size(), ' ') << a
            << std::string(a.size() < 14 ? 14 - a.size() : 1, ' ') << b << '\n';
    };
    const TSideReview &p = r.Player, &c = r.Computer;
    row("Moves", std::to_string(p.Moves), std::to_string(c.Moves));
    row("Unforced moves", std::to_string(p.Unforced), std::to_string(c.Unforced));
    row("Doubtful", std::to_string(p.Doubtful), std::to_string(c.Doubtful));
    row("Errors", std::to_string(p.Errors), std::to_string(c.Errors));
    row("Blunders", std::to_string(p.Blunders), std::to_string(c.Blunders));
    row("Equity lost (points)", Fixed(p.TotalLoss, "%.3f"), Fixed(c.TotalLoss, "%.3f"));
    row("Error rate (mEMG per unforced move)", Fixed(p.ErrorRate(), "%.1f"),
        Fixed(c.ErrorRate(), "%.1f"));
    row("Cube decisions", std::to_string(p.CubeDecisions), std::to_string(c.CubeDecisions));
    row("Cube doubtful", std::to_string(p.CubeDoubtful), std::to_string(c.CubeDoubtful));
    row("Cube errors", std::to_string(p.CubeErrors), std::to_string(c.CubeErrors));
    row("Cube blunders", std::to_string(p.CubeBlunders), std::to_string(c.CubeBlunders));
    row("Cube equity lost (points)", Fixed(p.CubeLoss, "%.3f"), Fixed(c.CubeLoss, "%.3f"));
    row("Cube error rate (mEMG per decision)", Fixed(p.CubeErrorRate(), "%.1f"),
        Fixed(c.CubeErrorRate(), "%.1f"));
    row("Overall error rate (mEMG per decision)", Fixed(p.OverallErrorRate(), "%.1f"),
        Fixed(c.OverallErrorRate(), "%.1f"));
    const double edge = r.PlayerEdgePerGame();
    out << "\nPerformance: " << r.PlayerName << "'s play was "
        << Fixed(edge < 0 ? -edge : edge, "%.3f") << " points per game "
        << (edge < 0 ? "worse" : "better") << " than the Computer's.\n";
    out << "Doubles offered: " << r.CubeActions << ".\n";
    bool any = false;
    for (const TReviewedPlay& m : r.Plays) {
        if (m.Size == ErrorSize::None) continue;
        if (!any) out << "\nMarked plays:\n";
        any = true;
        out << "  Game " << m.Game << ", turn " << m.Turn << " (line " << m.Line << "), "
            << NameOf(r, m.Player) << " " << Dice(m) << ": " << ErrorSizeName(m.Size) << ", "
            << Fixed(1000 * m.Loss, "%.0f") << " mEMG lost\n"
            << "    played " << OrNoMove(m.Played) << "  (" << Fixed(m.PlayedEquity, "%+.3f")
            << ", " << m.Rank << " of " << m.Choices << ")\n"
            << "    best   " << OrNoMove(m.Best) << "  (" << Fixed(m.BestEquity, "%+.3f") << ")\n";
    }
    if (!any) out << "\nNo play is marked.\n";
    any = false;
    for (const TReviewedCube& m : r.Cubes) {
        if (m.Size == ErrorSize::None) continue;
        if (!any) out << "\nMarked cube decisions:\n";
        any = true;
        out << "  Game " << m.Game << " (line " << m.Line << "), " << NameOf(r, m.Player) << " at "
            << m.Cube.Value << ": " << CubeActionName(m.Action) << ", " << ErrorSizeName(m.Size)
            << ", " << Fixed(1000 * m.Loss, "%.0f") << " mEMG lost; best " << CubeActionName(m.Best)
            << "\n"
            << "    " << NameOf(r, m.Roller) << "'s equity: no double "
            << Fixed(m.NoDouble, "%+.3f") << ", double-take " << Fixed(m.DoubleTake, "%+.3f")
            << ", double-pass " << Fixed(m.DoublePass, "%+.3f") << "\n";
    }
    if (!any) out << "\nNo cube decision is marked.\n";
}

} // namespace

int RunReview(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        err << kUsage;
        return 2;
    }
    if (const int status = CheckJudgeLevel("review", o, err)) return status;
    std::unique_ptr<TNeuralWeights> own;
    const TNeuralWeights* weights = JudgeNetworks("review", o, own, err);
    if (!weights) return 1;
    std::string error;
    std::string text;
    if (!ReadWholeFile(o.file, text, 16 << 20)) {
        err << "review: cannot read " << o.file << '\n';
        return 1;
    }
    TRecordedMatch match;
    if (!ReadRecordedMatch(text, match, error)) {
        err << "review: " << o.file << ": " << error << '\n';
        return 1;
    }
    NeuralComputer judge(*weights, 0);
    match.CubeInUse = o.cube;
    match.JacobyRule = o.jacoby;
    const TMatchReview review = ReviewMatch(judge, RankingLevel(o.Level), match);
    if (o.Json)
        WriteJson(review, o, out);
    else
        WriteText(review, o, out);
    return 0;
}

} // namespace dv
