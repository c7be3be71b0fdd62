#include "drop_down.h"

#include "single_line_edit.h"

namespace valdrek {

DropDown::DropDown(QWidget* parent)
    : QComboBox(parent)
{
    // Makes the drop-down editable without first building a default edit field.
    setLineEdit(new SingleLineEdit(this));
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt picks the entry matching the edit text when editing finishes and
    // reports it as activated; here a typed text waits for the next pass.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void DropDown::fillList(const QStringList& entries)
{
    const QString editText = currentText();
    addItems(entries);
    // Filling an empty list selects its first entry; the author's text stays.
    setCurrentIndex(-1);
    setEditText(editText);
}

} // namespace valdrek
