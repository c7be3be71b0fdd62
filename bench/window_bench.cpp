#include "main_window.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace valdrek {
namespace {

// One keystroke in a coordinate box: its handler, the whole pass and the
// rewrite of the ship text, without painting.
void BM_CoordinateKeystroke(benchmark::State& state)
{
    MainWindow window;
    auto* coordinate = window.findChild<QLineEdit*>(QStringLiteral("coordx"));
    bool odd = false;
    for (auto _ : state) {
        coordinate->setText((odd = !odd) ? QStringLiteral("5") : QStringLiteral("0"));
    }
}

// The same keystroke on a shown window, including the repaint it causes.
void BM_CoordinateKeystrokeShown(benchmark::State& state)
{
    MainWindow window;
    window.show();
    QApplication::processEvents();
    auto* coordinate = window.findChild<QLineEdit*>(QStringLiteral("coordx"));
    bool odd = false;
    for (auto _ : state) {
        coordinate->setText((odd = !odd) ? QStringLiteral("5") : QStringLiteral("0"));
        QApplication::processEvents();
    }
}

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

BENCHMARK(BM_CoordinateKeystroke);
BENCHMARK(BM_CoordinateKeystrokeShown);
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
