/*
 * Writes an SVG map of a fleet in three views, xy, xz and yz, that share one metre scale.
 * MapWriter builds the placement and the scale when constructed; write() then lays out the legend
 * and every name before any output, because the header's height depends on the legend's lines and
 * shared rings are drawn only where names were placed. Output follows document order, so later
 * groups paint over earlier ones: background, view frames and grids, rings, orders, ships grouped
 * by allegiance, names, legend and the list of ships that cannot be placed.
 */
#include "fleet_map.h"

#include "label_font.h"
#include "label_layout.h"
#include "map_axes.h"
#include "map_style.h"
#include "placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace valdrek::fleet_map {
namespace {

// The map's units: integers, so coordinates stay short; 0.4 px each at 100 %.
constexpr int kPlot = 1000; // a view's square plot
constexpr int kLeft = 190; // room for the first view's vertical axis
constexpr int kGap = 230; // between views, room for the next one's vertical axis
constexpr int kTop = 120;
constexpr int kPlotBottom = kTop + kPlot;
// Left margin, three plots, two gaps and 80 units on the right: 190 + 3000 + 460 + 80 = 3730
// units.
constexpr int kWidth = kLeft + 3 * kPlot + 2 * kGap + 80;
// The legend starts 240 units below the plots, leaving room for tick labels, axis names and the
// scale bar.
constexpr int kLegendTop = kPlotBottom + 240;
constexpr int kLine = 42;
// Turns units into the SVG's width and height attributes: 3730 units wide become 1492 px.
constexpr double kPixelsPerUnit = 0.4;
constexpr int kMarkRadius = 14; // no mark reaches further from its centre; arrows start and stop this far
constexpr int kRingRadius = 24; // of the player's ship's ring
constexpr int kGridParts = 8; // at most this many grid steps across a plot

struct View {
    std::string_view name;
    std::string_view heading;
    int horizontal; // axis: 0 x, 1 y, 2 z
    int vertical;
    int left;
};

// Each view's left edge lies one plot and one gap to the right of the one before: 190, 1420, 2650.
constexpr std::array kViews{
    View{"xy", "x\xE2\x80\x93y", 0, 1, kLeft},
    View{"xz", "x\xE2\x80\x93z", 0, 2, kLeft + kPlot + kGap},
    View{"yz", "y\xE2\x80\x93z", 1, 2, kLeft + 2 * (kPlot + kGap)},
};
constexpr std::string_view kAxisNames[] = {"x", "y", "z"};

constexpr std::string_view kStyle = "text{font-size:26px;fill:#222}"
                                    ".heading{font-size:32px;font-weight:bold}"
                                    ".frame{fill:#fff;stroke:#444;stroke-width:2}"
                                    ".grid{fill:none;stroke:#d4d4d4;stroke-width:1.5}"
                                    ".tick{font-size:22px;fill:#555}"
                                    ".tx{text-anchor:middle}.ty{text-anchor:end}"
                                    ".bar{fill:none;stroke:#222;stroke-width:4}"
                                    ".ring{fill:none;stroke:#000;stroke-width:3}"
                                    ".shared{fill:none;stroke:#000;stroke-width:2;stroke-dasharray:7 6}"
                                    "#orders path,.arrow{fill:none;stroke:#333;stroke-width:2.5}"
                                    "#orders .far{stroke-dasharray:8 5}"
                                    "#ships path{stroke-linejoin:round}"
                                    "#ships .h{fill:none;stroke:#555;stroke-width:4}"
                                    ".far{fill:#333;font-style:italic}";

constexpr std::string_view kDescription
    = "Three views of one fleet at one scale, in metres. Each path in g#ships draws one placed ship: its subpaths, "
      "each begun by an upper-case M at the mark's centre, are its marks in the views that data-view names, in "
      "that order; its group names its allegiance. Each path in g#orders is an order with a target, one subpath "
      "per view, from the ship towards its target. Ships that cannot be placed are listed in g#unplaced.";

struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

// The metres shown: one window per axis, all of the same length, so one
// metre is as long on every axis of every view.
struct Scale {
    std::array<double, 3> low{}; // metres at a plot's left or bottom edge
    double span = 100;
    // Defaults describe a 100 m window at 10 units per metre.
    double unitsPerMetre = kPlot / 100.0;
    double step = 10; // between grid lines, and the scale bar's length

