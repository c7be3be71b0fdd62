/*
 * Serves the control table and data derived from it to the front ends: form names, tab order,
 * drop-down caption links, and list entries drawn from the catalogue. The names and the tab order
 * are expanded from the control-table macros at compile time. Only listEntries works at run time:
 * it gathers catalogue texts as views and sorts them when the control asks for it.
 */
#include "form_definition.h"

#include "catalogue.h"

#include <algorithm>
#include <array>

namespace valdrek {
namespace {

using enum ControlKind;

// Apart from the table, so that a program that needs only the names links in no more.
constexpr const char* kFormNames[]{
// Each row expands to its form name as a string literal, so this array is indexed by ControlId in
// table order.
#define VALDREK_FORM_NAME(name, formName, ...) #formName,
    VALDREK_CONTROL_TABLE(VALDREK_FORM_NAME)
#undef VALDREK_FORM_NAME
};

constexpr ControlId kTabOrder[]{
#define VALDREK_TAB_STOP(name) ControlId::name,
    VALDREK_TAB_ORDER(VALDREK_TAB_STOP)
#undef VALDREK_TAB_STOP
};

constexpr std::array kDropDownCaptions{
    CaptionLink{ControlId::shipType, ControlId::shipTypeCaption},
    CaptionLink{ControlId::allegiance, ControlId::allegianceCaption},
    CaptionLink{ControlId::order, ControlId::orderCaption},
};

// Folds only A to Z, so the bytes of multibyte UTF-8 characters compare unchanged.
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The list texts are ASCII; "C-fighter" sorts before "corvette". No locale:
// every front end shows the same order.
bool caseIgnoredLess(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return asciiLower(x) < asciiLower(y); });
}

} // namespace

std::span<const ControlDefinition> controlTable() { return kControls; }

std::span<const CaptionLink> dropDownCaptions() { return kDropDownCaptions; }

std::string_view formName(ControlId control) { return kFormNames[indexOf(control)]; }

std::span<const ControlId> tabOrder() { return kTabOrder; }

std::vector<std::string_view> listEntries(const ControlDefinition& control)
{
    std::vector<std::string_view> entries;
    switch (control.list) {
    case ListSource::None:
        break;
    case ListSource::ShipTypes:
        for (const catalogue::ShipType& type : catalogue::shipTypes())
            entries.push_back(type.listText);
        break;
    case ListSource::Allegiances:
        for (const catalogue::Allegiance& allegiance : catalogue::allegiances())
            entries.push_back(allegiance.listText);
        break;
    case ListSource::Orders:
        entries.assign(catalogue::orderList().begin(), catalogue::orderList().end());
        break;
    }
    // The stable sort keeps catalogue order among entries that differ only in case, such as
    // "Corvette" and "corvette".
    if (control.sortedList)
        std::stable_sort(entries.begin(), entries.end(), caseIgnoredLess);
    return entries;
}

} // namespace valdrek
