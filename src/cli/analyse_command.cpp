// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analyse_command.h"

#include <iostream>
#include <memory>
#include <vector>

#include "cli/json.h"
#include "cli/judge_options.h"
#include "engine/forced_moves.h"
#include "engine/play_list.h"

namespace dv {

namespace {

// The legal plays that use the most dice, in the order found.
std::string LegalPlaysJson(PlayList& list, const TTurnSnapshot& snap, bool player) {
    GeneratePlays(snap, player ? Side::Player : Side::Computer, list);
    const int longest = PlayDiceTotal(list.Longest());
    std::vector<std::string> items;
    for (const TPlay& p : list.Plays())
        if (PlayDiceTotal(p) == longest) items.push_back(JsonString(FormatPlayPairs(p)));
    return JsonArray(items);
}

} // namespace

std::string AnalysisReport(const AnalysisInput& in, const NeuralJudge* judge) {
    auto list = std::make_unique<PlayList>();
    const bool player = in.PlayerToMove();
    JsonObject report;
    report.Raw("plays", LegalPlaysJson(*list, in.Snap, player));
    TPlay forced;
    report.Text("forced", player && AnalyseForcedMoves(*list, in.Snap, forced)
                              ? FormatPlayPairs(forced)
                              : std::string());
    if (judge)
        AddJudgement(report, in, *list, *judge);
    else
        AddJudgement(report, in, *list);
    return report.Str();
}

std::string AnalyseLine(const std::string& line, const NeuralJudge* judge) {
    AnalysisInput in;
    std::string error;
    if (!ParseAnalysisLine(line, in, error)) return JsonObject().Text("error", error).Str();
    return AnalysisReport(in, judge);
}

int RunAnalyseCommand(int argc, char** argv, std::istream& in, std::ostream& out,
                      std::ostream& err) {
    JudgeOptions o;
    o.Level = ComputerLevel::Classic;
    // argv[0] is "dorvanta-cli", argv[1] "analyse"; its output is always JSON.
    for (int i = 2; i < argc; ++i)
        if (!ReadJudgeOption(argc, argv, i, o) || o.Json) {
            err << "usage: dorvanta-cli analyse [--level L] [--weights FILE] < positions\n";
            return 2;
        }
    if (const int status = CheckJudgeLevel("analyse", o, err)) return status;
    if (!IsNeuralLevel(o.Level)) return RunAnalyse(in, out);
    std::unique_ptr<TNeuralWeights> own;
    const TNeuralWeights* weights = JudgeNetworks("analyse", o, own, err);
    if (!weights) return 1;
    // The Beginner's noise is the same for every run: its seed is fixed.
    auto computer = std::make_unique<NeuralComputer>(*weights, 1);
    const NeuralJudge judge{*computer, o.Level};
    return RunAnalyse(in, out, &judge);
}

int RunAnalyse(std::istream& in, std::ostream& out, const NeuralJudge* judge) {
    std::string line;
    for (int number = 1;; ++number) {
        switch (ReadBoundedLine(in, line, kMaxAnalyseLine)) {
        case LineRead::Line:
            out << AnalyseLine(line, judge) << '\n';
            break;
        case LineRead::End:
            return 0;
        case LineRead::TooLong:
            out << JsonObject()
                       .Text("error", "line " + std::to_string(number) + " is longer than " +
                                          std::to_string(kMaxAnalyseLine) + " bytes")
                       .Str()
                << '\n';
            return 1;
        }
    }
}

LineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxBytes) {
    line.clear();
    std::streambuf* source = in.rdbuf();
    for (;;) {
        const int c = source->sbumpc();
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n') return LineRead::Line;
        if (line.size() == maxBytes) return LineRead::TooLong;
        line += char(c);
    }
}

} // namespace dv
