#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace valdrek::model {

// The inputs the author types into: nine text boxes, then the edit fields of
// the three drop-downs.
enum class Input : std::size_t {
    Text2,
    Text3,
    Text8,
    coordx,
    coordy,
    coordz,
    Anglex,
    Angley,
    Anglez,
    Combo1,
    Combo2,
    Combo3,
};
inline constexpr std::size_t kInputCount = 12;
inline constexpr std::size_t kBoxCount = 8; // Check1 to Check8, indexed from 0

// The form's names of the inputs and boxes, by position: how the tests find
// them in the window (object names), the page (element ids) and the form.
inline constexpr const char* kInputNames[kInputCount]{"Text2", "Text3", "Text8", "coordx", "coordy", "coordz", "Anglex",
    "Angley", "Anglez", "Combo1", "Combo2", "Combo3"};
inline constexpr const char* kBoxNames[kBoxCount]{
    "Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"};

inline constexpr bool isDropDown(Input input) { return input >= Input::Combo1; }

// Everything the window shows that the event rules decide.
struct WindowState {
    std::array<std::string, kInputCount> texts;
    std::array<bool, kBoxCount> ticked{};
    bool indieBoxEnabled = true;
    bool hulkBoxEnabled = true;
    bool orderControlsEnabled = false;
    std::string targetCaption;
    std::string regload;
    std::string ship;
    bool outputsEditedByHand = false; // their text is unknown until the next pass
};

// What the window should do for each user action, kept apart from the window
// code so that both have to agree on the event rules independently.
class WindowModel {
public:
    WindowModel();

    const WindowState& state() const { return state_; }
    bool isBoxEnabled(std::size_t box) const;
    bool isInputEnabled(Input input) const;

    void clickBox(std::size_t box);
    // A keystroke, deletion or paste that changed the text of a text box.
    void editText(Input input, std::string text);
    // Typing into a drop-down's edit field: read by the next pass only.
    void typeIntoDropDown(Input dropDown, std::string text);
    void pickEntry(Input dropDown, std::string entry);
    void clickBackground();
    void editOutputByHand();

private:
    void setBox(std::size_t box, bool ticked);
    void runClickHandler(std::size_t box);
    void playerInterlock();
    void orderInterlock();
    void regenerate();

    WindowState state_;
};

} // namespace valdrek::model
