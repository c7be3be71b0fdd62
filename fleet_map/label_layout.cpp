#include "label_layout.h"

#include <algorithm>
#include <array>

namespace valdrek::fleet_map {
namespace {

constexpr int kAscent = 17; // of the 22-unit label font
constexpr int kDescent = 5;
constexpr int kCharacterWidth = 13; // wide enough for most names; a UTF-8 name counts its bytes
constexpr int kClearance = 3; // between a mark and its name

} // namespace

Box LabelLayout::textBox(int x, int y, std::string_view text, bool endsAtX)
{
    const int width = static_cast<int>(text.size()) * kCharacterWidth;
    const int left = endsAtX ? x - width : x;
    return {left, y - kAscent, left + width, y + kDescent};
}

void LabelLayout::blockMark(int x, int y, int half) { block({x - half, y - half, x + half, y + half}); }

bool LabelLayout::isFree(const Box& box) const
{
    const bool inside = box.left >= plot_.left && box.right <= plot_.right && box.top >= plot_.top
        && box.bottom <= plot_.bottom;
    return inside
        && std::none_of(taken_.begin(), taken_.end(), [&](const Box& taken) { return taken.overlaps(box); });
}

LabelSpot LabelLayout::place(int x, int y, int half, std::string_view name)
{
    const int right = x + half + kClearance;
    const int left = x - half - kClearance;
    const int below = y + half + kClearance + kAscent;
    const int above = y - half - kClearance - kDescent;
    const std::array corners{LabelSpot{right, below, false}, LabelSpot{right, above, false},
        LabelSpot{left, below, true}, LabelSpot{left, above, true}};
    LabelSpot chosen = corners[0];
    for (const LabelSpot& spot : corners) {
        if (isFree(textBox(spot.x, spot.y, name, spot.endsAtX))) {
            chosen = spot;
            break;
        }
    }
    block(textBox(chosen.x, chosen.y, name, chosen.endsAtX));
    return chosen;
}

} // namespace valdrek::fleet_map
