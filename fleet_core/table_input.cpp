#include "table_input.h"

#include "messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

namespace valdrek::fleet {
namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 16;

// The most UTF-8 any encoding iconv knows makes of one byte: TSCII's 0x82 is
// four Tamil letters, twelve bytes. Room for a whole piece matters beyond
// speed: glibc's TSCII decoder, stopped for room inside such a group, does
// not resume it correctly.
constexpr std::size_t kMostBytesPerInputByte = 12;

struct ByteOrderMark {
    std::string_view bytes;
    std::string_view encoding; // empty: UTF-8, nothing to convert
};

constexpr std::array kByteOrderMarks{
    ByteOrderMark{"\xEF\xBB\xBF", ""},
    ByteOrderMark{"\xFF\xFE", "UTF-16LE"},
    ByteOrderMark{"\xFE\xFF", "UTF-16BE"},
};

bool isUtf8Name(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "utf-8" || lower == "utf8";
}

} // namespace

TableInput::TableInput(ByteSource source)
    : source_(std::move(source))
{
}

TableInput::~TableInput()
{
    if (converter_ != reinterpret_cast<iconv_t>(-1))
        ::iconv_close(converter_);
}

std::optional<std::string> TableInput::decodeFrom(std::string_view encoding)
{
    if (isUtf8Name(encoding))
        return std::nullopt;
    converter_ = ::iconv_open("UTF-8", std::string(encoding).c_str());
    if (converter_ == reinterpret_cast<iconv_t>(-1))
        return "Unknown encoding " + std::string(encoding)
            + ": name one iconv knows, e.g. windows-1252 (iconv -l lists them).";
    encoding_ = encoding;
    return std::nullopt;
}

// The mark needs the first bytes, which a pipe may hand over a few at a time.
bool startsWithByteOrderMark(std::string_view bytes)
{
    return std::any_of(kByteOrderMarks.begin(), kByteOrderMarks.end(),
        [bytes](const ByteOrderMark& mark) { return bytes.starts_with(mark.bytes); });
}

void TableInput::takeByteOrderMark()
{
    while (rawSize_ < 3 && !ended_ && !failure_)
        readMore();
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (!std::string_view(raw_.get(), rawSize_).starts_with(mark.bytes))
            continue;
        rawUsed_ = mark.bytes.size();
        markSize_ = mark.bytes.size();
        if (converter_ != reinterpret_cast<iconv_t>(-1))
            ::iconv_close(converter_);
        converter_
            = mark.encoding.empty() ? reinterpret_cast<iconv_t>(-1) : ::iconv_open("UTF-8", mark.encoding.data());
        encoding_ = mark.encoding;
        return;
    }
}

std::string_view TableInput::read()
{
    for (;;) {
        if (failure_)
            return {};
        if (!started_) {
            started_ = true;
            takeByteOrderMark();
        } else {
            dropUsed();
            readMore();
        }
        if (failure_)
            return {};
        std::string_view text;
        if (converter_ == reinterpret_cast<iconv_t>(-1)) {
            text = std::string_view(raw_.get() + rawUsed_, rawSize_ - rawUsed_);
            rawUsed_ = rawSize_;
        } else {
            text = convert(ended_);
        }
        // A piece ending inside a character may give no text yet.
        if (!text.empty() || ended_ || failure_)
            return text;
    }
}

// The buffers are managed by hand: a string would clear every piece before it is written into.
void TableInput::readMore()
{
    if (ended_)
        return;
    if (rawCapacity_ < rawSize_ + kChunkSize) {
        rawCapacity_ = rawSize_ + kChunkSize;
        auto larger = std::unique_ptr<char[]>(new char[rawCapacity_]);
        if (rawSize_ != 0)
            std::memcpy(larger.get(), raw_.get(), rawSize_);
        raw_ = std::move(larger);
    }
    const std::size_t got = source_(raw_.get() + rawSize_, kChunkSize, failure_);
    rawSize_ += got;
    ended_ = got == 0;
}

void TableInput::dropUsed()
{
    if (rawUsed_ == 0)
        return;
    std::memmove(raw_.get(), raw_.get() + rawUsed_, rawSize_ - rawUsed_);
    rawSize_ -= rawUsed_;
    rawUsed_ = 0;
}

std::string_view TableInput::convert(bool atEnd)
{
    textSize_ = 0;
    char* in = raw_.get() + rawUsed_;
    std::size_t inLeft = rawSize_ - rawUsed_;
    int error = convertInto(&in, &inLeft);
    rawUsed_ = rawSize_ - inLeft;
    // A decoder may hold back a character until it knows what follows; at the end nothing does.
    if (atEnd && error == 0)
        error = convertInto(nullptr, nullptr);
    // EINVAL: the piece ends inside a character, which the next piece completes.
    if (error == EILSEQ || (error == EINVAL && atEnd)) {
        const std::string_view savedAs = holdsScript_ ? "UTF-8" : "\"CSV UTF-8\"";
        failure_ = (holdsScript_ ? "The script is not " : "The table is not ") + encoding_ + " text from here on: "
            + std::string(nameItsEncoding(audience_)) + ", or save it as " + std::string(savedAs) + '.';
    }
    return {text_.get(), textSize_};
}

// Appends to the text what iconv makes of the input (none: what it holds
// back). Should the room still be short, it is made larger and the call
// repeated. Returns 0 or what stopped the conversion.
int TableInput::convertInto(char** in, std::size_t* inLeft)
{
    makeRoom(textSize_ + (inLeft ? *inLeft * kMostBytesPerInputByte : 0) + 16);
    for (;;) {
        char* out = text_.get() + textSize_;
        std::size_t outLeft = textCapacity_ - textSize_;
        const std::size_t result = ::iconv(converter_, in, inLeft, &out, &outLeft);
        const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
        textSize_ = textCapacity_ - outLeft;
        if (error != E2BIG)
            return error;
        makeRoom(textCapacity_ * 2);
    }
}

void TableInput::makeRoom(std::size_t capacity)
{
    if (capacity <= textCapacity_)
        return;
    auto larger = std::unique_ptr<char[]>(new char[capacity]);
    if (textSize_ != 0)
        std::memcpy(larger.get(), text_.get(), textSize_);
    text_ = std::move(larger);
    textCapacity_ = capacity;
}

std::unique_ptr<TableInput> tableOfBytes(std::string_view bytes)
{
    return std::make_unique<TableInput>(
        [rest = bytes](char* data, std::size_t size, std::optional<std::string>&) mutable {
            const std::size_t count = std::min(size, rest.size());
            std::memcpy(data, rest.data(), count);
            rest.remove_prefix(count);
            return count;
        });
}

} // namespace valdrek::fleet
