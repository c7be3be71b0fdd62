#pragma once

#include "project_version.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// The form as plain data: every control, its place, its texts and its state at
// start, the lists, the tab order and the window itself. Each front end (the
// Qt window, the web page) builds its form from this and nothing else.
//
// All texts are UTF-8 and null-terminated; an empty text is "" (never null),
// except `container`, which is null for a control that sits on the window.

namespace valdrek {

enum class ControlKind {
    Frame, // group frame with an optional caption; holds other controls
    ScriptBox, // generated output: multi-line, editable, drag-out and drop-in
    CaptionBox, // read-only single-line text box standing in for a label; takes the focus
    TextBox, // single-line input
    DropDown, // editable drop-down: pick from the list or type any text
    Picture, // the logo; a click opens the about message
    CheckBox,
    Label,
};

// Which catalogue list fills a drop-down when the form is loaded.
enum class ListSource {
    None,
    ShipTypes,
    Allegiances,
    Orders,
};

// Positions and sizes as the form was laid out, in twips relative to the
// container's top-left corner (15 twips are one pixel at 96 dpi).
struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kTwipsPerPixel = 15;

struct ControlDefinition {
    const char* name; // the form name: also the page's element id
    ControlKind kind;
    const char* container; // name of the enclosing frame; null: the window itself
    TwipRect twips;
    const char* text; // caption, or initial text of a box or a drop-down's edit field
    const char* toolTip;
    const char* accessibleName; // for the controls that have no caption of their own
    bool enabled = true; // at start
    ListSource list = ListSource::None;
    bool sortedList = false; // the list is shown sorted alphabetically, case ignored
    bool verticalScrollBar = false; // always shown; otherwise a box has no scroll bar
};

// The trailing space belongs to the caption.
inline constexpr const char* kWindowCaption = "Valdrek (v" VALDREK_VERSION ") ";
inline constexpr TwipRect kClientAreaTwips{0, 0, 9210, 7605};
inline constexpr const char* kStartFocus = "Text2";
// The form's font size, 8 pt at 96 dpi.
inline constexpr int kFormPixelSize = 11;
// A caption clipped at the form's size is set smaller, down to this size: below
// it a caption is no longer readable.
inline constexpr int kSmallestCaptionPixelSize = 7;
inline constexpr std::size_t kControlCount = 38;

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

// The controls that ticking "Insert order" enables and unticking disables.
std::span<const std::string_view> orderControls();

// The player's ship cannot be a hulk: ticking the player's box disables this one.
inline constexpr std::string_view kHulkBox = "Check7";

// Where the regeneration pass shows its results.
struct PassTargets {
    std::string_view regload; // script box for the regload text
    std::string_view ship; // script box for the ship text
    std::string_view targetCaption; // label above the target field
    std::string_view indieBox; // check box the pass enables or disables
};
inline constexpr PassTargets kPassTargets{"regline", "Text1", "Label4", "Check5"};

// A drop-down's list entries in the order they are shown: the catalogue's
// order, or sorted when the control asks for it. Empty for other controls.
std::vector<std::string_view> listEntries(const ControlDefinition& control);

} // namespace valdrek
