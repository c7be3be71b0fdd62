#include "drop_down.h"

#include "single_line_edit.h"

#include <algorithm>

namespace valdrek {

DropDown::DropDown(bool sortedList, QWidget* parent)
    : QComboBox(parent)
    , sortedList_(sortedList)
{
    setEditable(true);
    setLineEdit(new SingleLineEdit(this));
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt picks the entry matching the edit text when editing finishes and
    // reports it as activated; here a typed text waits for the next pass.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

void DropDown::fillList(QStringList entries)
{
    const QString editText = currentText();
    if (sortedList_) {
        std::stable_sort(entries.begin(), entries.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    }
    addItems(entries);
    // Filling an empty list selects its first entry; the author's text stays.
    setCurrentIndex(-1);
    setEditText(editText);
}

} // namespace valdrek
