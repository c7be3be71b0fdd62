#pragma once

#include "composer.h"
#include "field_checks.h"
#include "field_table.h"
#include "form_definition.h"
#include "ship_request.h"

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek {

// What one event changed, for a front end to show. `values` holds only what
// the rules wrote; the author's own edit is not reported back.
struct FormChanges {
    std::bitset<kFieldCount> values; // rows of kFieldTable
    std::bitset<kControlCount> enabled; // indexed by ControlId
    bool targetCaption = false;
    bool texts = false; // a pass wrote the regload text and the ship text
    bool marks = false;
};

// The form without a display: every value the rules read or write, and one
// entry point per event of the form's event table. A value written by code
// runs its box's click handler only when it changes, at once and nested, and
// every handler ends in the regeneration pass; the last pass decides what is
// shown. Fields are rows of kFieldTable.
class FormState {
public:
    // As the form opens: its initial texts and ticks, the sample output, no marks.
    FormState();

    const ShipRequest& request() const { return request_; }
    bool isEnabled(ControlId control) const { return enabled_[indexOf(control)]; }
    const std::string& targetCaption() const { return targetCaption_; }
    const ScriptTexts& texts() const { return texts_; }
    const std::vector<FieldProblem>& problems() const { return problems_; }

    // The author edited a text box: every keystroke, paste or deletion, also
    // one that leaves the text as it was (typing "0" over a selected "0"),
    // which runs the pass all the same, as the form's change event does. Only
    // a value written by code raises no event.
    FormChanges textChanged(std::size_t field, std::string_view text);
    // Typing into a drop-down's edit field runs nothing: the next pass reads it.
    void editTextTyped(std::size_t field, std::string_view text);
    // An entry was picked from a drop-down's list.
    FormChanges entryPicked(std::size_t field, std::string_view entry);
    // The author clicked a check box, which now holds `ticked`. A disabled box
    // takes no click.
    FormChanges boxClicked(std::size_t field, bool ticked);
    // A click on the window's background.
    FormChanges backgroundClicked();

    // Every field set as the author could have entered it, then one pass: the
    // texts, the boxes without handlers, then the order box and the player's
    // box in the order that lets the interlocks decide as the form would (the
    // player's ship takes no order). Compare request() with `wanted` to see
    // what the rules overrode.
    FormChanges enter(const ShipRequest& wanted);

    // As enter(), into a form just opened, whatever this one showed before.
    FormChanges enterAsOpened(const ShipRequest& wanted);

private:
    FormChanges takeChanges();
    void setBox(std::size_t field, bool ticked);
    void setEnabled(ControlId control, bool enabled);
    void openEnabledStates();
    void syncEnabledFields();
    void runClickHandler(std::size_t field);

    void regenerate();
    void playerShipClicked();
    void insertOrderClicked();

    ShipRequest request_;
    std::bitset<kControlCount> enabled_;
    std::string targetCaption_;
    ScriptTexts texts_;
    std::vector<FieldProblem> problems_;
    FormChanges changes_;
    bool holdPasses_ = false; // while entering a whole form: one pass at the end
};

} // namespace valdrek
