// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/analysis_input.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "engine/side_rules.h"

namespace dv {

namespace {

bool ParseInt(const std::string& text, long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

struct FieldRule {
    int first, count; // byte positions 0..57
    long lo, hi;
    const char* name;
};

constexpr FieldRule kRules[] = {
    {0, 24, 0, 15, "point count"},  {24, 24, 0, 1, "point owner"}, {48, 1, 1, 6, "die 1"},
    {49, 1, 1, 6, "die 2"},         {50, 1, 0, 1, "side to move"}, {51, 1, 0, 15, "Player off"},
    {52, 1, 0, 15, "Computer off"}, {53, 1, 0, 15, "Player bar"},  {54, 1, 0, 15, "Computer bar"},
    {55, 1, 1, 64, "cube value"},   {56, 1, 0, 1, "cube owner"},   {57, 1, 0, 1, "doubling cube"},
};

// A token as an error message shows it: quoted, cut short, anything but printable ASCII as '?'.
std::string Quoted(const std::string& token) {
    constexpr size_t kShown = 40;
    std::string shown = token.substr(0, kShown);
    for (char& c : shown)
        if (c < 0x20 || c > 0x7e) c = '?';
    return "'" + shown + (token.size() > kShown ? "...'" : "'");
}

bool IsCubeValue(long v) {
    return v >= 1 && v <= 64 && (v & (v - 1)) == 0;
}

// An analysis takes every match length a player meets, up to the cube's largest value.
constexpr long LongestMatch = 64;

// Reads one "key=value" token; seen collects the keys read so far, each allowed once.
bool ParseContext(const std::string& token, AnalysisInput& in, std::vector<std::string>& seen,
                  std::string& error) {
    long v = 0;
    if (ParseInt(token, v)) {
        error = "more than 58 numbers";
        return false;
    }
    struct ContextKey {
        const char* name;
        long lo, hi;
        int* number;
        bool* flag;
    };
    const ContextKey keys[] = {
        {"match", 1, LongestMatch, &in.MatchLength, nullptr},
        {"pscore", 0, LongestMatch - 1, &in.PlayerScore, nullptr},
        {"cscore", 0, LongestMatch - 1, &in.ComputerScore, nullptr},
        {"jacoby", 0, 1, nullptr, &in.Jacoby},
        {"inmatch", 0, 1, nullptr, &in.InMatch},
    };
    const auto eq = token.find('=');
    for (const ContextKey& k : keys) {
        if (eq == std::string::npos || token.compare(0, eq, k.name) != 0) continue;
        if (std::find(seen.begin(), seen.end(), k.name) != seen.end()) {
            error = "repeated context key " + Quoted(k.name);
            return false;
        }
        seen.push_back(k.name);
        if (!ParseInt(token.substr(eq + 1), v) || v < k.lo || v > k.hi) {
            error = "bad value in context token " + Quoted(token);
            return false;
        }
        if (k.number) *k.number = static_cast<int>(v);
        if (k.flag) *k.flag = v == 1;
        return true;
    }
    error = "unknown token " + Quoted(token);
    return false;
}

} // namespace

bool ParseAnalysisLine(const std::string& line, AnalysisInput& out, std::string& error) {
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;)
        tokens.push_back(w);
    if (tokens.size() < 58) {
        error = "expected 58 numbers, found " + std::to_string(tokens.size()) + " tokens";
        return false;
    }
    long v[58];
    for (int i = 0; i < 58; ++i) {
        if (!ParseInt(tokens[i], v[i])) {
            error = "token " + std::to_string(i + 1) + " " + Quoted(tokens[i]) + " is not a number";
            return false;
        }
    }
    for (const FieldRule& r : kRules)
        for (int i = r.first; i < r.first + r.count; ++i)
            if (v[i] < r.lo || v[i] > r.hi) {
                error = std::string(r.name) + " out of range at number " + std::to_string(i + 1);
                return false;
            }
    if (!IsCubeValue(v[55])) {
        error = "cube value is not a power of two up to 64";
        return false;
    }

    AnalysisInput in;
    std::vector<std::string> seen;
    for (size_t i = 58; i < tokens.size(); ++i)
        if (!ParseContext(tokens[i], in, seen, error)) return false;
    if (in.PlayerScore >= in.MatchLength || in.ComputerScore >= in.MatchLength) {
        error = "a score must be below the match length";
        return false;
    }

    TMainBoard& b = in.Board;
    for (int p = 1; p <= 24; ++p) {
        b.PointCount[p] = static_cast<uint8_t>(v[p - 1]);
        b.PointOwner[p] = static_cast<uint8_t>(v[24 + p - 1]);
    }
    b.Dice1 = static_cast<uint8_t>(v[48]);
    b.Dice2 = static_cast<uint8_t>(v[49]);
    b.PlayerOff = static_cast<uint8_t>(v[51]);
    b.ComputerOff = static_cast<uint8_t>(v[52]);
    b.PlayerBar = static_cast<uint8_t>(v[53]);
    b.ComputerBar = static_cast<uint8_t>(v[54]);
    if (!BoardIsConsistent(b)) {
        error = "each side must have 15 checkers";
        return false;
    }
    SetDiceLeft(b);
    RefreshPlayerPhase(b);
    RefreshComputerPhase(b);
    b.PlayerPips = static_cast<uint16_t>(PipCount(b, Side::Player));
    b.ComputerPips = static_cast<uint16_t>(PipCount(b, Side::Computer));
    TakeSnapshot(in.Snap, b, static_cast<uint8_t>(v[55]), static_cast<uint8_t>(v[50]),
                 static_cast<uint8_t>(v[56]), static_cast<uint8_t>(v[57]));
    out = in;
    return true;
}

} // namespace dv
