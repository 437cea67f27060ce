// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing speed of the board surface at 1024 x 768, offscreen and painting included: a full
// redraw (RedrawBoard) and the frames of a glide, on a flat and a 3D board.
#include <benchmark/benchmark.h>

#include "control/headless_ports.h"
#include "presentation/qt_board_view.h"

using namespace dv;

namespace {

struct Board {
    explicit Board(int type) {
        settings.Board = static_cast<uint8_t>(type);
        settings.CheckerSpeed = 3; // slow: the most frames
        match.GameInProgress = 1;
        match.PlayerTurn = 1;
        SetInitialPosition(board);
        board.Dice1 = 6;
        board.Dice2 = 4;
        view.Bind({&board, &match, &settings, marks, nullptr, nullptr});
        view.RedrawBoard(true);
    }
    TMainBoard board;
    TMatchState match;
    TSettings settings;
    uint8_t marks[25] = {};
    ManualClock clock;
    HeadlessWaiter waiter{clock};
    QtBoardView view{waiter};
};

void FullRedraw(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.view.RedrawBoard(true);
        benchmark::DoNotOptimize(b.view.Surface().Surface().constBits());
    }
}

// One checker glides from point 12 to 17 and back, frame by frame with every repaint.
void GlideFrame(benchmark::State& state) {
    Board b(static_cast<int>(state.range(0)));
    const int a = b.view.Scene().SlotOf(12), c = b.view.Scene().SlotOf(17);
    int64_t frames = 0;
    bool forward = true;
    for (auto _ : state) {
        const int from = forward ? 12 : 17, to = forward ? 17 : 12;
        --b.board.PointCount[from];
        ++b.board.PointCount[to];
        b.view.MoveChecker(forward ? a : c, forward ? c : a);
        frames += b.view.Glide().Plan().Steps + 1;
        b.view.StepGlide();
        forward = !forward;
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(FullRedraw)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(GlideFrame)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
