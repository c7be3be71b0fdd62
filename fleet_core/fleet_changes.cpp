/*
 * Applies row and header changes to the fleet's records, each returning the change that undoes it,
 * and sums up how a run of changes altered the rows as one splice. apply dispatches on the variant
 * and folds each change's effect into the splice with RowSplice::then. FleetHistory::flip applies
 * a list of changes in order and replaces the list with the reversed list of their inverses, so
 * one call serves both undo and redo. edits_ and done_ act as a stack with a cursor: run drops any
 * redo tail and caps the count at limit_, while undo and redo flip the edit at the cursor.
 */
#include "fleet_changes.h"

#include <algorithm>

namespace valdrek::fleet {
namespace {

// Lets std::visit take one lambda per alternative.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

void RowSplice::then(const RowSplice& next)
{
    // The header flag stays set once any step has set it.
    header = header || next.header;
    // An empty splice, meaning nothing or only a header change, takes the next splice whole and
    // keeps the header flag.
    if (removed == 0 && inserted == 0) {
        const bool headerOnly = header;
        *this = next;
        header = headerOnly || next.header;
        return;
    }
    // An empty next splice leaves the range as it is.
    if (next.removed == 0 && next.inserted == 0)
        return;
    // Both in the rows as they stand between the two, then back to before the first.
    const std::size_t begin = std::min(at, next.at);
    // Example: first at=2, removed=1, inserted=3, then next at=6, removed=2, inserted=0. This
    // gives begin=2 and end=max(5,8)=8, so endBefore=8-3+1=6 and endAfter=8-2+0=6. The result is
    // at=2, removed=4, inserted=4.
    const std::size_t end = std::max(at + inserted, next.at + next.removed);
    // Rows past end were only shifted by the first splice, so undoing its net change maps end back
    // to before it.
    const std::size_t endBefore = end - inserted + removed;
    // Rows past end were also only shifted by the second splice, so adding its net change maps end
    // to after it.
    const std::size_t endAfter = end - next.removed + next.inserted;
    at = begin;
    removed = endBefore - begin;
    inserted = endAfter - begin;
}

FleetChange apply(FleetRecords& records, FleetChange change, RowSplice& splice)
{
    return std::visit(Overloaded{
                          [&](SetRows& set) -> FleetChange {
                              // set is returned as its own inverse once swapRows has taken its
                              // rows. The splice replaces as many rows as it inserts.
                              records.swapRows(set.at, set.rows);
                              splice.then({set.at, set.rows.size(), set.rows.size()});
                              return std::move(set);
                          },
                          [&](InsertRows& insert) -> FleetChange {
                              // The count is taken before the rows are moved from.
                              const std::size_t count = insert.rows.size();
                              records.insert(insert.at, std::move(insert.rows));
                              splice.then({insert.at, 0, count});
                              return EraseRows{insert.at, count};
                          },
                          [&](EraseRows& erase) -> FleetChange {
                              splice.then({erase.first, erase.count, 0});
                              // The rows that records.erase returns become the inverse insertion.
                              return InsertRows{erase.first, records.erase(erase.first, erase.count)};
                          },
                          [&](MoveRows& move) -> FleetChange {
                              records.move(move.first, move.count, move.to);
                              // A move touches every row from the lower of first and to through
                              // the block's end at the higher. For first=5, count=2, to=1, this
                              // gives begin=1 and span=5+2-1=6, covering rows 1 to 6.
                              const std::size_t begin = std::min(move.first, move.to);
                              const std::size_t span = std::max(move.first, move.to) + move.count - begin;
                              splice.then({begin, span, span});
                              // The inverse moves the block from where it landed back to first.
                              return MoveRows{move.to, move.count, move.first};
                          },
                          [&](ReorderRows& reorder) -> FleetChange {
                              records.reorder(reorder.order);
                              // back is the inverse permutation: row i took old row order[i], so
                              // back[order[i]] = i. For order {2,0,1}, back is {1,2,0}.
                              std::vector<std::size_t> back(reorder.order.size());
                              for (std::size_t row = 0; row < reorder.order.size(); ++row)
                                  back[reorder.order[row]] = row;
                              // A reorder is counted as replacing every row.
                              splice.then({0, back.size(), back.size()});
                              return ReorderRows{std::move(back)};
                          },
                          [&](SetHeader& set) -> FleetChange {
                              // The old header is copied out before it is replaced, so it can be
                              // returned as the inverse.
                              std::vector<std::string> old = records.header();
                              records.setHeader(std::move(set.header));
                              // A header change touches no row, only the flag.
                              splice.then({0, 0, 0, true});
                              return SetHeader{std::move(old)};
                          },
                      },
        change);
}

RowSplice FleetHistory::flip(FleetRecords& records, std::vector<FleetChange>& changes)
{
    RowSplice splice;
    std::vector<FleetChange> back;
    back.reserve(changes.size());
    for (FleetChange& change : changes)
        back.push_back(apply(records, std::move(change), splice));
    // The inverses are stored in reverse order, so the last change is taken back first.
    std::reverse(back.begin(), back.end());
    changes = std::move(back);
    return splice;
}

RowSplice FleetHistory::run(FleetRecords& records, std::vector<FleetChange> changes)
{
    const RowSplice splice = flip(records, changes);
    // A new edit drops every undone edit after the cursor, so those can no longer be redone.
    edits_.resize(done_);
    // When the history holds limit_ edits, the oldest one is dropped to make room.
    if (edits_.size() == limit_)
        edits_.erase(edits_.begin());
    edits_.push_back(std::move(changes));
    done_ = edits_.size();
    return splice;
}

std::optional<RowSplice> FleetHistory::undo(FleetRecords& records)
{
    if (!canUndo())
        return std::nullopt;
    // The cursor steps back first. Then the stored undo is flipped in place into the redo of the
    // same edit.
    return flip(records, edits_[--done_]);
}

std::optional<RowSplice> FleetHistory::redo(FleetRecords& records)
{
    if (!canRedo())
        return std::nullopt;
    // flip turns the stored redo into the undo of the same edit, and then the cursor moves past
    // it.
    return flip(records, edits_[done_++]);
}

void FleetHistory::clear()
{
    edits_.clear();
    done_ = 0;
}

} // namespace valdrek::fleet
