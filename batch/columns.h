#pragma once

#include "ship_request.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace valdrek::batch {

// A table column fills one form field: a text as written, or a check box.
struct Column {
    std::string_view name;
    std::variant<std::string ShipRequest::*, bool ShipRequest::*> field;
};

const Column* findColumn(std::string_view name); // exact, case-sensitive
std::span<const Column> columns(); // in table order

// "shipType, allegiance, ..." in table order, for messages and --help.
std::string columnNameList();
std::string textColumnNameList();
std::string boxColumnNameList();

} // namespace valdrek::batch
