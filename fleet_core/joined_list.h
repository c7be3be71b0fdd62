#pragma once

#include <string>

namespace valdrek::fleet {

// "a, b, c": the text of each item, for messages and --help.
template <class Items, class Text> std::string joined(const Items& items, Text text)
{
    std::string list;
    for (const auto& item : items) {
        if (!list.empty())
            list += ", ";
        list += text(item);
    }
    return list;
}

} // namespace valdrek::fleet
