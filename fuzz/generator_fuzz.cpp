/*
 * Fuzz entry for the script composer. It builds a request from the input, then resolves and
 * composes it twice to check that the same bytes give the same texts and window effects. The
 * resolution is compared field by field with referenceResolve, and the regload and ship texts are
 * walked piece by piece against what the reference predicts. Shape rules are checked only when no
 * text field holds CR or LF. One input size in five also draws the fleet map and parses it with
 * expat. A failing require or ExpectedText check ends the run as a crash.
 */
#include "composer.h"
#include "expected_text.h"
#include "field_table.h"
#include "fleet.h"
#include "fleet_map.h"
#include "fuzzed_request.h"
#include "reference_resolution.h"
#include "require.h"
#include "resolver.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace valdrek::fuzz {
namespace {

// Option lines in the order they are written, with the field that turns each on.
constexpr std::pair<bool ShipRequest::*, const char*> kOptionLines[] = {
    {&ShipRequest::jumpIn, "ANNOUNCE   LASTSHIP\r\n"},
    {&ShipRequest::indestructible, "INDESTRUCT   LASTSHIP,ON\r\n"},
    {&ShipRequest::venting, "VENT   LASTSHIP,14,2,0,0,0\r\n"},
    {&ShipRequest::playerShip, "PLAYER   LASTSHIP\r\n"},
    {&ShipRequest::undetectable, "NOCONTACT    LASTSHIP,ON\r\n"},
};

// Each field gets its own require, so a failure names the field that differs.
void checkResolution(const ShipResolution& actual, const ReferenceResolution& expected)
{
    require(actual.model == expected.model, "model");
    require(actual.classKeyword == expected.classKeyword, "class keyword");
    require(actual.factionKeyword == expected.factionKeyword, "faction keyword");
    require(actual.shapeInclude == expected.shapeInclude, "shape include");
    require(actual.lwoFile == expected.lwoFile, "LWO file");
    require(actual.textureTop == expected.textureTop, "top texture");
    require(actual.textureBottom == expected.textureBottom, "bottom texture");
    require(actual.behaviour == expected.behaviour, "behaviour");
    require(actual.targetKeyword == expected.targetKeyword, "target keyword");
    require(actual.writeTextureLines == expected.writeTextureLines, "texture lines flag");
    require(actual.isHulk == expected.isHulk, "hulk flag");
    require(actual.indieBoxEnabled == expected.indieBoxEnabled, "indie box state");
    require(actual.targetCaption == expected.targetCaption, "target caption");
}

void checkRegload(std::string_view text, const ReferenceResolution& r)
{
    ExpectedText read("regload", text);
    // Both LOADMAP lines appear only when the reference says texture lines are written, and they
    // precede REGLOAD.
    if (r.writeTextureLines) {
        const std::string_view folder = "\\psg\\resource\\art\\textures\\indieships\\";
        read.expect({"LOADMAP  \"INDEX_TOP\",\"", folder, r.textureTop, "\"\r\n"});
        read.expect({"LOADMAP  \"INDEX_BOT\",\"", folder, r.textureBottom, "\"\r\n"});
    }
    // REGLOAD ends without a line break; checkShape also requires that.
    read.expect({"REGLOAD  ", r.model, ",\"\\psg\\resource\\shapes\\", r.lwoFile, "\",LWO2BRM"});
    read.expectEnd();
}

void checkShip(std::string_view text, const ShipRequest& q, const ReferenceResolution& r)
{
    ExpectedText read("ship", text);
    // Names are expected byte for byte as the request holds them, so any bytes the author typed
    // must pass through unchanged.
    read.expect({"CREATE_SHIP  ", q.sceneName, ",", r.model, ",\"", q.shipName, "\",", r.classKeyword, ",",
        r.factionKeyword, ","});
    read.expectCoordinate(q.coordX);
    read.expect(",");
    read.expectCoordinate(q.coordY);
    read.expect(",");
    read.expectCoordinate(q.coordZ);
    read.expect({",", q.angleX, ",", q.angleY, ",", q.angleZ, "\r\n"});
    // A hulk gets no #INCLUDE line.
    if (!r.isHulk)
        read.expect({"#INCLUDE     ", r.shapeInclude, "\r\n"});
    // Option lines are expected in kOptionLines order, each only when its box is ticked.
    for (const auto& [field, line] : kOptionLines)
        if (q.*field)
            read.expect(line);
    // A blank line always ends the ship block, before any order.
    read.expect("\r\n");
    if (q.insertOrder) {
        read.expect({"ORDER  1,0,LASTSHIP,\"", r.behaviour, "\",0,0,50,50,0\r\n"});
        // The target line has no trailing line break and is written only with an order on and a
        // target name given.
        if (!q.targetName.empty())
            read.expect({r.targetKeyword, "  LASTSHIP,", q.targetName});
    }
    read.expectEnd();
}

// Fields with no text, for which textOf gives null, are skipped.
bool holdsLineBreakCharacter(const ShipRequest& q)
{
    return std::any_of(kFieldTable.begin(), kFieldTable.end(), [&](const FieldDefinition& field) {
        const std::string* text = textOf(q, field);
        return text && text->find_first_of("\r\n") != std::string::npos;
    });
}

// Example: "a\r\nb" passes, while "a\nb" or a trailing "\r" fails.
bool everyBreakIsCrLf(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
    }
    return true;
}

