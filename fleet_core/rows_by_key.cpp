/*
 * Keeps, for each key, the rows that use it and which of them stands first by positions_. The
 * first row is updated on each add and remove, and firstChanged_ hears of both the old and the new
 * first row.
 */
#include "rows_by_key.h"

#include <algorithm>

namespace valdrek::fleet {

void RowsByKey::add(std::string_view key, RowId row)
{
    auto found = keys_.find(key);
    if (found == keys_.end()) {
        // A new key's only row becomes first without firstChanged_ being told.
        keys_.emplace(std::string(key), Users{{row}, row});
        return;
    }
    Users& users = found->second;
    users.rows.push_back(row);
    if (before(row, users.first))
        setFirst(users, row);
}

void RowsByKey::remove(std::string_view key, RowId row)
{
    const auto found = keys_.find(key);
    if (found == keys_.end())
        return;
    std::vector<RowId>& rows = found->second.rows;
    const auto at = std::find(rows.begin(), rows.end(), row);
    if (at == rows.end())
        return;
    *at = rows.back();
    rows.pop_back();
    if (rows.empty())
        keys_.erase(found);
    else if (found->second.first == row)
        findFirst(key);
}

void RowsByKey::findFirst(std::string_view key)
{
    if (const auto found = keys_.find(key); found != keys_.end())
        findFirst(found->second);
}

void RowsByKey::findEveryFirst()
{
    for (auto& [key, users] : keys_)
        findFirst(users);
}

void RowsByKey::findFirst(Users& users)
{
    setFirst(users,
        *std::min_element(users.rows.begin(), users.rows.end(), [this](RowId a, RowId b) { return before(a, b); }));
}

void RowsByKey::setFirst(Users& users, RowId row)
{
    const RowId was = users.first;
    users.first = row;
    if (was != row && firstChanged_) {
        firstChanged_(was);
        firstChanged_(row);
    }
}

const RowsByKey::Users* RowsByKey::find(std::string_view key) const
{
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : &found->second;
}

} // namespace valdrek::fleet
