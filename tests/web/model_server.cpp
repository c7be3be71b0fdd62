// The window's reference model on standard input and output, so that a test
// driving the page in a browser compares it with the same expectations as the
// window's model test. One action per line, answered by one line of JSON with
// the state the form must show afterwards:
//   click BOX | edit INPUT HEX | type INPUT HEX | pick INPUT HEX | background | handedit | state
// BOX counts Check1 to Check8 from 0, INPUT the model's inputs from 0, and HEX
// is the new text's UTF-8 bytes in hexadecimal. `names` is answered instead
// with the form's names of the inputs and the boxes by position:
// {"inputs":[...],"boxes":[...]}.

#include "json_text.h"
#include "window_model.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

using valdrek::model::Input;
using valdrek::model::WindowModel;
using valdrek::model::WindowState;
using valdrek::web::appendJsonString;

std::string fromHex(const std::string& hex)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return text;
}

template <typename Values, typename Write> void appendArray(std::string& out, const Values& values, Write write)
{
    out += '[';
    bool first = true;
    for (const auto& value : values) {
        if (!first)
            out += ',';
        first = false;
        write(value);
    }
    out += ']';
}

std::string stateJson(const WindowModel& model)
{
    const WindowState& state = model.state();
    std::string out = "{\"texts\":";
    appendArray(out, state.texts, [&](const std::string& text) { appendJsonString(out, text); });
    out += ",\"ticked\":";
    appendArray(out, state.ticked, [&](bool ticked) { out += ticked ? "true" : "false"; });
    out += ",\"boxesEnabled\":[";
    for (std::size_t box = 0; box < valdrek::model::kBoxCount; ++box)
        out += std::string(box ? "," : "") + (model.isBoxEnabled(box) ? "true" : "false");
    out += "],\"inputsEnabled\":[";
    for (std::size_t input = 0; input < valdrek::model::kInputCount; ++input)
        out += std::string(input ? "," : "") + (model.isInputEnabled(static_cast<Input>(input)) ? "true" : "false");
    out += "],\"orderControlsEnabled\":";
    out += state.orderControlsEnabled ? "true" : "false";
    out += ",\"targetCaption\":";
    appendJsonString(out, state.targetCaption);
    out += ",\"regload\":";
    appendJsonString(out, state.regload);
    out += ",\"ship\":";
    appendJsonString(out, state.ship);
    out += ",\"outputsEditedByHand\":";
    out += state.outputsEditedByHand ? "true" : "false";
    out += '}';
    return out;
}

std::string namesJson()
{
    std::string out = "{\"inputs\":";
    appendArray(out, valdrek::model::kInputNames, [&](const char* name) { appendJsonString(out, name); });
    out += ",\"boxes\":";
    appendArray(out, valdrek::model::kBoxNames, [&](const char* name) { appendJsonString(out, name); });
    out += '}';
    return out;
}

} // namespace

int main()
{
    WindowModel model;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string action;
        std::size_t index = 0;
        std::string hex;
        words >> action >> index >> hex;
        const auto input = static_cast<Input>(index);
        if (action == "names") {
            std::cout << namesJson() << std::endl;
            continue;
        }
        if (action == "click" && index < valdrek::model::kBoxCount)
            model.clickBox(index);
        else if (action == "edit" && index < valdrek::model::kInputCount)
            model.editText(input, fromHex(hex));
        else if (action == "type" && index < valdrek::model::kInputCount)
            model.typeIntoDropDown(input, fromHex(hex));
        else if (action == "pick" && index < valdrek::model::kInputCount)
            model.pickEntry(input, fromHex(hex));
        else if (action == "background")
            model.clickBackground();
        else if (action == "handedit")
            model.editOutputByHand();
        else if (action != "state") {
            std::cerr << "unknown action: " << line << '\n';
            return 2;
        }
        std::cout << stateJson(model) << std::endl;
    }
    return 0;
}
