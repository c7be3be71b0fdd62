#pragma once

#include "ship_request.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace valdrek {

// A line of the pasted text the author is told about: where it is, what it
// holds, and why.
struct PasteNote {
    std::size_t line = 0; // from 1; 0 when the text holds no line at all
    std::string lineText; // the line as pasted, cut short when long
    std::string reason; // one sentence
};

// What a paste of clipboard text into the form comes to: either the form to
// enter, with a note when the texts will not come back exactly, or a refusal
// that leaves the form as it is.
struct ShipPaste {
    std::optional<ShipRequest> wanted; // none: refused
    std::optional<PasteNote> note; // the refusal's reason, or the first warning
};

inline constexpr std::string_view kPasteTitle = "Paste Ship Text";

// Reads one ship from a regload text, a ship text or both, in either order,
// with any line breaks. Fields the script does not tell keep their values in
// `current`.
ShipPaste pasteShip(const ShipRequest& current, std::string_view clipboard);

// The note as the message box says it.
std::string describePaste(const ShipPaste& paste);

} // namespace valdrek
