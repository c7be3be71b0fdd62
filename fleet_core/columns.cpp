/*
 * Builds comma-joined lists of column names by walking the field table in order and keeping the
 * fields a predicate accepts.
 */
#include "columns.h"

#include "field_table.h"
#include "joined_list.h"

#include <vector>

namespace valdrek::fleet {
namespace {

template <class Predicate> std::string joinNames(Predicate wanted)
{
    std::vector<std::string_view> names;
    for (const FieldDefinition& field : kFieldTable) {
        if (wanted(field))
            names.push_back(field.column);
    }
    return joined(names, [](std::string_view name) { return name; });
}

} // namespace

std::string columnNameList()
{
    // The mission line column is not in the field table, so it is added at the end.
    return joinNames([](const FieldDefinition&) { return true; }) + ", " + std::string(kMissionLineColumn);
}

std::string textColumnNameList()
{
    // Text and List fields are both counted as text columns.
    return joinNames([](const FieldDefinition& f) { return f.kind != FieldKind::Box; });
}

std::string boxColumnNameList()
{
    return joinNames([](const FieldDefinition& f) { return f.kind == FieldKind::Box; });
}

} // namespace valdrek::fleet
