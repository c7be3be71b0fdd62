/*
 * Places map labels using a bitmap with one bit per unit of a view's plot, set wherever a mark,
 * ring, arrow or placed name stands. Callers block fixed shapes first, then for each name may ask
 * roomBeside for a quick no before calling place, or call claim for a text with one spot only.
 * Every test and block goes through spanOf, which turns a box into row bounds and word masks, so
 * names blocked earlier win over later ones.
 */
#include "label_layout.h"

#include <algorithm>
#include <array>

namespace valdrek::fleet_map {
namespace {

// Blocked mark boxes end at x + reach, so a name to the right has its ink start at x + reach + 3.
constexpr int kClearance = 3; // between a mark and its name
constexpr int kWordBits = 64;

// The bits from..to (to excluded) of a word.
std::uint64_t bitsBetween(int from, int to)
{
    // Shifting a 64-bit value by 64 is undefined, so a range that runs to the word's end takes all
    // ones instead; from 3 to 7 gives bits 3 to 6, 0x78.
    const std::uint64_t upTo = to >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

// The words of each row a box inside the plot covers: whole ones between the first and the last.
struct Span {
    std::size_t firstRow;
    std::size_t endRow;
    std::size_t firstWord;
    std::size_t lastWord;
    std::uint64_t firstMask;
    std::uint64_t lastMask;
};

// Expects a non-empty box inside the plot. With plot.left 0 and a box from 60 to 70, the words are
// 0 and 1 and end is 6, so firstMask holds bits 60 to 63 and lastMask bits 0 to 5. Within one
// word, lastMask is 0, so touching the last word changes nothing.
Span spanOf(const Box& box, const Box& plot)
{
    const int from = box.left - plot.left;
    const int to = box.right - plot.left;
    const auto firstWord = static_cast<std::size_t>(from / kWordBits);
    const auto lastWord = static_cast<std::size_t>((to - 1) / kWordBits);
    const int end = (to - 1) % kWordBits + 1;
    return {static_cast<std::size_t>(box.top - plot.top), static_cast<std::size_t>(box.bottom - plot.top), firstWord,
        lastWord, bitsBetween(from % kWordBits, firstWord == lastWord ? end : kWordBits),
        firstWord == lastWord ? 0 : bitsBetween(0, end)};
}

} // namespace

LabelLayout::LabelLayout(const Box& plot) { restart(plot); }

void LabelLayout::restart(const Box& plot)
{
    plot_ = plot;
    // Rounds up to whole words: 130 units wide take 3 words a row. Bits past the right edge stay
    // clear because block clamps to the plot.
    wordsPerRow_ = static_cast<std::size_t>((plot.right - plot.left + kWordBits - 1) / kWordBits);
    bits_.assign(wordsPerRow_ * static_cast<std::size_t>(plot.bottom - plot.top), 0);
}

void LabelLayout::block(const Box& blocked)
{
    // Clips to the plot, so a ring reaching past the edge blocks only its visible part; a box
    // wholly outside becomes empty and blocks nothing.
    const Box box{std::max(blocked.left, plot_.left), std::max(blocked.top, plot_.top),
        std::min(blocked.right, plot_.right), std::min(blocked.bottom, plot_.bottom)};
    if (box.left >= box.right || box.top >= box.bottom)
        return;
    const Span span = spanOf(box, plot_);
    std::uint64_t* const end = bits_.data() + span.endRow * wordsPerRow_;
    // With one or two words a row there is no middle to fill; with one word, lastMask is 0 and the
    // second OR is harmless.
    if (span.lastWord <= span.firstWord + 1) {
        // A mark's box: one word a row, or two.
        for (std::uint64_t* words = bits_.data() + span.firstRow * wordsPerRow_; words != end; words += wordsPerRow_) {
            words[span.firstWord] |= span.firstMask;
            words[span.lastWord] |= span.lastMask;
        }
        return;
    }
    for (std::uint64_t* words = bits_.data() + span.firstRow * wordsPerRow_; words != end; words += wordsPerRow_) {
        words[span.firstWord] |= span.firstMask;
        std::fill(words + span.firstWord + 1, words + span.lastWord, ~std::uint64_t{0});
        words[span.lastWord] |= span.lastMask;
    }
}

bool LabelLayout::isFree(const Box& box) const
{
    if (box.left < plot_.left || box.top < plot_.top || box.right > plot_.right || box.bottom > plot_.bottom)
        return false;
    const Span span = spanOf(box, plot_);
    for (std::size_t row = span.firstRow; row < span.endRow; ++row) {
        const std::uint64_t* words = bits_.data() + row * wordsPerRow_;
        if ((words[span.firstWord] & span.firstMask) != 0 || (words[span.lastWord] & span.lastMask) != 0)
            return false;
        for (std::size_t word = span.firstWord + 1; word < span.lastWord; ++word) {
            if (words[word] != 0)
                return false;
        }
    }
    return true;
}

bool LabelLayout::claim(const Box& box)
{
    // Tests before blocking, and blocks even when the place is taken: the text is drawn there
    // regardless, and the result only reports an overlap.
    const bool free = isFree(box);
    block(box);
    return free;
}

bool LabelLayout::roomBeside(int x, int y, int reach) const
{
    // Each place's box holds one of these units beside the mark.
    const int away = reach + kClearance;
    const auto free = [this](int column, int row) {
        if (column < plot_.left || column >= plot_.right || row < plot_.top || row >= plot_.bottom)
            return false;
        const auto at = static_cast<std::size_t>(column - plot_.left);
        return (bits_[static_cast<std::size_t>(row - plot_.top) * wordsPerRow_ + at / kWordBits] >> at % kWordBits & 1)
            == 0;
    };
    const int right = x + away;
    // Each unit tested lies inside the box place tries on that side: the right box starts at x +
    // away, and the left one ends just before x - away. So a set bit rules a place out, but a
    // clear bit only says it may be free.
    const int left = x - away - 1;
    const int below = y + away;
    const int above = y - away - 1;
    return free(right, below) || free(right, above) || free(left, below) || free(left, above) || free(right, y)
        || free(left, y) || free(x, above) || free(x, below);
}

std::optional<LabelSpot> LabelLayout::place(int x, int y, int reach, const TextExtent& extent)
{
    const int away = reach + kClearance;
    // Offsets by the ink beyond the pen so the box starts at the clearance: reach 10 and before 2
    // put x at x + 15 and the box's left edge at x + 13.
    const int right = x + away + extent.before;
    const int left = x - away - extent.after;
    const int below = y + away + extent.ascent;
    const int above = y - away - extent.descent;
    // Centres the box on the mark: ascent 20 and descent 6 give a baseline at y + 7, so the box
    // runs from y - 13 to y + 13.
    const int level = y - (extent.ascent + extent.descent) / 2 + extent.ascent;
    const std::array spots{LabelSpot{right, below, Anchor::start}, LabelSpot{right, above, Anchor::start},
        LabelSpot{left, below, Anchor::end}, LabelSpot{left, above, Anchor::end},
        LabelSpot{right, level, Anchor::start}, LabelSpot{left, level, Anchor::end},
        LabelSpot{x, above, Anchor::middle}, LabelSpot{x, below, Anchor::middle}};
    for (const LabelSpot& spot : spots) {
        const Box box = textBox(spot.x, spot.y, extent, spot.anchor);
        // The first free spot is blocked at once, so later names keep clear of it; when no spot is
        // free, nothing is blocked.
        if (isFree(box)) {
            block(box);
            return spot;
        }
    }
    return std::nullopt;
}

} // namespace valdrek::fleet_map
