#pragma once

#include <string>

namespace valdrek::web {

// The whole form as the page builds it: window caption, size and font sizes,
// every control, the tab order and start focus, the controls the interlocks
// and the pass reach, the lists as shown, the request's sources and the about
// message, as one JSON object.
std::string formJson();

} // namespace valdrek::web
