/*
 * Cuts the text after CREATE_SHIP into named pieces by searching for every place the quoted ship
 * name could open and close, instead of splitting on commas, because the name may hold commas and
 * quotes. openings keeps the first two quotes that follow a known model. closings keeps the last
 * two that are followed by a class and a faction keyword with six pieces still after them.
 * splitCreateShip cuts at the first opening and the last closing, and refuses the line when a
 * second candidate falls inside that span. When no cut exists, whyUnread names the first piece
 * that fails.
 */
#include "create_ship_line.h"

#include "quoted_text.h"
#include "type_readings.h"

#include <algorithm>

namespace valdrek {
namespace {

constexpr auto npos = std::string_view::npos;

bool isModel(std::string_view text) { return modelIndex(text) < modelCount(); }

// Where the ship name may open: a quote after "<scene>,<model>," with a model Valdrek writes.
struct Opening {
    // Index of the opening quote itself; the name starts one past it.
    std::size_t quote;
    std::size_t sceneEnd; // the comma after the sceneitem name
};

// Where it may close: a quote before ",<class>,<faction>," and at least six more pieces.
struct Closing {
    // Index of the closing quote; classEnd and factionEnd are the commas that end the class and
    // faction keywords.
    std::size_t quote;
    std::size_t classEnd;
    std::size_t factionEnd;
};

// The first two places where the name may open.
std::array<std::optional<Opening>, 2> openings(std::string_view rest)
{
    std::array<std::optional<Opening>, 2> found;
    std::size_t count = 0;
    // Each match is a comma followed by a quote. For Dreadnt,CorvetteMd,"... the match is at 18
    // and the comma before it at 7, so the model is the ten characters CorvetteMd and the quote is
    // at 19.
    for (std::size_t comma = rest.find(",\""); comma != npos && count < found.size();
         comma = rest.find(",\"", comma + 1)) {
        // A match at index 0 has no comma before it, and comma - 1 would wrap.
        if (comma == 0)
            continue;
        // Only the nearest comma before the model ends the scene name, so commas further left stay
        // inside the scene name.
        const std::size_t sceneEnd = rest.rfind(',', comma - 1);
        if (sceneEnd != npos && isModel(rest.substr(sceneEnd + 1, comma - sceneEnd - 1)))
            found[count++] = Opening{comma + 1, sceneEnd};
    }
    return found;
}

// The position of the fifth comma from the end, npos when there are fewer.
std::size_t fifthLastComma(std::string_view rest)
{
    // For ...,NAVY,0,0,0,0,0,0 the fifth comma from the end is the one after the first 0.
    std::size_t position = rest.size();
    for (int i = 0; i < 5; ++i) {
        if (position == 0)
            return npos;
        position = rest.rfind(',', position - 1);
        if (position == npos)
            return npos;
    }
    return position;
}

// The last two places where the name may close, the last one first.
std::array<std::optional<Closing>, 2> closings(std::string_view rest)
{
    std::array<std::optional<Closing>, 2> found;
    const std::size_t lastAngles = fifthLastComma(rest);
    if (lastAngles == npos)
        return found;
    // Each qualifying candidate, scanned left to right, pushes the previous one into found[1], so
    // found[0] ends up the rightmost.
    for (std::size_t quote = rest.find("\","); quote != npos; quote = rest.find("\",", quote + 1)) {
        const std::size_t classEnd = rest.find(',', quote + 2);
        if (classEnd == npos)
            break;
        const std::size_t factionEnd = rest.find(',', classEnd + 1);
        // The faction must end before the fifth comma from the end, which leaves six pieces.
        // Quotes further right only move these commas right, so the scan stops.
        if (factionEnd == npos || factionEnd >= lastAngles)
            break;
        if (isClassKeyword(rest.substr(quote + 2, classEnd - quote - 2))
            && isFactionKeyword(rest.substr(classEnd + 1, factionEnd - classEnd - 1))) {
            found[1] = found[0];
            found[0] = Closing{quote, classEnd, factionEnd};
        }
    }
    return found;
}

// Says what keeps the line from being read, for a line with no way to cut it.
LineProblem whyUnread(std::string_view rest)
{
    // Unlike the split, this takes the first comma as the end of the scene name and the last quote
    // in the line as the end of the name.
    const std::size_t sceneEnd = rest.find(',');
    const std::size_t modelEnd = sceneEnd == npos ? npos : rest.find(',', sceneEnd + 1);
    if (modelEnd == npos)
        return {"The CREATE_SHIP line has too few pieces for a ship Valdrek writes.", std::nullopt};
    const std::string_view model = rest.substr(sceneEnd + 1, modelEnd - sceneEnd - 1);
    if (!isModel(model))
        return {"Valdrek writes no model " + quoted(model) + ".", &ShipRequest::shipType};
    if (rest.substr(modelEnd + 1, 1) != "\"")
        return {"The ship name does not start with a double quote.", &ShipRequest::shipName};
    const std::size_t closing = rest.rfind('"');
    if (closing == npos || closing <= modelEnd + 1)
        return {"The ship name has no closing double quote.", &ShipRequest::shipName};
    const std::size_t classEnd = rest.find(',', closing + 2);
    if (rest.substr(closing + 1, 1) != "," || classEnd == npos)
        return {"The CREATE_SHIP line has too few pieces after the ship name.", std::nullopt};
    const std::string_view classKeyword = rest.substr(closing + 2, classEnd - closing - 2);
    if (!isClassKeyword(classKeyword))
        return {"Valdrek writes no class " + quoted(classKeyword) + ".", &ShipRequest::shipType};
    const std::size_t factionEnd = rest.find(',', classEnd + 1);
    const std::string_view faction = rest.substr(classEnd + 1, factionEnd == npos ? npos : factionEnd - classEnd - 1);
    if (!isFactionKeyword(faction))
        return {"Valdrek writes no faction " + quoted(faction) + ".", &ShipRequest::allegiance};
    // Every piece up to the faction reads, so only the pieces after it can be at fault.
    return {"The CREATE_SHIP line has too few pieces for its coordinates and angles.", std::nullopt};
}

} // namespace

std::variant<CreateShipFields, LineProblem> splitCreateShip(std::string_view rest)
{
    const auto opens = openings(rest);
    const auto closes = closings(rest);
    if (!opens[0] || !closes[0] || closes[0]->quote <= opens[0]->quote)
        return whyUnread(rest);
    const Opening& open = *opens[0];
    const Closing& close = *closes[0];
    // A second opening left of the chosen closing means the name could also start there, so the
    // cut is ambiguous.
    if (opens[1] && opens[1]->quote < close.quote)
        return LineProblem{"The sceneitem name or the ship name holds a comma, a model and a double quote: "
                           "where one ends cannot be told.",
            &ShipRequest::sceneName};
    // A second closing right of the chosen opening means the name could also end there.
    if (closes[1] && closes[1]->quote > open.quote)
        return LineProblem{
            "The ship name holds a double quote, a comma, a class and a faction: where it ends cannot be told.",
            &ShipRequest::shipName};

    CreateShipFields fields;
    fields.sceneName = rest.substr(0, open.sceneEnd);
    // The model ends at the comma at quote - 1: with sceneEnd 7 and quote 19, that is 19 - 2 - 7 =
    // 10 characters.
    fields.model = rest.substr(open.sceneEnd + 1, open.quote - 2 - open.sceneEnd);
    fields.shipName = rest.substr(open.quote + 1, close.quote - open.quote - 1);
    // + 2 skips the closing quote and the comma after it.
    fields.classKeyword = rest.substr(close.quote + 2, close.classEnd - close.quote - 2);
    fields.factionKeyword = rest.substr(close.classEnd + 1, close.factionEnd - close.classEnd - 1);

    std::string_view tail = rest.substr(close.factionEnd + 1);
    // closings only ensures at least five commas after the faction; more than five means a
    // coordinate or an angle holds one.
    if (std::count(tail.begin(), tail.end(), ',') != 5)
        return LineProblem{"The coordinates and angles hold more commas than the five between them: which field "
                           "holds the others cannot be told.",
            &ShipRequest::coordX};
    std::array<std::string_view, 6> pieces;
    for (std::string_view& piece : pieces) {
        const std::size_t comma = tail.find(',');
        piece = tail.substr(0, comma);
        tail.remove_prefix(comma == npos ? tail.size() : comma + 1);
    }
    fields.coordinates = {pieces[0], pieces[1], pieces[2]};
    fields.angles = {pieces[3], pieces[4], pieces[5]};
    return fields;
}

} // namespace valdrek
