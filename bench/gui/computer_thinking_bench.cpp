// SPDX-License-Identifier: GPL-3.0-or-later
// The window while the Computer thinks: a whole game at the Master level played by "End game"
// in the real windows (offscreen, time scale 0, so that the Computer's searches fill the time),
// with a timer that asks to fire every millisecond. The counters: the longest gap between two of
// its ticks (the longest the window stood still) and the median gap, in milliseconds, and the
// rolls played. The searches run on a worker thread while the window's events go on. The data
// folder is in memory where the system has one (/dev/shm): on a disk the players file saved at
// every roll (synced) adds its own stall of tens of milliseconds, which is the disk's figure.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ai/computer_level.h"
#include "app/game_windows.h"
#include "control/state_for_setup.h"
#include "presentation/round_button.h"

using namespace dv;

namespace {

void Key(QWidget& window, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&window, &press);
}

void MasterGameByEndGame(benchmark::State& state) {
    const bool memory = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir dir(memory ? QStringLiteral("/dev/shm/dorvanta-bench-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/dorvanta-bench-XXXXXX"));
    const DataPaths paths{dir.path().toStdString(), dir.path().toStdString()};
    paths.EnsureFolders();
    ::setenv("DORVANTA_LIST_BASE", "http://127.0.0.1:9", 1);
    std::vector<double> gaps;
    int rolls = 0;
    for (auto _ : state) {
        GameWindows windows(paths, 4711 + rolls);
        windows.Wait().TimeScale = 0;
        windows.Start();
        while (!windows.Main().StartButton("intro-play")->isVisible())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        GameState& s = StateForSetup(windows.G());
        TSettings& settings = SettingsForSetup(windows.G());
        settings.ComputerLevel = static_cast<uint8_t>(ComputerLevel::Master);
        settings.VoiceAlerts = 0;
        windows.Main().StartButton("intro-play")->click();
        Key(windows.Main(), Qt::Key_Return, {});
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            gaps.push_back(static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        ticks.start();
        Key(windows.Main(), Qt::Key_F, QStringLiteral("f"));
        while (!(s.Flags.MessageOpen && s.Flags.MessageCode == PanelCode::GameOver))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ticks.stop();
        rolls += s.PlayerRolls + s.ComputerRolls;
        windows.Main().hide();
    }
    std::sort(gaps.begin(), gaps.end());
    state.counters["longest_gap_ms"] = gaps.empty() ? 0 : gaps.back();
    state.counters["median_gap_ms"] = gaps.empty() ? 0 : gaps[gaps.size() / 2];
    state.counters["rolls"] = rolls;
}

} // namespace

BENCHMARK(MasterGameByEndGame)->Iterations(3)->Unit(benchmark::kMillisecond);
