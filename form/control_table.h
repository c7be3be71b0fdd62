#pragma once

// The form's controls, one row each, in creation order: every container comes
// before its children, and later controls are stacked above earlier ones.
//   X(name, kind, container, {left, top, width, height} in twips, text, tooltip, accessible name
//     [, enabled at start [, list [, sorted list [, vertical scroll bar]]]])
// The name is the form name and the page's element id; the container is a
// frame or `Window`; the text is a caption or the initial text of a box.

// Shown until the first regeneration; they differ slightly from generated text.
#define VALDREK_SAMPLE_REGLOAD                                                                                         \
    R"(REGLOAD  CorvetteMd,"psg\resource\shapes\CorvAsm_rto.lwo",LWO2BRM)"                                             \
    "\r\n"
#define VALDREK_SAMPLE_SHIP                                                                                            \
    R"(CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,0,0,0,0,0,0)"                               \
    "\r\n#INCLUDE  corvette.shp\r\n"

#define VALDREK_CONTROL_TABLE(X)                                                                                       \
    X(Frame6, Frame, Window, {0, 0, 9135, 975}, "Regloads:", "", "")                                                   \
    X(regline, ScriptBox, Frame6, {120, 240, 8895, 615}, VALDREK_SAMPLE_REGLOAD,                                       \
        "Place these at the beginning of the script.", "Regloads")                                                     \
    X(Frame5, Frame, Window, {0, 960, 9135, 2055}, "", "", "")                                                         \
    X(Text1, ScriptBox, Frame5, {120, 240, 8895, 1695}, VALDREK_SAMPLE_SHIP, "", "Ship script", true,                  \
        ListSource::None, false, true)                                                                                 \
    X(Text4, CaptionBox, Window, {480, 3120, 2655, 195}, "Ship Name:", "", "")                                         \
    X(Text2, TextBox, Window, {480, 3360, 2895, 285}, "Dreadnaught CNV-301", "The ships name in the game. Spaces OK.", \
        "Ship Name")                                                                                                   \
    X(Text5, CaptionBox, Window, {480, 3720, 3015, 195}, "Sceneitem Name: (the name in the script)", "", "")           \
    X(Text3, TextBox, Window, {480, 3960, 2895, 285}, "Dreadnt", "The ship's name in the script. NO SPACES ALLOWED!",  \
        "Sceneitem Name")                                                                                              \
    X(Text6, CaptionBox, Window, {480, 4320, 2655, 195}, "Ship Type:", "", "")                                         \
    X(Combo1, DropDown, Window, {480, 4560, 2895, 315}, "corvette", "Selects the type of ship... No shit!:-)",         \
        "Ship Type", true, ListSource::ShipTypes, true)                                                                \
    X(Text7, CaptionBox, Window, {480, 4920, 2655, 195}, "Allegiance:", "", "")                                        \
    X(Combo2, DropDown, Window, {480, 5160, 2895, 315}, "Navy",                                                        \
        "Allegiance - how the ship appears on the contacts list.", "Allegiance", true, ListSource::Allegiances, true)  \
    X(Picture1, Picture, Window, {3600, 3480, 2415, 2055}, "", "", "About Valdrek")                                    \
    X(Frame1, Frame, Window, {6000, 3360, 3135, 2175}, "Order Selector", "", "")                                       \
    X(Check6, CheckBox, Frame1, {240, 360, 2295, 255}, "Insert order", "Click to insert an order.", "")                \
    X(Label5, Label, Frame1, {240, 720, 2775, 255}, "Order:", "", "", false)                                           \
    X(Combo3, DropDown, Frame1, {240, 960, 2655, 315}, "Attack target", "Select Order.", "Order", false,               \
        ListSource::Orders)                                                                                            \
    X(Label4, Label, Frame1, {240, 1440, 2775, 255}, "Target sceneitem: (not required)", "", "", false)                \
    X(Text8, TextBox, Frame1, {240, 1680, 2655, 285}, "",                                                              \
        "Some orders require a target or navtarget to operate. Insert the target sceneitem here.", "Target sceneitem", \
        false)                                                                                                         \
    X(Frame2, Frame, Window, {480, 5520, 5415, 2055}, "Options", "", "")                                               \
    X(Check4, CheckBox, Frame2, {240, 240, 2055, 255}, "The ship is player's ship", "The player pilots this ship.",    \
        "")                                                                                                            \
    X(Check2, CheckBox, Frame2, {240, 600, 2175, 255}, "The ship is indestructible",                                   \
        "The ship cannot be destroyed by normal means.", "")                                                           \
    X(Check3, CheckBox, Frame2, {240, 960, 2295, 255}, "The ship is venting plasma",                                   \
        "A plasma leak appears in the ship. (like when a ship is seriously hit)", "")                                  \
    X(Check1, CheckBox, Frame2, {240, 1320, 1935, 255}, "Have the ship jump in",                                       \
        "The ship arrives with a lagrange point flash.", "")                                                           \
    X(Check7, CheckBox, Frame2, {2760, 240, 1575, 255}, "The ship is a hulk",                                          \
        "The ship is a hulk. No weapons, no shieds, nothing.", "")                                                     \
    X(Check8, CheckBox, Frame2, {2760, 600, 2175, 255}, "The ship is undetectable.",                                   \
        "The ship doesn't appear on the contact list. It can't be locked on.", "")                                     \
    /* Lies on the window, over the lower part of the options frame. */                                                \
    X(Check5, CheckBox, Window, {720, 7200, 1695, 255}, "Apply indie textures", "The ship has an indie paint job.",    \
        "")                                                                                                            \
    X(Frame3, Frame, Window, {6000, 5520, 1695, 2055}, "Coordinates:", "", "")                                         \
    X(Label1, Label, Frame3, {120, 360, 135, 255}, "X:", "", "")                                                       \
    X(coordx, TextBox, Frame3, {360, 360, 1095, 285}, "0", "The X-coordinate of the ship in meters.", "X coordinate")  \
    X(Label2, Label, Frame3, {120, 840, 255, 255}, "Y:", "", "")                                                       \
    X(coordy, TextBox, Frame3, {360, 840, 1095, 285}, "0", "The Y-coordinate of the ship in meters.", "Y coordinate")  \
    X(Label3, Label, Frame3, {120, 1320, 255, 255}, "Z:", "", "")                                                      \
    X(coordz, TextBox, Frame3, {360, 1320, 1095, 285}, "0", "The Z-coordinate of the ship in meters.", "Z coordinate") \
    X(Frame4, Frame, Window, {7800, 5520, 1335, 2055}, "Angle:", "", "")                                               \
    X(Anglex, TextBox, Frame4, {240, 360, 855, 285}, "0", "Angle X", "Angle X")                                        \
    X(Angley, TextBox, Frame4, {240, 840, 855, 285}, "0", "Angle Y", "Angle Y")                                        \
    X(Anglez, TextBox, Frame4, {240, 1320, 855, 285}, "0", "Angle Z", "Angle Z")

// Control names in the order the Tab key visits them. Controls that cannot take
// the focus, and disabled ones, are skipped when tabbing.
// clang-format off
#define VALDREK_TAB_ORDER(X)                                                                                           \
    X(Text2) X(Text3) X(Combo1) X(Combo2) X(Check1) X(Check2) X(Check3) X(coordx) X(coordy) X(coordz) X(Text4)         \
    X(Text5) X(Text6) X(Text7) X(Anglex) X(Angley) X(Anglez) X(Check4) X(Check5) X(Combo3) X(Check6) X(Text8)          \
    X(Text1) X(regline) X(Check7) X(Check8) X(Picture1)
// clang-format on
