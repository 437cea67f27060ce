// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>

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
    // An exit asked for meanwhile is kept by the input gate until the work is done.
    RunOnWorkerThread(work, [this](const std::atomic<bool>& done) {
        while (!done) {
            PumpMessages();
            if (!done) QThread::msleep(1);
        }
        PumpMessages();
    });
}

} // namespace dv
