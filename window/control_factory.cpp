/*
 * Builds the form's widgets from the control table, one widget per row, in table order. Each row's
 * kind picks the widget class, and the row's text becomes its caption or content. Each widget is
 * then named, placed, and given its tooltip, accessible name and enabled state. A row's container
 * is found by object name among the widgets already made, so a frame has to come before the
 * controls it holds.
 */
#include "control_factory.h"

#include "check_box.h"
#include "drop_down.h"
#include "form_background.h"
#include "logo_picture.h"
#include "script_box.h"
#include "single_line_edit.h"

#include <QGroupBox>
#include <QLabel>

namespace valdrek {
namespace {

QWidget* createControl(const ControlDefinition& control, QWidget* container)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::Frame:
        return new QGroupBox(text, container);
    case ControlKind::ScriptBox: {
        auto* box = new ScriptBox(container);
        box->setScriptText(text);
        // The vertical bar is always shown only with this extra; otherwise the box keeps its
        // default policy.
        if (control.extra == ControlExtra::VerticalScrollBar)
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return box;
    }
    case ControlKind::CaptionBox:
    case ControlKind::TextBox: {
        auto* box = new SingleLineEdit(container);
        box->setText(text);
        // setText leaves the cursor at the end, so moving it to 0 shows the start of a text wider
        // than the box.
        box->setCursorPosition(0);
        if (control.kind == ControlKind::CaptionBox) {
            // A caption box reads as static text on the form: it is not editable, has no frame and
            // shows the form's colour behind it.
            box->setReadOnly(true);
            box->setFrame(false);
            useFormBackground(*box);
        }
        return box;
    }
    case ControlKind::DropDown: {
        auto* dropDown = new DropDown(control.extra == ControlExtra::SortedList, container);
        dropDown->setEditText(text);
        return dropDown;
    }
    case ControlKind::Picture:
        return new LogoPicture(container);
    case ControlKind::CheckBox:
        return new CheckBox(text, container);
    case ControlKind::Label:
        return new QLabel(text, container);
    }
    return nullptr;
}

} // namespace

void createControls(QWidget& form)
{
    for (const ControlDefinition& control : controlTable()) {
        QWidget* container = control.container ? form.findChild<QWidget*>(control.container) : &form;
        QWidget* widget = createControl(control, container);
        widget->setObjectName(control.name);
        // Table positions are in twips; toPixels divides each by kTwipsPerPixel and drops any
        // remainder.
        widget->setGeometry(toPixels(control.twips));
        widget->setToolTip(QString::fromUtf8(control.toolTip));
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
        widget->setEnabled(control.enabled);
    }
}

} // namespace valdrek
