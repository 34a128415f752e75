// How long one whole-board repaint takes, with every domino shown: a drag
// repaints the board on every mouse move.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <string>

#include "TdomiProbe.h"
#include "platform/Dialogs.h"

namespace {
Tdomi* window = nullptr;

void DrawBoardWithDominoes(benchmark::State& state)
{
    TdomiProbe probe(*window);
    window->SizeGrp->SetItemIndex(static_cast<int>(state.range(0)) - 4);
    // The solved board, coloured once, as a drag over a full board repaints it.
    window->SolutionBtnClick(nullptr);
    for (auto _ : state)
        probe.DrawBoard(true, true);
    state.SetLabel(std::to_string(probe.Cols()) + " x " + std::to_string(probe.Rows()) + ", ratio " +
                   std::to_string(window->Image1->Canvas().Image().devicePixelRatio()).substr(0, 3));
}
BENCHMARK(DrawBoardWithDominoes)->DenseRange(4, 9)->Unit(benchmark::kMicrosecond);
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
    auto main = std::make_unique<Tdomi>(&random);
    window = main.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
