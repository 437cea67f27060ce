// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/review_command.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/json.h"
#include "cli/judge_options.h"
#include "records/file_store.h"
#include "records/match_review.h"

namespace dv {

namespace {

constexpr const char* kUsage = "usage: dorvanta-cli review FILE.gam|FILE.txt [--level "
                               "Classic|Strong] [--json] [--weights FILE]\n";

struct Options : JudgeOptions {
    const char* file = nullptr;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    // argv[0] is "dorvanta-cli", argv[1] "review".
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (ReadJudgeOption(argc, argv, i, o)) continue;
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
        .Str();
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
    out << JsonObject()
               .Text("file", o.file)
               .Text("level", std::string(ComputerLevelName(o.Level)))
               .Text("evaluator", "Strong")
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
               .Raw("cubeJudged", "false")
               .Raw("marked", JsonArray(marked))
               .Str()
        << '\n';
}

void WriteText(const TMatchReview& r, const Options& o, std::ostream& out) {
    out << "Review of " << o.file << ": " << r.Games << (r.Games == 1 ? " game" : " games");
    if (r.MatchLength) out << " of a " << r.MatchLength << " point match";
    out << ", every checker play judged by the Strong evaluator.\n"
        << "Losses in mEMG (thousandths of a point per game, cubeless); marks: doubtful from "
        << Fixed(1000 * DoubtfulLoss, "%.0f") << ", error from " << Fixed(1000 * ErrorLoss, "%.0f")
        << ", blunder from " << Fixed(1000 * BlunderLoss, "%.0f") << ".\n\n";
    const std::string player = r.PlayerName.substr(0, 12);
    out << std::string(40, ' ') << player << std::string(14 - player.size(), ' ') << "Computer\n";
    auto row = [&out](const char* label, const std::string& a, const std::string& b) {
        const std::string l = label;
        out << "  " << l << std::string(38 - l.size(), ' ') << a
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
    const double edge = r.PlayerEdgePerGame();
    out << "\nPerformance: " << r.PlayerName << "'s checker play was "
        << Fixed(edge < 0 ? -edge : edge, "%.3f") << " points per game "
        << (edge < 0 ? "worse" : "better") << " than the Computer's.\n";
    out << "Cube actions: " << r.CubeActions
        << ", not judged (the evaluator gives no cube figures yet).\n";
    bool any = false;
    for (const TReviewedPlay& m : r.Plays) {
        if (m.Size == ErrorSize::None) continue;
        if (!any) out << "\nMarked plays:\n";
        any = true;
        out << "  Game " << m.Game << ", turn " << m.Turn << " (line " << m.Line << "), "
            << (m.Player ? r.PlayerName : std::string("Computer")) << " " << Dice(m) << ": "
            << ErrorSizeName(m.Size) << ", " << Fixed(1000 * m.Loss, "%.0f") << " mEMG lost\n"
            << "    played " << OrNoMove(m.Played) << "  (" << Fixed(m.PlayedEquity, "%+.3f")
            << ", " << m.Rank << " of " << m.Choices << ")\n"
            << "    best   " << OrNoMove(m.Best) << "  (" << Fixed(m.BestEquity, "%+.3f") << ")\n";
    }
    if (!any) out << "\nNo play is marked.\n";
}

} // namespace

int RunReview(int argc, char** argv, std::ostream& out, std::ostream& err) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        err << kUsage;
        return 2;
    }
    if (const int status = CheckJudgeLevel("review", o, true, err)) return status;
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
    const NeuralEvaluator evaluator(*weights);
    const TMatchReview review = ReviewMatch(evaluator, match);
    if (o.Json)
        WriteJson(review, o, out);
    else
        WriteText(review, o, out);
    return 0;
}

} // namespace dv
