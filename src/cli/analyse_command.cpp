#include "cli/analyse_command.h"

#include <iostream>
#include <memory>
#include <vector>

#include "cli/json.h"
#include "cli/judgement_report.h"
#include "engine/movegen.h"

namespace dv {

namespace {

// Keeps every play the search records, in the order found (no cap, duplicates kept).
class PlayCollector : public PlayScorer {
  public:
    explicit PlayCollector(PlaySearch& s) : search_(s) {}
    void ScoreComputerPlay(int) override { plays.push_back(search_.CandidatePlay); }
    void ScorePlayerPlay(int) override { plays.push_back(search_.CandidatePlay); }
    std::vector<TPlay> plays;

  private:
    PlaySearch& search_;
};

std::string LegalPlaysJson(PlaySearch& s, bool player) {
    PlayCollector collector(s);
    s.Scorer = &collector;
    s.ScoreForComputer = !player;
    s.ScoreForPlayer = player;
    s.CollectPlays = false;
    s.LongestPlay = TPlay{};
    s.GenerateBothOrders(player);
    s.ScoreForComputer = s.ScoreForPlayer = false;
    s.Scorer = nullptr;
    const int longest = PlayDiceTotal(s.LongestPlay);
    std::vector<std::string> items;
    if (longest > 0)
        for (const TPlay& p : collector.plays)
            if (PlayDiceTotal(p) == longest) items.push_back(JsonString(FormatPlayPairs(p)));
    return JsonArray(items);
}

} // namespace

std::string AnalysisReport(const AnalysisInput& in) {
    auto search = std::make_unique<PlaySearch>();
    search->Root = &in.Snap;
    const bool player = in.PlayerToMove();
    JsonObject report;
    report.Raw("plays", LegalPlaysJson(*search, player));
    TPlay forced;
    report.Text("forced", player && AnalyseForcedMoves(*search, forced) ? FormatPlayPairs(forced)
                                                                        : std::string());
    AddJudgement(report, in, *search);
    return report.Str();
}

std::string AnalyseLine(const std::string& line) {
    AnalysisInput in;
    std::string error;
    if (!ParseAnalysisLine(line, in, error)) return JsonObject().Text("error", error).Str();
    return AnalysisReport(in);
}

int RunAnalyse(std::istream& in, std::ostream& out) {
    std::string line;
    for (int number = 1;; ++number) {
        switch (ReadBoundedLine(in, line, kMaxAnalyseLine)) {
        case LineRead::Line:
            out << AnalyseLine(line) << '\n';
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
