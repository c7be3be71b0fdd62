// The script reader on any bytes, and on composed scripts with and without
// damage: it must not crash or read past its input, must read the same in
// pieces as whole, and every ship it reports no message about must compose
// back to the very lines it was read from. A ship whose text holds a line
// many times over carries no more messages than one that holds it twice.

#include "composer.h"
#include "field_checks.h"
#include "fuzzed_request.h"
#include "require.h"
#include "resolver.h"
#include "script_reader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace valdrek::fuzz {
namespace {

// The script's lines, cut independently of the reader: LF, CR LF or CR end a
// line, a final break starts none, a byte-order mark at the start is no text.
std::vector<std::string_view> linesOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

// A few requests composed into one script, texts in any order, LF or CR LF.
std::string composedScript(FuzzedDataProvider& in, std::vector<ShipRequest>& requests)
{
    const bool lf = in.ConsumeBool();
    std::string script;
    for (int n = in.ConsumeIntegralInRange(1, 3); n > 0; --n) {
        const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 400));
        requests.push_back(makeRequest(bytes));
        const ScriptTexts texts = compose(requests.back(), resolve(requests.back()));
        const bool regloadFirst = in.ConsumeBool();
        const bool withRegload = in.ConsumeBool();
        for (const std::string* text :
            {regloadFirst ? &texts.regload : &texts.ship, regloadFirst ? &texts.ship : &texts.regload}) {
            if (text == &texts.regload && !withRegload)
                continue;
            script += *text;
            if (!text->ends_with("\r\n"))
                script += "\r\n";
        }
    }
    if (lf) {
        std::string unix;
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (!(script[i] == '\r' && i + 1 < script.size() && script[i + 1] == '\n'))
                unix += script[i];
        }
        script = std::move(unix);
    }
    return script;
}

void damage(FuzzedDataProvider& in, std::string& script)
{
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0 && !script.empty(); --n) {
        const std::size_t at = in.ConsumeIntegralInRange<std::size_t>(0, script.size() - 1);
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:
            script.erase(at, 1);
            break;
        case 1:
            script.insert(at, 1, in.ConsumeIntegral<char>());
            break;
        default:
            script.insert(at, in.PickValueInArray({"\r\n", "\n", "\"", ",", "00", "REGLOAD  ", "\r\n\r\n"}));
        }
    }
}

// Lines a ship's text may hold any number of: one Valdrek does not write, an
// option line, an option written otherwise, a line that is not UTF-8.
constexpr const char* kRepeatableLines[]
    = {"WAIT  1", "INDESTRUCT   LASTSHIP,ON", "INDESTRUCT   LASTSHIP,OFF", "ANNOUNCE   LASTSHIP", "caf\xE9"};

// The most messages a ship can carry: one per kind of line it may hold many
// times (two, and two per option), and fewer than twenty about its other lines.
constexpr std::size_t kMostMessagesOfAShip = 32;

// A composed ship whose option lines hold a few kinds of line, each many times over.
std::string shipOfManyLines(FuzzedDataProvider& in)
{
    const std::vector<std::uint8_t> bytes = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 400));
    const ShipRequest request = makeRequest(bytes);
    std::string ship = compose(request, resolve(request)).ship;
    const std::size_t optionsEnd = ship.find("\r\n\r\n");
    if (optionsEnd == std::string::npos)
        return ship;
    std::string lines;
    for (int kinds = in.ConsumeIntegralInRange(1, 3); kinds > 0; --kinds) {
        const std::string line = std::string(in.PickValueInArray(kRepeatableLines)) + "\r\n";
        for (int n = in.ConsumeIntegralInRange(1, 300); n > 0; --n)
            lines += line;
    }
    return ship.insert(optionsEnd + 2, lines);
}

std::vector<std::string_view> composedLines(const std::string& text) { return linesOf(text); }

// The lines first to last of the script, as the text composes them.
bool sameLines(const std::vector<std::string_view>& script, std::size_t first, std::size_t last,
    const std::vector<std::string_view>& composed)
{
    if (first == 0 || last < first || last > script.size())
        return false;
    std::vector<std::string_view> read(
        script.begin() + static_cast<std::ptrdiff_t>(first - 1), script.begin() + static_cast<std::ptrdiff_t>(last));
    // A last line break missing at the very end of the script takes the empty line with it.
    if (last == script.size() && composed.size() == read.size() + 1 && composed.back().empty())
        read.emplace_back();
    return read == composed;
}

void checkShip(const ShipRead& ship, const std::vector<std::string_view>& lines)
{
    require(ship.lines.first >= 1 && ship.lines.first <= ship.lines.last && ship.lines.last <= lines.size(),
        "a ship's lines lie within the script");
    if (!ship.messages.empty())
        return;
    const ScriptTexts texts = compose(ship.request, resolve(ship.request));
    if (!sameLines(lines, ship.lines.first, ship.lines.last, composedLines(texts.ship))) {
        for (std::size_t i = ship.lines.first; i <= ship.lines.last; ++i)
            std::fprintf(stderr, "line %zu: %.*s\n", i, static_cast<int>(lines[i - 1].size()), lines[i - 1].data());
        std::fprintf(stderr, "composed:\n%s\n", texts.ship.c_str());
        require(false, "a ship read without a message composes back to its lines");
    }
    if (ship.lines.regload != 0)
        require(sameLines(lines, ship.lines.regload - ship.lines.textureLines, ship.lines.regload,
                    composedLines(texts.regload)),
            "a ship read without a message composes back to its registration");
}

