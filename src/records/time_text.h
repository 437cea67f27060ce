#pragma once
// Dates, times of day and durations as the history, the log and the time panel write them.
#include <cstdint>
#include <string>
#include <vector>

namespace dv {

// A moment on the local clock, as the platform reports it.
struct TLocalTime {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

std::string FormatDate(const TLocalTime& t);       // "MM/dd/yyyy"
std::string FormatTimeOfDay(const TLocalTime& t);  // "hh:mm:ss", 24-hour clock

// A duration written as a time of day, "hh:mm:ss" (whole days drop out; negative counts as 0).
std::string FormatDuration(int64_t seconds);
// The same without a leading "00:": 12 minutes 5 seconds reads "12:05".
std::string ShortDuration(int64_t seconds);

// The lines of the "Time" panel: the local time, then the game's and the match's durations
// while a game, or a game inside a match, is running.
std::vector<std::string> TimePanelLines(const TLocalTime& now, bool gameInProgress,
                                        bool matchInProgress, int64_t gameSeconds,
                                        int64_t matchSeconds);

}  // namespace dv
