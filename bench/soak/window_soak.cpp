// SPDX-License-Identifier: GPL-3.0-or-later
// A long session of the whole game window, offscreen: the Computer plays both sides ("End game")
// game after game, every result acknowledged, while the window's own timers drive the play at
// the chosen pace. Once a minute the resident memory is printed; at the end the memory after
// the warm-up is compared with the memory at the end, and growth beyond a tenth fails the run.
// Usage: dorvanta_window_soak [MINUTES=60] [TIME_SCALE=1]   (1: the real pace, 0: no waits)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "app/game_windows.h"
#include "control/game_quiet.h"
#include "control/state_for_setup.h"
#include "presentation/round_button.h"

using namespace dv;

namespace {

// A line "Name:   1234 kB" of /proc/self/status, in megabytes.
double StatusMegabytes(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == name) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 60.0;
    const double timeScale = argc > 2 ? std::atof(argv[2]) : 1.0;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const DataPaths paths{dir.path().toStdString(), dir.path().toStdString()};
    paths.EnsureFolders();
    // The start's update check, when it falls due, asks a port where nobody answers.
    ::setenv("DORVANTA_LIST_BASE", "http://127.0.0.1:9", 1);

    GameWindows windows(paths, 4711);
    windows.Wait().TimeScale = timeScale;
    windows.Start();
    Game& game = windows.G();
    SettingsForSetup(game).VoiceAlerts = 0;
    while (!windows.Main().StartButton("intro-play")->isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    windows.Main().EnterBoard();

    QElapsedTimer clock;
    clock.start();
    const qint64 end = static_cast<qint64>(minutes * 60000);
    const qint64 warmUp = std::min<qint64>(end / 12, 300000); // up to five minutes
    int games = 0;
    int minute = 0;
    double afterWarmUp = 0;
    double last = 0; // the last sample while the session ran (leaving costs a little of its own)
    std::set<PanelCode> otherPanels;

    // Every 50 ms: start a game, let the Computer finish it, acknowledge what it shows.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        const ControllerFlags& f = game.State().Flags;
        if (f.MessageOpen) {
            if (f.Drawing) return;
            if (f.MessageCode == PanelCode::GameOver)
                ++games;
            else if (otherPanels.insert(f.MessageCode).second)
                std::printf("panel %d answered yes\n", static_cast<int>(f.MessageCode));
            game.PanelYesClick();
        } else if (GameQuiet(game)) {
            if (!game.State().Match.GameInProgress)
                game.PlayClick();
            else
                game.EndGameClick();
        }
    });
    driver.start(50);

    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (now >= end) { // asked each second until the game's own waits let the window go
            app.quit();
            return;
        }
        last = StatusMegabytes("VmRSS:");
        if (afterWarmUp == 0 && now >= warmUp) afterWarmUp = last;
        if (now / 60000 > minute) {
            minute = static_cast<int>(now / 60000);
            std::printf("minute %d: %d games, memory %.1f MB\n", minute, games, last);
            std::fflush(stdout);
        }
    });
    sampler.start(1000);
    app.exec();

    std::printf("window soak: %d games in %.1f minutes; memory after the warm-up %.1f MB, at the "
                "end %.1f MB, peak %.1f MB\n",
                games, clock.elapsed() / 60000.0, afterWarmUp, last, StatusMegabytes("VmHWM:"));
    if (games == 0 || last > afterWarmUp * 1.10) {
        std::printf("window soak: FAILED (%s)\n", games == 0 ? "no game finished" : "memory grew");
        return 1;
    }
    return 0;
}
