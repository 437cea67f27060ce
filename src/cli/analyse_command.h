// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `dorvanta-cli analyse`: one position per input line, one JSON object per output line.
#include <cstddef>
#include <iosfwd>
#include <string>

#include "cli/analysis_input.h"
#include "cli/judgement_report.h"

namespace dv {

// The report of one parsed position: the Classic Computer's judgement, or the neural level's
// when judge is given.
std::string AnalysisReport(const AnalysisInput& in, const NeuralJudge* judge = nullptr);

// The answer to one input line: the report, or {"error": ...}.
std::string AnalyseLine(const std::string& line, const NeuralJudge* judge = nullptr);

// Answers every line of in on out and returns 0; a line longer than kMaxAnalyseLine bytes is
// answered with an error and ends the command with 1 (its end may never come).
inline constexpr std::size_t kMaxAnalyseLine = 4096;
int RunAnalyse(std::istream& in, std::ostream& out, const NeuralJudge* judge = nullptr);

// `dorvanta-cli analyse [--level L] [--weights FILE]`: the options, then RunAnalyse on the
// standard streams given; 2 for options it does not take, 1 for networks it cannot use.
int RunAnalyseCommand(int argc, char** argv, std::istream& in, std::ostream& out,
                      std::ostream& err);

// One line without its LF, of at most maxBytes. End: nothing was left to read.
enum class LineRead { Line, End, TooLong };
LineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxBytes);

} // namespace dv
