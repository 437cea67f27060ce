#pragma once
// `dorvanta-cli analyse`: one position per input line, one JSON object per output line.
#include <iosfwd>
#include <string>

#include "cli/analysis_input.h"

namespace dv {

// The report of one parsed position.
std::string AnalysisReport(const AnalysisInput& in);

// The answer to one input line: the report, or {"error": ...}.
std::string AnalyseLine(const std::string& line);

int RunAnalyse(std::istream& in, std::ostream& out);

} // namespace dv
