#include "records/time_text.h"

#include <cstdio>

namespace dv {

namespace {
std::string TwoDigitTriple(int a, int b, int c, char sep) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d%c%02d%c%02d", a, sep, b, sep, c);
    return buf;
}
}  // namespace

std::string FormatDate(const TLocalTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.Month, t.Day, t.Year);
    return buf;
}

std::string FormatTimeOfDay(const TLocalTime& t) {
    return TwoDigitTriple(t.Hour, t.Minute, t.Second, ':');
}

std::string FormatDuration(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int s = static_cast<int>(seconds % 86400);
    return TwoDigitTriple(s / 3600, s / 60 % 60, s % 60, ':');
}

std::string ShortDuration(int64_t seconds) {
    std::string text = FormatDuration(seconds);
    return text.starts_with("00:") ? text.substr(3) : text;
}

std::vector<std::string> TimePanelLines(const TLocalTime& now, bool gameInProgress,
                                        bool matchInProgress, int64_t gameSeconds,
                                        int64_t matchSeconds) {
    std::vector<std::string> lines{"Local time    " + FormatTimeOfDay(now)};
    if (!gameInProgress) return lines;
    lines.push_back("Game duration  " + ShortDuration(gameSeconds));
    if (matchInProgress) lines.push_back("Match duration  " + ShortDuration(matchSeconds));
    return lines;
}

}  // namespace dv
