#pragma once

#include <string>

namespace valdrek::web {

// The whole form as the page builds it: window caption, size and font sizes,
// every control, the tab order and start focus, the controls that show the
// pass's results, the lists as shown, the request's fields and the about
// message, as one JSON object. A control is named twice: "name" as the code
// calls it, "id" as the form does; every other reference to a control is its id.
std::string formJson();

} // namespace valdrek::web
