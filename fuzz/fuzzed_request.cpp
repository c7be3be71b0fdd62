#include "fuzzed_request.h"

#include "reference_resolution.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace valdrek::fuzz {
namespace {

constexpr std::size_t kMaxText = 4096;

constexpr bool ShipRequest::*kFlags[] = {&ShipRequest::jumpIn, &ShipRequest::indestructible, &ShipRequest::venting,
    &ShipRequest::playerShip, &ShipRequest::indieTextures, &ShipRequest::insertOrder, &ShipRequest::hulk,
    &ShipRequest::undetectable, &ShipRequest::indieTexturesEnabled, &ShipRequest::hulkEnabled};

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

} // namespace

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

} // namespace valdrek::fuzz
