#pragma once

#include "label_font.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace valdrek::fleet_map {

// A rectangle in the map's units, y downwards; right and bottom are outside it.
struct Box {
    int left;
    int top;
    int right;
    int bottom;

    bool overlaps(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Which end of a text its x is (SVG's text-anchor).
enum class Anchor { start, middle, end };

// Where a name is written: its x and baseline, and how it hangs from x.
struct LabelSpot {
    int x;
    int y;
    Anchor anchor;
};

// The room a text of this extent takes written at (x, y).
inline Box textBox(int x, int y, const TextExtent& extent, Anchor anchor)
{
    const int half = (extent.advance + 1) / 2;
    const int left = anchor == Anchor::start ? x : anchor == Anchor::middle ? x - half : x - extent.advance;
    const int right = anchor == Anchor::start ? x + extent.advance : anchor == Anchor::middle ? x + half : x;
    return {left - extent.before, y - extent.ascent, right + extent.after, y + extent.descent};
}

// Finds the names of one view places where they cover nothing: no mark, ring
// or other name, and stay inside the view's plot. A name goes beside its mark,
// at the first free one of eight places (below right, above right, below left,
// above left, right, left, above, below); with none free it is left out.
// What is blocked is kept as a bit per unit of the plot, so a test costs the
// size of the name, however many ships the view holds, and a crowded part of
// a view answers from the eight units beside a mark that the places hold.
class LabelLayout {
public:
    explicit LabelLayout(const Box& plot);
    // Empties the layout for another plot, keeping the room it took.
    void restart(const Box& plot);

    // Something no name may cover: a mark, a ring, an arrow.
    void block(const Box& box);
    // A mark, or a ring, reaching `reach` from its centre each way.
    void blockMark(int x, int y, int reach) { block({x - reach, y - reach, x + reach, y + reach}); }
    // A text that has one place only: blocks it and says true if it is free.
    bool claim(const Box& box);
    // Whether any place beside the mark at (x, y) reaching `reach` may be
    // free: false says at once that none is, where a view is crowded.
    bool roomBeside(int x, int y, int reach) const;
    // The first free place beside the mark at (x, y) reaching `reach`, blocked
    // for this name; nothing when none is free.
    std::optional<LabelSpot> place(int x, int y, int reach, const TextExtent& extent);

private:
    bool isFree(const Box& box) const;

    Box plot_{};
    std::size_t wordsPerRow_ = 0;
    std::vector<std::uint64_t> bits_; // a row of words per row of units, a bit set where something stands
};

} // namespace valdrek::fleet_map