    int across(int axis, double metres) const
    {
        // Metres count from the axis's low end and round to the nearest unit: with low -50 and 10
        // units per metre, 12.3 m lands at 623.
        return static_cast<int>(std::lround((metres - low[axis]) * unitsPerMetre));
    }
};

// Every axis gets the window length of the widest axis, centred on that axis's own midpoint, so a
// metre is equally long everywhere.
Scale scaleFor(const Placement& placement)
{
    std::array<double, 3> centre{};
    double half = 0;
    double largest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Placement::Extent& extent = placement.extents()[axis];
        if (extent.lowest == Placement::kNone)
            continue;
        const double low = along(placement.position(extent.lowest), axis);
        const double high = along(placement.position(extent.highest), axis);
        // Halving before adding or subtracting keeps coordinates near the largest doubles from
        // overflowing.
        centre[axis] = low / 2 + high / 2;
        half = std::max(half, high / 2 - low / 2);
        largest = std::max({largest, std::fabs(low), std::fabs(high)});
    }
    // One place, or places closer than a double can tell apart at that distance, still get a window.
    half = std::max({half * 1.12, 50.0 * (half == 0), largest * 1e-9, 1e-3});
    Scale scale;
    scale.span = 2 * half;
    scale.unitsPerMetre = kPlot / scale.span;
    scale.step = roundStep(scale.span, kGridParts);
    for (int axis = 0; axis < 3; ++axis)
        scale.low[axis] = centre[axis] - half;
    return scale;
}

// Ships standing on one place are set around it on a small circle.
double shareRadius(std::uint32_t sharing) { return 18 + 3 * std::sqrt(static_cast<double>(sharing)); }

// Ships on one place are spread evenly around a circle from straight up (angle -π/2, with screen y
// downwards); four ships give radius 18 + 3 · 2 = 24, index 0 at (0, -24) and index 1 at (24, 0).
Point shareOffset(std::uint32_t sharing, std::uint32_t index)
{
    // A ship alone on its place keeps its exact mark.
    if (sharing <= 1)
        return {0, 0};
    const double radius = shareRadius(sharing);
    const double angle = 2 * std::numbers::pi * index / sharing - std::numbers::pi / 2;
    return {static_cast<int>(std::lround(radius * std::cos(angle))),
        static_cast<int>(std::lround(radius * std::sin(angle)))};
}

// The shared ring clears the circle of marks by one mark radius plus 8: for four ships 24 + 14 + 8
// = 46 units.
int sharedRingRadius(std::uint32_t sharing) { return static_cast<int>(shareRadius(sharing)) + kMarkRadius + 8; }

// A rough width of a text in the map's units, for laying out the legend.
int textWidth(std::string_view text) { return static_cast<int>(text.size()) * 14; }

struct LegendKey {
    std::uint32_t allegiance; // id in the fleet, or kNone for a catalogue allegiance no ship has
    std::string_view name;
    const AllegianceStyle* style;
    std::size_t count;
    int x;
    int line;
};

class MapWriter {
public:
    // Members are built in declaration order, so placement_ is ready before scaleFor reads it for
    // scale_.
    MapWriter(const Fleet& fleet, const MapSink& sink, std::string_view rowWord)
        : fleet_(fleet)
        , placement_(fleet)
        , scale_(scaleFor(placement_))
        , out_(sink)
        , rowWord_(rowWord)
    {
    }

    void write()
    {
        // Layout comes before header(): height() needs keyLines_, and rings() needs the rings_
        // that layOutNames fills.
        layOutLegend();
        layOutNames();
        header();
        for (const View& view : kViews)
            viewFurniture(view);
        rings();
        orders();
        ships();
        names();
        legend();
        unplaced();
        out_ << "</svg>\n";
        out_.finish();
    }

private:
    Point mark(std::size_t ship, const View& view) const
    {
        const Position& p = placement_.position(ship);
        const Point offset = shareOffset(placement_.sharing(ship), placement_.shareIndex(ship));
        // The scaled position on the view's two axes, flipped so that higher metres get smaller y,
        // plus the ship's share offset.
        return {view.left + scale_.across(view.horizontal, along(p, view.horizontal)) + offset.x,
            kPlotBottom - scale_.across(view.vertical, along(p, view.vertical)) + offset.y};
    }

    // The centre of the place a ship shares with others.
    Point sharedPlace(std::size_t ship, const View& view) const
    {
        const Point m = mark(ship, view);
        const Point offset = shareOffset(placement_.sharing(ship), placement_.shareIndex(ship));
        // Taking the offset away again gives the same centre for every ship on that place.
        return {m.x - offset.x, m.y - offset.y};
    }

    std::size_t unplacedCount() const { return fleet_.size() - placement_.placedCount(); }

