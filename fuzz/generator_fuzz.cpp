#include "composer.h"
#include "reference_resolution.h"
#include "require.h"
#include "resolver.h"
#include "script_reader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace valdrek::fuzz {
namespace {

constexpr std::size_t kMaxText = 4096;

constexpr std::string ShipRequest::*kTextFields[] = {&ShipRequest::shipType, &ShipRequest::allegiance,
    &ShipRequest::order, &ShipRequest::sceneName, &ShipRequest::shipName, &ShipRequest::coordX, &ShipRequest::coordY,
    &ShipRequest::coordZ, &ShipRequest::angleX, &ShipRequest::angleY, &ShipRequest::angleZ, &ShipRequest::targetName};

constexpr bool ShipRequest::*kFlags[] = {&ShipRequest::jumpIn, &ShipRequest::indestructible, &ShipRequest::venting,
    &ShipRequest::playerShip, &ShipRequest::indieTextures, &ShipRequest::insertOrder, &ShipRequest::hulk,
    &ShipRequest::undetectable, &ShipRequest::indieTexturesEnabled, &ShipRequest::hulkEnabled};

// Option lines in the order they are written, with the field that turns each on.
constexpr std::pair<bool ShipRequest::*, const char*> kOptionLines[] = {
    {&ShipRequest::jumpIn, "ANNOUNCE   LASTSHIP\r\n"},
    {&ShipRequest::indestructible, "INDESTRUCT   LASTSHIP,ON\r\n"},
    {&ShipRequest::venting, "VENT   LASTSHIP,14,2,0,0,0\r\n"},
    {&ShipRequest::playerShip, "PLAYER   LASTSHIP\r\n"},
    {&ShipRequest::undetectable, "NOCONTACT    LASTSHIP,ON\r\n"},
};

// List texts reach the catalogue's rows; near misses and free text reach
// the fall-throughs.
std::string listOrTyped(FuzzedDataProvider& in, std::span<const char* const> listed)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return listed[in.ConsumeIntegralInRange<std::size_t>(0, listed.size() - 1)];
    case 1:
        return listed[in.ConsumeIntegralInRange<std::size_t>(0, listed.size() - 1)] + in.ConsumeRandomLengthString(3);
    default:
        return in.ConsumeRandomLengthString(kMaxText);
    }
}

// Mostly numbers, with zeros around the point more often than other digits.
std::string coordinateText(FuzzedDataProvider& in)
{
    if (in.ConsumeIntegralInRange(0, 3) == 0)
        return in.ConsumeRandomLengthString(kMaxText);
    const char* const signs[] = {"", "+", "-"};
    std::string text = signs[in.ConsumeIntegralInRange(0, 2)];
    const auto addDigits = [&] {
        for (int n = in.ConsumeIntegralInRange(0, 24); n > 0; --n) {
            const int digit = in.ConsumeIntegralInRange(0, 14);
            text += digit > 9 ? '0' : static_cast<char>('0' + digit);
        }
    };
    addDigits();
    if (in.ConsumeIntegralInRange(0, 3) != 0)
        text += '.';
    addDigits();
    return text;
}

ShipRequest makeRequest(std::span<const std::uint8_t> data)
{
    FuzzedDataProvider in(data.data(), data.size());
    ShipRequest r;
    for (bool ShipRequest::*flag : kFlags)
        r.*flag = in.ConsumeBool();
    r.shipType = listOrTyped(in, kShipTypeTexts);
    r.allegiance = listOrTyped(in, kAllegianceTexts);
    r.order = listOrTyped(in, kOrderTexts);
    for (std::string ShipRequest::*coordinate : {&ShipRequest::coordX, &ShipRequest::coordY, &ShipRequest::coordZ})
        r.*coordinate = coordinateText(in);
    for (std::string ShipRequest::*text : {&ShipRequest::sceneName, &ShipRequest::shipName, &ShipRequest::angleX,
             &ShipRequest::angleY, &ShipRequest::angleZ, &ShipRequest::targetName})
        r.*text = in.ConsumeRandomLengthString(kMaxText);
    return r;
}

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
    ScriptReader read("regload", text);
    if (r.writeTextureLines) {
        const std::string_view folder = "\\psg\\resource\\art\\textures\\indieships\\";
        read.expect({"LOADMAP  \"INDEX_TOP\",\"", folder, r.textureTop, "\"\r\n"});
        read.expect({"LOADMAP  \"INDEX_BOT\",\"", folder, r.textureBottom, "\"\r\n"});
    }
    read.expect({"REGLOAD  ", r.model, ",\"\\psg\\resource\\shapes\\", r.lwoFile, "\",LWO2BRM"});
    read.expectEnd();
}

void checkShip(std::string_view text, const ShipRequest& q, const ReferenceResolution& r)
{
    ScriptReader read("ship", text);
    read.expect({"CREATE_SHIP  ", q.sceneName, ",", r.model, ",\"", q.shipName, "\",", r.classKeyword, ",",
        r.factionKeyword, ","});
    read.expectCoordinate(q.coordX);
    read.expect(",");
    read.expectCoordinate(q.coordY);
    read.expect(",");
    read.expectCoordinate(q.coordZ);
    read.expect({",", q.angleX, ",", q.angleY, ",", q.angleZ, "\r\n"});
    if (!r.isHulk)
        read.expect({"#INCLUDE     ", r.shapeInclude, "\r\n"});
    for (const auto& [field, line] : kOptionLines)
        if (q.*field)
            read.expect(line);
    read.expect("\r\n");
    if (q.insertOrder) {
        read.expect({"ORDER  1,0,LASTSHIP,\"", r.behaviour, "\",0,0,50,50,0\r\n"});
        if (!q.targetName.empty())
            read.expect({r.targetKeyword, "  LASTSHIP,", q.targetName});
    }
    read.expectEnd();
}

bool holdsLineBreakCharacter(const ShipRequest& q)
{
    return std::any_of(std::begin(kTextFields), std::end(kTextFields),
        [&](std::string ShipRequest::*field) { return (q.*field).find_first_of("\r\n") != std::string::npos; });
}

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
    require(!texts.regload.ends_with('\n') && !texts.regload.ends_with('\r'), "regload ends in a line break");
    require(everyBreakIsCrLf(texts.regload), "regload line breaks are CR LF");
    require(everyBreakIsCrLf(texts.ship), "ship line breaks are CR LF");
    require(texts.ship.starts_with("CREATE_SHIP  "), "ship text starts with CREATE_SHIP");
    require(orderLines(texts.ship) == (q.insertOrder ? 1u : 0u), "one ORDER line exactly when the order is on");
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
    if (!holdsLineBreakCharacter(request))
        checkShape(texts, request);
    return 0;
}
