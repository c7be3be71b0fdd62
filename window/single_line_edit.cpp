#include "single_line_edit.h"

#include <QValidator>

namespace valdrek {
namespace {

// Every insertion (typing, paste, middle-click, drop, setText) passes through
// the validator with the cursor just after the inserted text. The text held
// before had no line break, so a break can only come from the insertion: drop
// everything from the first one up to the cursor.
class FirstLineOnly : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override
    {
        qsizetype lineBreak = -1;
        for (qsizetype i = 0; i < input.size() && lineBreak < 0; ++i) {
            if (input[i] == u'\r' || input[i] == u'\n')
                lineBreak = i;
        }
        if (lineBreak >= 0) {
            const qsizetype insertionEnd = cursor > lineBreak ? cursor : input.size();
            input.remove(lineBreak, insertionEnd - lineBreak);
            cursor = static_cast<int>(lineBreak);
        }
        return Acceptable;
    }
};

} // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new FirstLineOnly(this));
}

} // namespace valdrek
