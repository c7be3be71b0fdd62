/*
 * Lays out the ship names of one view of the page's map by the same LabelLayout rule the drawn map
 * uses, working in label-font units so that measured text widths fit. Positions become marks in
 * units, every mark and far-target arrow is blocked, then target names and ship names claim room,
 * and the spots found are turned back into pixels.
 */
#include "view_names.h"

#include "label_font.h"

#include <cmath>

namespace valdrek::fleet {
namespace {

struct Point {
    int x;
    int y;
};

// Room past the view's edge for marks whose rings or arrows reach into it.
constexpr double kMarginUnits = 60;

} // namespace

ViewNames layOutViewNames(const FleetRecords& records, const MapRows& rows, const ViewFrame& frame)
{
    ViewNames laid;
    if (frame.fontPixels <= 0 || frame.width <= 0 || frame.height <= 0)
        return laid;
    // One pixel is this many units; for instance, were the label font 24 units with names shown at
    // 12 px, each pixel would be 2 units and a 600 px wide view 1200 units.
    const double unitsPerPixel = fleet_map::kLabelFontSize / frame.fontPixels;
    const double width = std::ceil(frame.width * unitsPerPixel);
    const double height = std::ceil(frame.height * unitsPerPixel);
    fleet_map::LabelLayout layout({0, 0, static_cast<int>(width), static_cast<int>(height)});
    const std::vector<double>* axes[] = {&rows.x(), &rows.y(), &rows.z()};
    // The plane picks the axes: yz runs across y and the other planes across x; xy runs up y and
    // the others up z.
    const std::vector<double>& across = frame.plane == ViewPlane::yz ? *axes[1] : *axes[0];
    const std::vector<double>& up = frame.plane == ViewPlane::xy ? *axes[1] : *axes[2];
    // Each placed ship's mark in units, or none where it is out of the view.
    std::vector<std::size_t> inView;
    // Sized for every row, but filled only at the rows listed in inView.
    std::vector<Point> marks(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows.placed(row))
            continue;
        const double x = (frame.originX + across[row] * frame.pixelsPerMetre) * unitsPerPixel;
        // Screen y grows downwards, so metres up are subtracted from the origin.
        const double y = (frame.originY - up[row] * frame.pixelsPerMetre) * unitsPerPixel;
        // Marks up to kMarginUnits past the edge are kept so that their rings and arrows still
        // block names near it; the negated test also drops a NaN coordinate.
        if (!(x > -kMarginUnits && x < width + kMarginUnits && y > -kMarginUnits && y < height + kMarginUnits))
            continue;
        marks[row] = {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
        inView.push_back(row);
    }
    const auto reachOf = [&](std::size_t row) {
        // The player's ship reaches to its ring plus 2 units, any other ship to the drawing's mark
        // reach.
        return rows.flags()[row] & MapRows::kPlayerShip ? kMapDrawing.ringRadius + 2 : kMapDrawing.reach;
    };
    const auto hasFarTarget
        = [&](std::size_t row) { return (rows.flags()[row] & MapRows::kOrdered) != 0 && !rows.reachesTarget(row); };
    for (const std::size_t row : inView) {
        const Point m = marks[row];
        layout.blockMark(m.x, m.y, reachOf(row));
        if (hasFarTarget(row)) {
            const fleet_map::Box& box = kMapDrawing.shortArrowBox;
            layout.block({m.x + box.left, m.y + box.top, m.x + box.right, m.y + box.bottom});
        }
    }
    // Only marks inside the view itself, not in its margin, get names.
    const auto inside = [&](Point m) { return m.x >= 0 && m.x < width && m.y >= 0 && m.y < height; };
    const auto add = [&](std::size_t row, const fleet_map::LabelSpot& spot, bool target, std::string_view text) {
        // Spots come back in units and are divided back into pixels for the page.
        laid.names.push_back({row, spot.x / unitsPerPixel, spot.y / unitsPerPixel, spot.anchor, target, text});
    };
    for (const std::size_t row : inView) {
        if (!hasFarTarget(row) || !inside(marks[row]))
            continue;
        const Point m = marks[row];
        const fleet_map::LabelSpot tip{
            m.x + kMapDrawing.farNameX, m.y + kMapDrawing.farNameY, fleet_map::Anchor::start};
        const std::string_view name = rows.targetName(row);
        if (layout.claim(textBox(tip.x, tip.y, labelExtent(name, fleet_map::LabelFace::italic), tip.anchor)))
            add(row, tip, true, name);
        else
            ++laid.leftOut;
    }
    for (const std::size_t row : inView) {
        const Point m = marks[row];
        if (!inside(m))
            continue;
        const int reach = reachOf(row);
        // A mark kept from before an error has no ship behind it, nor a name.
        const std::string_view name = records.sceneNameOf(row);
        if (name.empty())
            continue;
        // roomBeside is asked first, so a crowded mark is skipped before its name is measured.
        const std::optional<fleet_map::LabelSpot> spot = layout.roomBeside(m.x, m.y, reach)
            ? layout.place(m.x, m.y, reach, labelExtent(name, fleet_map::LabelFace::upright))
            : std::nullopt;
        if (spot)
            add(row, *spot, false, name);
        else
            ++laid.leftOut;
    }
    return laid;
}

} // namespace valdrek::fleet
