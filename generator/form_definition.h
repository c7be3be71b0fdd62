#pragma once

#include "project_version.h"

#include <span>
#include <string_view>

namespace valdrek {

enum class ControlKind {
    Frame,
    ScriptBox, // generated output, multi-line
    CaptionBox, // read-only text standing in for a label
    TextBox,
    DropDown,
    Picture,
    CheckBox,
    Label,
};

enum class ControlExtra {
    None,
    SortedList,
    VerticalScrollBar,
};

// Positions and sizes as the form was laid out, in twips.
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kTwipsPerPixel = 15;

struct ControlDefinition {
    const char* name;
    ControlKind kind;
    const char* container; // null: the window itself
    TwipRect twips;
    const char* text; // caption or initial text
    const char* toolTip;
    const char* accessibleName; // for the controls that have no caption of their own
    bool enabled = true;
    ControlExtra extra = ControlExtra::None;
};

// The trailing space belongs to the caption.
inline constexpr const char* kWindowCaption = "Valdrek (v" VALDREK_VERSION ") ";

inline constexpr TwipRect kClientAreaTwips{0, 0, 9210, 7605};

// What the logo opens: a modal message with an OK button.
struct AboutMessage {
    std::string_view title;
    std::string_view text;
};
inline constexpr AboutMessage kAboutMessage{"About Valdrek",
    "Valdrek (v" VALDREK_VERSION ")\n\nWrites, as you type, the regload text and the ship text of one ship for "
    "your mission script."};

// In creation order: every container comes before its children, and later
// controls are stacked above earlier ones.
std::span<const ControlDefinition> controlTable();

// An input and the control that shows its caption beside it.
struct CaptionLink {
    std::string_view input;
    std::string_view caption;
};

// The drop-downs' captions. An editable drop-down is named by its own text,
// so a screen reader learns its caption only from this link.
std::span<const CaptionLink> dropDownCaptions();

// Control names in the order the Tab key visits them. Controls that cannot take
// the focus, and disabled ones, are skipped when tabbing.
std::span<const std::string_view> tabOrder();

} // namespace valdrek
