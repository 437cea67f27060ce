// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The update window (TForm8, "Update", title "Update info") and the update check that fills it
// (TForm1.gets). The check asks the maker's server for the newest version; the window tells the
// outcome in two lines, and its yes button downloads the new version (and ends the program),
// visits the web site, or tries again. A build without the maker's real address asks nobody and,
// when the Player asked, says so with a single button.
#include <QString>
#include <functional>
#include <string_view>

#include "control/screen_context.h"
#include "online/update_check.h"
#include "ports/http_get.h"
#include "presentation/answer_window.h"

namespace dv {

class UpdateWindow : public AnswerWindow {
    Q_OBJECT
  public:
    UpdateWindow(QWidget* mainWindow, const ScreenContext& context, HttpGet& http);

    // TForm1.gets: runs the check with Busy set and shows the window when there is something
    // to tell (always when the Player asked).
    void gets();
    // At the first tick of the start screen: the check runs one start in thirty.
    void AutomaticCheck();
    // The Player asks for the check (key U): refused, after the click, unless the game is idle.
    void RequestedCheck();

    UpdateMode Mode() const { return mode_; }

    // Opens a web address in the browser (a test records it instead).
    std::function<void(const QString& address)> OpenAddress;
    // Ends the program in order (MainWindow::ExitProgram), after the download has been started.
    std::function<void()> Quit;

  private:
    void Tell(const TUpdateNotice& notice);
    void Answer(bool yes);

    QWidget* main_;
    ScreenContext c_;
    HttpGet& http_;
    UpdateMode mode_ = UpdateMode::NoNotice;
    QLabel* line1_;
    QLabel* line2_;
};

} // namespace dv
