#pragma once

#include <QPlainTextEdit>

namespace valdrek {

// An output box holding generated script. Qt keeps line breaks as block
// breaks; this box gives them back as CR LF, both to readers of its text and
// in everything it hands out (copy, drag, the X11 selection).
class ScriptBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ScriptBox(QWidget* parent = nullptr);

    QString scriptText() const;
    // Replaces the whole content, hand edits included.
    void setScriptText(const QString& text);

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace valdrek