    int height() const
    {
        // The key lines plus three more for the symbol line, the counts and the bounds; the
        // unplaced list adds its heading, a gap and one line per ship.
        const int legendLines = keyLines_ + 3;
        const int listLines = unplacedCount() == 0 ? 0 : static_cast<int>(unplacedCount()) + 2;
        // With one key line and no unplaced ship: 1360 + 4 · 42 + 20 = 1548 units.
        return kLegendTop + (legendLines + listLines) * kLine + 20;
    }

    void layOutLegend()
    {
        // Counts by allegiance id, over placed ships only.
        std::vector<std::size_t> counts;
        for (std::size_t i = 0; i < fleet_.size(); ++i) {
            if (!placement_.placed(i))
                continue;
            const std::uint32_t id = fleet_.allegianceId(i);
            if (id >= counts.size())
                counts.resize(id + 1);
            ++counts[id];
        }
        // The catalogue's allegiances always, in its order; any other text a placed ship has, after them.
        for (const catalogue::Allegiance& allegiance : catalogue::allegiances())
            keys_.push_back(
                LegendKey{Placement::kNone, allegiance.listText, &allegianceStyle(allegiance.listText), 0, 0, 0});
        // Each allegiance a placed ship has is matched by its text to a key, which then takes the
        // id and count; a text no key has gets a key of its own at the end, in id order.
        for (std::uint32_t id = 0; id < counts.size(); ++id) {
            if (counts[id] == 0)
                continue;
            const std::string_view name = fleet_.allegiance(id);
            auto key = std::find_if(keys_.begin(), keys_.end(), [&](const LegendKey& k) { return k.name == name; });
            if (key == keys_.end())
                key = keys_.insert(keys_.end(), LegendKey{id, name, &allegianceStyle(name), 0, 0, 0});
            key->allegiance = id;
            key->count = counts[id];
        }
        int x = kLeft + textWidth("Allegiances:") + 30;
        int line = 0;
        for (LegendKey& key : keys_) {
            // Room for the glyph, the name, the count and a 50-unit gap to the next key.
            const int width = 40 + textWidth(key.name) + textWidth(std::to_string(key.count)) + 50;
            // A key goes to a new line when it would come within 40 units of the right edge, but
            // only once the line already holds a key: x starts at 388, below kLeft + 300 = 490, so
            // a key too wide for any line stays where it is.
            if (x + width > kWidth - 40 && x > kLeft + 300) {
                ++line;
                x = kLeft + textWidth("Allegiances:") + 30;
            }
            key.x = x;
            key.line = line;
            x += width;
        }
        keyLines_ = line + 1;
    }

    void header()
    {
        const int height = this->height();
        // The viewBox is in units; width and height scale it by 0.4 for its size on the page.
        out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << kWidth << ' ' << height << "\" width=\""
             << static_cast<int>(kWidth * kPixelsPerUnit) << "\" height=\""
             << static_cast<int>(std::lround(height * kPixelsPerUnit))
             << "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n<title>Fleet map: " << fleet_.size()
             << (fleet_.size() == 1 ? " ship" : " ships") << "</title>\n<desc>" << kDescription << "</desc>\n<style>"
             << kStyle;
        // One rule per allegiance style, applying to the ship paths inside its group.
        for (const AllegianceStyle& style : kAllegianceStyles)
            out_ << '.' << style.cssClass << " path{" << style.css << '}';
        // Written as they were measured, letter by letter: a kerned pair or a ligature may be wider.
        out_ << "#labels text{font-size:" << kLabelFontSize << "px;font-kerning:none;font-variant-ligatures:none}";
        out_ << "</style>\n<rect width=\"100%\" height=\"100%\" fill=\"#f4f4f4\"/>\n";
    }

    // The frame, grid, axes and scale bar of one view.
    void viewFurniture(const View& view)
    {
        out_ << "<g class=\"view\" data-view=\"" << view.name << "\">\n<text class=\"heading\" x=\"" << view.left
             << "\" y=\"" << kTop - 28 << "\">" << view.heading << " view</text>\n<rect class=\"frame\" x=\""
             << view.left << "\" y=\"" << kTop << "\" width=\"" << kPlot << "\" height=\"" << kPlot << "\"/>\n";
        gridLines(view);
        axisNames(view);
        scaleBar(view);
        out_ << "</g>\n";
    }

