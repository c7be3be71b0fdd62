/*
 * Describes the form as data: the sample macros give the script boxes' starting text, and the two
 * X-macros expand once per control wherever a caller defines X, so each use sees the same rows in
 * the same order. Rows pass between eight and twelve arguments, so each X must take the trailing
 * ones as optional. A row that needs a late argument spells out the earlier ones, as shipText
 * passes ListSource::None and false to reach its scroll bar flag.
 */
#pragma once

// The form's controls, one row each, in creation order: every container comes
// before its children, and later controls are stacked above earlier ones.
//   X(name, form name, kind, container, {left, top, width, height} in twips, text, tooltip, accessible name
//     [, enabled at start [, list [, sorted list [, vertical scroll bar]]]])
// The name is what the code calls the control. The form name is what authors
// and tests meet: the window's object name and the page's element id. The
// container is a frame's name or `Window`; the text is a caption or the
// initial text of a box.

// Shown until the first regeneration; they differ slightly from generated text.
#define VALDREK_SAMPLE_REGLOAD                                                                                         \
    R"(REGLOAD  CorvetteMd,"psg\resource\shapes\CorvAsm_rto.lwo",LWO2BRM)"                                             \
    "\r\n"
// Holds two script lines, each ending in CR LF and joined into one literal, and the raw string
// keeps the quotes as typed. Its Dreadnt and Dreadnaught CNV-301 match the starting texts of
// sceneName and shipName, and CorvetteMd also appears in the regload sample.
#define VALDREK_SAMPLE_SHIP                                                                                            \
    R"(CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,0,0,0,0,0,0)"                               \
    "\r\n#INCLUDE  corvette.shp\r\n"

