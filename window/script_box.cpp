#include "script_box.h"

#include "form_style.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <span>
#include <vector>

namespace valdrek {
namespace {

// What stands between a block and the one before it, kept in the later
// block's user state. A block made by hand (Enter, a paste) has state -1, a
// line break like the composer's.
enum BlockStart : int {
    kAfterLineBreak = 0, // CR LF
    kContinued = 1, // display split: nothing
    kAfterHeldCharacter = 0x10000, // + the character that Qt turned into a block break
};

// Characters a text document always takes as the end of a block. Inside a
// line they came from a field, and go back out as they came in.
bool breaksBlock(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

QString separatorBefore(const QTextBlock& block)
{
    const int state = block.userState();
    if (state == kContinued)
        return {};
    if (state >= kAfterHeldCharacter)
        return QString(QChar(char16_t(state - kAfterHeldCharacter)));
    return QStringLiteral("\r\n");
}

// Where to end a piece of a long line: after its last space, else after its
// last comma (so that pieces start again at a field), else at the limit,
// never inside a surrogate pair. Pieces that start at the same character end
// at the same character, so a change in one field leaves the pieces of the
// others as they were.
qsizetype pieceEnd(QStringView line, qsizetype from)
{
    const QStringView window = line.sliced(from, ScriptBox::kLongestBlock);
    for (const QChar breakAfter : {u' ', u','}) {
        const qsizetype at = window.lastIndexOf(breakAfter);
        if (at >= 0)
            return from + at + 1;
    }
    const qsizetype limit = from + ScriptBox::kLongestBlock;
    return line[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

// Splits the text into the document's blocks.
std::vector<ScriptBox::Block> splitIntoBlocks(QStringView text)
{
    std::vector<ScriptBox::Block> blocks;
    blocks.reserve(std::size_t(text.size() / ScriptBox::kLongestBlock) + 4);
    int start = kAfterLineBreak; // of the first block: unused
    qsizetype lineStart = 0;
    while (true) {
        // A line ends at the composer's CR LF or at a character the document would break at.
        qsizetype end = lineStart;
        while (end < text.size() && !breaksBlock(text[end]))
            ++end;
        qsizetype pieceStart = lineStart;
        while (end - pieceStart > ScriptBox::kLongestBlock) {
            const qsizetype pieceStop = pieceEnd(text.first(end), pieceStart);
            blocks.push_back({pieceStart, pieceStop - pieceStart, start});
            start = kContinued;
            pieceStart = pieceStop;
        }
        blocks.push_back({pieceStart, end - pieceStart, start});
        if (end == text.size())
            return blocks;
        const bool crLf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        start = crLf ? int(kAfterLineBreak) : kAfterHeldCharacter + text[end].unicode();
        lineStart = end + (crLf ? 2 : 1);
    }
}

QString joinedWithLineFeeds(QStringView text, std::span<const ScriptBox::Block> blocks)
{
    QString joined;
    joined.reserve(text.size() + qsizetype(blocks.size()));
    for (const ScriptBox::Block& block : blocks) {
        if (&block != blocks.data())
            joined += u'\n';
        joined += text.sliced(block.from, block.length);
    }
    return joined;
}

QMimeData* plainText(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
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
    describe();
}

// A screen reader hears the description instead of the tooltip: it carries
// the tooltip, then how to copy the whole text.
void ScriptBox::describe()
{
    static const QString copyHint = QStringLiteral(
        "Ctrl+C with nothing selected, or Copy All at the top of the context menu, copies the whole text.");
    setAccessibleDescription(toolTip().isEmpty() ? copyHint : toolTip() + u' ' + copyHint);
}

bool ScriptBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange)
        describe();
    return QPlainTextEdit::event(event);
}

QString ScriptBox::scriptText() const
{
    if (document()->revision() == shownRevision_)
        return shownText_;
    return textBetween(0, document()->characterCount() - 1);
}

void ScriptBox::setScriptText(const QString& text)
{
    const bool unedited = document()->revision() == shownRevision_;
    // Skipping an unchanged text keeps the author's scroll position and selection.
    if (unedited && text == shownText_)
        return;
    std::vector<Block> blocks = splitIntoBlocks(text);
    if (unedited)
        replaceChangedBlocks(text, blocks);
    else
        replaceAllBlocks(text, blocks);
    shownText_ = text;
    shownBlocks_ = std::move(blocks);
    shownRevision_ = document()->revision();
}

void ScriptBox::replaceAllBlocks(const QString& text, std::span<const Block> blocks)
{
    setPlainText(joinedWithLineFeeds(text, blocks));
    QTextBlock block = document()->firstBlock();
    for (const Block& piece : blocks) {
        block.setUserState(piece.start);
        block = block.next();
    }
}

// A keystroke changes a line or two of a long text: only the blocks that
// differ are replaced, so only they are laid out again. The box then shows
// its start, as after a whole new text.
void ScriptBox::replaceChangedBlocks(const QString& text, std::span<const Block> blocks)
{
    const auto same = [&](const Block& old, const Block& now) {
        return old.start == now.start && old.length == now.length
            && QStringView(shownText_).sliced(old.from, old.length) == QStringView(text).sliced(now.from, now.length);
    };
    const std::size_t oldCount = shownBlocks_.size();
    const std::size_t newCount = blocks.size();
    std::size_t first = 0;
    while (first < oldCount && first < newCount && same(shownBlocks_[first], blocks[first]))
        ++first;
    std::size_t kept = 0; // alike at the end
    while (kept < oldCount - first && kept < newCount - first
        && same(shownBlocks_[oldCount - 1 - kept], blocks[newCount - 1 - kept]))
        ++kept;
    // Both sides keep at least one block in the middle, so that the edit
    // below never has to add or remove a block break of its own.
    if (first == oldCount - kept || first == newCount - kept) {
        if (first > 0)
            --first;
        else
            --kept;
    }

    QTextDocument& doc = *document();
    const QTextBlock last = doc.findBlockByNumber(int(oldCount - kept - 1));
    QTextCursor edit(&doc);
    edit.setPosition(doc.findBlockByNumber(int(first)).position());
    edit.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    doc.setUndoRedoEnabled(false);
    edit.insertText(joinedWithLineFeeds(text, blocks.subspan(first, newCount - kept - first)));
    doc.setUndoRedoEnabled(true);
    QTextBlock block = doc.findBlockByNumber(int(first));
    for (std::size_t i = first; i < newCount - kept; ++i) {
        block.setUserState(blocks[i].start);
        block = block.next();
    }
    moveCursor(QTextCursor::Start);
}

void ScriptBox::copyAll() const { QApplication::clipboard()->setMimeData(plainText(scriptText())); }

void ScriptBox::addMenuAction(QAction* action) { menuActions_.push_back(action); }

// Block by block, so that a selection across a split or a line break comes
// out as the text that was set.
QString ScriptBox::textBetween(int from, int to) const
{
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
        block = block.next()) {
        const int begin = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        if (end > begin)
            text += QStringView(block.text()).sliced(begin, end - begin);
        const QTextBlock next = block.next();
        if (next.isValid() && next.position() <= to)
            text += separatorBefore(next);
    }
    return text;
}

QMimeData* ScriptBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    return plainText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
}

void ScriptBox::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    QAction* const first = menu->actions().value(0);
    QAction* const copyAll = new QAction(QStringLiteral("Copy All"), menu.get());
    connect(copyAll, &QAction::triggered, this, &ScriptBox::copyAll);
    menu->insertAction(first, copyAll);
    for (QAction* action : menuActions_)
        menu->insertAction(first, action);
    menu->insertSeparator(first);
    menu->exec(event->globalPos());
}

