// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time for the game: the one wait routine and the time of day. Every delay of the game goes
// through Waiter::Delay, so a time scale of 0 (tests, self-play) makes the game run as fast as
// the machine allows while the clock still advances as if the waits had happened.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "ports/pause.h"

namespace dv {

// A moment of the local time of day, to the millisecond.
struct TDateTime {
    int Year = 2000;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31
    int Hour = 0;  // 0..23
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    // Milliseconds since 1 January 1970 (proleptic Gregorian calendar, no time zone).
    int64_t ToMilliseconds() const;
    static TDateTime FromMilliseconds(int64_t ms);
};

// "hh:mm:ss" and "hh:mm" on a 24-hour clock.
std::string FormatTime(const TDateTime& t);
std::string FormatHourMinute(const TDateTime& t);
// A duration as a time of day, "hh:mm:ss" with a leading "00:" removed (12 min 5 s: "12:05").
std::string FormatDuration(int64_t ms);

class Clock {
  public:
    virtual ~Clock() = default;
    // The local time of day now.
    virtual TDateTime Now() = 0;
    // The date in the system's short date format (the log lines); the headless clock gives
    // "MM/dd/yyyy".
    virtual std::string ShortDate(const TDateTime& t) = 0;
};

class Waiter {
  public:
    virtual ~Waiter() = default;

    // 1 = real time. Tests and self-play set 0: every wait then returns at once.
    double TimeScale = 1.0;

    // The common wait: at least ms milliseconds (times the time scale) of the time of day,
    // processing window messages meanwhile, so clicks, keys and timer ticks may arrive inside it.
    // [p001]
    void Delay(int ms) {
        Inside inside(depth_);
        WaitFor(ms, ms * TimeScale);
    }
    // One of the game's pauses.
    void Delay(Pause pause) { Delay(static_cast<int>(pause)); }

    // Lets pending window messages run once, without waiting.
    void ProcessMessages() {
        Inside inside(depth_);
        PumpMessages();
    }

    // Work that may take longer than a frame (the Computer's search), run to its end as one of
    // the game's waits: the window stays alive, the clock and the animations go on, and input
    // that arrives meanwhile is kept by the input gate. The window runs the work on a thread of
    // its own, so the work touches only what it was given (copies of the game's state, its own
    // lists) and nothing the window's thread may read or change meanwhile.
    void Await(const std::function<void()>& work) {
        Inside inside(depth_);
        RunAside(work);
    }

    // A wait (or a pass over the window's messages) is running: whatever runs now arrived inside
    // it. The input gate keeps such input for later (control/input_gate.h).
    bool Waiting() const { return depth_ > 0; }

  protected:
    // The window's pending messages processed once.
    virtual void PumpMessages() = 0;
    // nominalMs is the wait the game asked for; realMs = nominalMs x TimeScale is how long to
    // wait really. A window waits realMs while pumping events with 1 ms sleeps (a wait whose end
    // falls after midnight ends after its first 1 ms check) and, when realMs is 0, pumps once.
    // A headless waiter advances its own clock by nominalMs and returns.
    virtual void WaitFor(int nominalMs, double realMs) = 0;
    // Runs work to its end while the window's messages are processed. A window runs it on a
    // worker thread and processes its messages until the work is done (an exception of the work
    // comes out here); a headless waiter may run it at once and then process messages once.
    virtual void RunAside(const std::function<void()>& work) = 0;
    // Runs work on a thread of its own and calls meanwhile (once at least) until done holds;
    // the thread is joined before this returns, whatever meanwhile does, and an exception of
    // the work comes out here.
    static void
    RunOnWorkerThread(const std::function<void()>& work,
                      const std::function<void(const std::atomic<bool>& done)>& meanwhile);

  private:
    class Inside {
      public:
        explicit Inside(int& depth) : depth_(depth) { ++depth_; }
        ~Inside() { --depth_; }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

      private:
        int& depth_;
    };
    int depth_ = 0; // waits running, one inside the other
};

} // namespace dv
