#include "form_state.h"

#include "resolver.h"

#include <array>
#include <cstdint>
#include <utility>

namespace valdrek {
namespace {

constexpr std::size_t kPlayerBox = fieldIndex(&ShipRequest::playerShip);
constexpr std::size_t kOrderBox = fieldIndex(&ShipRequest::insertOrder);
static_assert(kPlayerBox < kFieldCount && kOrderBox < kFieldCount);

// What the form shows as it opens, worked out while compiling, so that a
// program holding the rules needs no copy of the control table.
struct OpeningState {
    std::array<const char*, kFieldCount> texts{}; // null for a box
    std::uint64_t enabled = 0; // bit i: control i
};
static_assert(kControlCount <= 64);

constexpr OpeningState kOpening = [] {
    OpeningState opening;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (kFieldTable[i].kind != FieldKind::Box)
            opening.texts[i] = kControls[indexOf(kFieldTable[i].control)].text;
    }
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].enabled)
            opening.enabled |= std::uint64_t{1} << i;
    }
    return opening;
}();
constexpr const char* kOpeningCaption = kControls[indexOf(kPassTargets.targetCaption)].text;
constexpr const char* kSampleRegload = kControls[indexOf(kPassTargets.regload)].text;
constexpr const char* kSampleShip = kControls[indexOf(kPassTargets.ship)].text;

} // namespace

FormState::FormState()
    : targetCaption_(kOpeningCaption)
    , texts_{kSampleRegload, kSampleShip}
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (std::string* text = textOf(request_, kFieldTable[i]))
            *text = kOpening.texts[i];
        else
            *boxOf(request_, kFieldTable[i]) = false;
    }
    openEnabledStates();
}

// The request holds the two enabled states the pass reads; they follow the controls'.
void FormState::openEnabledStates()
{
    enabled_ = std::bitset<kControlCount>(kOpening.enabled);
    syncEnabledFields();
}

void FormState::syncEnabledFields()
{
    request_.indieTexturesEnabled = isEnabled(kPassTargets.indieBox);
    request_.hulkEnabled = isEnabled(kHulkBox);
}

// Entering sets every text and box, and its pass writes every output: what
// else the rules read is the boxes and enabled states the form opened with.
FormChanges FormState::enterAsOpened(const ShipRequest& wanted)
{
    for (const FieldDefinition& field : kFieldTable) {
        if (bool* ticked = boxOf(request_, field))
            *ticked = false;
    }
    openEnabledStates();
    return enter(wanted);
}

FormChanges FormState::textChanged(std::size_t field, std::string_view text)
{
    textOf(request_, kFieldTable[field])->assign(text);
    regenerate();
    return takeChanges();
}

void FormState::editTextTyped(std::size_t field, std::string_view text)
{
    textOf(request_, kFieldTable[field])->assign(text);
}

FormChanges FormState::entryPicked(std::size_t field, std::string_view entry) { return textChanged(field, entry); }

FormChanges FormState::boxClicked(std::size_t field, bool ticked)
{
    if (isEnabled(kFieldTable[field].control)) {
        *boxOf(request_, kFieldTable[field]) = ticked;
        runClickHandler(field);
    }
    return takeChanges();
}

FormChanges FormState::backgroundClicked()
{
    regenerate();
    return takeChanges();
}

FormChanges FormState::enter(const ShipRequest& wanted)
{
    holdPasses_ = true;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldDefinition& field = kFieldTable[i];
        if (std::string* text = textOf(request_, field)) {
            if (*text != *textOf(wanted, field)) {
                *text = *textOf(wanted, field);
                changes_.values.set(i);
            }
        } else if (i != kPlayerBox && i != kOrderBox && *boxOf(request_, field) != *boxOf(wanted, field)) {
            *boxOf(request_, field) = *boxOf(wanted, field);
            changes_.values.set(i);
        }
    }
    // Unticking the player's box ticks the order box, and ticking the order box
    // unticks the player's: the player's box goes first when it is unticked,
    // last when it is ticked.
    if (!wanted.playerShip)
        setBox(kPlayerBox, false);
    setBox(kOrderBox, wanted.insertOrder);
    if (wanted.playerShip)
        setBox(kPlayerBox, true);
    holdPasses_ = false;
    regenerate();
    return takeChanges();
}

FormChanges FormState::takeChanges() { return std::exchange(changes_, {}); }

// A value written by code runs the box's handler only when it changes.
void FormState::setBox(std::size_t field, bool ticked)
{
    bool& value = *boxOf(request_, kFieldTable[field]);
    if (value == ticked)
        return;
    value = ticked;
    changes_.values.set(field);
    runClickHandler(field);
}

void FormState::setEnabled(ControlId control, bool enabled)
{
    if (isEnabled(control) == enabled)
        return;
    enabled_[indexOf(control)] = enabled;
    changes_.enabled.set(indexOf(control));
    syncEnabledFields();
}

void FormState::runClickHandler(std::size_t field)
{
    if (field == kPlayerBox)
        playerShipClicked();
    else if (field == kOrderBox)
        insertOrderClicked();
    else
        regenerate();
}

// The regeneration pass, also the form's own click handler: every handler ends in it.
void FormState::regenerate()
{
    if (holdPasses_)
        return;
    const ShipResolution resolution = resolve(request_);
    setEnabled(kPassTargets.indieBox, resolution.indieBoxEnabled);
    if (targetCaption_ != resolution.targetCaption) {
        targetCaption_.assign(resolution.targetCaption);
        changes_.targetCaption = true;
    }
    texts_ = compose(request_, resolution);
    changes_.texts = true;
    std::vector<FieldProblem> problems = checkFields(request_);
    if (problems != problems_) {
        problems_ = std::move(problems);
        changes_.marks = true;
    }
}

// The player flies the ship: it takes no order and cannot be a hulk.
void FormState::playerShipClicked()
{
    const bool playerShip = request_.playerShip;
    setBox(kOrderBox, !playerShip);
    setEnabled(kHulkBox, !playerShip);
    insertOrderClicked();
}

// An order goes to a ship the player does not fly.
void FormState::insertOrderClicked()
{
    const bool insertOrder = request_.insertOrder;
    for (const ControlId control : kOrderControls)
        setEnabled(control, insertOrder);
    if (insertOrder)
        setBox(kPlayerBox, false);
    regenerate();
}

} // namespace valdrek
