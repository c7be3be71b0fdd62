#pragma once

#include "check_box.h"
#include "drop_down.h"
#include "form_controls.h"
#include "ship_request.h"
#include "single_line_edit.h"

#include <array>

namespace valdrek::testing {

inline std::array<CheckBox*, 8> checkBoxes(const FormControls& form)
{
    return {form.Check1, form.Check2, form.Check3, form.Check4, form.Check5, form.Check6, form.Check7, form.Check8};
}

inline std::array<DropDown*, 3> dropDowns(const FormControls& form) { return {form.Combo1, form.Combo2, form.Combo3}; }

// The single-line inputs, in the order their fields appear in the ship text.
inline std::array<SingleLineEdit*, 9> textInputs(const FormControls& form)
{
    return {form.Text2, form.Text3, form.Text8, form.coordx, form.coordy, form.coordz, form.Anglex, form.Angley,
        form.Anglez};
}

// Everything the form shows of a request, read from the controls as they are.
ShipRequest shownRequest(const FormControls& form);

} // namespace valdrek::testing