    // The grid values along an axis: multiples of the step inside the window.
    template <class Visit> void forEachGridValue(int axis, Visit visit) const
    {
        // Grid values are whole multiples of the step inside the window: low 10, span 224 and step
        // 50 give 50, 100, 150 and 200.
        const double first = std::ceil(scale_.low[axis] / scale_.step);
        const double last = std::floor((scale_.low[axis] + scale_.span) / scale_.step);
        for (double i = first; i <= last; ++i)
            visit(i * scale_.step);
    }

    void gridLines(const View& view)
    {
        out_ << "<path class=\"grid\" d=\"";
        forEachGridValue(view.horizontal, [&](double metres) {
            // Vertical lines for the horizontal axis's values, each the plot's full height, then
            // horizontal lines for the vertical axis's, all in one path.
            out_ << 'M' << view.left + scale_.across(view.horizontal, metres) << ' ' << kTop << 'v' << kPlot;
        });
        forEachGridValue(view.vertical, [&](double metres) {
            out_ << 'M' << view.left << ' ' << kPlotBottom - scale_.across(view.vertical, metres) << 'h' << kPlot;
        });
        out_ << "\"/>\n";
        forEachGridValue(view.horizontal, [&](double metres) {
            out_ << "<text class=\"tick tx\" x=\"" << view.left + scale_.across(view.horizontal, metres) << "\" y=\""
                 << kPlotBottom + 32 << "\">" << metresText(metres, scale_.step) << "</text>\n";
        });
        forEachGridValue(view.vertical, [&](double metres) {
            out_ << "<text class=\"tick ty\" x=\"" << view.left - 10 << "\" y=\""
                 << kPlotBottom - scale_.across(view.vertical, metres) + 8 << "\">" << metresText(metres, scale_.step)
                 << "</text>\n";
        });
    }

    void axisNames(const View& view)
    {
        out_ << "<text class=\"tx\" x=\"" << view.left + kPlot / 2 << "\" y=\"" << kPlotBottom + 72 << "\">"
             << kAxisNames[view.horizontal] << " (m)</text>\n<text class=\"tx\" transform=\"translate("
             << view.left - 150 << ' ' << kTop + kPlot / 2 << ") rotate(-90)\">" << kAxisNames[view.vertical]
             << " (m)</text>\n";
    }

    void scaleBar(const View& view)
    {
        // The bar is one grid step long and at least 1 unit: a 50 m step at 1000 / 224 units per
        // metre gives 223 units.
        const int length = std::max(1, static_cast<int>(std::lround(scale_.step * scale_.unitsPerMetre)));
        const int right = view.left + kPlot;
        const int y = kPlotBottom + 130;
        // The bar ends at the plot's right edge, with an upright tick at each end and its caption
        // to its left.
        out_ << "<path class=\"bar\" d=\"M" << right - length << ' ' << y - 10 << "v20m0-10h" << length
             << "m0-10v20\"/>\n<text class=\"ty\" x=\"" << right - length - 14 << "\" y=\"" << y + 9
             << "\">scale: " << metresText(scale_.step, scale_.step) << " m</text>\n";
    }

    static void circle(SvgText& out, Point centre, int radius)
    {
        // A full circle is drawn as two half-circle arcs, since an SVG arc that ends where it
        // starts draws nothing.
        out << 'M' << centre.x - radius << ' ' << centre.y << 'a' << radius << ' ' << radius << " 0 1 0 " << 2 * radius
            << " 0a" << radius << ' ' << radius << " 0 1 0 " << -2 * radius << " 0";
    }

    // The player's ship ringed, and each place ships share where their names are written.
    void rings()
    {
        out_ << "<g id=\"rings\">\n";
        // Every player's ship's rings go into one path, opened at the first such ship found.
        bool open = false;
        for (std::size_t i = 0; i < fleet_.size(); ++i) {
            if (!placement_.placed(i) || !fleet_.playerShip(i))
                continue;
            if (!open)
                out_ << "<path class=\"ring\" d=\"";
            open = true;
            for (const View& view : kViews)
                circle(out_, mark(i, view), kRingRadius);
        }
        if (open)
            out_ << "\"/>\n";
        // Shared rings exist only where layOutNames placed a name beside a shared place.
        if (std::any_of(rings_.begin(), rings_.end(), [](const auto& view) { return !view.empty(); })) {
            out_ << "<path class=\"shared\" d=\"";
            for (const std::vector<SharedRing>& view : rings_) {
                for (const SharedRing& ring : view)
                    circle(out_, ring.centre, ring.radius);
            }
            out_ << "\"/>\n";
        }
        out_ << "</g>\n";
    }

