#include "script_box.h"

#include "form_background.h"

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
    if (text != scriptText())
        setPlainText(text);
}

QMimeData* ScriptBox::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(withCrLf(textCursor().selectedText()));
    return data;
}

} // namespace valdrek
