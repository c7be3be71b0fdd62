#pragma once

#include "fleet_records.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace valdrek::fleet {

// The changes an edit of the fleet is made of. Each, applied, gives back the
// change that takes it back, so that every edit can be undone and redone.
struct SetRows {
    std::size_t at;
    std::vector<TableRow> rows; // replace the rows from `at` on
};
struct InsertRows {
    std::size_t at;
    std::vector<TableRow> rows;
};
struct EraseRows {
    std::size_t first;
    std::size_t count;
};
struct MoveRows {
    std::size_t first;
    std::size_t count;
    std::size_t to; // where the first of them ends up
};
struct ReorderRows {
    std::vector<std::size_t> order; // row i becomes what row order[i] was
};
struct SetHeader {
    std::vector<std::string> header;
};
using FleetChange = std::variant<SetRows, InsertRows, EraseRows, MoveRows, ReorderRows, SetHeader>;

// What changes did to the rows, as one splice: the `removed` rows from `at`
// on were replaced by the `inserted` rows that stand there now.
struct RowSplice {
    std::size_t at = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;
    bool header = false; // the header changed too

    // This splice, then `next` on the rows it left.
    void then(const RowSplice& next);
};

// Applies the change; returns the change that takes it back.
FleetChange apply(FleetRecords& records, FleetChange change, RowSplice& splice);

// The edits made, to be undone and redone, at most `limit` of them.
class FleetHistory {
public:
    explicit FleetHistory(std::size_t limit)
        : limit_(limit)
    {
    }

    // Applies the changes in order, as one edit.
    RowSplice run(FleetRecords& records, std::vector<FleetChange> changes);
    // Nothing when there is no edit to undo or redo.
    std::optional<RowSplice> undo(FleetRecords& records);
    std::optional<RowSplice> redo(FleetRecords& records);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < edits_.size(); }
    void clear();

private:
    // Applies the changes; they become the ones that take them back.
    static RowSplice flip(FleetRecords& records, std::vector<FleetChange>& changes);

    std::size_t limit_;
    std::vector<std::vector<FleetChange>> edits_; // before done_: what undoes each; after: what redoes it
    std::size_t done_ = 0;
};

} // namespace valdrek::fleet
