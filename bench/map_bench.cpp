// The fleet map's writing time and size:
//   BM_FleetMap: the drawing alone, for a fleet spread through a cube 20 km
//     wide, every third ship ordered to attack the next one;
//   BM_FleetTableMap: the whole program, `valdrek-batch --map - -`, on the
//     table make_fleet_table writes (compare with batch_bench's BM_FleetTable).
#include "batch_run.h"
#include "catalogue.h"
#include "fleet.h"
#include "fleet_map.h"
#include "fleet_table.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <sstream>
#include <string>

namespace valdrek {
namespace {

// A repeatable spread of whole and decimal metres, -10000 to 10000.
std::string spreadCoordinate(std::uint64_t i, std::uint64_t axis)
{
    std::uint64_t h = (i * 3 + axis) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    const auto decimetres = static_cast<std::int64_t>(h % 200001) - 100000;
    std::string text = std::to_string(decimetres / 10);
    if (decimetres % 10 != 0) {
        if (decimetres < 0 && decimetres > -10)
            text.insert(0, 1, '-');
        text += '.';
        text += static_cast<char>('0' + std::abs(decimetres % 10));
    }
    return text;
}

void BM_FleetMap(benchmark::State& state)
{
    const auto ships = static_cast<std::size_t>(state.range(0));
    const auto types = catalogue::shipTypes();
    const auto allegiances = catalogue::allegiances();
    std::deque<std::string> texts; // the fleet keeps views of them until it holds its own copies
    fleet_map::Fleet fleet;
    for (std::size_t i = 0; i < ships; ++i) {
        const auto& name = texts.emplace_back("Ship" + std::to_string(i));
        const auto& shipName = texts.emplace_back("Fleet ship " + std::to_string(i));
        const auto& x = texts.emplace_back(spreadCoordinate(i, 0));
        const auto& y = texts.emplace_back(spreadCoordinate(i, 1));
        const auto& z = texts.emplace_back(spreadCoordinate(i, 2));
        const auto& target = texts.emplace_back(i % 3 == 0 ? "Ship" + std::to_string(i + 1) : "");
        fleet.add(
            {i + 2, name, shipName, types[i % types.size()].listText, allegiances[i % allegiances.size()].listText, x,
                y, z, target.empty() ? "" : "Attack target", target, i == 0, i % 11 == 5});
        texts.clear();
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        fleet_map::writeFleetMap(fleet, [&bytes](std::string_view piece) { bytes += piece.size(); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["map MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["bytes per ship"] = static_cast<double>(bytes) / static_cast<double>(ships);
}

void BM_FleetTableMap(benchmark::State& state)
{
    std::ostringstream table;
    bench::writeFleetTable(table, static_cast<std::size_t>(state.range(0)));
    const std::string csv = table.str();
    const char* argv[] = {"valdrek-batch", "--map", "-", "-"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::istringstream in(csv);
        std::ostringstream out;
        std::ostringstream err;
        if (batch::run(4, argv, in, out, err) != 0)
            state.SkipWithError("the table was refused");
        bytes = out.str().size();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["map MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_FleetMap)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetTableMap)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace valdrek

BENCHMARK_MAIN();
