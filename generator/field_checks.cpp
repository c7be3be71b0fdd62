/*
 * Checks each text field of a ShipRequest against its rule and collects one message for each field
 * that fails. kRules pairs each RequestField with a member pointer into ShipRequest and a rule
 * function, in RequestField order, so checkFields reads every field through its pointer in one
 * pass. A rule returns nothing when the text is fine, and otherwise a sentence saying what to
 * type. The order and target rows are skipped unless an order is inserted. An empty target is
 * checked against the chosen order only after its own rule passes.
 */
#include "field_checks.h"

#include "catalogue.h"

#include <algorithm>
#include <array>
#include <optional>

namespace valdrek {
namespace {

using Rule = std::optional<std::string> (*)(std::string_view text);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

// "1,5" as typed where a decimal comma is usual: the same number with a point.
std::optional<std::string> withDecimalPoint(std::string_view text)
{
    // Exactly one comma is needed: "1,5" becomes "1.5", while "1,000,5" and "a,b" give nothing.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    std::string pointed(text);
    pointed[comma] = '.';
    if (!isPlainNumber(pointed))
        return std::nullopt;
    return pointed;
}

std::optional<std::string> nameProblem(std::string_view text, std::string_view what)
{
    // Checked in the order space, comma, quote, so a name that holds several reports only the
    // first.
    if (text.find(' ') != std::string_view::npos)
        return std::string(what) + " holds a space, which ends it in the script: use _ instead.";
    if (text.find(',') != std::string_view::npos)
        return std::string(what) + " holds a comma, which splits the script line: leave it out.";
    if (text.find('"') != std::string_view::npos)
        return std::string(what) + " holds a double quote, which the script cannot take: leave it out.";
    return std::nullopt;
}

std::optional<std::string> sceneNameProblem(std::string_view text)
{
    // Tested first, because nameProblem finds nothing wrong with an empty text.
    if (text.empty())
        return "The sceneitem name is empty: type the name the script knows the ship by, e.g. Dreadnt.";
    return nameProblem(text, "The sceneitem name");
}

std::optional<std::string> shipNameProblem(std::string_view text)
{
    // The ship name is written between quotes, so spaces and commas pass and only a quote is
    // refused.
    if (text.find('"') != std::string_view::npos)
        return "The ship name holds a double quote, which ends the name early: use ' instead.";
    return std::nullopt;
}

struct NumberMessages {
    const char* empty;
    const char* notANumber;
};

constexpr NumberMessages kMetres{"The coordinate is empty: type a number of metres, e.g. 0.",
    "Not a number: type a number of metres, e.g. 1200 or -3.5."};
constexpr NumberMessages kAngle{"The angle is empty: type an angle, e.g. 0.", "Not a number: type an angle, e.g. 90."};

// The messages are a reference template argument, so each message set yields one plain function
// that fits the Rule pointer type.
template <const NumberMessages& messages> std::optional<std::string> numberProblem(std::string_view text)
{
    if (isPlainNumber(text))
        return std::nullopt;
    // isPlainNumber already rejected empty text, so empty gets its own message before the comma
    // suggestion.
    if (text.empty())
        return messages.empty;
    // A single comma that makes a number is answered with the corrected text: "-3,5" suggests
    // -3.5.
    if (const auto pointed = withDecimalPoint(text))
        return "A comma splits the script line: use a point: " + *pointed + ".";
    return messages.notANumber;
}

std::optional<std::string> shipTypeProblem(std::string_view text)
{
    if (catalogue::findShipType(text))
        return std::nullopt;
    return "Not a ship type the game knows: pick one from the list.";
}

std::optional<std::string> allegianceProblem(std::string_view text)
{
    if (catalogue::findAllegiance(text))
        return std::nullopt;
    return "Not an allegiance the game knows: pick one from the list.";
}

std::optional<std::string> orderProblem(std::string_view text)
{
    const auto orders = catalogue::orderList();
    if (std::find(orders.begin(), orders.end(), text) != orders.end())
        return std::nullopt;
    return "Not an order the game knows: pick one from the list.";
}

std::optional<std::string> targetNameProblem(std::string_view text)
{
    return nameProblem(text, "The target sceneitem");
}

struct FieldRule {
    RequestField field;
    std::string ShipRequest::*text;
    Rule rule;
    bool onlyWithOrder; // the field reaches the script only when an order is inserted
};

// Problems come out in the order of these rows.
constexpr std::array kRules{
    FieldRule{RequestField::shipType, &ShipRequest::shipType, shipTypeProblem, false},
    FieldRule{RequestField::allegiance, &ShipRequest::allegiance, allegianceProblem, false},
    FieldRule{RequestField::order, &ShipRequest::order, orderProblem, true},
    FieldRule{RequestField::sceneName, &ShipRequest::sceneName, sceneNameProblem, false},
    FieldRule{RequestField::shipName, &ShipRequest::shipName, shipNameProblem, false},
    FieldRule{RequestField::coordX, &ShipRequest::coordX, numberProblem<kMetres>, false},
    FieldRule{RequestField::coordY, &ShipRequest::coordY, numberProblem<kMetres>, false},
    FieldRule{RequestField::coordZ, &ShipRequest::coordZ, numberProblem<kMetres>, false},
    FieldRule{RequestField::angleX, &ShipRequest::angleX, numberProblem<kAngle>, false},
    FieldRule{RequestField::angleY, &ShipRequest::angleY, numberProblem<kAngle>, false},
    FieldRule{RequestField::angleZ, &ShipRequest::angleZ, numberProblem<kAngle>, false},
    FieldRule{RequestField::targetName, &ShipRequest::targetName, targetNameProblem, true},
};

// An order whose target label says "(required)" writes a target line only when
// there is a target, and the game's ship waits for one that never comes.
std::optional<std::string> missingTarget(const ShipRequest& request)
{
    const catalogue::OrderRule* rule = catalogue::findOrderRule(request.order);
    // A problem is reported only when the target is empty, the order is known and its target
    // caption equals kNavTargetCaption.
    if (!request.targetName.empty() || !rule || rule->targetCaption != catalogue::kNavTargetCaption)
        return std::nullopt;
    return "The order " + request.order + " needs a target: type its sceneitem name.";
}

} // namespace

bool isPlainNumber(std::string_view text)
{
    // Only one sign is dropped; a second sign then fails allDigits.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Either part may be empty, but not both: "3." and ".05" pass; "", "+" and "." fail; "1.2.3"
    // fails because its fraction "2.3" holds a point.
    return whole.size() + fraction.size() > 0 && allDigits(whole) && allDigits(fraction);
}

std::vector<FieldProblem> checkFields(const ShipRequest& request)
{
    std::vector<FieldProblem> problems;
    for (const FieldRule& rule : kRules) {
        // Skipped rows give no problem even when their text would fail.
        if (rule.onlyWithOrder && !request.insertOrder)
            continue;
        auto message = rule.rule(request.*rule.text);
        // missingTarget runs only for the target row and only when its own rule passed, which
        // keeps one message per field.
        if (!message && rule.field == RequestField::targetName)
            message = missingTarget(request);
        if (message)
            problems.push_back({rule.field, std::move(*message)});
    }
    return problems;
}

} // namespace valdrek
