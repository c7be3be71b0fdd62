#include "control_groups.h"

#include "field_table.h"

namespace valdrek::testing {

ShipRequest shownRequest(const FormControls& form)
{
    ShipRequest request;
    for (const FieldDefinition& field : kFieldTable) {
        QWidget* control = form[field.control];
        if (bool* ticked = boxOf(request, field)) {
            *ticked = qobject_cast<CheckBox*>(control)->isChecked();
        } else if (auto* dropDown = qobject_cast<DropDown*>(control)) {
            *textOf(request, field) = dropDown->currentText().toStdString();
        } else {
            *textOf(request, field) = qobject_cast<SingleLineEdit*>(control)->text().toStdString();
        }
    }
    request.indieTexturesEnabled = form[kPassTargets.indieBox]->isEnabled();
    request.hulkEnabled = form[kHulkBox]->isEnabled();
    return request;
}

} // namespace valdrek::testing
