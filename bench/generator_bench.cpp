#include "allocation_counter.h"
#include "composer.h"
#include "resolver.h"
#include "script_reader.h"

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

// The worst case as a script can hold it: the player's ship takes no order.
ShipRequest worstReadable()
{
    ShipRequest r = worstCase();
    r.playerShip = false;
    return r;
}

// Reading back what a pass writes, both texts, as a paste does: the reader's whole work for one ship.
void readPastes(benchmark::State& state, const ShipRequest& request)
{
    const ScriptTexts texts = compose(request, resolve(request));
    const std::string paste = texts.regload + "\r\n" + texts.ship;
    const std::size_t before = bench::allocationCount();
    for (auto _ : state) {
        ScriptRead read = readScript(paste);
        benchmark::DoNotOptimize(read);
    }
    state.counters["allocs/read"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_ReadDefaultPaste(benchmark::State& state) { readPastes(state, ShipRequest{}); }
void BM_ReadWorstCasePaste(benchmark::State& state) { readPastes(state, worstReadable()); }

BENCHMARK(BM_ReadDefaultPaste);
BENCHMARK(BM_ReadWorstCasePaste);

// One ship among many in a stream, as valdrek-batch --to-table reads them: per ship.
void BM_ReadDefaultShipInStream(benchmark::State& state)
{
    const ShipRequest request;
    const ScriptTexts texts = compose(request, resolve(request));
    std::string script = texts.regload + "\r\n";
    constexpr int kShips = 1000;
    for (int i = 0; i < kShips; ++i)
        script += texts.ship;
    for (auto _ : state) {
        ScriptReader reader;
        reader.feed(script);
        reader.finish();
        while (std::optional<ShipRead> ship = reader.nextShip())
            benchmark::DoNotOptimize(ship);
    }
    state.SetItemsProcessed(state.iterations() * kShips);
}

BENCHMARK(BM_ReadDefaultShipInStream);

} // namespace
} // namespace valdrek

BENCHMARK_MAIN();
