#pragma once

#include "control_table.h"
#include "project_version.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

// Every control of the table, by name, in table order.
enum class ControlId : std::uint8_t {
#define VALDREK_CONTROL_ID(name, ...) name,
    VALDREK_CONTROL_TABLE(VALDREK_CONTROL_ID)
#undef VALDREK_CONTROL_ID
};

#define VALDREK_COUNT_ONE(...) +1
inline constexpr std::size_t kControlCount = 0 VALDREK_CONTROL_TABLE(VALDREK_COUNT_ONE);
#undef VALDREK_COUNT_ONE

constexpr std::size_t indexOf(ControlId control) { return static_cast<std::size_t>(control); }

struct ControlDefinition {
    const char* name; // what the code calls it, as ControlId does
    const char* formName; // the form's own name: the window's object name and the page's element id
    ControlKind kind;
    std::optional<ControlId> container; // the enclosing frame; none: the window itself
    TwipRect twips;
    const char* text; // caption, or initial text of a box or a drop-down's edit field
    const char* toolTip;
    const char* accessibleName; // for the controls that have no caption of their own
    bool enabled = true; // at start
    ListSource list = ListSource::None;
    bool sortedList = false; // the list is shown sorted alphabetically, case ignored
    bool verticalScrollBar = false; // always shown; otherwise a box has no scroll bar
};

namespace detail::containers {
// Lets a row name its container plainly: a frame's name, or `Window` for none.
inline constexpr std::nullopt_t Window = std::nullopt;
#define VALDREK_CONTAINER(name, ...) inline constexpr ControlId name = ControlId::name;
VALDREK_CONTROL_TABLE(VALDREK_CONTAINER)
#undef VALDREK_CONTAINER
} // namespace detail::containers

// In creation order (control_table.h), indexed by ControlId.
inline constexpr ControlDefinition kControls[]{
#define VALDREK_CONTROL_DEFINITION(name, formName, kind, container, ...)                                               \
    ControlDefinition{#name, #formName, ControlKind::kind, detail::containers::container, __VA_ARGS__},
    VALDREK_CONTROL_TABLE(VALDREK_CONTROL_DEFINITION)
#undef VALDREK_CONTROL_DEFINITION
};
static_assert(std::size(kControls) == kControlCount);

// The trailing space belongs to the caption.
inline constexpr const char* kWindowCaption = "Valdrek (v" VALDREK_VERSION ") ";
inline constexpr TwipRect kClientAreaTwips{0, 0, 9210, 7605};
inline constexpr ControlId kStartFocus = ControlId::shipName;
// The form's font size, 8 pt at 96 dpi.
inline constexpr int kFormPixelSize = 11;
// A caption clipped at the form's size is set smaller, down to this size: below
// it a caption is no longer readable.
inline constexpr int kSmallestCaptionPixelSize = 7;

// What the logo opens: a modal message with an OK button.
struct AboutMessage {
    std::string_view title;
    std::string_view text;
};
inline constexpr AboutMessage kAboutMessage{"About Valdrek",
    "Valdrek (v" VALDREK_VERSION ")\n\nWrites, as you type, the regload text and the ship text of one ship for "
    "your mission script."};

// In creation order (control_table.h), indexed by ControlId.
std::span<const ControlDefinition> controlTable();
// The form's own name of a control: its object name in the window, its id in the page.
std::string_view formName(ControlId control);

// An input and the control that shows its caption beside it.
struct CaptionLink {
    ControlId input;
    ControlId caption;
};

// The drop-downs' captions. An editable drop-down is named by its own text,
// so a screen reader learns its caption only from this link.
std::span<const CaptionLink> dropDownCaptions();

// The order the Tab key visits the controls in. Controls that cannot take the
// focus, and disabled ones, are skipped when tabbing.
std::span<const ControlId> tabOrder();

// The controls that ticking "Insert order" enables and unticking disables.
inline constexpr ControlId kOrderControls[]{
    ControlId::order, ControlId::targetName, ControlId::targetCaption, ControlId::orderCaption};

// The player's ship cannot be a hulk: ticking the player's box disables this one.
inline constexpr ControlId kHulkBox = ControlId::hulk;

// Where the regeneration pass shows its results.
struct PassTargets {
    ControlId regload; // script box for the regload text
    ControlId ship; // script box for the ship text
    ControlId targetCaption; // label above the target field
    ControlId indieBox; // check box the pass enables or disables
};
inline constexpr PassTargets kPassTargets{
    ControlId::regloadText, ControlId::shipText, ControlId::targetCaption, ControlId::indieTextures};

// A drop-down's list entries in the order they are shown: the catalogue's
// order, or sorted when the control asks for it. Empty for other controls.
std::vector<std::string_view> listEntries(const ControlDefinition& control);

} // namespace valdrek
