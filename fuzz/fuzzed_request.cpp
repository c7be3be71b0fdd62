#include "fuzzed_request.h"

#include "field_table.h"
#include "reference_resolution.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace valdrek::fuzz {
namespace {

constexpr std::size_t kMaxText = 4096;

// The fuzzer's own copy of each drop-down's list; none for a field it does not know.
std::span<const char* const> listTexts(RequestField field)
{
    switch (field) {
    case RequestField::shipType:
        return kShipTypeTexts;
    case RequestField::allegiance:
        return kAllegianceTexts;
    case RequestField::order:
        return kOrderTexts;
    default:
        return {};
    }
}

bool isCoordinate(RequestField field)
{
    return field == RequestField::coordX || field == RequestField::coordY || field == RequestField::coordZ;
}

// List texts reach the catalogue's rows; near misses and free text reach
// the fall-throughs.
std::string listOrTyped(FuzzedDataProvider& in, std::span<const char* const> listed)
{
    if (listed.empty())
        return in.ConsumeRandomLengthString(kMaxText);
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
    for (const FieldDefinition& field : kFieldTable) {
        if (bool* ticked = boxOf(r, field))
            *ticked = in.ConsumeBool();
        else if (field.kind == FieldKind::List)
            *textOf(r, field) = listOrTyped(in, listTexts(*field.check));
        else if (isCoordinate(*field.check))
            *textOf(r, field) = coordinateText(in);
        else
            *textOf(r, field) = in.ConsumeRandomLengthString(kMaxText);
    }
    // What the form would have enabled, at random too: the pass reads it.
    r.indieTexturesEnabled = in.ConsumeBool();
    r.hulkEnabled = in.ConsumeBool();
    return r;
}

} // namespace valdrek::fuzz
