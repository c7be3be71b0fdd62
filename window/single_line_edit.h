#pragma once

#include <QLineEdit>

namespace valdrek {

// A one-line text box: text pasted, dropped or typed into it keeps only its
// first line, whatever character ends that line, so a script line can never be
// split by what the author inserts. Text beyond the toolkit's usual limit is
// cut at a whole character, never inside one.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // Qt's own limit for a line edit, in UTF-16 units.
    static constexpr int kLongestText = 32767;

    explicit SingleLineEdit(QWidget* parent = nullptr);
};

} // namespace valdrek
