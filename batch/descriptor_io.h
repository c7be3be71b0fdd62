#pragma once

#include <functional>
#include <string_view>

namespace valdrek::batch {

// All of `bytes` to the descriptor, going on after a signal; false, with
// errno set, when a write fails.
bool writeAll(int fd, std::string_view bytes);

// Hands every piece read from the descriptor, from where it stands to its end,
// to `take`; false, with errno set, when a read fails, or when `take` does.
bool readToEnd(int fd, const std::function<bool(std::string_view piece)>& take);

} // namespace valdrek::batch
