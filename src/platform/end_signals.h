// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that ask a program to end (SIGTERM from a log-out or a kill, SIGHUP when its
// terminal goes, SIGINT from Ctrl+C) turned into a call on the event loop. The handler only
// writes a byte to a pipe; a socket notifier reads it in the event loop and calls OnSignal, so
// nothing runs inside the handler but write(2).
#include <functional>
#include <memory>

class QSocketNotifier;

namespace dv {

class EndSignals {
  public:
    // Installs the handlers at once: a signal that comes before Listen waits in the pipe.
    EndSignals();
    // Puts the handlers that were there before back.
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // From now on every signal received calls onSignal on the event loop (several signals that
    // come together may make one call).
    void Listen(std::function<void()> onSignal);

  private:
    void Drain();

    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace dv
