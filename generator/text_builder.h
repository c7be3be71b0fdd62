#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace valdrek {

// Collects views of the pieces first so the finished text is allocated once,
// at its exact size. The composer's texts fit in the fixed room; pieces past
// it are copied into a string of their own, so no number of pieces can
// overflow it.
//
// That copy is cold, out of line and never given the builder's address: the
// builder can then live in registers where the composer inlines it, most room
// checks fold away, and the pass is as fast as with no check at all.
class TextBuilder {
public:
    TextBuilder() = default;
    TextBuilder(const TextBuilder&) = delete;
    TextBuilder& operator=(const TextBuilder&) = delete;
    ~TextBuilder() { delete pastRoom_; }

    TextBuilder& operator<<(std::string_view piece)
    {
        if (count_ < pieces_.size()) [[likely]]
            pieces_[count_++] = {piece.data(), piece.size()};
        else
            pastRoom_ = keepPastRoom(pastRoom_, piece);
        size_ += piece.size();
        return *this;
    }

    std::string build() const
    {
        std::string text;
        text.reserve(size_);
        for (std::size_t i = 0; i < count_; ++i)
            text.append(pieces_[i].data, pieces_[i].size);
        if (pastRoom_) [[unlikely]]
            appendPastRoom(text, *pastRoom_);
        return text;
    }

    static constexpr std::size_t kRoom = 96;

private:
    // Trivial on purpose: left uninitialised, only the first count_ are read.
    struct Piece {
        const char* data;
        std::size_t size;
    };

    [[gnu::cold, gnu::noinline]] static std::string* keepPastRoom(std::string* kept, std::string_view piece)
    {
        if (!kept)
            return new std::string(piece);
        kept->append(piece);
        return kept;
    }

    [[gnu::cold, gnu::noinline]] static void appendPastRoom(std::string& text, const std::string& kept)
    {
        text += kept;
    }

    std::array<Piece, kRoom> pieces_;
    std::size_t count_ = 0;
    std::size_t size_ = 0;
    std::string* pastRoom_ = nullptr;
};

} // namespace valdrek