    bool reachesTarget(std::size_t ship) const
    {
        const std::uint32_t target = placement_.target(ship);
        // A target is reached only when it is in the fleet, is another ship and is placed.
        return target != Placement::kNone && target != ship && placement_.placed(target);
    }

    static void shortArrow(SvgText& out, Point from)
    {
        out << 'M' << from.x + 10 << ' ' << from.y - 10 << "l30-30m-14 0h14v14";
    }

    static void arrow(SvgText& out, Point from, Point to)
    {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        // Below 2.5 mark radii, 35 units, no line is drawn.
        if (length < 2.5 * kMarkRadius) {
            // One mark hides the other in this view: nothing to draw between them.
            out << 'M' << from.x << ' ' << from.y;
            return;
        }
        // Turns a distance along the line and an offset across it into x and y through the unit
        // direction (dx, dy) / length.
        const auto along = [&](double distance, double across) {
            return Point{static_cast<int>(std::lround((dx * distance - dy * across) / length)),
                static_cast<int>(std::lround((dy * distance + dx * across) / length))};
        };
        const Point start = along(kMarkRadius, 0);
        // The shaft stops 2 units short of the target's mark edge; the head's strokes go 20 units
        // back and 8 to either side.
        const Point end = along(length - kMarkRadius - 2, 0);
        const Point head1 = along(length - kMarkRadius - 20, 8);
        const Point head2 = along(length - kMarkRadius - 20, -8);
        // Relative commands draw one barb from the tip, move back to the tip, then draw the other.
        out << 'M' << from.x + start.x << ' ' << from.y + start.y << 'L' << from.x + end.x << ' ' << from.y + end.y
            << 'l' << head1.x - end.x << ' ' << head1.y - end.y << 'm' << end.x - head1.x << ' ' << end.y - head1.y
            << 'l' << head2.x - end.x << ' ' << head2.y - end.y;
    }

    void orders()
    {
        out_ << "<g id=\"orders\" data-view=\"xy xz yz\">\n";
        for (std::size_t i = 0; i < fleet_.size(); ++i) {
            if (!placement_.placed(i) || !fleet_.hasOrder(i))
                continue;
            const MapShip ship = fleet_[i];
            const bool reaches = reachesTarget(i);
            out_ << "<path data-ship=\"" << Escaped{ship.sceneName} << "\" data-target=\"" << Escaped{ship.targetName}
                 << (reaches ? "\"" : "\" class=\"far\"") << " d=\"";
            for (const View& view : kViews) {
                if (reaches)
                    arrow(out_, mark(i, view), mark(placement_.target(i), view));
                else
                    shortArrow(out_, mark(i, view));
            }
            // The title gives the order and its target, with a note on why no arrow reaches the
            // target.
            out_ << "\"><title>" << Escaped{ship.order} << " \xE2\x86\x92 " << Escaped{ship.targetName} << targetNote(i)
                 << "</title></path>\n";
        }
        out_ << "</g>\n";
    }

    std::string_view targetNote(std::size_t ship) const
    {
        const std::uint32_t target = placement_.target(ship);
        if (target == Placement::kNone)
            return ", not in the fleet";
        if (target == ship)
            return ", the ship itself";
        if (!placement_.placed(target))
            return ", which cannot be placed";
        return {};
    }

    void ships()
    {
        std::vector<std::uint32_t> order;
        order.reserve(placement_.placedCount());
        for (std::size_t i = 0; i < fleet_.size(); ++i) {
            if (placement_.placed(i))
                order.push_back(static_cast<std::uint32_t>(i));
        }
        // A stable sort keeps row order inside each allegiance, so the groups below list their
        // ships by row.
        std::stable_sort(order.begin(), order.end(),
            [this](std::uint32_t a, std::uint32_t b) { return fleet_.allegianceId(a) < fleet_.allegianceId(b); });
        out_ << "<g id=\"ships\" data-view=\"xy xz yz\">\n";
        // Each group takes the run of consecutive ships with the same allegiance id.
        for (std::size_t first = 0; first < order.size();) {
            const std::uint32_t id = fleet_.allegianceId(order[first]);
            const std::string_view allegiance = fleet_.allegiance(id);
            const AllegianceStyle& style = allegianceStyle(allegiance);
            out_ << "<g class=\"" << style.cssClass << "\" data-allegiance=\"" << Escaped{allegiance} << "\">\n";
            std::size_t end = first;
            for (; end < order.size() && fleet_.allegianceId(order[end]) == id; ++end)
                ship(order[end], style);
            out_ << "</g>\n";
            first = end;
        }
        out_ << "</g>\n";
    }

