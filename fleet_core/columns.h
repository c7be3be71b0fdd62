#pragma once

#include <string>

namespace valdrek::fleet {

// The table's column names, "shipType, allegiance, ...", in table order, for
// messages and --help.
std::string columnNameList();
std::string textColumnNameList();
std::string boxColumnNameList();

} // namespace valdrek::fleet
