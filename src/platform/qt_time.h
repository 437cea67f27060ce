// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ports/waiter.h"

namespace dv {

// The local time of day and the system's short date.
class QtClock : public Clock {
  public:
    TDateTime Now() override;
    std::string ShortDate(const TDateTime& t) override;
};

// The game's one wait: keeps the window alive (events processed, 1 ms sleeps) until the time has
// passed, or until the work given to Await, on a worker thread, is done.
class QtWaiter : public Waiter {
  protected:
    void PumpMessages() override;
    void WaitFor(int nominalMs, double realMs) override;
    void RunAside(const std::function<void()>& work) override;
};

} // namespace dv
