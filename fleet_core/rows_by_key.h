#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace valdrek::fleet {

// A row as the fleet's records know it, whatever place it moves to.
using RowId = std::uint32_t;

// Which rows use each key (a sceneName, a registration), and the first of
// them in the table's order, kept as rows change, come and go.
class RowsByKey {
public:
    struct Users {
        std::vector<RowId> rows; // in no order
        RowId first; // the one standing first
    };

    // `positions[id]` is where row `id` stands. `firstChanged` hears of
    // each row that stops or starts being the first of its key.
    explicit RowsByKey(const std::vector<std::uint32_t>& positions, std::function<void(RowId)> firstChanged = {})
        : positions_(positions)
        , firstChanged_(std::move(firstChanged))
    {
    }

    void add(std::string_view key, RowId row);
    void remove(std::string_view key, RowId row);
    // After rows of the key moved past others: which is first may have changed.
    void findFirst(std::string_view key);
    void findEveryFirst();
    void clear() { keys_.clear(); }

    const Users* find(std::string_view key) const;
    template <class Visit> void forEach(Visit visit) const
    {
        for (const auto& [key, users] : keys_)
            visit(std::string_view(key), users);
    }

    // For containers of strings looked up by views.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

private:
    bool before(RowId a, RowId b) const { return positions_[a] < positions_[b]; }
    void findFirst(Users& users);
    void setFirst(Users& users, RowId row);

    const std::vector<std::uint32_t>& positions_;
    std::function<void(RowId)> firstChanged_;
    std::unordered_map<std::string, Users, Hash, std::equal_to<>> keys_;
};

} // namespace valdrek::fleet
