/*
 * Writes onto the controls what one form event changed: each flag in the changes picks a part to
 * refresh, and the current value is read back from the state. Parts not flagged are left alone.
 */
#include "regeneration.h"

#include "check_box.h"
#include "drop_down.h"
#include "field_marks.h"
#include "form_style.h"
#include "script_box.h"
#include "single_line_edit.h"

#include <QLabel>
#include <QSignalBlocker>

namespace valdrek {
namespace {

void showValue(QWidget& control, const FieldDefinition& field, const ShipRequest& request)
{
    // Blocking the control's signals keeps these writes from reaching the form's rules again as if
    // the author had typed or clicked.
    const QSignalBlocker quiet(&control);
    if (const bool* ticked = boxOf(request, field)) {
        qobject_cast<CheckBox*>(&control)->setChecked(*ticked);
        return;
    }
    // A field with no box value is taken to hold text, so textOf is dereferenced unchecked.
    const QString text = QString::fromStdString(*textOf(request, field));
    if (auto* dropDown = qobject_cast<DropDown*>(&control))
        dropDown->setEditText(text);
    else
        qobject_cast<SingleLineEdit*>(&control)->setText(text);
}

} // namespace

void showChanges(const FormControls& form, const FormState& state, const FormChanges& changes)
{
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (changes.values[i])
            showValue(*form[kFieldTable[i].control], kFieldTable[i], state.request());
    }
    for (std::size_t i = 0; i < kControlCount; ++i) {
        // Position i in inTableOrder matches ControlId i, which makes the cast valid.
        if (changes.enabled[i])
            form.inTableOrder[i]->setEnabled(state.isEnabled(static_cast<ControlId>(i)));
    }
    if (changes.targetCaption)
        qobject_cast<QLabel*>(form[kPassTargets.targetCaption])->setText(toQString(state.targetCaption()));
    if (changes.texts) {
        qobject_cast<ScriptBox*>(form[kPassTargets.regload])
            ->setScriptText(QString::fromStdString(state.texts().regload));
        qobject_cast<ScriptBox*>(form[kPassTargets.ship])->setScriptText(QString::fromStdString(state.texts().ship));
    }
    if (changes.marks)
        markFields(form, state.problems());
}

} // namespace valdrek
