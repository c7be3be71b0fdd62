#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace valdrek {

// Cuts text handed over in pieces of any size into lines, numbered from 1.
// LF, CR LF and a lone CR each end a line; a byte-order mark at the very
// start is dropped; a last line without a break still counts. A line is
// handed to `onLine(number, text)`, its text valid during the call only.
class ScriptLines {
public:
    template <class OnLine> void feed(std::string_view piece, OnLine&& onLine)
    {
        piece = skipStart(piece);
        while (!piece.empty()) {
            if (afterCr_ && piece.front() == '\n') {
                piece.remove_prefix(1);
                afterCr_ = false;
                continue;
            }
            afterCr_ = false;
            const std::size_t end = lineEnd(piece);
            if (end == piece.size()) {
                partial_ += piece;
                return;
            }
            afterCr_ = piece[end] == '\r';
            if (partial_.empty()) {
                onLine(++count_, piece.substr(0, end));
            } else {
                partial_ += piece.substr(0, end);
                onLine(++count_, std::string_view(partial_));
                partial_.clear();
            }
            piece.remove_prefix(end + 1);
        }
    }

    // The last line, when the text does not end with a line break.
    template <class OnLine> void finish(OnLine&& onLine)
    {
        if (!partial_.empty() || pendingMark_ > 0) {
            partial_.insert(0, kByteOrderMark.substr(0, pendingMark_));
            pendingMark_ = 0;
            onLine(++count_, std::string_view(partial_));
            partial_.clear();
        }
    }

    std::size_t count() const { return count_; }

private:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    // Where the first CR or LF is, or the size; a plain loop, as find_first_of searches the set for every byte.
    static std::size_t lineEnd(std::string_view text)
    {
        std::size_t i = 0;
        while (i < text.size() && text[i] != '\n' && text[i] != '\r')
            ++i;
        return i;
    }

    // Drops the byte-order mark, which may arrive a byte at a time.
    std::string_view skipStart(std::string_view piece);

    std::string partial_;
    std::size_t count_ = 0;
    bool afterCr_ = false;
    bool started_ = false;
    std::size_t pendingMark_ = 0; // bytes of a possible mark held back
};

} // namespace valdrek
