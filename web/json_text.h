#pragma once

#include <string>
#include <string_view>

namespace valdrek::web {

// Appends text as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

} // namespace valdrek::web
