#include "label_layout.h"

#include <algorithm>
#include <array>

namespace valdrek::fleet_map {
namespace {

constexpr int kMarkHalf = 13; // a mark's half width, its ring aside
constexpr int kAscent = 17; // of the 22-unit label font
constexpr int kDescent = 5;
constexpr int kCharacterWidth = 13; // wide enough for most names; a UTF-8 name counts its bytes

struct Corner {
    int dx;
    int dy;
    bool endsAtX;
};

constexpr std::array kCorners{
    Corner{16, 30, false},
    Corner{16, -18, false},
    Corner{-16, 30, true},
    Corner{-16, -18, true},
};

} // namespace

Box LabelLayout::textBox(int x, int y, std::string_view text, bool endsAtX)
{
    const int width = static_cast<int>(text.size()) * kCharacterWidth;
    const int left = endsAtX ? x - width : x;
    return {left, y - kAscent, left + width, y + kDescent};
}

void LabelLayout::blockMark(int x, int y) { block({x - kMarkHalf, y - kMarkHalf, x + kMarkHalf, y + kMarkHalf}); }

bool LabelLayout::isFree(const Box& box) const
{
    const bool inside = box.left >= plot_.left && box.right <= plot_.right && box.top >= plot_.top
        && box.bottom <= plot_.bottom;
    return inside
        && std::none_of(taken_.begin(), taken_.end(), [&](const Box& taken) { return taken.overlaps(box); });
}

LabelSpot LabelLayout::place(int x, int y, std::string_view name)
{
    LabelSpot chosen{x + kCorners[0].dx, y + kCorners[0].dy, kCorners[0].endsAtX};
    for (const Corner& corner : kCorners) {
        const LabelSpot spot{x + corner.dx, y + corner.dy, corner.endsAtX};
        if (isFree(textBox(spot.x, spot.y, name, spot.endsAtX))) {
            chosen = spot;
            break;
        }
    }
    block(textBox(chosen.x, chosen.y, name, chosen.endsAtX));
    return chosen;
}

} // namespace valdrek::fleet_map
