#include "form_export.h"

#include "catalogue.h"
#include "form_definition.h"
#include "json_text.h"
#include "request_sources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <vector>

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
    return {};
}

std::string_view extraName(ControlExtra extra)
{
    switch (extra) {
    case ControlExtra::None:
        return "None";
    case ControlExtra::SortedList:
        return "SortedList";
    case ControlExtra::VerticalScrollBar:
        return "VerticalScrollBar";
    }
    return {};
}

template <typename Rows, typename Projection> std::vector<std::string_view> listTexts(const Rows& rows, Projection text)
{
    std::vector<std::string_view> list;
    for (const auto& row : rows)
        list.push_back(std::invoke(text, row));
    return list;
}

struct ListSource {
    std::string_view control;
    std::vector<std::string_view> entries; // in catalogue order
};

std::array<ListSource, 3> listSources()
{
    return {{
        {"Combo1", listTexts(catalogue::shipTypes(), &catalogue::ShipType::listText)},
        {"Combo2", listTexts(catalogue::allegiances(), &catalogue::Allegiance::listText)},
        {"Combo3", listTexts(catalogue::orderList(), std::identity{})},
    }};
}

bool lessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

bool sortedList(std::string_view control)
{
    const auto table = controlTable();
    const auto row = std::find_if(
        table.begin(), table.end(), [&](const ControlDefinition& c) { return control == c.name; });
    return row != table.end() && row->extra == ControlExtra::SortedList;
}

class JsonWriter {
public:
    std::string& out() { return out_; }

    void key(std::string_view name)
    {
        separate();
        appendJsonString(out_, name);
        out_ += ':';
        first_ = true;
    }
    void string(std::string_view text)
    {
        separate();
        appendJsonString(out_, text);
    }
    void raw(std::string_view text)
    {
        separate();
        out_ += text;
    }
    void number(int value) { raw(std::to_string(value)); }
    void boolean(bool value) { raw(value ? "true" : "false"); }
    void open(char bracket)
    {
        separate();
        out_ += bracket;
        first_ = true;
    }
    void close(char bracket)
    {
        out_ += bracket;
        first_ = false;
    }

private:
    void separate()
    {
        if (!first_)
            out_ += ',';
        first_ = false;
    }

    std::string out_;
    bool first_ = true;
};

void writeControl(JsonWriter& json, const ControlDefinition& control)
{
    json.open('{');
    json.key("name");
    json.string(control.name);
    json.key("kind");
    json.string(kindName(control.kind));
    json.key("container");
    if (control.container)
        json.string(control.container);
    else
        json.raw("null");
    json.key("rect");
    json.open('[');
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
    json.key("extra");
    json.string(extraName(control.extra));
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

    json.key("controls");
    json.open('[');
    for (const ControlDefinition& control : controlTable())
        writeControl(json, control);
    json.close(']');

    json.key("tabOrder");
    json.open('[');
    for (const std::string_view name : tabOrder())
        json.string(name);
    json.close(']');

    json.key("lists");
    json.open('{');
    for (auto& [control, entries] : listSources()) {
        if (sortedList(control))
            std::stable_sort(entries.begin(), entries.end(), lessIgnoringCase);
        json.key(control);
        json.open('[');
        for (const std::string_view entry : entries)
            json.string(entry);
        json.close(']');
    }
    json.close('}');

    json.key("textSources");
    json.open('[');
    for (const TextSource& source : textSources())
        json.string(source.control);
    json.close(']');
    json.key("boxSources");
    json.open('[');
    for (const BoxSource& source : boxSources()) {
        json.open('{');
        json.key("control");
        json.string(source.control);
        json.key("readsEnabled");
        json.boolean(source.enabled != nullptr);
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
    return std::move(json.out());
}

} // namespace valdrek::web
