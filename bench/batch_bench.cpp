#include "batch_run.h"
#include "fleet_table.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace valdrek {
namespace {

// The whole program on a table held in memory, so the figure leaves out the disk.
void BM_FleetTable(benchmark::State& state)
{
    std::ostringstream table;
    bench::writeFleetTable(table, static_cast<std::size_t>(state.range(0)));
    const std::string csv = table.str();
    const char* argv[] = {"valdrek-batch"};

    std::size_t scriptBytes = 0;
    for (auto _ : state) {
        std::istringstream in(csv);
        std::ostringstream out;
        std::ostringstream err;
        if (batch::run(1, argv, in, out, err) != 0)
            state.SkipWithError("the table was refused");
        scriptBytes = out.str().size();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["script MB"] = static_cast<double>(scriptBytes) / 1e6;
}

BENCHMARK(BM_FleetTable)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace valdrek

BENCHMARK_MAIN();
