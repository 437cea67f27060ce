// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>
#include <chrono>
#include <future>

namespace dv {

TDateTime QtClock::Now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return TDateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

std::string QtClock::ShortDate(const TDateTime& t) {
    return QLocale::system()
        .toString(QDate(t.Year, t.Month, t.Day), QLocale::ShortFormat)
        .toStdString();
}

void QtWaiter::PumpMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtWaiter::WaitFor(int, double realMs) {
    // A monotonic timer cannot run past midnight, so a wait never hangs on the day's change.
    QElapsedTimer timer;
    timer.start();
    do {
        PumpMessages();
        if (timer.elapsed() >= realMs) break;
        QThread::msleep(1);
    } while (timer.elapsed() < realMs);
}

} // namespace dv

namespace dv {

void QtWaiter::RunAside(const std::function<void()>& work) {
    // The future's end joins the thread, so the work never outlives this wait, whatever the
    // window does meanwhile (an exit asked for is kept by the input gate until the work is done).
    std::future<void> done = std::async(std::launch::async, work);
    while (done.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        PumpMessages();
    PumpMessages();
    done.get();
}

} // namespace dv
