/*
 * A Fenwick tree over each row's line count: assign builds it in one pass, add shifts one row,
 * before sums a prefix, and rowOfLine descends the tree to the row holding a line.
 */
#include "line_index.h"

#include <bit>

namespace valdrek::fleet {
namespace {

// The lowest set bit, i & -i written for an unsigned value: 12 gives 4.
std::size_t lowestBit(std::size_t i) { return i & (~i + 1); }

} // namespace

void LineIndex::assign(std::span<const std::uint32_t> lines)
{
    tree_.assign(lines.size() + 1, 0);
    for (std::size_t i = 1; i < tree_.size(); ++i) {
        tree_[i] += lines[i - 1];
        if (const std::size_t parent = i + lowestBit(i); parent < tree_.size())
            tree_[parent] += tree_[i];
    }
}

void LineIndex::add(std::size_t row, std::int64_t lines)
{
    // A negative count wraps in the cast and the unsigned sums wrap back, so lines can be taken
    // away as well as added.
    for (std::size_t i = row + 1; i < tree_.size(); i += lowestBit(i))
        tree_[i] += static_cast<std::uint64_t>(lines);
}

std::size_t LineIndex::before(std::size_t row) const
{
    std::uint64_t sum = 0;
    for (std::size_t i = row; i > 0; i -= lowestBit(i))
        sum += tree_[i];
    return static_cast<std::size_t>(sum);
}

std::size_t LineIndex::rowOfLine(std::size_t line) const
{
    std::size_t row = 0;
    std::uint64_t left = line;
    for (std::size_t step = std::bit_floor(size()); step != 0; step >>= 1) {
        if (row + step < tree_.size() && tree_[row + step] <= left) {
            row += step;
            left -= tree_[row];
        }
    }
    return row;
}

} // namespace valdrek::fleet