    void ship(std::size_t index, const AllegianceStyle& style)
    {
        const MapShip ship = fleet_[index];
        out_ << "<path data-ship=\"" << Escaped{ship.sceneName} << "\" data-row=\"" << ship.row << '"';
        // The class is p, h or "p h", written only when the ship is the player's or a hulk.
        if (ship.playerShip || ship.hulk)
            out_ << " class=\"" << (ship.playerShip ? (ship.hulk ? "p h" : "p") : "h") << '"';
        out_ << " d=\"";
        for (const View& view : kViews) {
            const Point m = mark(index, view);
            out_ << 'M' << m.x << ' ' << m.y << style.glyph;
        }
        out_ << "\"><title>" << Escaped{ship.sceneName} << ": ";
        if (!ship.shipName.empty())
            out_ << Escaped{ship.shipName} << ", ";
        out_ << Escaped{ship.shipType} << ", " << Escaped{ship.allegiance};
        if (ship.hulk)
            out_ << ", hulk";
        if (ship.playerShip)
            out_ << ", player's ship";
        out_ << ", at " << Escaped{ship.coordX} << ", " << Escaped{ship.coordY} << ", " << Escaped{ship.coordZ} << " m";
        // The title says when the mark has been moved off the ship's own place.
        if (placement_.sharing(index) > 1)
            out_ << "; " << placement_.sharing(index) << " ships here, drawn apart";
        out_ << "</title></path>\n";
    }

    // How far a ship's mark, or the player's ring around it, reaches from its centre.
    int markReach(std::size_t ship) const { return fleet_.playerShip(ship) ? kRingRadius + 2 : kMarkRadius; }

    bool hasFarTarget(std::size_t ship) const { return fleet_.hasOrder(ship) && !reachesTarget(ship); }

    // Where each name goes, before anything is written: a ring goes only where names are written beside it.
    // Marks, rings and short arrows are blocked first; then the names of targets outside the fleet are
    // written at their short arrows' tips where they are free; then the ships' names, in the order of the
    // rows, beside their marks or beside the ring of the place they share.
    void layOutNames()
    {
        // One layout, restarted with each view's plot below.
        LabelLayout layout(plotOf(kViews[0]));
        std::vector<Point> marks(fleet_.size());
        for (std::size_t v = 0; v < kViews.size(); ++v) {
            const View& view = kViews[v];
            layout.restart(plotOf(view));
            for (std::size_t i = 0; i < fleet_.size(); ++i) {
                if (!placement_.placed(i))
                    continue;
                // Kept for this view, for the target-name and ship-name passes below.
                const Point m = marks[i] = mark(i, view);
                layout.blockMark(m.x, m.y, markReach(i));
                // Only the first ship of a shared place blocks the ring's area, once for the whole
                // group, 1 unit past the ring.
                if (placement_.sharing(i) > 1 && placement_.shareIndex(i) == 0) {
                    const Point centre = sharedPlace(i, view);
                    layout.blockMark(centre.x, centre.y, sharedRingRadius(placement_.sharing(i)) + 1);
                }
                if (hasFarTarget(i))
                    layout.block({m.x + 8, m.y - 42, m.x + 42, m.y - 8});
            }
            for (std::size_t i = 0; i < fleet_.size(); ++i) {
                if (!placement_.placed(i) || !hasFarTarget(i))
                    continue;
                const Point m = marks[i];
                const LabelSpot tip{m.x + 47, m.y - 40, Anchor::start}; // clear of the arrow's head
                if (layout.claim(
                        textBox(tip.x, tip.y, labelExtent(fleet_.targetName(i), LabelFace::italic), tip.anchor)))
                    names_[v].push_back({static_cast<std::uint32_t>(i), tip, true});
                else
                    ++namesLeftOut_;
            }
            for (std::size_t i = 0; i < fleet_.size(); ++i) {
                if (!placement_.placed(i))
                    continue;
                const std::uint32_t sharing = placement_.sharing(i);
                // Ships on a shared place are named beside the place's centre, past its ring,
                // rather than beside their own marks.
                const Point anchor = sharing > 1 ? sharedPlace(i, view) : marks[i];
                const int reach = sharing > 1 ? sharedRingRadius(sharing) + 1 : markReach(i);
                // Where the view is crowded, the name is left out before it is measured.
                const std::optional<LabelSpot> spot = layout.roomBeside(anchor.x, anchor.y, reach)
                    ? layout.place(anchor.x, anchor.y, reach, labelExtent(fleet_.sceneName(i), LabelFace::upright))
                    : std::nullopt;
                if (!spot) {
                    ++namesLeftOut_;
                    continue;
                }
                names_[v].push_back({static_cast<std::uint32_t>(i), *spot, false});
                const SharedRing ring{anchor, sharedRingRadius(sharing)};
                // The ring is kept once per view, and only when a ship on the place got its name;
                // an equal centre and radius find it again.
                if (sharing > 1 && std::find(rings_[v].begin(), rings_[v].end(), ring) == rings_[v].end())
                    rings_[v].push_back(ring);
            }
        }
    }

