#pragma once

#include <charconv>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace valdrek::fleet_map {

// Receives the map's text piece by piece, in order.
using MapSink = std::function<void(std::string_view piece)>;

// An author's text, to be written as XML character data or an attribute value.
struct Escaped {
    std::string_view text;
};

// Collects the SVG text and hands it to the sink in large pieces.
class SvgText {
public:
    explicit SvgText(MapSink sink);
    SvgText(const SvgText&) = delete;
    SvgText& operator=(const SvgText&) = delete;

    SvgText& operator<<(std::string_view piece)
    {
        buffer_ += piece;
        handOnWhenFull();
        return *this;
    }
    SvgText& operator<<(char c)
    {
        buffer_ += c;
        return *this;
    }
    template <std::integral Integer>
    requires(!std::same_as<Integer, char> && !std::same_as<Integer, bool>) SvgText& operator<<(Integer value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        buffer_.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        handOnWhenFull();
        return *this;
    }
    // Markup characters become references; bytes that are not UTF-8 and
    // characters XML cannot hold become U+FFFD, so any text gives a valid file.
    SvgText& operator<<(Escaped text);

    // Hands on what is left.
    void finish();

private:
    void handOnWhenFull()
    {
        if (buffer_.size() >= kPieceSize)
            finish();
    }

    static constexpr std::size_t kPieceSize = std::size_t{1} << 16;
    MapSink sink_;
    std::string buffer_;
};

} // namespace valdrek::fleet_map
