/*
 * Drives the application's window as a user would, through simulated key presses and mouse clicks,
 * and reads its state back. The constructor finds every control by object name into arrays indexed
 * by Input and by box number, then shows and activates the window, since focus effects need an
 * active window. Each text action first puts the focus in an input through keyTarget, then sends
 * keys to whatever widget holds it. observe gathers texts, ticks, enabled states, the target
 * caption and both output boxes into one WindowState snapshot.
 */
#include "window_driver.h"

#include "script_box.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

namespace valdrek::model {
namespace {

// lineEdit indexes this order by the Input value itself, and observe writes texts in this order
// followed by the drop-downs, so the order ties Input values to controls.
constexpr const char* kLineEditNames[]
    = {"Text2", "Text3", "Text8", "coordx", "coordy", "coordz", "Anglex", "Angley", "Anglez"};
constexpr const char* kDropDownNames[] = {"Combo1", "Combo2", "Combo3"};

// A spot of bare form between the name boxes and the logo.
constexpr QPoint kBackgroundSpot{232, 215};

// Looks the control up by object name and casts it to the wanted type: a missing control and one
// of another type both throw, naming the control.
template <typename Widget> Widget* child(QWidget& window, const char* name)
{
    auto* widget = qobject_cast<Widget*>(window.findChild<QWidget*>(QString::fromLatin1(name)));
    if (!widget)
        throw std::runtime_error(std::string("the window has no suitable control named ") + name);
    return widget;
}

// QTest::keyClicks knows ASCII only; Qt's key codes for Latin-1 letters are
// their capital's code point.
void typeCharacters(QWidget& target, const QString& text)
{
    // Each character goes as one click with the key code of its capital and the character itself
    // as text, e.g. 'a' as Qt::Key_A with text "a".
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(character.toUpper().unicode()), QString(character), {});
}

// Drop-down Inputs follow Combo1 in the enum, so Combo1 maps to index 0.
std::size_t dropDownIndex(Input input)
{
    return static_cast<std::size_t>(input) - static_cast<std::size_t>(Input::Combo1);
}

} // namespace

WindowDriver::WindowDriver()
{
    for (std::size_t i = 0; i < lineEdits_.size(); ++i)
        lineEdits_[i] = child<QLineEdit>(window_, kLineEditNames[i]);
    for (std::size_t i = 0; i < dropDowns_.size(); ++i)
        dropDowns_[i] = child<QComboBox>(window_, kDropDownNames[i]);
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i] = child<QCheckBox>(window_, ("Check" + std::to_string(i + 1)).c_str());
    label4_ = child<QLabel>(window_, "Label4");
    label5_ = child<QLabel>(window_, "Label5");
    regline_ = dynamic_cast<ScriptBox*>(window_.findChild<QWidget*>(QStringLiteral("regline")));
    text1_ = dynamic_cast<ScriptBox*>(window_.findChild<QWidget*>(QStringLiteral("Text1")));
    // Both output boxes must be ScriptBox widgets; either one missing or of another type throws.
    if (!regline_ || !text1_)
        throw std::runtime_error("the window's output boxes are missing");
    // Focus moves, and leaving a field has its effects, only in the active window.
    window_.show();
    window_.activateWindow();
    // Throws rather than let tests run in an inactive window, where focus moves and leave effects
    // would not happen.
    if (!QTest::qWaitForWindowActive(&window_))
        throw std::runtime_error("the window did not become active");
    // A control at the spot would take the click that clickBackground means for the window itself.
    if (window_.childAt(kBackgroundSpot))
        throw std::runtime_error("the background spot is covered by a control");
}

// at() throws when the Input's value is past the line-edit array.
QLineEdit& WindowDriver::lineEdit(Input input) const { return *lineEdits_.at(static_cast<std::size_t>(input)); }

QComboBox& WindowDriver::dropDown(Input input) const { return *dropDowns_.at(dropDownIndex(input)); }

// Keys go where the toolkit sends them once the author has put the focus in
// the input: for a drop-down that may be its edit field or the drop-down.
QWidget& WindowDriver::keyTarget(Input input) const
{
    QWidget& input_widget = isDropDown(input) ? static_cast<QWidget&>(dropDown(input)) : lineEdit(input);
    input_widget.setFocus(Qt::MouseFocusReason);
    // For an editable drop-down the focus may land on its inner edit field; the widget actually
    // focused gets the keys, with the input as fallback.
    QWidget* focused = input_widget.window()->focusWidget();
    return focused ? *focused : input_widget;
}

void WindowDriver::clickBox(std::size_t box)
{
    QCheckBox& target = *boxes_.at(box);
    // Clicks 7 pixels from the left at mid-height, on the box itself rather than its label text.
    QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(7, target.height() / 2));
}

void WindowDriver::clickBackground() { QTest::mouseClick(&window_, Qt::LeftButton, {}, kBackgroundSpot); }

