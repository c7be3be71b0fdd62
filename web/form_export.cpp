/*
 * Builds the single JSON object the page makes its form from. kindName turns control and field
 * kinds into names, and writeControl writes one control as an object. formJson writes the form's
 * parts in a fixed order: window metrics, controls, line-break code points, tab order, start
 * focus, pass targets, list entries, fields in table order, and the about text. Only a control's
 * "name" uses its code name; every other reference goes through formName, so the page can match
 * controls by id alone.
 */
#include "form_export.h"

#include "field_table.h"
#include "form_definition.h"
#include "json_text.h"
#include "line_breaks.h"

#include <utility>

namespace valdrek::web {
namespace {

// Switches rather than tables, so that a kind added to the form is a warning here.
std::string_view kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
        return "Frame";
    case ControlKind::ScriptBox:
        return "ScriptBox";
    case ControlKind::CaptionBox:
        return "CaptionBox";
    case ControlKind::TextBox:
        return "TextBox";
    case ControlKind::DropDown:
        return "DropDown";
    case ControlKind::Picture:
        return "Picture";
    case ControlKind::CheckBox:
        return "CheckBox";
    case ControlKind::Label:
        return "Label";
    }
    // A value outside the listed cases falls through to an empty view, which is written as an
    // empty JSON string.
    return {};
}

std::string_view kindName(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
        return "Text";
    case FieldKind::List:
        return "List";
    case FieldKind::Box:
        return "Box";
    }
    return {};
}

void writeControl(JsonWriter& json, const ControlDefinition& control)
{
    json.open('{');
    json.key("name");
    json.string(control.name);
    json.key("id");
    json.string(control.formName);
    json.key("kind");
    json.string(kindName(control.kind));
    json.key("container");
    // A control with no container gets a JSON null, not an empty id, so the page can tell a
    // top-level control apart.
    if (control.container)
        json.string(formName(*control.container));
    else
        json.raw("null");
    json.key("rect");
    json.open('[');
    // The four twip values always go in the order left, top, width, height, as a bare array with
    // no keys.
    for (const int value : {control.twips.left, control.twips.top, control.twips.width, control.twips.height})
        json.number(value);
    json.close(']');
    json.key("text");
    json.string(control.text);
    json.key("toolTip");
    json.string(control.toolTip);
    json.key("accessibleName");
    json.string(control.accessibleName);
    json.key("enabled");
    json.boolean(control.enabled);
    json.key("verticalScrollBar");
    json.boolean(control.verticalScrollBar);
    json.close('}');
}

} // namespace

std::string formJson()
{
    JsonWriter json;
    json.open('{');
    json.key("caption");
    json.string(kWindowCaption);
    json.key("twipsPerPixel");
    json.number(kTwipsPerPixel);
    json.key("clientArea");
    json.open('[');
    json.number(kClientAreaTwips.width);
    json.number(kClientAreaTwips.height);
    json.close(']');

    json.key("fontPixelSize");
    json.number(kFormPixelSize);
    json.key("smallestCaptionPixelSize");
    json.number(kSmallestCaptionPixelSize);

    json.key("controls");
    json.open('[');
    for (const ControlDefinition& control : controlTable())
        writeControl(json, control);
    json.close(']');

    json.key("lineBreaks");
    json.open('[');
    // Each line break goes out as its code point number rather than as text, so characters below
    // 0x20 need no escapes. Code points up to 0x10FFFF fit in int.
    for (const char32_t lineBreak : kLineBreaks)
        json.number(static_cast<int>(lineBreak));
    json.close(']');

    json.key("tabOrder");
    json.open('[');
    for (const ControlId control : tabOrder())
        json.string(formName(control));
    json.close(']');

    json.key("startFocus");
    json.string(formName(kStartFocus));
    json.key("passTargets");
    json.open('{');
    // Pass targets are keyed by role, and each value is the id of the control that shows that
    // result.
    for (const auto& [key, control] : {std::pair{"regload", kPassTargets.regload}, {"ship", kPassTargets.ship},
             {"targetCaption", kPassTargets.targetCaption}}) {
        json.key(key);
        json.string(formName(control));
    }
    json.close('}');

    json.key("lists");
    json.open('{');
    for (const ControlDefinition& control : controlTable()) {
        // Only controls with a list source appear under "lists", keyed by their form id. A control
        // missing from the object has no entries.
        if (control.list == ListSource::None)
            continue;
        json.key(control.formName);
        json.open('[');
        for (const std::string_view entry : listEntries(control))
            json.string(entry);
        json.close(']');
    }
    json.close('}');

    // In table order: the page names a field by its row.
    json.key("fields");
    json.open('[');
    for (const FieldDefinition& field : kFieldTable) {
        json.open('{');
        json.key("column");
        json.string(field.column);
        json.key("control");
        json.string(formName(field.control));
        json.key("kind");
        json.string(kindName(field.kind));
        json.close('}');
    }
    json.close(']');

    json.key("about");
    json.open('{');
    json.key("title");
    json.string(kAboutMessage.title);
    json.key("text");
    json.string(kAboutMessage.text);
    json.close('}');
    json.close('}');
    // out() returns a reference, so moving from it hands over the built text without copying it.
    return std::move(json.out());
}

} // namespace valdrek::web
