/*
 * Keeps a plain reference copy of the form's event rules, with no widgets involved. Each user
 * action writes texts or ticks into WindowState and may run box handlers. Most actions then end in
 * regenerate, which derives the indie flag and the target caption from the current texts and
 * rebuilds both script texts through resolve and compose. The player and order boxes hold an
 * interlock between them. setBox runs a handler only on a real change, which ends their mutual
 * calls. Drop-down typing stores text without a pass, so the next regenerate reads it.
 */
#include "window_model.h"

#include "composer.h"
#include "resolver.h"

#include <algorithm>
#include <string_view>

namespace valdrek::model {
namespace {

// Indices into WindowState::ticked for the boxes with interlocks or enable rules; boxes 0, 1, 2
// and 7 only feed the request.
constexpr std::size_t kPlayerBox = 3; // Check4
constexpr std::size_t kIndieBox = 4; // Check5
constexpr std::size_t kOrderBox = 5; // Check6
constexpr std::size_t kHulkBox = 6; // Check7

// Matched exactly, so "Corvette" or "corvette " is in neither list.
constexpr std::string_view kTypesWithPaintJob[] = {"tug", "patcom", "corvette", "destroyer"};
constexpr std::string_view kTypesWithoutPaintJob[]
    = {"cruiser", "freighter", "small freighter", "fuel transporter", "COSA patcom", "S-fighter", "C-fighter"};
constexpr std::string_view kOrdersNeedingNavTarget[] = {"Approach target", "Dock with target", "Collide with target"};

template <std::size_t N> bool contains(const std::string_view (&texts)[N], std::string_view text)
{
    return std::find(std::begin(texts), std::end(texts), text) != std::end(texts);
}

const std::string& text(const WindowState& state, Input input) { return state.texts[static_cast<std::size_t>(input)]; }

} // namespace

// The state the window opens with, including the script texts that pass would produce for these
// defaults.
WindowModel::WindowModel()
{
    state_.texts
        = {"Dreadnaught CNV-301", "Dreadnt", "", "0", "0", "0", "0", "0", "0", "corvette", "Navy", "Attack target"};
    state_.targetCaption = "Target sceneitem: (not required)";
    state_.regload = "REGLOAD  CorvetteMd,\"psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\r\n";
    state_.ship = "CREATE_SHIP  Dreadnt,CorvetteMd,\"Dreadnaught CNV-301\",CORVETTE,NAVY,0,0,0,0,0,0\r\n"
                  "#INCLUDE  corvette.shp\r\n";
}

// Only Check5 and Check7 can ever be disabled, so callers picking enabled boxes always have at
// least six.
bool WindowModel::isBoxEnabled(std::size_t box) const
{
    if (box == kIndieBox)
        return state_.indieBoxEnabled;
    if (box == kHulkBox)
        return state_.hulkBoxEnabled;
    return true;
}

bool WindowModel::isInputEnabled(Input input) const
{
    // Only Text8 and Combo3 follow the order box; all other inputs stay enabled.
    return (input != Input::Text8 && input != Input::Combo3) || state_.orderControlsEnabled;
}

void WindowModel::clickBox(std::size_t box)
{
    state_.ticked[box] = !state_.ticked[box];
    runClickHandler(box);
}

void WindowModel::editText(Input input, std::string newText)
{
    state_.texts[static_cast<std::size_t>(input)] = std::move(newText);
    regenerate();
}

// No regenerate here: the caption, indie flag and scripts keep their old values until a later pass
// reads this text.
void WindowModel::typeIntoDropDown(Input dropDown, std::string newText)
{
    state_.texts[static_cast<std::size_t>(dropDown)] = std::move(newText);
}

void WindowModel::pickEntry(Input dropDown, std::string entry)
{
    state_.texts[static_cast<std::size_t>(dropDown)] = std::move(entry);
    regenerate();
}

void WindowModel::clickBackground() { regenerate(); }

// The hand-typed text is not tracked; the next regenerate overwrites the outputs and clears this
// flag.
void WindowModel::editOutputByHand() { state_.outputsEditedByHand = true; }

// Code that writes a box's value runs its handler only on a real change;
// the interlocks would call each other forever otherwise.
void WindowModel::setBox(std::size_t box, bool ticked)
{
    if (state_.ticked[box] == ticked)
        return;
    state_.ticked[box] = ticked;
    runClickHandler(box);
}

void WindowModel::runClickHandler(std::size_t box)
{
    if (box == kPlayerBox)
        playerInterlock();
    else if (box == kOrderBox)
        orderInterlock();
    else
        regenerate();
}

// Ticking the player box unticks the order box and disables the hulk box. Unticking it ticks the
// order box again, whose interlock finds the player box already clear, so setBox stops there.
// orderInterlock is called directly as well, because setBox is a no-op when the order box already
// has the wanted value.
void WindowModel::playerInterlock()
{
    const bool player = state_.ticked[kPlayerBox];
    setBox(kOrderBox, !player);
    state_.hulkBoxEnabled = !player;
    orderInterlock();
}

// Order ticked, player ticked: setBox runs playerInterlock, which finds the order box already
// ticked and re-enables the hulk box. The final regenerate then runs once more here.
void WindowModel::orderInterlock()
{
    state_.orderControlsEnabled = state_.ticked[kOrderBox];
    if (state_.orderControlsEnabled)
        setBox(kPlayerBox, false);
    regenerate();
}

void WindowModel::regenerate()
{
    const std::string& shipType = text(state_, Input::Combo1);
    // A type text in neither list, such as "frigate", keeps the indie flag from the last
    // recognised type.
    if (contains(kTypesWithPaintJob, shipType))
        state_.indieBoxEnabled = true;
    else if (contains(kTypesWithoutPaintJob, shipType))
        state_.indieBoxEnabled = false;
    // Any other type text leaves the box as the last known type set it.

    state_.targetCaption = contains(kOrdersNeedingNavTarget, text(state_, Input::Combo3)) ? "NavTarget: (required)"
                                                                                          : "Target: (not required)";

    ShipRequest request;
    request.shipType = shipType;
    request.allegiance = text(state_, Input::Combo2);
    request.order = text(state_, Input::Combo3);
    request.sceneName = text(state_, Input::Text3);
    request.shipName = text(state_, Input::Text2);
    request.coordX = text(state_, Input::coordx);
    request.coordY = text(state_, Input::coordy);
    request.coordZ = text(state_, Input::coordz);
    request.angleX = text(state_, Input::Anglex);
    request.angleY = text(state_, Input::Angley);
    request.angleZ = text(state_, Input::Anglez);
    request.targetName = text(state_, Input::Text8);
    request.jumpIn = state_.ticked[0];
    request.indestructible = state_.ticked[1];
    request.venting = state_.ticked[2];
    request.playerShip = state_.ticked[kPlayerBox];
    request.indieTextures = state_.ticked[kIndieBox];
    request.insertOrder = state_.ticked[kOrderBox];
    request.hulk = state_.ticked[kHulkBox];
    request.undetectable = state_.ticked[7];
    request.indieTexturesEnabled = state_.indieBoxEnabled;
    request.hulkEnabled = state_.hulkBoxEnabled;

    // The outputs are always rebuilt from the form, so any hand edit is replaced and becomes known
    // again.
    ScriptTexts texts = compose(request, resolve(request));
    state_.regload = std::move(texts.regload);
    state_.ship = std::move(texts.ship);
    state_.outputsEditedByHand = false;
}

} // namespace valdrek::model
