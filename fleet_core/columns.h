#pragma once

#include <string>
#include <string_view>

namespace valdrek::fleet {

// Beside the form's fields, a table may name for each row the ship of a
// mission it was read from: the line of its CREATE_SHIP line there.
// --to-table writes it; the batch reads it only to write a mission again.
inline constexpr std::string_view kMissionLineColumn = "missionLine";

// The table's column names, "shipType, allegiance, ...", in table order, for
// messages and --help.
std::string columnNameList();
std::string textColumnNameList();
std::string boxColumnNameList();

} // namespace valdrek::fleet
