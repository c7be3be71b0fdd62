/*
 * Looks up a row of kFieldTable by its column name, its field check or its control. Each lookup
 * searches the table linearly in table order, so the first matching row wins.
 */
#include "field_table.h"

#include <algorithm>

namespace valdrek {

const FieldDefinition* findField(std::string_view column)
{
    const auto* found = std::find_if(
        kFieldTable.begin(), kFieldTable.end(), [&](const FieldDefinition& f) { return f.column == column; });
    // A column that no row names yields null, and so does one that differs from a row's name only
    // in case.
    return found == kFieldTable.end() ? nullptr : found;
}

const FieldDefinition& fieldOf(RequestField checked)
{
    return *std::find_if(
        kFieldTable.begin(), kFieldTable.end(), [&](const FieldDefinition& f) { return f.check == checked; });
}

const FieldDefinition* fieldOf(ControlId control)
{
    const auto* found = std::find_if(
        kFieldTable.begin(), kFieldTable.end(), [&](const FieldDefinition& f) { return f.control == control; });
    return found == kFieldTable.end() ? nullptr : found;
}

} // namespace valdrek
