#pragma once

#include <QComboBox>
#include <QStringList>

namespace valdrek {

// An editable drop-down that keeps whatever the author types: no completion,
// no insertion into the list, no snapping to a list entry on Enter or on
// leaving the field. Only picking an entry (mouse, Up/Down) emits `activated`.
class DropDown : public QComboBox {
    Q_OBJECT

public:
    explicit DropDown(QWidget* parent = nullptr);

    // Fills the empty list, in the order given, without touching the edit text.
    void fillList(const QStringList& entries);
};

} // namespace valdrek
