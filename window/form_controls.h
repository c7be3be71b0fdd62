#pragma once

class QLabel;
class QLineEdit;
class QWidget;

namespace valdrek {

class CheckBox;
class DropDown;
class ScriptBox;

// The controls that handlers and the regeneration pass read or write.
struct FormControls {
    DropDown* Combo1;
    DropDown* Combo2;
    DropDown* Combo3;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text8;
    QLineEdit* coordx;
    QLineEdit* coordy;
    QLineEdit* coordz;
    QLineEdit* Anglex;
    QLineEdit* Angley;
    QLineEdit* Anglez;
    CheckBox* Check1;
    CheckBox* Check2;
    CheckBox* Check3;
    CheckBox* Check4;
    CheckBox* Check5;
    CheckBox* Check6;
    CheckBox* Check7;
    CheckBox* Check8;
    QLabel* Label4;
    QLabel* Label5;
    ScriptBox* regline;
    ScriptBox* Text1;
};

FormControls findFormControls(const QWidget& form);

} // namespace valdrek
