/*
 * Holds the form as constant tables: the controls in creation order, the tab order, the controls
 * that the Insert order box switches, and the label that captions each drop-down. Each table is
 * handed out as a span by a one-line accessor. The tables refer to controls only by name strings,
 * so renaming a control means changing it in every table that lists it. listEntries fills a
 * drop-down from the catalogue list its row names, and sorts it without regard to case when the
 * row asks for that.
 */
#include "form_definition.h"

#include "catalogue.h"

#include <algorithm>
#include <array>

namespace valdrek {
namespace {

using enum ControlKind;

// Shown until the first regeneration; they differ slightly from generated text.
constexpr const char* kSampleRegload = R"(REGLOAD  CorvetteMd,"psg\resource\shapes\CorvAsm_rto.lwo",LWO2BRM)"
                                       "\r\n";
// Each sample line ends in CR LF; the ship sample is the CREATE_SHIP line followed by its #INCLUDE
// line.
constexpr const char* kSampleShip = R"(CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,0,0,0,0,0,0)"
                                    "\r\n"
                                    "#INCLUDE  corvette.shp\r\n";

// Each frame comes before the controls that name it as container, and a contained control's
// rectangle is relative to its frame. coordx at {360, 360} sits 24 pixels right of and below the
// corner of Frame3, which is at {6000, 5520} on the window. Label5, Combo3, Label4 and Text8 start
// disabled, and Text1 is the only row that asks for a vertical scroll bar. Combo1 and Combo2 ask
// for sorted lists, but Combo3 keeps the catalogue's order.
constexpr std::array kControls{
    ControlDefinition{"Frame6", Frame, nullptr, {0, 0, 9135, 975}, "Regloads:", "", ""},
    ControlDefinition{"regline", ScriptBox, "Frame6", {120, 240, 8895, 615}, kSampleRegload,
        "Place these at the beginning of the script.", "Regloads"},
    ControlDefinition{"Frame5", Frame, nullptr, {0, 960, 9135, 2055}, "", "", ""},
    ControlDefinition{"Text1", ScriptBox, "Frame5", {120, 240, 8895, 1695}, kSampleShip, "", "Ship script", true,
        ListSource::None, false, true},
    ControlDefinition{"Text4", CaptionBox, nullptr, {480, 3120, 2655, 195}, "Ship Name:", "", ""},
    ControlDefinition{"Text2", TextBox, nullptr, {480, 3360, 2895, 285}, "Dreadnaught CNV-301",
        "The ships name in the game. Spaces OK.", "Ship Name"},
    ControlDefinition{
        "Text5", CaptionBox, nullptr, {480, 3720, 3015, 195}, "Sceneitem Name: (the name in the script)", "", ""},
    ControlDefinition{"Text3", TextBox, nullptr, {480, 3960, 2895, 285}, "Dreadnt",
        "The ship's name in the script. NO SPACES ALLOWED!", "Sceneitem Name"},
    ControlDefinition{"Text6", CaptionBox, nullptr, {480, 4320, 2655, 195}, "Ship Type:", "", ""},
    ControlDefinition{"Combo1", DropDown, nullptr, {480, 4560, 2895, 315}, "corvette",
        "Selects the type of ship... No shit!:-)", "Ship Type", true,
        ListSource::ShipTypes, true},
    ControlDefinition{"Text7", CaptionBox, nullptr, {480, 4920, 2655, 195}, "Allegiance:", "", ""},
    ControlDefinition{"Combo2", DropDown, nullptr, {480, 5160, 2895, 315}, "Navy",
        "Allegiance - how the ship appears on the contacts list.", "Allegiance", true,
        ListSource::Allegiances, true},
    ControlDefinition{"Picture1", Picture, nullptr, {3600, 3480, 2415, 2055}, "", "", "About Valdrek"},
    ControlDefinition{"Frame1", Frame, nullptr, {6000, 3360, 3135, 2175}, "Order Selector", "", ""},
    ControlDefinition{
        "Check6", CheckBox, "Frame1", {240, 360, 2295, 255}, "Insert order", "Click to insert an order.", ""},
    ControlDefinition{"Label5", Label, "Frame1", {240, 720, 2775, 255}, "Order:", "", "", false},
    ControlDefinition{
        "Combo3", DropDown, "Frame1", {240, 960, 2655, 315}, "Attack target", "Select Order.", "Order", false,
        ListSource::Orders},
    ControlDefinition{
        "Label4", Label, "Frame1", {240, 1440, 2775, 255}, "Target sceneitem: (not required)", "", "", false},
    ControlDefinition{"Text8", TextBox, "Frame1", {240, 1680, 2655, 285}, "",
        "Some orders require a target or navtarget to operate. Insert the target sceneitem here.", "Target sceneitem",
        false},
    ControlDefinition{"Frame2", Frame, nullptr, {480, 5520, 5415, 2055}, "Options", "", ""},
    ControlDefinition{"Check4", CheckBox, "Frame2", {240, 240, 2055, 255}, "The ship is player's ship",
        "The player pilots this ship.", ""},
    ControlDefinition{"Check2", CheckBox, "Frame2", {240, 600, 2175, 255}, "The ship is indestructible",
        "The ship cannot be destroyed by normal means.", ""},
    ControlDefinition{"Check3", CheckBox, "Frame2", {240, 960, 2295, 255}, "The ship is venting plasma",
        "A plasma leak appears in the ship. (like when a ship is seriously hit)", ""},
    ControlDefinition{"Check1", CheckBox, "Frame2", {240, 1320, 1935, 255}, "Have the ship jump in",
        "The ship arrives with a lagrange point flash.", ""},
    ControlDefinition{"Check7", CheckBox, "Frame2", {2760, 240, 1575, 255}, "The ship is a hulk",
        "The ship is a hulk. No weapons, no shieds, nothing.", ""},
    ControlDefinition{"Check8", CheckBox, "Frame2", {2760, 600, 2175, 255}, "The ship is undetectable.",
        "The ship doesn't appear on the contact list. It can't be locked on.", ""},
    // Lies on the window, over the lower part of the options frame.
    ControlDefinition{"Check5", CheckBox, nullptr, {720, 7200, 1695, 255}, "Apply indie textures",
        "The ship has an indie paint job.", ""},
    ControlDefinition{"Frame3", Frame, nullptr, {6000, 5520, 1695, 2055}, "Coordinates:", "", ""},
    ControlDefinition{"Label1", Label, "Frame3", {120, 360, 135, 255}, "X:", "", ""},
    ControlDefinition{"coordx", TextBox, "Frame3", {360, 360, 1095, 285}, "0",
        "The X-coordinate of the ship in meters.", "X coordinate"},
    ControlDefinition{"Label2", Label, "Frame3", {120, 840, 255, 255}, "Y:", "", ""},
    ControlDefinition{"coordy", TextBox, "Frame3", {360, 840, 1095, 285}, "0",
        "The Y-coordinate of the ship in meters.", "Y coordinate"},
    ControlDefinition{"Label3", Label, "Frame3", {120, 1320, 255, 255}, "Z:", "", ""},
    ControlDefinition{"coordz", TextBox, "Frame3", {360, 1320, 1095, 285}, "0",
        "The Z-coordinate of the ship in meters.", "Z coordinate"},
    ControlDefinition{"Frame4", Frame, nullptr, {7800, 5520, 1335, 2055}, "Angle:", "", ""},
    ControlDefinition{"Anglex", TextBox, "Frame4", {240, 360, 855, 285}, "0", "Angle X", "Angle X"},
    ControlDefinition{"Angley", TextBox, "Frame4", {240, 840, 855, 285}, "0", "Angle Y", "Angle Y"},
    ControlDefinition{"Anglez", TextBox, "Frame4", {240, 1320, 855, 285}, "0", "Angle Z", "Angle Z"},
};

// Lists, once each, all 27 controls that are neither frames nor labels. This includes the caption
// boxes Text4 to Text7, which take the focus. A new focusable control needs its name here and a
// larger size.
constexpr std::array<std::string_view, 27> kTabOrder{"Text2", "Text3", "Combo1", "Combo2", "Check1", "Check2", "Check3",
    "coordx", "coordy", "coordz", "Text4", "Text5", "Text6", "Text7", "Anglex", "Angley", "Anglez", "Check4", "Check5",
    "Combo3", "Check6", "Text8", "Text1", "regline", "Check7", "Check8", "Picture1"};

// All four are rows that start disabled in kControls, which matches the Insert order box being
// unticked at start.
constexpr std::array<std::string_view, 4> kOrderControls{"Combo3", "Text8", "Label4", "Label5"};

// Each pair joins a drop-down row with the caption row placed above it.
constexpr std::array kDropDownCaptions{
    CaptionLink{"Combo1", "Text6"},
    CaptionLink{"Combo2", "Text7"},
    CaptionLink{"Combo3", "Label5"},
};

// A row added or removed without changing kControlCount in the header fails to compile.
static_assert(kControls.size() == kControlCount);

// Only A to Z change; bytes of multi-byte UTF-8 characters are compared as they are.
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The list texts are ASCII; "C-fighter" sorts before "corvette". No locale:
// every front end shows the same order.
bool caseIgnoredLess(std::string_view a, std::string_view b)
{
    // "Navy" comes before "alien" in a plain byte comparison ('N' is below 'a'), but after it here
    // because 'n' is above 'a'. A prefix sorts before the longer text.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return asciiLower(x) < asciiLower(y); });
}

} // namespace

// The tables are constexpr arrays at namespace scope, so the spans stay valid for the whole run.
std::span<const ControlDefinition> controlTable() { return kControls; }

std::span<const CaptionLink> dropDownCaptions() { return kDropDownCaptions; }

std::span<const std::string_view> tabOrder() { return kTabOrder; }

std::span<const std::string_view> orderControls() { return kOrderControls; }

std::vector<std::string_view> listEntries(const ControlDefinition& control)
{
    std::vector<std::string_view> entries;
    switch (control.list) {
    // A row with no list gives an empty vector, whatever sortedList says.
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
    if (control.sortedList)
        std::stable_sort(entries.begin(), entries.end(), caseIgnoredLess);
    return entries;
}

} // namespace valdrek
