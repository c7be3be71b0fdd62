/*
 * Moves JSON text both ways between the page and the module. readJsonRows parses an array of
 * arrays of strings with JsonReader, a cursor that consumes its string_view from the front. The
 * reader skips no whitespace, so the input must be compact, as JSON.stringify writes it.
 * JsonWriter appends tokens and decides where commas go from its first_ flag; key, open and close
 * keep that flag right.
 */
#include "json_text.h"

namespace valdrek::web {
namespace {

void appendUtf8(std::string& out, char32_t c)
{
    // Encodes one code point as UTF-8 by range. For example, U+00E9 becomes 0xC0|(0xE9>>6)=0xC3,
    // then 0x80|(0xE9&0x3F)=0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads JSON from the front of `json`, consuming what it reads.
class JsonReader {
public:
    explicit JsonReader(std::string_view json)
        : json_(json)
    {
    }

    bool take(char c)
    {
        if (json_.empty() || json_.front() != c)
            return false;
        json_.remove_prefix(1);
        return true;
    }
    bool atEnd() const { return json_.empty(); }

    std::optional<std::string> string()
    {
        if (!take('"'))
            return std::nullopt;
        std::string text;
        while (!json_.empty()) {
            const char c = json_.front();
            json_.remove_prefix(1);
            if (c == '"')
                return text;
            // Bytes other than a quote or backslash are copied unchanged, so UTF-8 from the page
            // passes through as it is.
            if (c != '\\') {
                text += c;
                continue;
            }
            if (json_.empty())
                return std::nullopt;
            const char escaped = json_.front();
            json_.remove_prefix(1);
            if (escaped == 'u') {
                std::optional<char32_t> unit = hex4();
                if (!unit)
                    return std::nullopt;
                char32_t c32 = *unit;
                if (c32 >= 0xD800 && c32 < 0xDC00 && json_.starts_with("\\u")) {
                    JsonReader low(json_.substr(2));
                    const std::optional<char32_t> next = low.hex4();
                    if (next && *next >= 0xDC00 && *next < 0xE000) {
                        c32 = 0x10000 + ((c32 - 0xD800) << 10) + (*next - 0xDC00);
                        // Six bytes: the backslash, the u and four hex digits of the low
                        // surrogate.
                        json_.remove_prefix(6);
                    }
                }
                // A surrogate still unpaired here becomes U+FFFD, as TextEncoder writes it.
                appendUtf8(text, c32 >= 0xD800 && c32 < 0xE000 ? U'\uFFFD' : c32);
                continue;
            }
            // kFrom and kTo match by position. Any escape letter not listed fails the whole read.
            constexpr std::string_view kFrom = "\"\\/bfnrt";
            constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
            const std::size_t at = kFrom.find(escaped);
            if (at == std::string_view::npos)
                return std::nullopt;
            text += kTo[at];
        }
        // Input that ends before the closing quote is not a string.
        return std::nullopt;
    }

private:
    std::optional<char32_t> hex4()
    {
        // hex4 consumes the four digits only when all of them are valid.
        if (json_.size() < 4)
            return std::nullopt;
        char32_t value = 0;
        for (const char c : json_.substr(0, 4)) {
            const int digit = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f'             ? c - 'a' + 10
                : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                                   : -1;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + static_cast<char32_t>(digit);
        }
        json_.remove_prefix(4);
        return value;
    }

    std::string_view json_;
};

} // namespace

std::optional<std::vector<std::vector<std::string>>> readJsonRows(std::string_view json)
{
    JsonReader reader(json);
    std::vector<std::vector<std::string>> rows;
    if (!reader.take('['))
        return std::nullopt;
    // The loop stops once a closing bracket is taken, so "[]" gives no rows. After a comma an
    // opening bracket must follow, so a trailing comma fails.
    for (bool first = true; !reader.take(']'); first = false) {
        if (!first && !reader.take(','))
            return std::nullopt;
        if (!reader.take('['))
            return std::nullopt;
        std::vector<std::string>& cells = rows.emplace_back();
        for (bool firstCell = true; !reader.take(']'); firstCell = false) {
            if (!firstCell && !reader.take(','))
                return std::nullopt;
            std::optional<std::string> cell = reader.string();
            if (!cell)
                return std::nullopt;
            cells.push_back(std::move(*cell));
        }
    }
    // Any bytes after the outer closing bracket reject the whole input.
    if (!reader.atEnd())
        return std::nullopt;
    return rows;
}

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
    // Setting first_ keeps separate() from putting a comma between the key's colon and its value.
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
    // close calls no separate(), so no comma comes before the bracket. Clearing first_ makes the
    // next sibling get one.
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
