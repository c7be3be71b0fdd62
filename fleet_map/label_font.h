#pragma once

#include <string_view>

namespace valdrek::fleet_map {

// The font the map writes the names on its views in: DejaVu Sans, the first
// family the picture names, at this size in the map's units. Its widths are
// kept here, so that the page, compiled to WebAssembly, measures a name as
// the program does, without asking for any font.
inline constexpr int kLabelFontSize = 26;

// Upright for ships' names; italic (DejaVu Sans Oblique) for targets'.
enum class LabelFace { upright, italic };

// The room a text written in the label font takes around its start on the
// baseline, in the map's units, rounded up so that its ink stays inside.
struct TextExtent {
    int advance; // from the text's start to its end
    int before; // ink left of the start
    int after; // ink right of the end
    int ascent; // ink above the baseline
    int descent; // ink below it
};

// Measures UTF-8 text. Characters past Latin Extended-A, drawn by other
// fonts, count as 1.3 em wide and 1.3 em high, more than most fonts draw.
TextExtent labelExtent(std::string_view text, LabelFace face);

} // namespace valdrek::fleet_map
