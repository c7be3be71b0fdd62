/*
 * Reads the form's controls back for the tests. controlNamed looks a name up in controlTable and
 * returns the control at that index of form.inTableOrder, so both must list controls in the same
 * order. shownRequest fills a ShipRequest from kFieldTable, plus whether two boxes are enabled.
 */
#include "form_reading.h"

#include "check_box.h"
#include "drop_down.h"
#include "field_table.h"
#include "single_line_edit.h"

#include <string>

namespace valdrek::testing {

QWidget& controlNamed(const FormControls& form, std::string_view formName)
{
    const auto table = controlTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].formName == formName)
            return *form.inTableOrder[i];
    }
    qFatal("the form has no control named %s", std::string(formName).c_str());
}

ShipRequest shownRequest(const FormControls& form)
{
    ShipRequest request;
    for (const FieldDefinition& field : kFieldTable) {
        QWidget* control = form[field.control];
        // boxOf gives a pointer only for tick-box fields; other fields take the text of a
        // drop-down's current entry, or else of a line edit.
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
