#pragma once

#include <QString>

#include <string_view>

namespace valdrek {

// The generator's texts are UTF-8 views.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace valdrek
