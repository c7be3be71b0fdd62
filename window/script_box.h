#pragma once

#include <QPlainTextEdit>

#include <span>
#include <vector>

namespace valdrek {

// An output box holding generated script, exact to the character: what it
// hands out (its text, copy, drag, the X11 selection) is what was set, with
// CR LF where the composer wrote a line break and nowhere else.
//
// Long lines are shown split into blocks of at most kLongestBlock characters
// (at a space where there is one): Qt shapes a whole block again on every
// change, which made a 300,000-character line cost tens of milliseconds a
// keystroke. The split is display only; the pieces are joined back with
// nothing between them.
class ScriptBox : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int kLongestBlock = 1000;

    // A block of the document as a part of the text: where it is, and how it
    // begins (see script_box.cpp).
    struct Block {
        qsizetype from;
        qsizetype length;
        int start;
    };

    explicit ScriptBox(QWidget* parent = nullptr);

    QString scriptText() const;
    // Replaces the whole content, hand edits included.
    void setScriptText(const QString& text);
    // The whole text to the clipboard, whatever is selected.
    void copyAll() const;
    // An entry of the context menu after "Copy All", owned by the caller.
    void addMenuAction(QAction* action);

protected:
    bool event(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void describe();
    QString textBetween(int from, int to) const;
    void replaceAllBlocks(const QString& text, std::span<const Block> blocks);
    void replaceChangedBlocks(const QString& text, std::span<const Block> blocks);

    // The text as last set and its blocks, while the document is unedited.
    QString shownText_;
    std::vector<Block> shownBlocks_;
    int shownRevision_ = -1;
    bool pressedInSelection_ = false;
    std::vector<QAction*> menuActions_;
};

} // namespace valdrek
