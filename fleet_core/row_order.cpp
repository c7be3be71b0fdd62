/*
 * Sorts row indices the way a spreadsheet sorts a column, and counts a name's trailing number on
 * until the name is free. sortedRows turns each cell into a key once, then stable-sorts the
 * indices by those keys.
 */
#include "row_order.h"

#include "field_checks.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace valdrek::fleet {
namespace {

constexpr int kEmpty = 2;

// How a cell sorts: its rank (a number, a text, empty), then its value.
struct SortKey {
    int rank;
    double number = 0;
    std::string text;
};

SortKey keyOf(std::string_view cell)
{
    if (cell.empty())
        return {kEmpty, 0, {}};
    // A plain number sorts by its value, so "10" comes after "9".
    if (isPlainNumber(cell))
        return {0, std::strtod(std::string(cell).c_str(), nullptr), {}};
    std::string folded(cell);
    // Only ASCII letters are folded, so "Tug" and "tug" compare equal while other bytes keep their
    // value.
    std::transform(folded.begin(), folded.end(), folded.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return {1, 0, std::move(folded)};
}

} // namespace

std::vector<std::size_t> sortedRows(
    std::size_t rows, const std::function<std::string_view(std::size_t row)>& cell, bool descending)
{
    std::vector<SortKey> keys;
    keys.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row)
        keys.push_back(keyOf(cell(row)));
    std::vector<std::size_t> order(rows);
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto ascending = [&keys](std::size_t a, std::size_t b) {
        const SortKey& x = keys[a];
        const SortKey& y = keys[b];
        if (x.rank != y.rank)
            return x.rank < y.rank;
        return x.rank == 0 ? x.number < y.number : x.text < y.text;
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Empties are tested before the direction is applied, so they stay last when descending
        // too; two empties compare equal and keep their order.
        const bool aEmpty = keys[a].rank == kEmpty;
        const bool bEmpty = keys[b].rank == kEmpty;
        if (aEmpty || bEmpty)
            return !aEmpty && bEmpty;
        return descending ? ascending(b, a) : ascending(a, b);
    });
    return order;
}

std::string freeName(std::string_view name, const std::function<bool(std::string_view name)>& taken)
{
    if (name.empty())
        return {};
    // "Tug12" gives a stem of "Tug" and a first candidate of "Tug13". For an all-digit name, npos
    // + 1 wraps to 0, so the stem is empty.
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    const std::string stem(name.substr(0, digits));
    std::size_t number
        = digits < name.size() ? std::strtoull(std::string(name.substr(digits)).c_str(), nullptr, 10) : 1;
    for (;;) {
        std::string candidate = stem + std::to_string(++number);
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace valdrek::fleet
