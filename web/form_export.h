#pragma once

#include <string>

namespace valdrek::web {

// The whole form as the page builds it: window caption and size, every
// control, the tab order, the lists as shown, the request's sources and the
// about message, as one JSON object.
std::string formJson();

} // namespace valdrek::web
