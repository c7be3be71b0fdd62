#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace valdrek {

// Collects views of the pieces first so the finished text is allocated once,
// at its exact size. The composer's texts fit in the fixed room; should more
// pieces come, those collected so far are copied out to make room, so no
// number of pieces can overflow it.
class TextBuilder {
public:
    TextBuilder& operator<<(std::string_view piece)
    {
        if (count_ == pieces_.size())
            spill();
        pieces_[count_++] = {piece.data(), piece.size()};
        size_ += piece.size();
        return *this;
    }

    std::string build() const
    {
        std::string text;
        text.reserve(size_);
        text += spilled_;
        appendPieces(text);
        return text;
    }

    static constexpr std::size_t kRoom = 96;

private:
    // Trivial on purpose: left uninitialised, only the first count_ are read.
    struct Piece {
        const char* data;
        std::size_t size;
    };

    void appendPieces(std::string& text) const
    {
        for (std::size_t i = 0; i < count_; ++i)
            text.append(pieces_[i].data, pieces_[i].size);
    }

    void spill()
    {
        spilled_.reserve(size_);
        appendPieces(spilled_);
        count_ = 0;
    }

    std::array<Piece, kRoom> pieces_;
    std::size_t count_ = 0;
    std::size_t size_ = 0;
    std::string spilled_;
};

} // namespace valdrek
