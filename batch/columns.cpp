/*
 * Holds the fixed list of table columns, each tied to the ShipRequest member it fills, and answers
 * lookups and name lists from it. The array's order is the table order that columns() hands out
 * and every list follows. The text and box lists divide the columns by the kind of member pointer
 * each one holds.
 */
#include "columns.h"

#include "joined_list.h"

#include <algorithm>
#include <array>
#include <vector>

namespace valdrek::batch {
namespace {

// Names are matched exactly with ==; if two columns shared a name, findColumn would return the
// first.
constexpr std::array kColumns{
    Column{"shipType", &ShipRequest::shipType},
    Column{"allegiance", &ShipRequest::allegiance},
    Column{"sceneName", &ShipRequest::sceneName},
    Column{"shipName", &ShipRequest::shipName},
    Column{"coordX", &ShipRequest::coordX},
    Column{"coordY", &ShipRequest::coordY},
    Column{"coordZ", &ShipRequest::coordZ},
    Column{"angleX", &ShipRequest::angleX},
    Column{"angleY", &ShipRequest::angleY},
    Column{"angleZ", &ShipRequest::angleZ},
    Column{"jumpIn", &ShipRequest::jumpIn},
    Column{"indestructible", &ShipRequest::indestructible},
    Column{"venting", &ShipRequest::venting},
    Column{"playerShip", &ShipRequest::playerShip},
    Column{"indieTextures", &ShipRequest::indieTextures},
    Column{"insertOrder", &ShipRequest::insertOrder},
    Column{"order", &ShipRequest::order},
    Column{"targetName", &ShipRequest::targetName},
    Column{"hulk", &ShipRequest::hulk},
    Column{"undetectable", &ShipRequest::undetectable},
};

template <class Predicate> std::string joinNames(Predicate wanted)
{
    std::vector<std::string_view> names;
    for (const Column& column : kColumns) {
        if (wanted(column))
            names.push_back(column.name);
    }
    // joined makes the comma-separated text; the lambda passes each name through unchanged.
    return joined(names, [](std::string_view name) { return name; });
}

} // namespace

std::span<const Column> columns() { return kColumns; }

const Column* findColumn(std::string_view name)
{
    const auto* found = std::find_if(kColumns.begin(), kColumns.end(), [&](const Column& c) { return c.name == name; });
    // The pointer is into the constexpr array and stays valid for the whole run; an unknown name,
    // e.g. "ShipType" with a capital S, gives nullptr.
    return found == kColumns.end() ? nullptr : found;
}

std::string columnNameList()
{
    return joinNames([](const Column&) { return true; });
}

std::string textColumnNameList()
{
    // A column is a text column when its member pointer points to a std::string.
    return joinNames([](const Column& c) { return std::holds_alternative<std::string ShipRequest::*>(c.field); });
}

std::string boxColumnNameList()
{
    // A box column's member pointer points to a bool.
    return joinNames([](const Column& c) { return std::holds_alternative<bool ShipRequest::*>(c.field); });
}

} // namespace valdrek::batch
