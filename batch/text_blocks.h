#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::batch {

// Append-only text in blocks of fixed capacity: growing never copies what is
// already stored, so a large script needs little more memory than its size.
class TextBlocks {
public:
    void append(std::string_view text);
    std::span<const std::string> blocks() const { return blocks_; }

private:
    static constexpr std::size_t kBlockCapacity = std::size_t{1} << 20;
    std::vector<std::string> blocks_;
};

} // namespace valdrek::batch
