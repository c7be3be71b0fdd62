/*
 * Builds, on first use, tables of what every catalogue ship type and every allegiance and order
 * pair resolve and compose to, by running the resolver and composer on a default request changed
 * in just that field; reading a script then looks its keywords up in these tables. Type readings
 * are sorted by model, so each model's readings form one run and the model list holds each model
 * once in that order, which keeps modelIndex, modelName and modelCount in step. Both tables are
 * function-local statics built once.
 */
#include "type_readings.h"

#include "catalogue.h"
#include "composer.h"
#include "resolver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace valdrek {
namespace {

// regloadTexts owns the composed REGLOAD texts, and each reading's regloadText is a view into the
// string at the same index.
struct Readings {
    std::vector<TypeReading> byModel; // grouped by model
    std::vector<std::string_view> models; // each once, in the order of byModel
    std::vector<std::string> regloadTexts; // what the readings' regloadText point into
};

void addReading(Readings& readings, std::string_view shipType, bool indieTextures)
{
    ShipRequest request;
    request.shipType = shipType;
    request.indieTextures = indieTextures;
    const ShipResolution r = resolve(request);
    readings.regloadTexts.push_back(compose(request, r).regload);
    readings.byModel.push_back({shipType, indieTextures, r.model, r.classKeyword, r.shapeInclude, r.lwoFile,
        r.writeTextureLines, r.textureTop, r.textureBottom, {}});
}

const Readings& readings()
{
    static const Readings built = [] {
        Readings r;
        for (const catalogue::ShipType& type : catalogue::shipTypes()) {
            for (const bool indie : {false, true})
                addReading(r, type.listText, indie);
        }
        // A type typed in: its box keeps the enabled state it had, as when the form opens.
        for (const bool indie : {false, true})
            addReading(r, {}, indie);
        // The views are taken only after every push_back, because a growing vector may move its
        // strings, and a short string's characters move with it.
        for (std::size_t i = 0; i < r.byModel.size(); ++i)
            r.byModel[i].regloadText = r.regloadTexts[i];
        // Stable, so within one model the readings keep catalogue order, with the typed-in type
        // last and each type's false reading before its true one.
        std::stable_sort(r.byModel.begin(), r.byModel.end(),
            [](const TypeReading& a, const TypeReading& b) { return a.model < b.model; });
        // After the sort equal models are adjacent, so comparing with the last one kept is enough
        // to list each once.
        for (const TypeReading& reading : r.byModel) {
            if (r.models.empty() || r.models.back() != reading.model)
                r.models.push_back(reading.model);
        }
        return r;
    }();
    return built;
}

struct OrderRow {
    std::string_view factionKeyword;
    std::string_view allegiance; // the form's text that gives the keyword
    std::string_view order;
    std::string_view behaviour;
    std::string_view targetKeyword;
};

struct OrderResolution {
    std::string_view factionKeyword;
    std::string_view behaviour; // points into the catalogue or into `order`
    std::string_view targetKeyword;
};

OrderResolution resolveOrder(std::string_view allegiance, std::string_view order)
{
    ShipRequest request;
    request.allegiance = allegiance;
    request.order = order;
    const ShipResolution r = resolve(request);
    // Without a rule of its own the order text is its behaviour, as the request holds it, which is gone
    // on return: the caller's text is the same.
    const bool asTyped = r.behaviour.data() == request.order.data();
    return {r.factionKeyword, asTyped ? order : r.behaviour, r.targetKeyword};
}

// Every entry of the order list for every faction keyword, the empty one of
// an allegiance typed in included.
const std::vector<OrderRow>& orderRows()
{
    static const std::vector<OrderRow> rows = [] {
        // The empty text stands for an allegiance typed in; it comes first, so its rows are the
        // first readOrder meets.
        std::vector<std::string_view> allegiances{std::string_view{}};
        for (const catalogue::Allegiance& allegiance : catalogue::allegiances())
            allegiances.push_back(allegiance.listText);
        std::vector<OrderRow> built;
        for (const std::string_view allegiance : allegiances) {
            for (const std::string_view order : catalogue::orderList()) {
                const OrderResolution r = resolveOrder(allegiance, order);
                built.push_back({r.factionKeyword, allegiance, order, r.behaviour, r.targetKeyword});
            }
        }
        return built;
    }();
    return rows;
}

} // namespace

std::span<const TypeReading> typeReadings() { return readings().byModel; }

// When no reading has the model, both searches stop at the end and the span is empty.
std::span<const TypeReading> readingsOfModel(std::string_view model)
{
    const std::vector<TypeReading>& all = readings().byModel;
    const auto first = std::find_if(all.begin(), all.end(), [model](const TypeReading& r) { return r.model == model; });
    const auto last = std::find_if(first, all.end(), [model](const TypeReading& r) { return r.model != model; });
    return std::span(all).subspan(
        static_cast<std::size_t>(first - all.begin()), static_cast<std::size_t>(last - first));
}

// Gives modelCount() when the model is not found, one past the last index.
std::size_t modelIndex(std::string_view model)
{
    const std::vector<std::string_view>& models = readings().models;
    return static_cast<std::size_t>(std::find(models.begin(), models.end(), model) - models.begin());
}

std::size_t modelCount() { return readings().models.size(); }

std::string_view modelName(std::size_t index) { return readings().models[index]; }

// The hulk class keyword counts too, since no type reading holds it.
bool isClassKeyword(std::string_view text)
{
    const std::vector<TypeReading>& all = readings().byModel;
    return text == catalogue::kHulkClassKeyword
        || std::any_of(all.begin(), all.end(), [text](const TypeReading& r) { return r.classKeyword == text; });
}

bool isFactionKeyword(std::string_view text)
{
    const std::vector<OrderRow>& rows = orderRows();
    return std::any_of(rows.begin(), rows.end(), [text](const OrderRow& row) { return row.factionKeyword == text; });
}

// An empty target keyword matches any row's keyword; otherwise both behaviour and target must
// match.
OrderReading readOrder(std::string_view factionKeyword, std::string_view behaviour, std::string_view targetKeyword)
{
    const auto fits = [&](std::string_view b, std::string_view keyword) {
        return b == behaviour && (targetKeyword.empty() || keyword == targetKeyword);
    };
    const OrderRow* anyRow = nullptr;
    for (const OrderRow& row : orderRows()) {
        if (row.factionKeyword != factionKeyword)
            continue;
        // Keeps the last row with this faction keyword, whose allegiance text is used below to try
        // the behaviour as an order typed in.
        anyRow = &row;
        if (fits(row.behaviour, row.targetKeyword))
            return {true, row.order};
    }
    // No allegiance gives this faction keyword, so no order can be read.
    if (!anyRow)
        return {false, {}};
    // A behaviour that no listed order gives is read as typed text, accepted only where resolving
    // that text gives back the same behaviour and target.
    const OrderResolution typed = resolveOrder(anyRow->allegiance, behaviour);
    if (fits(typed.behaviour, typed.targetKeyword))
        return {true, behaviour};
    return {false, {}};
}

// True where any order under any allegiance resolves to this target keyword.
bool isTargetKeyword(std::string_view word)
{
    const std::vector<OrderRow>& rows = orderRows();
    return std::any_of(rows.begin(), rows.end(), [word](const OrderRow& row) { return row.targetKeyword == word; });
}

} // namespace valdrek
