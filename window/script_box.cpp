#include "script_box.h"

#include "form_style.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace valdrek {
namespace {

// Raw document text keeps every character as stored (no-break spaces
// included); only its block and line separators need turning into CR LF.
QString withCrLf(QString raw)
{
    raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    raw.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return raw;
}

// Qt's default wrapping (at word boundaries, else anywhere) grows sharply
// slower with the length of a run it cannot break: a 32,767-digit coordinate
// took seconds a keystroke. Such text wraps anywhere instead.
QTextOption::WrapMode wrapModeFor(const QString& text)
{
    constexpr qsizetype kLongestWordWrappedRun = 1000;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWordWrappedRun)
            return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace

ScriptBox::ScriptBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    useFormBackground(*this);
}

QString ScriptBox::scriptText() const { return withCrLf(document()->toRawText()); }

void ScriptBox::setScriptText(const QString& text)
{
    // Skipping an unchanged text keeps the author's scroll position and selection.
    if (text == scriptText())
        return;
    setWordWrapMode(wrapModeFor(text));
    setPlainText(text);
}

QMimeData* ScriptBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(withCrLf(textCursor().selectedText()));
    return data;
}

} // namespace valdrek
