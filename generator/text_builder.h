#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

namespace valdrek {

// Collects views of the pieces first so the finished text is allocated once,
// at its exact size.
class TextBuilder {
public:
    TextBuilder& operator<<(std::string_view piece)
    {
        assert(count_ < pieces_.size());
        pieces_[count_++] = {piece.data(), piece.size()};
        size_ += piece.size();
        return *this;
    }

    std::string build() const
    {
        std::string text;
        text.reserve(size_);
        for (std::size_t i = 0; i < count_; ++i)
            text.append(pieces_[i].data, pieces_[i].size);
        return text;
    }

private:
    // Trivial on purpose: left uninitialised, only the first count_ are read.
    struct Piece {
        const char* data;
        std::size_t size;
    };
    std::array<Piece, 96> pieces_;
    std::size_t count_ = 0;
    std::size_t size_ = 0;
};

} // namespace valdrek