// indieTextures comes after the options frame and its children, so it is stacked above that frame:
// its top at 7200 falls within the frame's 5520 to 7575. The order frame's caption, list and
// target rows start disabled. Sizes are in twips, 1440 to the inch, so shipName's width of 2895 is
// about two inches.
#define VALDREK_CONTROL_TABLE(X)                                                                                       \
    X(regloadFrame, Frame6, Frame, Window, {0, 0, 9135, 975}, "Regloads:", "", "")                                     \
    X(regloadText, regline, ScriptBox, regloadFrame, {120, 240, 8895, 615}, VALDREK_SAMPLE_REGLOAD,                    \
        "Place these at the beginning of the script.", "Regloads")                                                     \
    X(shipTextFrame, Frame5, Frame, Window, {0, 960, 9135, 2055}, "", "", "")                                          \
    X(shipText, Text1, ScriptBox, shipTextFrame, {120, 240, 8895, 1695}, VALDREK_SAMPLE_SHIP, "", "Ship script", true, \
        ListSource::None, false, true)                                                                                 \
    X(shipNameCaption, Text4, CaptionBox, Window, {480, 3120, 2655, 195}, "Ship Name:", "", "")                        \
    X(shipName, Text2, TextBox, Window, {480, 3360, 2895, 285}, "Dreadnaught CNV-301",                                 \
        "The ships name in the game. Spaces OK.", "Ship Name")                                                         \
    X(sceneNameCaption, Text5, CaptionBox, Window, {480, 3720, 3015, 195}, "Sceneitem Name: (the name in the script)", \
        "", "")                                                                                                        \
    X(sceneName, Text3, TextBox, Window, {480, 3960, 2895, 285}, "Dreadnt",                                            \
        "The ship's name in the script. NO SPACES ALLOWED!", "Sceneitem Name")                                         \
    X(shipTypeCaption, Text6, CaptionBox, Window, {480, 4320, 2655, 195}, "Ship Type:", "", "")                        \
    X(shipType, Combo1, DropDown, Window, {480, 4560, 2895, 315}, "corvette",                                          \
        "Selects the type of ship... No shit!:-)", "Ship Type", true, ListSource::ShipTypes, true)                     \
    X(allegianceCaption, Text7, CaptionBox, Window, {480, 4920, 2655, 195}, "Allegiance:", "", "")                     \
    X(allegiance, Combo2, DropDown, Window, {480, 5160, 2895, 315}, "Navy",                                            \
        "Allegiance - how the ship appears on the contacts list.", "Allegiance", true, ListSource::Allegiances, true)  \
    X(logo, Picture1, Picture, Window, {3600, 3480, 2415, 2055}, "", "", "About Valdrek")                              \
    X(orderFrame, Frame1, Frame, Window, {6000, 3360, 3135, 2175}, "Order Selector", "", "")                           \
    X(insertOrder, Check6, CheckBox, orderFrame, {240, 360, 2295, 255}, "Insert order", "Click to insert an order.",   \
        "")                                                                                                            \
    X(orderCaption, Label5, Label, orderFrame, {240, 720, 2775, 255}, "Order:", "", "", false)                         \
    X(order, Combo3, DropDown, orderFrame, {240, 960, 2655, 315}, "Attack target", "Select Order.", "Order", false,    \
        ListSource::Orders)                                                                                            \
    X(targetCaption, Label4, Label, orderFrame, {240, 1440, 2775, 255}, "Target sceneitem: (not required)", "", "",    \
        false)                                                                                                         \
    X(targetName, Text8, TextBox, orderFrame, {240, 1680, 2655, 285}, "",                                              \
        "Some orders require a target or navtarget to operate. Insert the target sceneitem here.", "Target sceneitem", \
        false)                                                                                                         \
    X(optionsFrame, Frame2, Frame, Window, {480, 5520, 5415, 2055}, "Options", "", "")                                 \
    X(playerShip, Check4, CheckBox, optionsFrame, {240, 240, 2055, 255}, "The ship is player's ship",                  \
        "The player pilots this ship.", "")                                                                            \
    X(indestructible, Check2, CheckBox, optionsFrame, {240, 600, 2175, 255}, "The ship is indestructible",             \
        "The ship cannot be destroyed by normal means.", "")                                                           \
    X(venting, Check3, CheckBox, optionsFrame, {240, 960, 2295, 255}, "The ship is venting plasma",                    \
        "A plasma leak appears in the ship. (like when a ship is seriously hit)", "")                                  \
    X(jumpIn, Check1, CheckBox, optionsFrame, {240, 1320, 1935, 255}, "Have the ship jump in",                         \
        "The ship arrives with a lagrange point flash.", "")                                                           \
    X(hulk, Check7, CheckBox, optionsFrame, {2760, 240, 1575, 255}, "The ship is a hulk",                              \
        "The ship is a hulk. No weapons, no shieds, nothing.", "")                                                     \
    X(undetectable, Check8, CheckBox, optionsFrame, {2760, 600, 2175, 255}, "The ship is undetectable.",               \
        "The ship doesn't appear on the contact list. It can't be locked on.", "")                                     \
    /* Lies on the window, over the lower part of the options frame. */                                                \
    X(indieTextures, Check5, CheckBox, Window, {720, 7200, 1695, 255}, "Apply indie textures",                         \
        "The ship has an indie paint job.", "")                                                                        \
    X(coordinatesFrame, Frame3, Frame, Window, {6000, 5520, 1695, 2055}, "Coordinates:", "", "")                       \
    X(coordXCaption, Label1, Label, coordinatesFrame, {120, 360, 135, 255}, "X:", "", "")                              \
    X(coordX, coordx, TextBox, coordinatesFrame, {360, 360, 1095, 285}, "0",                                           \
        "The X-coordinate of the ship in meters.", "X coordinate")                                                     \
    X(coordYCaption, Label2, Label, coordinatesFrame, {120, 840, 255, 255}, "Y:", "", "")                              \
    X(coordY, coordy, TextBox, coordinatesFrame, {360, 840, 1095, 285}, "0",                                           \
        "The Y-coordinate of the ship in meters.", "Y coordinate")                                                     \
    X(coordZCaption, Label3, Label, coordinatesFrame, {120, 1320, 255, 255}, "Z:", "", "")                             \
    X(coordZ, coordz, TextBox, coordinatesFrame, {360, 1320, 1095, 285}, "0",                                          \
        "The Z-coordinate of the ship in meters.", "Z coordinate")                                                     \
    X(anglesFrame, Frame4, Frame, Window, {7800, 5520, 1335, 2055}, "Angle:", "", "")                                  \
    X(angleX, Anglex, TextBox, anglesFrame, {240, 360, 855, 285}, "0", "Angle X", "Angle X")                           \
    X(angleY, Angley, TextBox, anglesFrame, {240, 840, 855, 285}, "0", "Angle Y", "Angle Y")                           \
    X(angleZ, Anglez, TextBox, anglesFrame, {240, 1320, 855, 285}, "0", "Angle Z", "Angle Z")

// Control names in the order the Tab key visits them. Controls that cannot take
// the focus, and disabled ones, are skipped when tabbing.
// clang-format off
#define VALDREK_TAB_ORDER(X)                                                                                           \
    X(shipName) X(sceneName) X(shipType) X(allegiance) X(jumpIn) X(indestructible) X(venting) X(coordX) X(coordY)      \
    X(coordZ) X(shipNameCaption) X(sceneNameCaption) X(shipTypeCaption) X(allegianceCaption) X(angleX) X(angleY)       \
    X(angleZ) X(playerShip) X(indieTextures) X(order) X(insertOrder) X(targetName) X(shipText) X(regloadText) X(hulk)  \
    X(undetectable) X(logo)
// clang-format on
