#include "single_line_edit.h"

#include "line_breaks.h"

#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace valdrek {
namespace {

// Every insertion (typing, input methods, paste, middle-click, drop, setText)
// passes through the validator with the cursor just after the inserted text.
// The text held before had no line break and was within the limit, so both a
// break and an excess can only come from the insertion, which is cut to fit.
class FirstLineWithinLimit : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& cursor) const override
    {
        const qsizetype start = insertionStart(input, cursor);
        const auto lineEnd = std::find_if(
            input.cbegin() + start, input.cbegin() + cursor, [](QChar c) { return endsLine(c.unicode()); });
        qsizetype keep = lineEnd - input.cbegin();
        const qsizetype excess = input.size() - (cursor - keep) - SingleLineEdit::kLongestText;
        if (excess > 0) {
            const qsizetype end = std::max<qsizetype>(0, keep - excess);
            keep = wholeCharacterEnd(input, std::min(start, end), end);
        }
        input.remove(keep, cursor - keep);
        cursor = static_cast<int>(keep);
        previous_ = input;
        return Acceptable;
    }

private:
    // Where the text stopped matching the text held before. If the inserted
    // text begins like the text it replaced, this lies inside the insertion,
    // which is harmless: the characters before it are the same either way.
    qsizetype insertionStart(const QString& input, int cursor) const
    {
        const qsizetype limit = std::min<qsizetype>(cursor, previous_.size());
        qsizetype start = 0;
        while (start < limit && input[start] == previous_[start])
            ++start;
        return start;
    }

    // The last grapheme boundary at or before `end`, not before `start`: an
    // emoji's surrogate pair or a letter with its combining marks is kept or
    // left out whole.
    static qsizetype wholeCharacterEnd(const QString& text, qsizetype start, qsizetype end)
    {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        graphemes.setPosition(end);
        if (!graphemes.isAtBoundary())
            graphemes.toPreviousBoundary();
        return std::max(start, graphemes.position());
    }

    mutable QString previous_;
};

} // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit would cut a longer insertion anywhere, even inside a character,
    // before the validator sees it; the validator cuts it instead.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new FirstLineWithinLimit(this));
}

} // namespace valdrek