    void names()
    {
        out_ << "<g id=\"labels\">\n";
        for (const std::vector<PlacedName>& view : names_) {
            for (const PlacedName& name : view) {
                // Targets' names take class far, which sets them italic.
                out_ << "<text" << (name.target ? " class=\"far\"" : "") << " x=\"" << name.spot.x << "\" y=\""
                     << name.spot.y << '"' << anchorAttribute(name.spot.anchor) << '>'
                     << Escaped{name.target ? fleet_.targetName(name.ship) : fleet_.sceneName(name.ship)}
                     << "</text>\n";
            }
        }
        out_ << "</g>\n";
    }

    static Box plotOf(const View& view) { return {view.left, kTop, view.left + kPlot, kPlotBottom}; }

    static std::string_view anchorAttribute(Anchor anchor)
    {
        // start is SVG's default anchor, so it needs no attribute.
        switch (anchor) {
        case Anchor::start:
            break;
        case Anchor::middle:
            return " text-anchor=\"middle\"";
        case Anchor::end:
            return " text-anchor=\"end\"";
        }
        return {};
    }

    void legend()
    {
        const int top = kLegendTop;
        out_ << "<g id=\"legend\" data-ships=\"" << fleet_.size() << "\" data-placed=\"" << placement_.placedCount()
             << "\" data-unplaced=\"" << unplacedCount() << "\" data-names-left-out=\"" << namesLeftOut_
             << "\">\n<text class=\"heading\" x=\"" << kLeft << "\" y=\"" << top - 50 << "\">Legend</text>\n<text x=\""
             << kLeft << "\" y=\"" << top + 9 << "\">Allegiances:</text>\n";
        for (const LegendKey& key : keys_) {
            // Each key sits on its own line of the legend, kLine units apart.
            const int y = top + key.line * kLine;
            out_ << "<g class=\"" << key.style->cssClass << "\" data-key=\"" << Escaped{key.name} << "\" data-count=\""
                 << key.count << "\"><title>" << Escaped{key.name} << ": " << key.style->shapeName
                 << "</title><path d=\"M" << key.x + 14 << ' ' << y << key.style->glyph << "\"/><text x=\""
                 << key.x + 40 << "\" y=\"" << y + 9 << "\">" << Escaped{key.name} << ' ' << key.count
                 << "</text></g>\n";
        }
        // The symbol line comes right under the key lines, then the counts and the bounds,
        // matching the three lines height() adds.
        symbolLine(top + keyLines_ * kLine);
        const int countsY = top + (keyLines_ + 1) * kLine + 9;
        out_ << "<text x=\"" << kLeft << "\" y=\"" << countsY << "\">" << fleet_.size()
             << (fleet_.size() == 1 ? " ship: " : " ships: ") << placement_.placedCount() << " placed, "
             << unplacedCount() << " cannot be placed" << (unplacedCount() > 0 ? " (listed below)" : "")
             << namesLeftOutNote() << ".</text>\n<text x=\"" << kLeft << "\" y=\"" << countsY + kLine << "\">Bounds: ";
        bounds();
        out_ << "</text>\n</g>\n";
    }

    std::string namesLeftOutNote() const
    {
        if (namesLeftOut_ == 0)
            return {};
        return "; " + std::to_string(namesLeftOut_) + (namesLeftOut_ == 1 ? " name" : " names")
            + " left out for lack of room";
    }

