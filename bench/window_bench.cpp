// In-process cost of building and first showing the window (keystrokes:
// keystroke_bench; start-up as a whole process: startup_bench.py).
#include "main_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace valdrek {
namespace {

// Building the controls alone, before anything is shown.
void BM_CreateMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        MainWindow window;
        benchmark::DoNotOptimize(window);
    }
}

template <typename Window> void openAndShow(benchmark::State& state)
{
    for (auto _ : state) {
        Window window;
        window.resize(614, 507);
        window.show();
        QApplication::processEvents();
    }
}

void BM_OpenMainWindow(benchmark::State& state) { openAndShow<MainWindow>(state); }

void BM_OpenBareWidget(benchmark::State& state) { openAndShow<QWidget>(state); }

BENCHMARK(BM_CreateMainWindow);
BENCHMARK(BM_OpenMainWindow);
BENCHMARK(BM_OpenBareWidget);

} // namespace
} // namespace valdrek

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
