#pragma once

#include "request_field.h"
#include "ship_request.h"

#include <span>
#include <string>
#include <string_view>

namespace valdrek {

// Which control of the form each request field is read from.
struct TextSource {
    RequestField field;
    std::string ShipRequest::*text;
    std::string_view control;
};

struct BoxSource {
    std::string_view control;
    bool ShipRequest::*ticked;
    bool ShipRequest::*enabled; // null: the pass does not read the box's enabled state
};

// In RequestField order.
std::span<const TextSource> textSources();
// Check1 to Check8.
std::span<const BoxSource> boxSources();

std::string_view controlOf(RequestField field);

} // namespace valdrek
