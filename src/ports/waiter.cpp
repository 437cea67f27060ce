// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/waiter.h"

#include <cstdio>
#include <exception>
#include <thread>

namespace dv {

namespace {

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

constexpr int64_t MsPerDay = 86400000;

} // namespace

int64_t TDateTime::ToMilliseconds() const {
    return DaysFromCivil(Year, static_cast<unsigned>(Month), static_cast<unsigned>(Day)) *
               MsPerDay +
           ((Hour * 60 + Minute) * 60 + Second) * int64_t{1000} + Millisecond;
}

TDateTime TDateTime::FromMilliseconds(int64_t ms) {
    int64_t days = ms / MsPerDay;
    int64_t rest = ms % MsPerDay;
    if (rest < 0) {
        rest += MsPerDay;
        --days;
    }
    TDateTime t;
    CivilFromDays(days, t.Year, t.Month, t.Day);
    t.Hour = static_cast<int>(rest / 3600000);
    t.Minute = static_cast<int>(rest / 60000 % 60);
    t.Second = static_cast<int>(rest / 1000 % 60);
    t.Millisecond = static_cast<int>(rest % 1000);
    return t;
}

std::string FormatTime(const TDateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
    return text;
}

std::string FormatHourMinute(const TDateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.Hour, t.Minute);
    return text;
}

std::string FormatDuration(int64_t ms) {
    if (ms < 0) ms = 0;
    std::string text = FormatTime(TDateTime::FromMilliseconds(ms % MsPerDay));
    if (text.rfind("00:", 0) == 0) text.erase(0, 3);
    return text;
}

void Waiter::RunOnWorkerThread(
    const std::function<void()>& work,
    const std::function<void(const std::atomic<bool>& done)>& meanwhile) {
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    {
        // Joined on every way out: nothing of the work outlives this call.
        struct Join {
            std::thread& t;
            ~Join() { t.join(); }
        } join{worker};
        meanwhile(done);
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace dv
