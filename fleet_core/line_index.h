#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace valdrek::fleet {

// How many lines each row holds, summed up to any row and searched by line
// in O(log n) (a Fenwick tree), so that a row's change of size moves every
// later line without touching the later rows.
class LineIndex {
public:
    void assign(std::span<const std::uint32_t> lines);
    std::size_t size() const { return tree_.size() - 1; }

    void add(std::size_t row, std::int64_t lines);
    // The lines of the rows before `row`.
    std::size_t before(std::size_t row) const;
    std::size_t total() const { return before(size()); }
    // The row holding line `line` (counted from 0 over all rows' lines): the
    // last row whose lines before it are at most `line`; size() past the end.
    std::size_t rowOfLine(std::size_t line) const;

private:
    // From 1: tree_[i] sums the lines of the i & -i rows that end with row i - 1.
    std::vector<std::uint64_t> tree_ = std::vector<std::uint64_t>(1);
};

} // namespace valdrek::fleet
