#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace valdrek::fleet_map {

// Texts that repeat from ship to ship (a type, an allegiance, an order),
// kept once each under a small number; their addresses never change.
class TextIds {
public:
    // The text's number, given it the first time it is seen.
    std::uint32_t id(std::string_view text);
    std::string_view text(std::uint32_t id) const { return *texts_[id]; }

private:
    std::deque<std::string> storage_;
    std::vector<const std::string*> texts_;
    std::unordered_map<std::string_view, std::uint32_t> ids_;
};

} // namespace valdrek::fleet_map
