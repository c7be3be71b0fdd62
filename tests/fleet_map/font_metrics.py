"""The map's names measured with the font the tests fix, DejaVu Sans, read
from its TrueType file: each character's advance and the ink of its glyph,
without the map's own table of widths."""

import pathlib
import struct

FONTS = pathlib.Path("/usr/share/fonts/truetype/dejavu")
FAMILY = "DejaVu Sans"


class Font:
    """Advances and glyph boxes of one TrueType file, in its units."""

    def __init__(self, path):
        data = self.data = pathlib.Path(path).read_bytes()
        tables = {}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode()] = offset
        self.tables = tables
        head, hhea = tables["head"], tables["hhea"]
        self.units_per_em = struct.unpack(">H", data[head + 18:head + 20])[0]
        self.long_offsets = struct.unpack(">h", data[head + 50:head + 52])[0] == 1
        self.metrics_count = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        self.glyphs = self.read_cmap()

    def read_cmap(self):
        """Characters to glyphs, from the Windows Unicode subtable (format 4)."""
        data, cmap = self.data, self.tables["cmap"]
        glyphs = {}
        for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            table = cmap + offset
            if (platform, encoding) != (3, 1) or struct.unpack(">H", data[table:table + 2])[0] != 4:
                continue
            segments = struct.unpack(">H", data[table + 6:table + 8])[0] // 2
            arrays = [table + 14, table + 16 + 2 * segments, table + 16 + 4 * segments, table + 16 + 6 * segments]
            ends, starts = (struct.unpack(f">{segments}H", data[a:a + 2 * segments]) for a in arrays[:2])
            deltas = struct.unpack(f">{segments}h", data[arrays[2]:arrays[2] + 2 * segments])
            range_offsets = struct.unpack(f">{segments}H", data[arrays[3]:arrays[3] + 2 * segments])
            for k in range(segments):
                for code in range(starts[k], min(ends[k], 0xFFFE) + 1):
                    if range_offsets[k] == 0:
                        glyph = (code + deltas[k]) & 0xFFFF
                    else:
                        at = arrays[3] + 2 * k + range_offsets[k] + 2 * (code - starts[k])
                        glyph = struct.unpack(">H", data[at:at + 2])[0]
                        glyph = glyph and (glyph + deltas[k]) & 0xFFFF
                    if glyph:
                        glyphs[code] = glyph
        return glyphs

    def advance(self, glyph):
        at = self.tables["hmtx"] + 4 * min(glyph, self.metrics_count - 1)
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def ink(self, glyph):
        """The glyph's xMin, yMin, xMax, yMax, or None when it draws nothing."""
        loca, data = self.tables["loca"], self.data
        if self.long_offsets:
            start, end = struct.unpack(">II", data[loca + 4 * glyph:loca + 4 * glyph + 8])
        else:
            start, end = (2 * n for n in struct.unpack(">HH", data[loca + 2 * glyph:loca + 2 * glyph + 4]))
        if start == end:
            return None
        at = self.tables["glyf"] + start
        return struct.unpack(">hhhh", data[at + 2:at + 10])


_FONTS = {}


def font(italic):
    name = "DejaVuSans-Oblique.ttf" if italic else "DejaVuSans.ttf"
    if name not in _FONTS:
        _FONTS[name] = Font(FONTS / name)
    return _FONTS[name]


def knows(text, italic=False):
    """Whether DejaVu Sans draws every character of the text itself."""
    return all(ord(c) in font(italic).glyphs for c in text)


def advance(text, size, italic=False):
    """The text's width along the baseline, kerning left aside (DejaVu Sans's only narrows)."""
    f = font(italic)
    return sum(f.advance(f.glyphs[ord(c)]) for c in text) * size / f.units_per_em


def ink_box(text, x, y, anchor, size, italic=False):
    """The box (left, top, right, bottom) the text's glyphs ink, written at
    (x, y) with this text-anchor, in the picture's units, y downwards."""
    f = font(italic)
    scale = size / f.units_per_em
    width = advance(text, size, italic)
    pen = x - {"start": 0, "middle": width / 2, "end": width}[anchor]
    left, top, right, bottom = pen, y, pen, y
    for c in text:
        glyph = f.glyphs[ord(c)]
        box = f.ink(glyph)
        if box is not None:
            left, right = min(left, pen + box[0] * scale), max(right, pen + box[2] * scale)
            top, bottom = min(top, y - box[3] * scale), max(bottom, y - box[1] * scale)
        pen += f.advance(glyph) * scale
    return left, top, max(right, pen), bottom