void WindowDriver::typeAtEnd(Input input, const QString& text)
{
    QWidget& target = keyTarget(input);
    // End first, so the characters append to the current text.
    QTest::keyClick(&target, Qt::Key_End);
    typeCharacters(target, text);
}

void WindowDriver::backspaceAtEnd(Input input, int count)
{
    QWidget& target = keyTarget(input);
    QTest::keyClick(&target, Qt::Key_End);
    for (int i = 0; i < count; ++i)
        QTest::keyClick(&target, Qt::Key_Backspace);
}

void WindowDriver::selectAllAndDelete(Input input)
{
    QWidget& target = keyTarget(input);
    // Ctrl+A selects the whole text, so Delete clears it.
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Delete);
}

void WindowDriver::selectAllAndType(Input input, const QString& text)
{
    QWidget& target = keyTarget(input);
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    typeCharacters(target, text);
}

void WindowDriver::pasteAtEnd(Input input, const QString& clipboardText)
{
    // Sets the shared clipboard, replacing what it held, before Ctrl+V pastes it at the end.
    QGuiApplication::clipboard()->setText(clipboardText);
    QWidget& target = keyTarget(input);
    QTest::keyClick(&target, Qt::Key_End);
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
}

void WindowDriver::pressEnter(Input dropDown) { QTest::keyClick(&keyTarget(dropDown), Qt::Key_Return); }

bool WindowDriver::pickWithArrow(Input input, bool down)
{
    QWidget& target = keyTarget(input);
    const QComboBox& box = dropDown(input);
    // The move's target is worked out before the key: at index 0, Up gives -1, so the result says
    // the selection could not move.
    const int next = box.currentIndex() + (down ? 1 : -1);
    QTest::keyClick(&target, down ? Qt::Key_Down : Qt::Key_Up);
    return next >= 0 && next < box.count();
}

void WindowDriver::pickFromOpenList(Input input, int row, bool confirm)
{
    QWidget& target = keyTarget(input);
    QAbstractItemView& list = *dropDown(input).view();
    QTest::keyClick(&target, Qt::Key_F4);
    if (!list.isVisible())
        throw std::runtime_error("F4 did not open the list");
    // At most twice the item count of steps, so a list that does not move cannot loop forever; the
    // check after it throws instead.
    for (int step = 0; step < 2 * dropDown(input).count() && list.currentIndex().row() != row; ++step)
        QTest::keyClick(&list, list.currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    if (list.currentIndex().row() != row)
        throw std::runtime_error("the arrow keys did not reach the list entry");
    // Return confirms the highlighted entry; Escape closes the list without picking it.
    QTest::keyClick(&list, confirm ? Qt::Key_Return : Qt::Key_Escape);
    if (list.isVisible())
        throw std::runtime_error("the list stayed open");
}

void WindowDriver::typeIntoOutput(bool shipBox, const QString& text)
{
    ScriptBox& box = shipBox ? *text1_ : *regline_;
    box.setFocus(Qt::MouseFocusReason);
    typeCharacters(box, text);
}

WindowState WindowDriver::observe() const
{
    WindowState state;
    for (std::size_t i = 0; i < lineEdits_.size(); ++i)
        state.texts[i] = lineEdits_[i]->text().toStdString();
    for (std::size_t i = 0; i < dropDowns_.size(); ++i)
        state.texts[lineEdits_.size() + i] = dropDowns_[i]->currentText().toStdString();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        state.ticked[i] = boxes_[i]->isChecked();
    // Boxes 4 and 6 are Check5 and Check7, the indie-texture and hulk boxes; drop-down 2 is
    // Combo3, the order list.
    state.indieBoxEnabled = boxes_[4]->isEnabled();
    state.hulkBoxEnabled = boxes_[6]->isEnabled();
    state.orderControlsEnabled = dropDowns_[2]->isEnabled();
    state.targetCaption = label4_->text().toStdString();
    state.regload = regline_->scriptText().toStdString();
    state.ship = text1_->scriptText().toStdString();
    return state;
}

std::array<bool, 4> WindowDriver::orderControlsEnabled() const
{
    // The order list, the Text8 target box and both labels, in that order.
    return {dropDowns_[2]->isEnabled(), lineEdits_[2]->isEnabled(), label4_->isEnabled(), label5_->isEnabled()};
}

std::array<bool, kBoxCount> WindowDriver::boxesEnabled() const
{
    std::array<bool, kBoxCount> enabled{};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        enabled[i] = boxes_[i]->isEnabled();
    return enabled;
}

std::array<int, 3> WindowDriver::listSizes() const
{
    // Item counts of Combo1, Combo2 and Combo3.
    return {dropDowns_[0]->count(), dropDowns_[1]->count(), dropDowns_[2]->count()};
}

} // namespace valdrek::model
