// The regeneration pass as the page calls it. Texts cross as UTF-8 bytes in
// the module's memory: the page writes each input into the buffer it asks
// for, runs the pass, then reads the results through PassResult.

#include "composer.h"
#include "field_checks.h"
#include "json_text.h"
#include "request_sources.h"
#include "resolver.h"

#include <cstdint>
#include <string>
#include <utility>

namespace valdrek::web {
namespace {

struct Text {
    const char* data;
    std::uint32_t size;
};

// Read by the page as consecutive 32-bit words.
struct PassResult {
    Text regload;
    Text ship;
    Text targetCaption;
    Text problems; // JSON: [[control, message], ...]
    std::uint32_t indieBoxEnabled;
};

ShipRequest request;
ScriptTexts texts;
std::string problems;
PassResult result;

Text view(std::string_view text) { return {text.data(), static_cast<std::uint32_t>(text.size())}; }

std::string problemsJson(const std::vector<FieldProblem>& found)
{
    JsonWriter json;
    json.open('[');
    for (const FieldProblem& problem : found) {
        json.open('[');
        json.string(controlOf(problem.field));
        json.string(problem.message);
        json.close(']');
    }
    json.close(']');
    return std::move(json.out());
}

} // namespace
} // namespace valdrek::web

using namespace valdrek;
using namespace valdrek::web;

extern "C" {

// Room for the UTF-8 bytes of one input, in textSources() order.
char* valdrek_text_buffer(std::uint32_t source, std::uint32_t size)
{
    const auto sources = textSources();
    if (source >= sources.size())
        return nullptr;
    std::string& text = request.*(sources[source].text);
    text.resize(size);
    return text.data();
}

// Bit i: box i of boxSources() is ticked; bit 16 + i: it is enabled, read only
// for the boxes whose enabled state the request holds.
const PassResult* valdrek_run_pass(std::uint32_t boxes)
{
    const auto sources = boxSources();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        request.*(sources[i].ticked) = (boxes >> i) & 1U;
        if (sources[i].enabled)
            request.*(sources[i].enabled) = (boxes >> (16 + i)) & 1U;
    }
    const ShipResolution resolution = resolve(request);
    texts = compose(request, resolution);
    problems = problemsJson(checkFields(request));
    result = {view(texts.regload), view(texts.ship), view(resolution.targetCaption), view(problems),
        resolution.indieBoxEnabled};
    return &result;
}

} // extern "C"
