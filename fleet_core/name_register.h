#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// Which row first used each name. Built for a million names and more: the
// names are packed into large blocks and the table holds one number per
// slot, about a third of what a node-based map takes.
class NameRegister {
public:
    // The row that used the name before, or nothing when it is new (then this row has it).
    std::optional<std::size_t> use(std::string_view name, std::size_t row);

    // Starts loading the slot use() will read first, so other work can hide the wait.
    void prefetch(std::string_view name) const;

private:
    struct Entry {
        std::uint64_t row;
        std::string_view name;
    };

    std::uint64_t store(std::string_view name, std::size_t row);
    Entry entry(std::uint64_t reference) const;
    void grow();

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0;
    // Zeroed by calloc, which takes fresh pages from the system for a large
    // table instead of clearing them. 0: an empty slot.
    struct Free {
        void operator()(std::uint64_t* slots) const { std::free(slots); }
    };
    std::unique_ptr<std::uint64_t[], Free> slots_;
    std::size_t slotCount_ = 0;
    std::size_t count_ = 0;
    int shift_ = 64; // a hash shifted right by this is its first slot
};

} // namespace valdrek::fleet
