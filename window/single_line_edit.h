#pragma once

#include <QLineEdit>

namespace valdrek {

// A one-line text box: text pasted or dropped into it keeps only its first
// line, so a script line can never be split by what the author inserts.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);
};

} // namespace valdrek
