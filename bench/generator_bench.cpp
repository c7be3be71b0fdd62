#include "allocation_counter.h"
#include "composer.h"
#include "resolver.h"
#include "script_reader.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The yardstick the pass is timed against: its own output joined again from
// about as many pieces, as plainly as std::string allows. No generator code
// runs in it, so its time moves with the machine and not with the generator.
class PlainJoin {
public:
    explicit PlainJoin(ScriptTexts texts)
        : texts_(std::move(texts))
        , regloadPieces_(cut(texts_.regload))
        , shipPieces_(cut(texts_.ship))
    {
    }

    ScriptTexts operator()() const { return {join(regloadPieces_), join(shipPieces_)}; }

private:
    using Pieces = std::vector<std::string_view>;

    // Cut after every comma, quote and line end: a third as many pieces as the
    // composer joins, but over the same texts.
    static Pieces cut(std::string_view text)
    {
        Pieces pieces;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find_first_of(",\"\n"), text.size() - 1) + 1;
            pieces.push_back(text.substr(0, end));
            text.remove_prefix(end);
        }
        return pieces;
    }

    static std::string join(const Pieces& pieces)
    {
        std::size_t size = 0;
        for (std::string_view piece : pieces)
            size += piece.size();
        std::string text;
        text.reserve(size);
        for (std::string_view piece : pieces)
            text += piece;
        return text;
    }

    ScriptTexts texts_;
    Pieces regloadPieces_;
    Pieces shipPieces_;
};

template <typename Work> double secondsForBatch(const Work& work)
{
    constexpr int kCalls = 100;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) {
        ScriptTexts texts = work();
        benchmark::DoNotOptimize(texts);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Batches of each, taken in turn and the best of each kept, so that a load
// which comes and goes on the machine touches both alike.
double ratioToPlainJoin(const ShipRequest& request)
{
    const PlainJoin plainJoin(compose(request, resolve(request)));
    const auto pass = [&request] { return compose(request, resolve(request)); };
    double bestPass = std::numeric_limits<double>::infinity();
    double bestPlainJoin = bestPass;
    for (int round = 0; round < 40; ++round) {
        bestPass = std::min(bestPass, secondsForBatch(pass));
        bestPlainJoin = std::min(bestPlainJoin, secondsForBatch(plainJoin));
    }
    return bestPass / bestPlainJoin;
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
    state.counters["x plain join"] = ratioToPlainJoin(request);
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

// The process's peak resident size, in MB.
double peakRssMb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// One ship whose text holds state.range(0) lines Valdrek does not write, fed
// in 64 KiB pieces as --to-table reads a file. The peak's growth is the
// reader's: the pieces are made once. Run it alone (--benchmark_filter):
// the peak of a process only grows, so a benchmark before it can hide it.
void BM_ReadShipOfManyLines(benchmark::State& state)
{
    const ShipRequest request;
    const ScriptTexts texts = compose(request, resolve(request));
    const std::string head = texts.regload + "\r\n" + texts.ship.substr(0, texts.ship.size() - 2);
    constexpr std::string_view kLine = "WAIT  1\r\n";
    std::string piece;
    for (std::size_t i = 0; i < (std::size_t{1} << 16) / kLine.size(); ++i)
        piece += kLine;
    const auto lines = static_cast<std::size_t>(state.range(0));
    const std::size_t linesPerPiece = piece.size() / kLine.size();

    const double peakBefore = peakRssMb();
    std::size_t messages = 0;
    for (auto _ : state) {
        ScriptReader reader;
        reader.feed(head);
        for (std::size_t fed = 0; fed < lines; fed += linesPerPiece)
            reader.feed(std::string_view(piece).substr(0, std::min(linesPerPiece, lines - fed) * kLine.size()));
        reader.feed("\r\n");
        reader.finish();
        while (std::optional<ShipRead> ship = reader.nextShip())
            messages = ship->messages.size();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak RSS MB"] = peakRssMb();
    state.counters["peak RSS growth MB"] = peakRssMb() - peakBefore;
    state.counters["messages"] = static_cast<double>(messages);
}

BENCHMARK(BM_ReadShipOfManyLines)->Arg(1'500'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace valdrek

BENCHMARK_MAIN();