    void symbolLine(int y)
    {
        int x = kLeft;
        const auto caption = [&](std::string_view text) {
            out_ << "<text x=\"" << x + 40 << "\" y=\"" << y + 9 << "\">" << text << "</text>\n";
            x += 40 + textWidth(text) + 50;
        };
        out_ << "<path class=\"ring\" d=\"";
        circle(out_, {x + 14, y}, 16);
        out_ << "\"/>\n";
        caption("player's ship");
        // Inline styles, because the #ships rules that draw a hulk do not reach the legend.
        out_ << "<g class=\"a4\"><path class=\"h\" d=\"M" << x + 14 << ' ' << y << kAllegianceStyles[4].glyph
             << "\" style=\"fill:none;stroke:#555;stroke-width:4\"/></g>\n";
        caption("hulk (Neutral, as the game shows it)");
        out_ << "<path class=\"arrow\" d=\"M" << x << ' ' << y << "h30m-12-8 12 8-12 8\"/>\n";
        caption("order, to its target");
        // Dashed inline, because the far dashes apply only inside g#orders.
        out_ << "<path class=\"arrow\" style=\"stroke-dasharray:8 5\" d=\"M" << x << ' ' << y + 10
             << "l30-30m-14 0h14v14\"/>\n";
        caption("target not in the fleet");
        out_ << "<path class=\"shared\" d=\"";
        circle(out_, {x + 14, y}, 16);
        out_ << "\"/>\n";
        caption("ships sharing a place, drawn apart");
    }

    void bounds()
    {
        const auto& extents = placement_.extents();
        // No ship lowest on x means no placed ship.
        if (extents[0].lowest == Placement::kNone) {
            out_ << "none, no ship can be placed";
            return;
        }
        for (int axis = 0; axis < 3; ++axis) {
            // The bounds quote the coordinate texts as written by the ships lowest and highest on
            // each axis, not the parsed metres.
            const MapShip low = fleet_[extents[axis].lowest];
            const MapShip high = fleet_[extents[axis].highest];
            const std::string_view texts[]
                = {low.coordX, low.coordY, low.coordZ, high.coordX, high.coordY, high.coordZ};
            out_ << (axis == 0 ? "" : ", ") << kAxisNames[axis] << ' ' << Escaped{texts[axis]} << " to "
                 << Escaped{texts[3 + axis]} << " m";
        }
    }

    void unplaced()
    {
        if (unplacedCount() == 0)
            return;
        // Under the three lines after the key lines, plus 30 units, as height() allows for.
        int y = kLegendTop + (keyLines_ + 3) * kLine + 30;
        out_ << "<g id=\"unplaced\">\n<text class=\"heading\" x=\"" << kLeft << "\" y=\"" << y << "\">Ships that "
             << "cannot be placed: " << unplacedCount() << "</text>\n";
        for (std::size_t i = 0; i < fleet_.size(); ++i) {
            if (placement_.placed(i))
                continue;
            y += kLine;
            const MapShip ship = fleet_[i];
            out_ << "<text data-ship=\"" << Escaped{ship.sceneName} << "\" data-row=\"" << ship.row << "\" x=\""
                 << kLeft << "\" y=\"" << y << "\">" << rowWord_ << ' ' << ship.row << ", " << Escaped{ship.sceneName}
                 << ':';
            const std::pair<std::string_view, std::string_view> coordinates[]
                = {{"coordX", ship.coordX}, {"coordY", ship.coordY}, {"coordZ", ship.coordZ}};
            bool first = true;
            for (const auto& [name, text] : coordinates) {
                // Only coordinates coordinateProblem finds a problem with are listed, separated by
                // semicolons; an empty text is named without quotes.
                const std::optional<std::string_view> problem = coordinateProblem(text);
                if (!problem)
                    continue;
                out_ << (first ? " " : "; ") << name;
                if (!text.empty())
                    out_ << " \"" << Escaped{text} << '"';
                out_ << ' ' << *problem;
                first = false;
            }
            out_ << "</text>\n";
        }
        out_ << "</g>\n";
    }

    const Fleet& fleet_;
    Placement placement_;
    Scale scale_;
    SvgText out_;
    std::string_view rowWord_;
    // A name on a view: a ship's, or its target's at its short arrow.
    struct PlacedName {
        std::uint32_t ship;
        LabelSpot spot;
        bool target;
    };
    // The names placed in each view, in the order they were placed.
    std::array<std::vector<PlacedName>, kViews.size()> names_;
    struct SharedRing {
        Point centre;
        int radius;
        bool operator==(const SharedRing&) const = default;
    };
    std::array<std::vector<SharedRing>, kViews.size()> rings_;
    std::size_t namesLeftOut_ = 0;
    std::vector<LegendKey> keys_;
    // Starts at one line until layOutLegend counts them.
    int keyLines_ = 1;
};

} // namespace

void writeFleetMap(const Fleet& fleet, const MapSink& sink, std::string_view rowWord)
{
    // The writer lives only for this call, and write() does all of it.
    MapWriter(fleet, sink, rowWord).write();
}

} // namespace valdrek::fleet_map
