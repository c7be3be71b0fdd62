#pragma once

#include <string_view>
#include <vector>

namespace valdrek::fleet_map {

// A rectangle in the map's units, y downwards.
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

// Where a name is written: its baseline, and whether its text ends at x
// (left of the mark) or begins there.
struct LabelSpot {
    int x;
    int y;
    bool endsAtX;
};

// Finds each name of one view a corner beside its mark where it stays in
// the view's plot and covers no name placed before it and no mark, so that
// names of ships standing close together stay readable. Below right comes
// first; a name with no free corner keeps that one.
class LabelLayout {
public:
    explicit LabelLayout(const Box& plot)
        : plot_(plot)
    {
    }

    // Something a name must not cover: a mark, or a text drawn elsewhere.
    void block(const Box& box) { taken_.push_back(box); }
    // A mark, or a ring, reaching `half` from its centre each way.
    void blockMark(int x, int y, int half);
    // Places the name of the mark at (x, y) and blocks its room.
    LabelSpot place(int x, int y, int half, std::string_view name);

    // The room a name of this font takes with its baseline at (x, y).
    static Box textBox(int x, int y, std::string_view text, bool endsAtX);

private:
    bool isFree(const Box& box) const;

    Box plot_;
    std::vector<Box> taken_;
};

} // namespace valdrek::fleet_map
