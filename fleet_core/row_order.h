#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// The rows in the order a spreadsheet sorts a column: numbers first, by
// value, then texts, by their letters whatever their case, and empty cells
// last either way; rows that compare equal keep their order. `cell(row)` is
// the row's text in the column. Row i of the result is the row order[i].
std::vector<std::size_t> sortedRows(
    std::size_t rows, const std::function<std::string_view(std::size_t row)>& cell, bool descending);

// A name made from `name` that `taken` says no ship has: its number counted
// on ("Tug1" gives "Tug2", "Tug" gives "Tug2"). An empty name stays empty.
std::string freeName(std::string_view name, const std::function<bool(std::string_view name)>& taken);

} // namespace valdrek::fleet
