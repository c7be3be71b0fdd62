#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace valdrek::batch {

// Writes the pieces to a temporary file beside `path`, then renames it over
// `path`: the file is replaced whole or left as it was. Returns what went wrong.
std::optional<std::string> writeFileWhole(const std::string& path, std::span<const std::string_view> pieces);

} // namespace valdrek::batch
