#include "json_text.h"

namespace valdrek::web {

void appendJsonString(std::string& out, std::string_view text)
{
    constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

void JsonWriter::key(std::string_view name)
{
    separate();
    appendJsonString(out_, name);
    out_ += ':';
    first_ = true;
}

void JsonWriter::string(std::string_view text)
{
    separate();
    appendJsonString(out_, text);
}

void JsonWriter::raw(std::string_view text)
{
    separate();
    out_ += text;
}

void JsonWriter::open(char bracket)
{
    separate();
    out_ += bracket;
    first_ = true;
}

void JsonWriter::close(char bracket)
{
    out_ += bracket;
    first_ = false;
}

void JsonWriter::separate()
{
    if (!first_)
        out_ += ',';
    first_ = false;
}

} // namespace valdrek::web