void ScriptBox::keyPressEvent(QKeyEvent* event)
{
    QTextCursor cursor = textCursor();
    if (event == QKeySequence::Copy && !cursor.hasSelection()) {
        copyAll();
        event->accept();
        return;
    }
    // A split stands for no character: Backspace and Delete take the
    // character beyond it, as they would across a wrapped line.
    if (!cursor.hasSelection() && event->modifiers() == Qt::NoModifier) {
        const QTextBlock block = cursor.block();
        const bool backOverSplit
            = event->key() == Qt::Key_Backspace && cursor.atBlockStart() && block.userState() == kContinued;
        const bool forwardOverSplit
            = event->key() == Qt::Key_Delete && cursor.atBlockEnd() && block.next().userState() == kContinued;
        if (backOverSplit || forwardOverSplit) {
            cursor.movePosition(backOverSplit ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
            setTextCursor(cursor);
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ScriptBox::mousePressEvent(QMouseEvent* event)
{
    const QTextCursor selection = textCursor();
    const int at = cursorForPosition(event->position().toPoint()).position();
    pressedInSelection_ = event->button() == Qt::LeftButton && selection.hasSelection()
        && at >= selection.selectionStart() && at <= selection.selectionEnd();
    QPlainTextEdit::mousePressEvent(event);
}

// A drag that starts here offers a copy only: the box keeps its text. Qt
// offers a move from an editable box, so the box is not editable while the
// drag runs (it runs to its end inside this event).
void ScriptBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedInSelection_ || !(event->buttons() & Qt::LeftButton)) {
        QPlainTextEdit::mouseMoveEvent(event);
        return;
    }
    const Qt::TextInteractionFlags flags = textInteractionFlags();
    setTextInteractionFlags(flags & ~Qt::TextEditable);
    QPlainTextEdit::mouseMoveEvent(event);
    setTextInteractionFlags(flags);
}

} // namespace valdrek
