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
#include <unistd.h>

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

// The fleet page's work, natively: a table opened (the map not drawn), then
// edits, each followed by what the page reads at once (the messages and the
// script lines in view); the map is drawn only when shown.
std::string fleetTable(std::size_t rows, bench::FleetWarnings warnings = bench::FleetWarnings::none)
{
    std::ostringstream table;
    bench::writeFleetTable(table, rows, warnings);
    return table.str();
}

void readWhatThePageShows(const fleet::FleetSession& session, std::size_t row)
{
    benchmark::DoNotOptimize(session.outcome().messages.size());
    if (const auto lines = session.shipLines(row))
        benchmark::DoNotOptimize(session.shownScriptLines(lines->first, 40).size());
}

void BM_FleetSessionOpen(benchmark::State& state)
{
    const std::string csv = fleetTable(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        fleet::FleetSession session;
        session.open(csv, "fleet.csv", {});
        benchmark::DoNotOptimize(session.outcome().status);
    }
}

// One cell typed in the middle of the fleet.
void BM_FleetSessionEdit(benchmark::State& state, bench::FleetWarnings warnings)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    fleet::FleetSession session;
    session.open(fleetTable(rows, warnings), "fleet.csv", {});
    int metres = 0;
    for (auto _ : state) {
        session.setCell(rows / 2, 4, std::to_string(++metres % 1000));
        readWhatThePageShows(session, rows / 2);
    }
}

// A row operation and its undo, so the fleet stays as it was.
void BM_FleetSessionRows(benchmark::State& state, void (*operation)(fleet::FleetSession&, std::size_t rows))
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    fleet::FleetSession session;
    session.open(fleetTable(rows), "fleet.csv", {});
    for (auto _ : state) {
        operation(session, rows);
        readWhatThePageShows(session, rows / 2);
        session.undo();
    }
}

void insertRow(fleet::FleetSession& session, std::size_t rows) { session.insertShips(rows / 2, 1); }
void deleteRow(fleet::FleetSession& session, std::size_t rows) { session.deleteRows(rows / 2, 1); }
void moveRow(fleet::FleetSession& session, std::size_t rows) { session.moveRows(rows / 2, 1, rows / 4); }

// 1,000 rows of 12 cells pasted over the fleet's first rows.
void pasteRows(fleet::FleetSession& session, std::size_t)
{
    std::vector<fleet::TableRow> block(1000, fleet::TableRow(12));
    for (std::size_t row = 0; row < block.size(); ++row) {
        fleet::TableRow& cells = block[row];
        cells = {"tug", "Indie", "Pasted" + std::to_string(row), "Pasted ship", std::to_string(row), "0", "0", "0", "0",
            "0", "0", "1"};
    }
    session.setCells(0, 0, std::move(block));
}

// A mission of the fleet's ships with five lines of other commands before
// each: 10,000 ships, 50,000 other lines.
std::string missionOf(std::size_t ships)
{
    fleet::FleetSession fleet;
    fleet.open(fleetTable(ships), "fleet.csv", {});
    const std::string script = fleet.script();
    std::string mission;
    std::size_t other = 0;
    for (std::size_t begin = 0; begin < script.size();) {
        const std::size_t end = script.find("\r\n", begin) + 2;
        const std::string_view line = std::string_view(script).substr(begin, end - begin);
        if (line.starts_with("CREATE_SHIP")) {
            for (int i = 0; i < 5; ++i)
                mission += "SAY  \"Line " + std::to_string(++other) + "\"\r\n";
        }
        mission += line;
        begin = end;
    }
    return mission;
}

// The mission opened as the page opens it, every tenth ship moved.
fleet::FleetSession& editedMission(fleet::FleetSession& session, const std::string& mission)
{
    session.open(mission, "mission.txt", {});
    for (std::size_t row = 0; row < session.rowCount(); row += 10)
        session.setCell(row, 4, std::to_string(row % 1000));
    return session;
}

// valdrek-batch --mission on the edited table: compare with BM_FleetTable,
// the same ships written alone. Files in the system's temporary folder.
void BM_MissionUpdate(benchmark::State& state)
{
    const std::string mission = missionOf(static_cast<std::size_t>(state.range(0)));
    fleet::FleetSession session;
    const std::string table = editedMission(session, mission).tableText();
    char path[] = "/tmp/valdrek-mission-bench.XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 || ::write(fd, mission.data(), mission.size()) != static_cast<ssize_t>(mission.size()))
        state.SkipWithError("cannot write the mission");
    ::close(fd);
    const std::string output = std::string(path) + ".out";
    const char* argv[] = {"valdrek-batch", "-", "--mission", path, "-o", output.c_str()};
    for (auto _ : state) {
        std::istringstream in(table);
        std::ostringstream out;
        std::ostringstream err;
        if (batch::run(6, argv, in, out, err) != 0)
            state.SkipWithError("the mission was not written");
    }
    ::unlink(path);
    ::unlink(output.c_str());
    state.counters["mission MB"] = static_cast<double>(mission.size()) / 1e6;
}

// The page's Save Mission, natively.
void BM_FleetSessionMissionText(benchmark::State& state)
{
    const std::string mission = missionOf(static_cast<std::size_t>(state.range(0)));
    fleet::FleetSession session;
    editedMission(session, mission);
    for (auto _ : state) {
        std::vector<fleet::FleetMessage> messages;
        benchmark::DoNotOptimize(session.missionText(messages));
    }
}

BENCHMARK(BM_MissionUpdate)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetSessionMissionText)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetSessionOpen)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FleetSessionEdit, plain, bench::FleetWarnings::none)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FleetSessionEdit, sameSceneName, bench::FleetWarnings::sameSceneName)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FleetSessionRows, insert, insertRow)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FleetSessionRows, delete, deleteRow)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FleetSessionRows, move, moveRow)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FleetSessionRows, paste1000x12, pasteRows)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetTable)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetTableWarningEveryRow)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FleetTableSameSceneNameEveryRow)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvReader)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvReaderQuotedCells)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaderOfEmptyAndRepeatedNames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace valdrek

BENCHMARK_MAIN();
