/*
 * Works the main window through QTest as a user would. Each input method first moves the focus and
 * takes whichever widget then holds it, then sends its keys there. Drop-down picks go through
 * arrow keys or the list opened with F4. A step that lacks its expected effect throws
 * std::runtime_error.
 */
#include "window_driver.h"

#include "script_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLocale>
#include <QTest>

#include <stdexcept>

namespace valdrek::testing {
namespace {

// A spot of bare form between the name boxes and the logo.
constexpr QPoint kBackgroundSpot{232, 215};

// QTest::keyClicks knows ASCII only; Qt's key codes for Latin-1 letters are
// their capital's code point.
void typeCharacters(QWidget& target, const QString& text)
{
    // Each character goes as one key click whose code is its capital's code point and whose text
    // is the character itself: é, U+00E9, is sent as key 0xC9 with text "é".
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(character.toUpper().unicode()), QString(character), {});
}

} // namespace

WindowDriver::WindowDriver()
{
    window_.show();
    QApplication::setActiveWindow(&window_);
    // Throws when the window is still not active once QTest's wait runs out.
    if (!QTest::qWaitForWindowActive(&window_))
        throw std::runtime_error("the window did not become active");
    // clickBackground must land on the window itself; a child at that spot would take the click.
    if (window_.childAt(kBackgroundSpot))
        throw std::runtime_error("the background spot is covered by a control");
}

QString WindowDriver::regload() const { return controls().regloadText->scriptText(); }

QString WindowDriver::ship() const { return controls().shipText->scriptText(); }

void WindowDriver::click(QCheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(7, box.height() / 2)); }

void WindowDriver::clickBackground() { QTest::mouseClick(&window_, Qt::LeftButton, {}, kBackgroundSpot); }

QWidget& WindowDriver::focus(QWidget& input)
{
    input.setFocus(Qt::MouseFocusReason);
    QWidget* focused = input.window()->focusWidget();
    // Falls back to the input when the window reports no focus widget.
    return focused ? *focused : input;
}

void WindowDriver::typeAtEnd(QWidget& input, const QString& text)
{
    QWidget& target = focus(input);
    QTest::keyClick(&target, Qt::Key_End);
    typeCharacters(target, text);
}

void WindowDriver::backspaceAtEnd(QWidget& input, int count)
{
    QWidget& target = focus(input);
    QTest::keyClick(&target, Qt::Key_End);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(&target, Qt::Key_Backspace);
}

void WindowDriver::typeOver(QWidget& input, const QString& text)
{
    QWidget& target = focus(input);
    // Ctrl+A selects everything, so the typed text or Delete replaces it.
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&target, Qt::Key_Delete);
    else
        typeCharacters(target, text);
}

void WindowDriver::pasteAtEnd(QWidget& input, const QString& clipboardText)
{
    // The clipboard is set first, so the Ctrl+V below pastes clipboardText.
    QApplication::clipboard()->setText(clipboardText);
    QWidget& target = focus(input);
    QTest::keyClick(&target, Qt::Key_End);
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
}

void WindowDriver::pressEnter(QWidget& input) { QTest::keyClick(&focus(input), Qt::Key_Return); }

void WindowDriver::typeIntoOutput(ScriptBox& box, const QString& text)
{
    box.setFocus(Qt::MouseFocusReason);
    typeCharacters(box, text);
}

void WindowDriver::pick(QComboBox& dropDown, const QString& entry)
{
    const int row = dropDown.findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        throw std::runtime_error("no list entry " + entry.toStdString());
    // Starts on a neighbour, then moves onto the entry with one arrow key. For row 2 of 5 the
    // index is set to 3 and Up is pressed; for the last row, 4 of 5, the index is set to 3 and
    // Down is pressed.
    const bool fromBelow = row + 1 < dropDown.count();
    dropDown.setCurrentIndex(fromBelow ? row + 1 : row - 1);
    pickWithArrow(dropDown, !fromBelow);
}

bool WindowDriver::pickWithArrow(QComboBox& dropDown, bool down)
{
    QWidget& target = focus(dropDown);
    // The target row is worked out before the key is sent, so the return value says whether the
    // key had an entry to move to.
    const int next = dropDown.currentIndex() + (down ? 1 : -1);
    QTest::keyClick(&target, down ? Qt::Key_Down : Qt::Key_Up);
    return next >= 0 && next < dropDown.count();
}

void WindowDriver::pickFromOpenList(QComboBox& dropDown, int row, bool confirm)
{
    QWidget& target = focus(dropDown);
    QAbstractItemView& list = *dropDown.view();
    QTest::keyClick(&target, Qt::Key_F4);
    if (!list.isVisible())
        throw std::runtime_error("F4 did not open the list");
    // Takes at most twice the entry count of steps, so a list that ignores the keys cannot loop
    // forever.
    for (int step = 0; step < 2 * dropDown.count() && list.currentIndex().row() != row; ++step)
        QTest::keyClick(&list, list.currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    if (list.currentIndex().row() != row)
        throw std::runtime_error("the arrow keys did not reach the list entry");
    QTest::keyClick(&list, confirm ? Qt::Key_Return : Qt::Key_Escape);
    if (list.isVisible())
        throw std::runtime_error("the list stayed open");
}

void pinLocale() { QLocale::setDefault(QLocale::c()); }

} // namespace valdrek::testing