// Lines are split only at CR LF, so text after a lone LF or CR counts as part of the same line.
std::size_t orderLines(std::string_view text)
{
    constexpr std::string_view kOrderStart = "ORDER  1,0,LASTSHIP,";
    std::size_t count = 0;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        count += text.substr(lineStart).starts_with(kOrderStart);
        const std::size_t lineBreak = text.find("\r\n", lineStart);
        lineStart = lineBreak == std::string_view::npos ? text.size() : lineBreak + 2;
    }
    return count;
}

// Shape rules that hold whatever the resolution, as long as the author's
// texts are single lines.
void checkShape(const ScriptTexts& texts, const ShipRequest& q)
{
    // The shape checks below run only when every text field is a single line.
    require(!texts.regload.ends_with('\n') && !texts.regload.ends_with('\r'), "regload ends in a line break");
    require(everyBreakIsCrLf(texts.regload), "regload line breaks are CR LF");
    require(everyBreakIsCrLf(texts.ship), "ship line breaks are CR LF");
    require(texts.ship.starts_with("CREATE_SHIP  "), "ship text starts with CREATE_SHIP");
    // With no line breaks in the fields, no author text can begin a line, so only generated ORDER
    // lines are counted.
    require(orderLines(texts.ship) == (q.insertOrder ? 1u : 0u), "one ORDER line exactly when the order is on");
}

// The elements that stand for a ship: a mark or a line of the unplaced list.
void countShipElement(void* count, const XML_Char*, const XML_Char** attributes)
{
    // attributes is a null-terminated list of name and value pairs, so the step is two; each
    // element with a data-row attribute counts once.
    for (; *attributes; attributes += 2) {
        if (std::string_view(*attributes) == "data-row")
            ++*static_cast<int*>(count);
    }
}

// The map of the ship and of a copy ordered towards it is well-formed XML
// whatever the texts hold, and draws or lists each of the two.
void checkMap(const ShipRequest& q, const ShipResolution& r)
{
    // The copy is not the player's ship and carries an order aimed at the original's sceneName, so
    // the map holds a ship and one directed at it, rows 2 and 3.
    ShipRequest follower = q;
    follower.playerShip = false;
    follower.insertOrder = true;
    follower.targetName = q.sceneName;
    const ShipResolution followerResolution = resolve(follower);
    fleet_map::Fleet fleet;
    fleet.add(fleet_map::mapShip(q, r, 2));
    fleet.add(fleet_map::mapShip(follower, followerResolution, 3));
    std::string svg;
    // The writer hands over pieces, which are collected into one string for a single parse.
    fleet_map::writeFleetMap(fleet, [&svg](std::string_view piece) { svg += piece; });

    XML_Parser parser = XML_ParserCreate("UTF-8");
    int ships = 0;
    XML_SetUserData(parser, &ships);
    XML_SetStartElementHandler(parser, countShipElement);
    // The whole document is parsed in one call with the final flag set.
    const bool wellFormed = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
    // The error code and line are read before XML_ParserFree, while the parser still holds them.
    if (!wellFormed)
        std::fprintf(stderr, "%s at line %lu\n", XML_ErrorString(XML_GetErrorCode(parser)),
            static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)));
    XML_ParserFree(parser);
    require(wellFormed, "the map is well-formed XML");
    require(ships == 2, "the map draws or lists each ship once");
}

} // namespace
} // namespace valdrek::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace valdrek;
    using namespace valdrek::fuzz;

    const std::span input(data, size);
    const ShipRequest request = makeRequest(input);
    const ShipResolution resolution = resolve(request);
    const ScriptTexts texts = compose(request, resolution);

    // Rebuilding from the same bytes must reproduce every text and window effect.
    const ShipRequest again = makeRequest(input);
    const ShipResolution resolvedAgain = resolve(again);
    const ScriptTexts textsAgain = compose(again, resolvedAgain);
    require(texts.regload == textsAgain.regload && texts.ship == textsAgain.ship, "same input, same texts");
    require(resolution.indieBoxEnabled == resolvedAgain.indieBoxEnabled
            && resolution.targetCaption == resolvedAgain.targetCaption,
        "same input, same window effects");

    const ReferenceResolution expected = referenceResolve(request);
    checkResolution(resolution, expected);
    checkRegload(texts.regload, expected);
    checkShip(texts.ship, request, expected);
    // A CR or LF in any field breaks the line structure, so shape rules would not hold.
    if (!holdsLineBreakCharacter(request))
        checkShape(texts, request);
    // The map costs several times the rest, so one input in five, picked by its length, also draws one.
    if (size % 5 == 0)
        checkMap(request, resolution);
    return 0;
}
