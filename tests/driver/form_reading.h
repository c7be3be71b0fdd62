#pragma once

#include "form_controls.h"
#include "ship_request.h"

#include <QWidget>

#include <string_view>

namespace valdrek::testing {

// The control the form calls `formName`, its object name in the window, as
// the widget the test expects; a name the form does not have ends the test.
QWidget& controlNamed(const FormControls& form, std::string_view formName);
template <class Widget> Widget& controlNamed(const FormControls& form, std::string_view formName)
{
    QWidget& control = controlNamed(form, formName);
    auto* typed = qobject_cast<Widget*>(&control);
    if (!typed)
        qFatal("%s is not the kind of control the test expects", qPrintable(control.objectName()));
    return *typed;
}

// Everything the form shows of a request, read from the controls as they are.
ShipRequest shownRequest(const FormControls& form);

} // namespace valdrek::testing
