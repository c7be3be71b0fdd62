#pragma once

#include <functional>
#include <string_view>

namespace valdrek::fleet {

// Where written text goes, piece by piece: false, with errno set, when it
// could not go there.
using TextSink = std::function<bool(std::string_view piece)>;

} // namespace valdrek::fleet
