#include "name_register.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>

namespace valdrek::fleet {
namespace {

constexpr int kOffsetBits = 20;
constexpr std::size_t kBlockSize = std::size_t{1} << kOffsetBits;
// A slot holds 1 + the entry's place (block and offset) in its low bits, and
// the top bits of the name's hash above them. The top bits also choose the
// slot, so most slots of other names are passed over, and the table grows,
// without reading any entry.
constexpr int kPlaceBits = 38;
constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;
constexpr std::size_t kMostBlocks = std::size_t{1} << (kPlaceBits - kOffsetBits);
constexpr int kTagBits = 64 - kPlaceBits;
constexpr std::size_t kHeaderSize = sizeof(std::uint64_t) + sizeof(std::uint32_t); // row, then name length

// The slot and the tag come from the hash's top bits. Where std::hash gives
// only 32 bits (WebAssembly), every name would take slot 0 and one tag: an odd
// multiplier spreads them over all 64.
std::uint64_t hashOf(std::string_view name)
{
    const std::uint64_t hash = std::hash<std::string_view>{}(name);
    if constexpr (sizeof(std::size_t) < sizeof(std::uint64_t))
        return hash * 0x9E3779B97F4A7C15u;
    return hash;
}

std::uint64_t tagOf(std::uint64_t hash) { return hash & ~kPlaceMask; }

} // namespace

std::optional<std::size_t> NameRegister::use(std::string_view name, std::size_t row)
{
    if ((count_ + 1) * 4 > slotCount_ * 3)
        grow();
    const std::size_t mask = slotCount_ - 1;
    const std::uint64_t hash = hashOf(name);
    for (std::size_t slot = hash >> shift_;; slot = (slot + 1) & mask) {
        if (slots_[slot] == 0) {
            slots_[slot] = tagOf(hash) | store(name, row);
            ++count_;
            return std::nullopt;
        }
        if (tagOf(slots_[slot]) != tagOf(hash))
            continue;
        const Entry known = entry(slots_[slot]);
        if (known.name == name)
            return static_cast<std::size_t>(known.row);
    }
}

void NameRegister::prefetch(std::string_view name) const
{
    if (slotCount_ != 0)
        __builtin_prefetch(&slots_[hashOf(name) >> shift_]);
}

std::uint64_t NameRegister::store(std::string_view name, std::size_t row)
{
    const std::size_t size = kHeaderSize + name.size();
    // A name longer than a block gets one of its own, so every offset fits its bits.
    if (blocks_.empty() || blockUsed_ + size > kBlockSize) {
        if (blocks_.size() == kMostBlocks)
            throw std::length_error("too many names to tell apart");
        blocks_.push_back(std::unique_ptr<char[]>(new char[std::max(kBlockSize, size)]));
        blockUsed_ = 0;
    }
    char* at = blocks_.back().get() + blockUsed_;
    const std::uint64_t storedRow = row;
    const auto storedSize = static_cast<std::uint32_t>(name.size());
    std::memcpy(at, &storedRow, sizeof storedRow);
    std::memcpy(at + sizeof storedRow, &storedSize, sizeof storedSize);
    std::memcpy(at + kHeaderSize, name.data(), name.size());
    const std::uint64_t reference = 1 + ((std::uint64_t{blocks_.size() - 1} << kOffsetBits) | blockUsed_);
    blockUsed_ += size;
    return reference;
}

NameRegister::Entry NameRegister::entry(std::uint64_t reference) const
{
    const std::uint64_t place = (reference & kPlaceMask) - 1;
    const char* at = blocks_[place >> kOffsetBits].get() + (place & (kBlockSize - 1));
    std::uint64_t row = 0;
    std::uint32_t size = 0;
    std::memcpy(&row, at, sizeof row);
    std::memcpy(&size, at + sizeof row, sizeof size);
    return {row, std::string_view(at + kHeaderSize, size)};
}

void NameRegister::grow()
{
    const std::size_t oldCount = slotCount_;
    slotCount_ = std::max<std::size_t>(slotCount_ * 2, 1024);
    auto old = std::exchange(
        slots_, decltype(slots_)(static_cast<std::uint64_t*>(std::calloc(slotCount_, sizeof(std::uint64_t)))));
    if (!slots_)
        throw std::bad_alloc();
    int bits = 0;
    while ((std::size_t{1} << bits) < slotCount_)
        ++bits;
    shift_ = 64 - bits;
    const std::size_t mask = slotCount_ - 1;
    for (const std::uint64_t reference : std::span(old.get(), oldCount)) {
        if (reference == 0)
            continue;
        const std::uint64_t hash = bits <= kTagBits ? reference : hashOf(entry(reference).name);
        std::size_t slot = hash >> shift_;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = reference;
    }
}

} // namespace valdrek::fleet
