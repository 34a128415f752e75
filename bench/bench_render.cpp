// How long one whole-board repaint takes, with every domino shown: a drag
// repaints the board on every mouse move. Beside the time, x_fill gives it in
// units of one QImage::fill of the whole canvas at the same device pixel ratio,
// measured in the same run, so that figures from machines of different speed
// can be compared; both are CPU time, as is the benchmark's "CPU" column.

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <cstring>
#include <functional>
#include <vector>
#include <memory>
#include <string>

#include "SolutionBoard.h"
#include "ui/window/MainWindow.h"
#include "store/GameStore.h"
#include "platform/Dialogs.h"

namespace {
TMainWindow* window = nullptr;

// The thread's own CPU time: on a shared machine the wall clock also counts
// the other programs' turns, and would say more about them than about the repaint.
double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The median time of one fill of an image of like's size, format and ratio.
double FillSeconds(const QImage& like)
{
    QImage image(like.size(), like.format());
    image.setDevicePixelRatio(like.devicePixelRatio());
    constexpr int Batch = 20;
    std::vector<double> times;
    for (int b = 0; b < 25; ++b) {
        const double start = CpuSeconds();
        for (int i = 0; i < Batch; ++i) {
            image.fill(QColor::fromRgb((i & 1) ? 0xF0FFFF : 0xFFFFF0));
            benchmark::DoNotOptimize(image.constBits());
            benchmark::ClobberMemory();
        }
        times.push_back((CpuSeconds() - start) / Batch);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

void DrawBoardWithDominoes(benchmark::State& state)
{
    window->sizeGroup->SetItemIndex(static_cast<int>(state.range(0)) - 4);
    // The solved board, coloured once, as a drag over a full board repaints it.
    window->ShowSolution();
    const QImage& canvas = window->boardView->Canvas().Image();
    const double fillBefore = FillSeconds(canvas);
    const double start = CpuSeconds();
    for (auto _ : state)
        window->RedrawBoard();
    const double repaint = (CpuSeconds() - start) / static_cast<double>(state.iterations());
    const double fill = (fillBefore + FillSeconds(window->boardView->Canvas().Image())) / 2;
    state.counters["fill_us"] = fill * 1e6;
    state.counters["x_fill"] = repaint / fill;
    state.SetLabel(std::to_string(window->Position().Cols) + " x " + std::to_string(window->Position().Rows) + ", ratio " +
                   std::to_string(window->boardView->Canvas().Image().devicePixelRatio()).substr(0, 3));
}
BENCHMARK(DrawBoardWithDominoes)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);

// Lays the dealt tiling's first domino by mouse on a 10 x 9 board again and
// again, timing from the release to the last part that hears of it, beside
// one DrawBoard of the same board: lay_us and draw_us, both CPU time. The
// press before it and what again does after it are not counted.
void TimeLays(benchmark::State& state, const std::function<void(TGame&, TCellAt)>& again)
{
    // The first domino of the dealt tiling: its pair is available on a fresh board.
    const TCellAt anchor{1, 1};
    const TCellAt partner = PartnerOfAnchor(anchor, SolutionBoard(window->Game().Puzzle())[1][1].Dir);
    const int size = window->CellLayout().CellSize;
    const TPoint at = CellOrigin(partner, size);
    double laying = 0;
    for (auto _ : state) {
        window->BoardMouseDown(TMouseButton::mbLeft, ssLeft, size / 2, size / 2);
        const double start = CpuSeconds();
        window->BoardMouseUp(TMouseButton::mbLeft, 0, at.X + size / 2, at.Y + size / 2);
        laying += CpuSeconds() - start;
        if (window->Game().Placed() != 1)
            state.SkipWithError("the lay was refused");
        again(window->Game(), anchor);
    }
    const double lay = laying / static_cast<double>(state.iterations());
    constexpr int Draws = 200;
    const double start = CpuSeconds();
    for (int i = 0; i < Draws; ++i)
        window->RedrawBoard();
    const double draw = (CpuSeconds() - start) / Draws;
    state.counters["lay_us"] = lay * 1e6;
    state.counters["draw_us"] = draw * 1e6;
    state.counters["x_draw"] = lay / draw;
}

// One lay by mouse, taken off again after each.
void LayByMouse(benchmark::State& state)
{
    window->sizeGroup->SetItemIndex(5);
    window->NewPuzzle();
    TimeLays(state, [](TGame& game, TCellAt anchor) { game.TakeOff(anchor); });
    state.SetLabel("10 x 9, ratio " + std::to_string(window->boardView->Canvas().Image().devicePixelRatio()).substr(0, 3));
}
BENCHMARK(LayByMouse)->Unit(benchmark::kMicrosecond);

// The same lay with the game saved after it, as the game saves every step,
// in a game whose record holds 200 steps: each lay is undone again, so the
// record keeps its size.
void LayByMouseSaved(benchmark::State& state)
{
    window->sizeGroup->SetItemIndex(5);
    window->NewPuzzle();
    TGame& game = window->Game();
    for (int i = 0; i < 100; ++i) {
        game.ToggleMark({5, 5}, {6, 5});
        game.ToggleMark({5, 5}, {6, 5});
    }
    static QTemporaryDir folder;
    static TGameStore store(folder.filePath(QStringLiteral("game.json")));
    static bool saving = false;
    if (!saving) {
        game.WhenRecorded([&game] { store.Save(game); });
        saving = true;
    }
    TimeLays(state, [](TGame& played, TCellAt) { played.Undo(); });
    state.SetLabel("10 x 9, 200 steps, saved");
}
BENCHMARK(LayByMouseSaved)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    // --scale=N draws at device pixel ratio N; it must be known before the application starts.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            qputenv("QT_SCALE_FACTOR", QByteArray(argv[i] + 8));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("Quorvane"));
    ClockRandom random(1);
    auto main = std::make_unique<TMainWindow>(&random);
    window = main.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
