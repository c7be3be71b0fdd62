#pragma once

#include "form_definition.h"

#include <QString>

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace valdrek {

class CheckBox;
class DropDown;
class LogoPicture;
class ScriptBox;
class SingleLineEdit;

// The input one text field of the request is read from.
struct RequestInput {
    QWidget* control; // marked when its text would break the script
    QLineEdit* edit; // holds the text; a drop-down's own edit field
    QString toolTip; // the form's tooltip, shown again once a mark goes
};

// Every control of the form, typed, in the control table's order.
struct FormControls {
    QGroupBox* Frame6;
    ScriptBox* regline;
    QGroupBox* Frame5;
    ScriptBox* Text1;
    SingleLineEdit* Text4;
    SingleLineEdit* Text2;
    SingleLineEdit* Text5;
    SingleLineEdit* Text3;
    SingleLineEdit* Text6;
    DropDown* Combo1;
    SingleLineEdit* Text7;
    DropDown* Combo2;
    LogoPicture* Picture1;
    QGroupBox* Frame1;
    CheckBox* Check6;
    QLabel* Label5;
    DropDown* Combo3;
    QLabel* Label4;
    SingleLineEdit* Text8;
    QGroupBox* Frame2;
    CheckBox* Check4;
    CheckBox* Check2;
    CheckBox* Check3;
    CheckBox* Check1;
    CheckBox* Check7;
    CheckBox* Check8;
    CheckBox* Check5;
    QGroupBox* Frame3;
    QLabel* Label1;
    SingleLineEdit* coordx;
    QLabel* Label2;
    SingleLineEdit* coordy;
    QLabel* Label3;
    SingleLineEdit* coordz;
    QGroupBox* Frame4;
    SingleLineEdit* Anglex;
    SingleLineEdit* Angley;
    SingleLineEdit* Anglez;

    // The same controls again, position for position with controlTable().
    std::array<QWidget*, kControlCount> inTableOrder;

    // The inputs the request is read from, in textSources() order.
    std::vector<RequestInput> requestInputs;
    // The boxes the request is read from, in boxSources() order.
    std::vector<CheckBox*> requestBoxes;
    // What ticking "Insert order" enables, in orderControls() order.
    std::vector<QWidget*> orderControls;
    // kHulkBox
    CheckBox* hulkBox;
    // Where the pass shows its results, as kPassTargets names them.
    struct {
        ScriptBox* regload;
        ScriptBox* ship;
        QLabel* targetCaption;
        CheckBox* indieBox;
    } passTargets;

    std::array<CheckBox*, 8> checkBoxes() const { return {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8}; }
    std::array<DropDown*, 3> dropDowns() const { return {Combo1, Combo2, Combo3}; }
    // The single-line inputs, in the order their fields appear in the ship text.
    std::array<SingleLineEdit*, 9> textInputs() const
    {
        return {Text2, Text3, Text8, coordx, coordy, coordz, Anglex, Angley, Anglez};
    }
};

// Creates every control of the control table on the window: named, placed,
// captioned, set up as the table says, stacked in table order, the drop-downs
// linked to their captions and all linked in the tab order, with the focus in
// the start control. The lists stay empty.
FormControls buildForm(QWidget& window);

// Fills each drop-down's empty list from its catalogue list (`Form_Load`),
// without touching its text.
void fillLists(const FormControls& form);

} // namespace valdrek
