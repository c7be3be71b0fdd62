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
    return {form.jumpIn, form.indestructible, form.venting, form.playerShip, form.indieTextures, form.insertOrder,
        form.hulk, form.undetectable};
}

inline std::array<DropDown*, 3> dropDowns(const FormControls& form)
{
    return {form.shipType, form.allegiance, form.order};
}

// The single-line inputs, in the order their fields appear in the ship text.
inline std::array<SingleLineEdit*, 9> textInputs(const FormControls& form)
{
    return {form.shipName, form.sceneName, form.targetName, form.coordX, form.coordY, form.coordZ, form.angleX,
        form.angleY, form.angleZ};
}

// Everything the form shows of a request, read from the controls as they are.
ShipRequest shownRequest(const FormControls& form);

} // namespace valdrek::testing
