#pragma once

#include "main_window.h"
#include "window_model.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace valdrek {
class ScriptBox;
}

namespace valdrek::model {

// Works the real window the way the author does: mouse clicks on the boxes,
// keystrokes into the inputs, list picks through the keyboard, the clipboard.
class WindowDriver {
public:
    WindowDriver();

    MainWindow& window() { return window_; }
    QLineEdit& lineEdit(Input input) const;
    QComboBox& dropDown(Input dropDown) const;

    void clickBox(std::size_t box);
    void clickBackground();
    void typeAtEnd(Input input, const QString& text);
    void backspaceAtEnd(Input input, int count);
    void selectAllAndDelete(Input input);
    void selectAllAndType(Input input, const QString& text);
    void pasteAtEnd(Input input, const QString& clipboardText);
    void pressEnter(Input dropDown);
    // Up or Down on the closed drop-down; returns false when the list has no
    // entry in that direction (then nothing is picked).
    bool pickWithArrow(Input dropDown, bool down);
    // Opens the list (F4), walks to `row` with the arrow keys, then Enter to
    // pick or Escape to close without picking.
    void pickFromOpenList(Input dropDown, int row, bool confirm);
    void typeIntoOutput(bool shipBox, const QString& text);

    // What the window shows now, in the model's terms.
    WindowState observe() const;
    std::array<bool, 4> orderControlsEnabled() const; // Combo3, Text8, Label4, Label5
    std::array<bool, kBoxCount> boxesEnabled() const;
    std::array<int, 3> listSizes() const;

private:
    QWidget& keyTarget(Input input) const;

    MainWindow window_;
    std::array<QLineEdit*, kInputCount - 3> lineEdits_{};
    std::array<QComboBox*, 3> dropDowns_{};
    std::array<QCheckBox*, kBoxCount> boxes_{};
    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    ScriptBox* regline_ = nullptr;
    ScriptBox* text1_ = nullptr;
};

} // namespace valdrek::model