// Read in pieces, a ship may be handed out before a later registration
// makes its indie box untellable: a message at that registration says so.
// That is the only difference allowed from reading the whole.
bool aboutIndieTextures(const ReadMessage& m) { return m.field == RequestMember(&ShipRequest::indieTextures); }

bool sameMessages(const std::vector<ReadMessage>& a, const std::vector<ReadMessage>& b)
{
    std::vector<const ReadMessage*> left;
    std::vector<const ReadMessage*> right;
    for (const ReadMessage& m : a)
        if (!aboutIndieTextures(m))
            left.push_back(&m);
    for (const ReadMessage& m : b)
        if (!aboutIndieTextures(m))
            right.push_back(&m);
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i]->severity != right[i]->severity || left[i]->line != right[i]->line
            || left[i]->field != right[i]->field || left[i]->text != right[i]->text)
            return false;
    }
    return true;
}

bool sameRequests(ShipRequest a, const ShipRequest& b)
{
    a.indieTextures = b.indieTextures;
    return a == b;
}

// Read in pieces of the sizes the input picks, the script gives what it gives whole.
void checkPieces(FuzzedDataProvider& in, std::string_view script, const ScriptRead& whole)
{
    ScriptReader reader;
    std::vector<ShipRead> ships;
    std::vector<ReadMessage> messages;
    const auto take = [&] {
        while (std::optional<ShipRead> ship = reader.nextShip())
            ships.push_back(std::move(*ship));
        for (ReadMessage& message : reader.takeMessages())
            messages.push_back(std::move(message));
    };
    for (std::string_view rest = script; !rest.empty();) {
        const std::size_t size = in.ConsumeIntegralInRange<std::size_t>(1, 64);
        // A copy of its own, so reading past the piece is caught.
        const std::string piece(rest.substr(0, size));
        reader.feed(piece);
        rest.remove_prefix(std::min(size, rest.size()));
        take();
    }
    reader.finish();
    take();
    require(ships.size() == whole.ships.size(), "as many ships in pieces as whole");
    for (std::size_t i = 0; i < ships.size(); ++i) {
        require(sameRequests(ships[i].request, whole.ships[i].request), "the same request in pieces as whole");
        if (!sameMessages(ships[i].messages, whole.ships[i].messages)) {
            for (const std::vector<ReadMessage>* list : {&std::as_const(ships[i].messages), &whole.ships[i].messages})
                for (const ReadMessage& m : *list)
                    std::fprintf(stderr, "%s line %zu: %s\n", list == &ships[i].messages ? "pieces" : "whole", m.line,
                        m.text.c_str());
            std::fprintf(stderr, "script:\n%.*s\n", static_cast<int>(script.size()), script.data());
            require(false, "the same messages in pieces as whole");
        }
        require(ships[i].lines.first == whole.ships[i].lines.first && ships[i].lines.last == whole.ships[i].lines.last,
            "the same lines in pieces as whole");
    }
    require(reader.strayLines().count == whole.stray.count && reader.strayLines().first == whole.stray.first,
        "the same stray lines in pieces as whole");
}

// A form the window can hold, without a field mark: its script reads back quietly.
bool isCleanForm(const ShipRequest& r)
{
    return r.indieTexturesEnabled && r.hulkEnabled == !r.playerShip && !(r.playerShip && r.insertOrder)
        && checkFields(r).empty();
}

} // namespace
} // namespace valdrek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace valdrek;
    using namespace valdrek::fuzz;

    FuzzedDataProvider in(data, size);
    const int mode = in.ConsumeIntegralInRange(0, 3);
    std::vector<ShipRequest> requests;
    std::string script;
    if (mode == 0) {
        script = in.ConsumeRandomLengthString(8192);
    } else if (mode == 3) {
        script = shipOfManyLines(in);
    } else {
        script = composedScript(in, requests);
        if (mode == 2)
            damage(in, script);
    }

    const ScriptRead read = readScript(script);
    const std::vector<std::string_view> lines = linesOf(script);
    std::size_t previousLast = 0;
    for (const ShipRead& ship : read.ships) {
        require(ship.lines.first > previousLast, "ships in script order, none inside another");
        previousLast = ship.lines.last;
        checkShip(ship, lines);
    }
    require(read.stray.count <= lines.size(), "no more stray lines than lines");
    for (const ShipRead& ship : read.ships)
        require(ship.messages.size() <= kMostMessagesOfAShip, "a ship's messages do not grow with its lines");
    checkPieces(in, script, read);

    if (mode == 1 && requests.size() == 1 && isCleanForm(requests[0])) {
        require(read.ships.size() == 1 && read.ships[0].messages.empty() && read.messages.empty(),
            "a clean form's script reads back quietly");
        const ScriptTexts original = compose(requests[0], resolve(requests[0]));
        require(compose(read.ships[0].request, resolve(read.ships[0].request)).ship == original.ship,
            "a clean form's ship text comes back");
    }
    return 0;
}
