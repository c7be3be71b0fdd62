#include "batch_run.h"
#include "csv_reader.h"
#include "fleet_session.h"
#include "fleet_table.h"
#include "table_input.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

namespace valdrek {
namespace {

// The whole program on a table held in memory, so the figure leaves out the
// disk (the ship texts still pass through a scratch file).
void runFleet(benchmark::State& state, bench::FleetWarnings warnings)
{
    std::ostringstream table;
    bench::writeFleetTable(table, static_cast<std::size_t>(state.range(0)), warnings);
    const std::string csv = table.str();
    const char* argv[] = {"valdrek-batch", "-"};

    std::size_t scriptBytes = 0;
    std::size_t messageBytes = 0;
    for (auto _ : state) {
        std::istringstream in(csv);
        std::ostringstream out;
        std::ostringstream err;
        if (batch::run(2, argv, in, out, err) != 0)
            state.SkipWithError("the table was refused");
        scriptBytes = out.str().size();
        messageBytes = err.str().size();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["script MB"] = static_cast<double>(scriptBytes) / 1e6;
    state.counters["message bytes"] = static_cast<double>(messageBytes);
}

// A warning on every row costs next to nothing once twenty of its kind have
// been shown: compare each with BM_FleetTable.
void BM_FleetTable(benchmark::State& state) { runFleet(state, bench::FleetWarnings::none); }
void BM_FleetTableWarningEveryRow(benchmark::State& state) { runFleet(state, bench::FleetWarnings::quoteInShipName); }
void BM_FleetTableSameSceneNameEveryRow(benchmark::State& state)
{
    runFleet(state, bench::FleetWarnings::sameSceneName);
}

// The CSV reader alone on the same table, every cell handed out. Each row's
// shipName is quoted; with quoteInShipName it also holds doubled quotes.
void readCsv(benchmark::State& state, bench::FleetWarnings warnings)
{
    std::ostringstream table;
    bench::writeFleetTable(table, static_cast<std::size_t>(state.range(0)), warnings);
    const std::string csv = table.str();
    std::size_t cellBytes = 0;
    for (auto _ : state) {
        const std::unique_ptr<fleet::TableInput> input = fleet::tableOfBytes(csv);
        fleet::CsvReader reader(*input, [](std::string_view) { return ','; });
        cellBytes = 0;
        while (const std::optional<fleet::CsvRecord> record = reader.next()) {
            for (const std::string_view cell : record->cells)
                cellBytes += cell.size();
        }
        if (reader.failure())
            state.SkipWithError("the table was refused");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(csv.size()));
    state.counters["cell MB"] = static_cast<double>(cellBytes) / 1e6;
}

void BM_CsvReader(benchmark::State& state) { readCsv(state, bench::FleetWarnings::none); }
void BM_CsvReaderQuotedCells(benchmark::State& state) { readCsv(state, bench::FleetWarnings::quoteInShipName); }

// A header of 990 KB that names no usable column: half of it empty names,
// then one column named again and again. Every name must be checked against
// those before it, so the check must not rescan the list.
void BM_HeaderOfEmptyAndRepeatedNames(benchmark::State& state)
{
    constexpr std::size_t kHeaderBytes = 990'000;
    std::string header(kHeaderBytes / 2, ',');
    while (header.size() + 5 <= kHeaderBytes)
        header += "hulk,";
    header.back() = '\n';
    const char* argv[] = {"valdrek-batch", "-"};
    for (auto _ : state) {
        std::istringstream in(header);
        std::ostringstream out;
        std::ostringstream err;
        if (batch::run(2, argv, in, out, err) != 2)
            state.SkipWithError("the header was not refused");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(header.size()));
}

// The fleet page's work, natively: a table opened (the map not drawn), and one
// cell edited, running the whole batch again and drawing the map.
void BM_FleetSessionOpen(benchmark::State& state)
{
    std::ostringstream table;
    bench::writeFleetTable(table, static_cast<std::size_t>(state.range(0)), bench::FleetWarnings::none);
    const std::string csv = table.str();
    for (auto _ : state) {
        fleet::FleetSession session;
        session.open(csv, "fleet.csv", {});
        benchmark::DoNotOptimize(session.script().size());
    }
}

void BM_FleetSessionEdit(benchmark::State& state)
{
    std::ostringstream table;
    bench::writeFleetTable(table, static_cast<std::size_t>(state.range(0)), bench::FleetWarnings::none);
    fleet::FleetSession session;
    session.open(table.str(), "fleet.csv", {});
    int metres = 0;
    for (auto _ : state) {
        session.setCell(0, 4, std::to_string(++metres % 1000));
        benchmark::DoNotOptimize(session.map().size());
    }
}

BENCHMARK(BM_FleetSessionOpen)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetSessionEdit)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetTable)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetTableWarningEveryRow)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetTableSameSceneNameEveryRow)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvReader)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvReaderQuotedCells)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderOfEmptyAndRepeatedNames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace valdrek

BENCHMARK_MAIN();
