#include "allocation_counter.h"
#include "composer.h"
#include "resolver.h"

#include <benchmark/benchmark.h>

namespace valdrek {
namespace {

ShipRequest worstCase()
{
    ShipRequest r;
    r.shipType = "patcom";
    r.allegiance = "Alliance";
    r.order = "Gun Platform";
    r.sceneName = std::string(200, 's');
    r.shipName = std::string(200, 'n');
    r.coordX = "-12345.678";
    r.coordY = std::string(100, '9');
    r.coordZ = "0.05";
    r.angleX = r.angleY = r.angleZ = "359";
    r.targetName = std::string(200, 't');
    r.jumpIn = r.indestructible = r.venting = r.playerShip = r.indieTextures = r.insertOrder = r.undetectable = true;
    return r;
}

void runPasses(benchmark::State& state, const ShipRequest& request)
{
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        ScriptTexts texts = compose(request, resolve(request));
        benchmark::DoNotOptimize(texts);
    }
    state.counters["allocs/pass"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_DefaultPass(benchmark::State& state) { runPasses(state, ShipRequest{}); }
void BM_WorstCasePass(benchmark::State& state) { runPasses(state, worstCase()); }

BENCHMARK(BM_DefaultPass);
BENCHMARK(BM_WorstCasePass);

} // namespace
} // namespace valdrek

BENCHMARK_MAIN();
