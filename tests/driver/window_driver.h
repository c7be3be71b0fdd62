#pragma once

#include "form_controls.h"
#include "main_window.h"

#include <QString>

class QComboBox;
class QCheckBox;

namespace valdrek::testing {

// Opens the real window and works it the way the author does: mouse clicks on
// the boxes and the background, keystrokes into the inputs, list picks
// through the keyboard, the clipboard. The window tests, the model test and
// the keystroke benchmark all go through it.
class WindowDriver {
public:
    // Shown and active, as the author sees it: focus moves, and leaving a
    // field has its effects, only in the active window. Throws when the window
    // cannot be worked.
    WindowDriver();

    MainWindow& window() { return window_; }
    const FormControls& controls() const { return window_.controls(); }
    QString regload() const;
    QString ship() const;

    void click(QCheckBox& box);
    void clickBackground();

    // Keys go where the toolkit sends them once the author has put the focus in
    // the input: for a drop-down that may be its edit field or the drop-down.
    QWidget& focus(QWidget& input);
    void typeAtEnd(QWidget& input, const QString& text);
    void backspaceAtEnd(QWidget& input, int count);
    // Ctrl+A, then the text typed over the selection (Delete for no text).
    void typeOver(QWidget& input, const QString& text);
    void pasteAtEnd(QWidget& input, const QString& clipboardText);
    void pressEnter(QWidget& input);
    void typeIntoOutput(ScriptBox& box, const QString& text);

    // Picks an entry with the arrow keys from its neighbour, as a pick like a mouse choice.
    void pick(QComboBox& dropDown, const QString& entry);
    // Up or Down on the closed drop-down; returns false when the list has no
    // entry in that direction (then nothing is picked).
    bool pickWithArrow(QComboBox& dropDown, bool down);
    // Opens the list (F4), walks to `row` with the arrow keys, then Enter to
    // pick or Escape to close without picking.
    void pickFromOpenList(QComboBox& dropDown, int row, bool confirm);

private:
    MainWindow window_;
};

// Keeps number formatting out of the tests' way.
void pinLocale();

} // namespace valdrek::testing
