#pragma once

#include "form_definition.h"

#include <array>

class QGroupBox;
class QLabel;
class QWidget;

namespace valdrek {

class CheckBox;
class DropDown;
class LogoPicture;
class ScriptBox;
class SingleLineEdit;

// The widget each kind of control is built as.
template <ControlKind> struct WidgetOfKind;
template <> struct WidgetOfKind<ControlKind::Frame> {
    using type = QGroupBox;
};
template <> struct WidgetOfKind<ControlKind::ScriptBox> {
    using type = ScriptBox;
};
template <> struct WidgetOfKind<ControlKind::CaptionBox> {
    using type = SingleLineEdit;
};
template <> struct WidgetOfKind<ControlKind::TextBox> {
    using type = SingleLineEdit;
};
template <> struct WidgetOfKind<ControlKind::DropDown> {
    using type = DropDown;
};
template <> struct WidgetOfKind<ControlKind::Picture> {
    using type = LogoPicture;
};
template <> struct WidgetOfKind<ControlKind::CheckBox> {
    using type = CheckBox;
};
template <> struct WidgetOfKind<ControlKind::Label> {
    using type = QLabel;
};
template <ControlKind kind> using WidgetOf = typename WidgetOfKind<kind>::type;

// Every control of the form, typed and named as the control table names it.
struct FormControls {
#define VALDREK_TYPED_CONTROL(name, formName, kind, ...) WidgetOf<ControlKind::kind>* name = nullptr;
    VALDREK_CONTROL_TABLE(VALDREK_TYPED_CONTROL)
#undef VALDREK_TYPED_CONTROL

    // The same controls again, indexed by ControlId.
    std::array<QWidget*, kControlCount> inTableOrder{};

    QWidget* operator[](ControlId control) const { return inTableOrder[indexOf(control)]; }
};

// Creates every control of the control table on the window: named, placed,
// captioned, set up as the table says, stacked in table order, the drop-downs
// linked to their captions and all linked in the tab order, with the focus in
// the start control. The lists stay empty.
FormControls buildForm(QWidget& window);

// Fills each drop-down's empty list from its catalogue list as the form
// loads, without touching its text.
void fillLists(const FormControls& form);

} // namespace valdrek
