// SPDX-License-Identifier: GPL-3.0-or-later
// The window's wait for work longer than a frame (the Computer's search): the work runs on a
// thread of its own while the window's events go on; input that comes meanwhile is kept by the
// input gate and carried out after the handler that waited; a failure of the work comes out of
// the wait.
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/input_gate.h"
#include "platform/qt_time.h"

using namespace dv;

TEST(QtWaiter, AwaitedWorkRunsBesideTheWindowsEventsAndInputWaitsForTheHandler) {
    QtWaiter waiter;
    InputGate gate(waiter);
    std::vector<std::string> order;
    std::atomic<bool> eventRan{false};
    QThread* worker = nullptr;
    // A click that comes while the work runs: the game is waiting, the click is kept.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(waiter.Waiting());
        gate.Submit([&] { order.push_back("the click"); });
        eventRan = true;
    });
    gate.Submit([&] {
        waiter.Await([&] {
            worker = QThread::currentThread();
            // On a window whose events stood still this work would never see the click.
            for (int i = 0; i < 30000 && !eventRan; ++i)
                QThread::msleep(1);
            order.push_back(eventRan ? "the work, the window alive"
                                     : "the work, the window frozen");
        });
        order.push_back("the handler's end");
    });
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_EQ(order, (std::vector<std::string>{"the work, the window alive", "the handler's end",
                                               "the click"}));
    EXPECT_FALSE(waiter.Waiting());

    EXPECT_THROW(waiter.Await([] { throw std::runtime_error("no memory"); }), std::runtime_error);
    EXPECT_FALSE(waiter.Waiting());
}
