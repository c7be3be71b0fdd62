"""valdrek-batch --map as a shell runs it: the SVG read back with an XML
parser, every ship's marks checked against its coordinates, the arrows
against the orders, the unplaced ships and the legend against the table.
usage: map_test.py VALDREK_BATCH DATA_FOLDER"""

import collections
import itertools
import math
import pathlib
import random
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

import font_metrics

BATCH = None
DATA = None
SVG = "{http://www.w3.org/2000/svg}"
VIEWS = {"xy": (0, 1), "xz": (0, 2), "yz": (1, 2)}
HEADER = "shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,playerShip,hulk,insertOrder,order,targetName"

# A fleet with one of each thing the map shows. Rows count from 2, the header being row 1.
FLEET = HEADER + """
tug,Indie,Tug1,Wavy Tug,10,-20,0,1,0,0,,
cruiser,Navy,Hulk1,Old Hulk,0,500,0,0,1,1,Gun Platform,
patcom,Navy,Pat1,Patrol One,-100,0,250,0,0,1,Approach target,Base1
corvette,Alliance,Cor1,Ally & Co,-100,0,250,0,0,1,Attack target,Hulk1
corvette,COSA,Ghost,Ghost,abc,0,,0,0,1,Attack target,Tug1
destroyer,Pirates,Pir1,Pirate <1>,300,300,-100,0,0,1,Attack target,Ghost
C-fighter,Neutral,Self1,Loop,40.5,-7.25,12,0,0,1,Attack target,Self1
S-fighter,Indie,Far1,Far,+1200,.5,-3.,0,0,1,Dock with target,Tug1
freighter,Navy,Huge1,Huge,1""" + "0" * 400 + """,0,0,0,0,0,,
"""


def run(args, stdin=""):
    return subprocess.run([BATCH, *args], input=stdin.encode(), capture_output=True, timeout=120)


def table_rows(table):
    lines = table.strip("\n").split("\n")
    names = lines[0].split(",")
    return [dict(zip(names, line.split(",")), row=number) for number, line in enumerate(lines[1:], start=2)]


def is_number(text):
    return re.fullmatch(r"[+-]?(\d+\.?\d*|\.\d+)", text) is not None and math.isfinite(float(text))


def marks(d):
    """The centres of a path's subpaths, each begun by an upper-case M."""
    return [tuple(int(n) for n in re.match(r"(-?\d+) (-?\d+)", part).groups()) for part in d.split("M")[1:]]


class Map:
    """The parts of a map a reader needs, found through the documented markup."""

    def __init__(self, text):
        self.root = ElementTree.fromstring(text)
        assert self.root.tag == SVG + "svg"
        self.ships = {}
        ships = self.by_id("ships")
        assert ships.get("data-view") == "xy xz yz"
        for group in ships:
            for path in group:
                ship = {
                    "name": path.get("data-ship"),
                    "allegiance": group.get("data-allegiance"),
                    "group class": group.get("class"),
                    "row": int(path.get("data-row")),
                    "class": (path.get("class") or "").split(),
                    "marks": dict(zip(ships.get("data-view").split(), marks(path.get("d")))),
                    "title": path.find(SVG + "title").text,
                }
                self.ships.setdefault(path.get("data-ship"), []).append(ship)
        orders = self.by_id("orders")
        assert orders.get("data-view") == "xy xz yz"
        self.orders = [{"ship": p.get("data-ship"), "target": p.get("data-target"), "far": p.get("class") == "far",
                        "d": p.get("d"), "title": p.find(SVG + "title").text} for p in orders]
        self.legend = self.by_id("legend")
        self.ship_marks = [(mark, group.get("class"), "h" in (path.get("class") or "").split())
                           for group in ships for path in group for mark in marks(path.get("d"))]
        labels = self.by_id("labels")
        self.labels = [] if labels is None else [
            {"text": t.text or "", "x": int(t.get("x")), "y": int(t.get("y")),
             "anchor": t.get("text-anchor") or "start", "far": t.get("class") == "far"}
            for t in labels.iter(SVG + "text")]
        rings = self.by_id("rings")
        # Each circle is drawn as two arcs from its leftmost point.
        self.rings = [((int(x) + int(r), int(y)), int(r), p.get("class"))
                      for p in rings.iter(SVG + "path") for x, y, r in re.findall(r"M(-?\d+) (-?\d+)a(\d+) ", p.get("d"))]
        self.short_arrows = [start for o in orders if o.get("class") == "far" for start in marks(o.get("d"))]
        unplaced = self.by_id("unplaced")
        self.unplaced = [] if unplaced is None else [
            {"ship": t.get("data-ship"), "row": int(t.get("data-row")), "text": t.text}
            for t in unplaced.findall(SVG + "text[@data-row]")]

    def by_id(self, name):
        return self.root.find(f".//{SVG}g[@id='{name}']")

    def ship(self, name):
        found = self.ships[name]
        assert len(found) == 1, name
        return found[0]

    def view_group(self, view):
        return self.root.find(f".//{SVG}g[@data-view='{view}']")

    def plots(self):
        """Each view's plot as (left, top, right, bottom), by view."""
        plots = {}
        for view in VIEWS:
            frame = self.view_group(view).find(f"{SVG}rect[@class='frame']")
            left, top = int(frame.get("x")), int(frame.get("y"))
            plots[view] = (left, top, left + int(frame.get("width")), top + int(frame.get("height")))
        return plots

    def label_size(self):
        """The names' font size, as the picture's style sets it, in the picture's units."""
        style = self.root.find(SVG + "style").text
        return int(re.search(r"#labels text\{font-size:(\d+)px", style).group(1))


def draw(table, *args):
    result = run(["--map", "-", *args], table)
    assert result.returncode == 0, result.stderr.decode()
    return Map(result.stdout.decode())


# How far each allegiance's mark inks from its centre (left, up, right, down):
# the glyphs and strokes of map_style.h, the round and square ends of a
# zero-length line included. A hulk's hollow mark has a stroke 4 wide.
MARK_INK = {"a0": (10, 10, 10, 10), "a1": (8.5, 8.5, 8.5, 8.5), "a2": (11, 12, 11, 7), "a3": (12, 12, 12, 12),
            "a4": (11, 7, 11, 12), "a5": (10, 10, 10, 10)}
HULK_STROKE = 2
RING_STROKE = {"ring": 1.5, "shared": 1}  # half the stroke's width
ARROW_STROKE = 1.25


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def box_meets_ring(box, centre, radius, stroke):
    """Whether a ring's stroke, a band around the circle, passes under the box."""
    nearest = math.dist(centre, (min(max(centre[0], box[0]), box[2]), min(max(centre[1], box[1]), box[3])))
    farthest = max(math.dist(centre, corner) for corner in itertools.product((box[0], box[2]), (box[1], box[3])))
    return nearest <= radius + stroke and farthest >= radius - stroke


def pairs_near(boxes, others=None, cell=80):
    """The pairs of boxes, one of each list (or two of one), that share a cell of a coarse grid."""
    grid = collections.defaultdict(list)
    for i, box in enumerate(boxes if others is None else others):
        for cx in range(int(box[0] // cell), int(box[2] // cell) + 1):
            for cy in range(int(box[1] // cell), int(box[3] // cell) + 1):
                grid[cx, cy].append(i)
    seen = set()
    for i, box in enumerate(boxes):
        for cx in range(int(box[0] // cell), int(box[2] // cell) + 1):
            for cy in range(int(box[1] // cell), int(box[3] // cell) + 1):
                for j in grid[cx, cy]:
                    pair = (i, j) if others is not None else (min(i, j), max(i, j))
                    if (others is not None or i != j) and pair not in seen:
                        seen.add(pair)
                        yield pair


def names_left_out(drawn):
    """The count the legend gives, in its text and its data, checked to agree."""
    counted = int(drawn.legend.get("data-names-left-out"))
    text = " ".join(t.text or "" for t in drawn.legend.iter(SVG + "text"))
    said = re.findall(r"; (\d+) names? left out for lack of room\.", text)
    return counted, int(said[0]) if said else 0


class NameRoom:
    """What a map's names must keep clear of, and where each name stands,
    measured with DejaVu Sans at the size the picture's style sets."""

    def __init__(self, test, drawn):
        self.test, self.drawn = test, drawn
        self.assert_font()
        size = drawn.label_size()
        self.boxes = [font_metrics.ink_box(label["text"], label["x"], label["y"], label["anchor"], size, label["far"])
                      for label in drawn.labels]

    def assert_font(self):
        self.test.assertEqual(self.drawn.root.get("font-family").split(",")[0], font_metrics.FAMILY)
        for label in self.drawn.labels:
            self.test.assertTrue(font_metrics.knows(label["text"], label["far"]), label["text"])

    def mark_boxes(self):
        for (x, y), allegiance, hulk in self.drawn.ship_marks:
            left, up, right, down = (reach + (HULK_STROKE if hulk else 0) for reach in MARK_INK[allegiance])
            yield x - left, y - up, x + right, y + down

    def assert_nothing_covered(self):
        labels, drawn = self.drawn.labels, self.drawn
        for i, j in pairs_near(self.boxes):
            self.test.assertFalse(overlap(self.boxes[i], self.boxes[j]), (labels[i], labels[j]))
        marks = list(self.mark_boxes())
        for i, j in pairs_near(self.boxes, marks):
            self.test.assertFalse(overlap(self.boxes[i], marks[j]), (labels[i], marks[j]))
        arrows = [(x - ARROW_STROKE, y - 30 - ARROW_STROKE, x + 30 + ARROW_STROKE, y + ARROW_STROKE)
                  for x, y in drawn.short_arrows]
        for i, j in pairs_near(self.boxes, arrows):
            self.test.assertFalse(overlap(self.boxes[i], arrows[j]), (labels[i], "short arrow", arrows[j]))
        rings = [(x - r, y - r, x + r, y + r) for (x, y), r, _ in drawn.rings]
        for i, j in pairs_near(self.boxes, rings):
            centre, radius, kind = drawn.rings[j]
            self.test.assertFalse(box_meets_ring(self.boxes[i], centre, radius, RING_STROKE[kind]),
                                  (labels[i], kind, centre, radius))
        plots = drawn.plots().values()
        for label, box in zip(labels, self.boxes):
            self.test.assertTrue(any(p[0] <= box[0] and box[2] <= p[2] and p[1] <= box[1] and box[3] <= p[3]
                                     for p in plots), label)

    def assert_each_name_beside_its_mark(self):
        """A ship's name stands at most a few units from the room around its mark, the player's ring or the
        ring of the place it shares (a few units: the ink of a name starts inside its box); a target's name
        at its short arrow's tip."""
        near_enough = 3 + 10
        places = collections.defaultdict(list)
        for ship in self.drawn.ships.values():
            for found in ship:
                reach = 26 if "p" in found["class"] else 14
                for mark in found["marks"].values():
                    places[found["name"]].append((mark, reach, "drawn apart" in found["title"]))
        shared = [(centre, radius) for centre, radius, kind in self.drawn.rings if kind == "shared"]
        tips = [(x + 30, y - 30) for x, y in self.drawn.short_arrows]
        for label, box in zip(self.drawn.labels, self.boxes):
            def gap(point):
                return max(box[0] - point[0], point[0] - box[2], box[1] - point[1], point[1] - box[3])
            if label["far"]:
                self.test.assertTrue(any(gap(tip) <= 12 for tip in tips), label)
                continue
            near = False
            for mark, reach, sharing in places[label["text"]]:
                if not sharing:
                    near = near or gap(mark) <= reach + near_enough
                else:
                    near = near or any(math.dist(mark, centre) < radius and gap(centre) <= radius + 1 + near_enough
                                       for centre, radius in shared)
            self.test.assertTrue(near, label)


def random_fleet(rng, ships):
    """A fleet of any size: clusters, ships on one place, players, hulks, orders inside and outside it, and
    names of letters DejaVu Sans draws, narrow and wide."""
    letters = "iIl1jWMmw" + "abcdefghkmnopqrstuvxyz" + "ABCDEFGHKLNOPRSTUVXYZ" + "0123456789" + "\u00e9\u00df\u00c5\u0142\u00f1"
    types = ["tug", "cruiser", "patcom", "corvette", "destroyer", "C-fighter", "S-fighter", "freighter"]
    allegiances = ["Indie", "Navy", "Alliance", "COSA", "Neutral", "Pirates"]
    spread = rng.choice([500, 5000, 50000])
    clusters = [[rng.uniform(-spread, spread) for _ in range(3)] for _ in range(rng.randint(1, 6))]
    names, lines = [], [HEADER]
    for i in range(ships):
        length = rng.choice([1, 3, 5, 8, 14])
        name = "".join(rng.choice(letters) for _ in range(length))
        if length > 4 and rng.random() < 0.2:
            name = name[:2] + " " + name[3:]
        names.append(name if rng.random() > 0.05 or not names else rng.choice(names))
        if i > 0 and rng.random() < 0.08:
            place = lines[-1].split(",")[4:7]
        else:
            centre = rng.choice(clusters)
            place = [f"{c + rng.gauss(0, spread / rng.choice([3, 30])):.1f}" for c in centre]
        player = int(rng.random() < 0.02)
        hulk = int(not player and rng.random() < 0.1)
        order, target = "", ""
        if not player and not hulk and rng.random() < 0.3:
            order = rng.choice(["Attack target", "Approach target", "Dock with target"])
            target = rng.choice([rng.choice(names), "Base" + str(rng.randint(1, 9)), names[-1]])
        lines.append(",".join([rng.choice(types), rng.choice(allegiances), names[-1], "", *place, str(player),
                               str(hulk), "1" if order else "0", order, target]))
    return "\n".join(lines) + "\n"


class Names(unittest.TestCase):
    def check(self, table):
        drawn = draw(table)
        room = NameRoom(self, drawn)
        room.assert_nothing_covered()
        room.assert_each_name_beside_its_mark()
        placed = sum(len(found) for found in drawn.ships.values())
        far = sum(1 for order in drawn.orders if order["far"])
        counted, said = names_left_out(drawn)
        self.assertEqual((counted, said), (3 * (placed + far) - len(drawn.labels),) * 2)
        return drawn

    def test_no_name_covers_another_or_a_mark_ring_or_arrow_in_random_fleets(self):
        rng = random.Random(31)
        for ships in (10, 40, 150, 300, 1000, 3000):
            with self.subTest(ships=ships):
                drawn = self.check(random_fleet(rng, ships))
                self.assertGreater(len(drawn.labels), 0)

    def test_every_name_of_a_fleet_standing_apart_finds_room(self):
        apart = HEADER + """
tug,Indie,Tug1,,10,-20,0,1,0,0,,
cruiser,Navy,Hulk1,,0,500,0,0,1,1,Gun Platform,
patcom,Navy,Pat1,,-100,0,250,0,0,1,Approach target,Base1
corvette,Alliance,Cor1,,-100,0,250,0,0,1,Attack target,Hulk1
destroyer,Pirates,Pir1,,300,300,-100,0,0,1,Attack target,Tug1
"""
        drawn = self.check(apart)
        self.assertEqual(names_left_out(drawn), (0, 0))
        # Five ships and Pat1's target outside the fleet, in each of three views.
        self.assertEqual(len(drawn.labels), 3 * 6)
        text = " ".join(t.text or "" for t in drawn.legend.iter(SVG + "text"))
        self.assertNotIn("left out", text)

    def test_names_of_ships_standing_close_do_not_cover_one_another(self):
        # Four ships a few metres apart amid a fleet two kilometres wide: their marks nearly touch in every view.
        close = HEADER + "".join(f"\ntug,Indie,Near{i},,{3 * (i % 2)},{3 * (i // 2)},0,0,0,0,,"
                                 for i in range(4)) + "".join(f"\ntug,Navy,Away{i},,{i},{i},{i},0,0,0,,"
                                                                for i in (-1000, 1000)) + "\n"
        drawn = self.check(close)
        self.assertEqual(names_left_out(drawn), (0, 0))

    def test_a_name_is_not_squeezed_into_a_gap_narrower_than_it(self):
        # Pairs of ships, each on its own row, the second right of the first by two units less than the width
        # of their name: the first takes the place below right of its mark, the second must not. Two ships
        # 892.857 m apart make the plot about one unit a metre (its window reaches 12 % past the fleet).
        names = ["WWWWWWWW", "iiiiiiiiiiii", "mmmmmmmm", "0123456789", "\u00e9" * 10, "\u00df" * 9, "\u0142" * 10,
                 "\u00c5" * 8, "AVATAR WAVE", "f" * 12]
        size = 26
        rows = [f"tug,Navy,Edge{i},,{x},400,0,0,0,0,," for i, x in enumerate((0, 892.857))]
        for row, name in enumerate(names):
            gap = font_metrics.advance(name, size) - 2
            rows += [f"tug,Indie,{name},,100,{60 * row},0,0,0,0,,",
                     f"tug,Indie,{name},,{100 + gap:.2f},{60 * row},0,0,0,0,,"]
        drawn = self.check(HEADER + "\n" + "\n".join(rows) + "\n")
        self.assertEqual(drawn.label_size(), size)
        for name in names:
            self.assertIn(name, [label["text"] for label in drawn.labels])

    def test_a_crowd_leaves_names_out_and_says_how_many(self):
        # Forty ships on a line a metre apart, far from two others: at most a few of the crowd's names fit.
        crowd = HEADER + "".join(f"\ntug,Indie,Crowd{i},,{i},0,0,0,0,0,," for i in range(40)) + "".join(
            f"\ntug,Navy,Away{i},,{i},{i},{i},0,0,0,," for i in (-2000, 2000)) + "\n"
        drawn = self.check(crowd)
        counted, _ = names_left_out(drawn)
        self.assertGreater(counted, 3 * 30)
        titles = [found["title"] for found in drawn.ships["Crowd17"]]
        self.assertEqual(titles, ["Crowd17: tug, Indie, at 17, 0, 0 m"])
        text = " ".join(t.text or "" for t in drawn.legend.iter(SVG + "text"))
        self.assertIn(f"42 ships: 42 placed, 0 cannot be placed; {counted} names left out for lack of room.", text)

    def test_a_shared_place_is_ringed_where_the_names_of_its_ships_are_written(self):
        # Two ships share a place amid a crowd, a cube of ships 80 m apart where no name fits, and two share a
        # place standing apart.
        crowd = [f"\ntug,Indie,Crowd{x}{y}{z},,{80 * x},{80 * y},{80 * z},0,0,0,,"
                 for x, y, z in itertools.product(range(8), repeat=3)]
        table = HEADER + "".join(crowd) + "".join(
            f"\ntug,Navy,{name},,{x},{x},{x},0,0,0,," for name, x in (("In1", 300), ("In2", 300), ("Out1", 1800),
                                                                      ("Out2", 1800), ("Away", -1500))) + "\n"
        drawn = self.check(table)
        shared = [centre for centre, _, kind in drawn.rings if kind == "shared"]
        self.assertEqual(len(shared), 3)
        for view in VIEWS:
            self.assertEqual(sum(math.dist(centre, drawn.ship("Out1")["marks"][view]) < 40 for centre in shared), 1)
        self.assertEqual(sorted(label["text"] for label in drawn.labels if label["text"][:-1] in ("In", "Out")),
                         ["Out1", "Out1", "Out1", "Out2", "Out2", "Out2"])


class WidthTable(unittest.TestCase):
    def test_the_maps_widths_are_dejavu_sans_advances(self):
        # The wider of Book and Oblique where they differ, U+0020 to U+007E, then U+00A0 to U+017F.
        source = (pathlib.Path(__file__).resolve().parents[2] / "fleet_map" / "label_font.cpp").read_text()
        for table, first, last in (("kAsciiAdvances", 0x20, 0x7E), ("kLatinAdvances", 0xA0, 0x17F)):
            numbers = re.search(table + r"\{([^}]*)\}", source).group(1)
            widths = [int(n) for n in re.findall(r"\d+", numbers)]
            expected = [max(font_metrics.font(italic).advance(font_metrics.font(italic).glyphs[code])
                            for italic in (False, True)) for code in range(first, last + 1)]
            self.assertEqual(widths, expected, table)


class Marks(unittest.TestCase):
    def setUp(self):
        self.map = draw(FLEET)
        self.rows = table_rows(FLEET)
        self.placed = [r for r in self.rows if all(is_number(r[c]) for c in ("coordX", "coordY", "coordZ"))]

    def metres(self, row):
        return [float(row[c]) for c in ("coordX", "coordY", "coordZ")]

    def test_every_placed_ship_has_one_mark_in_each_view(self):
        self.assertEqual(sorted(self.map.ships), sorted(r["sceneName"] for r in self.placed))
        for row in self.placed:
            ship = self.map.ship(row["sceneName"])
            self.assertEqual(ship["row"], row["row"])
            self.assertEqual(sorted(ship["marks"]), ["xy", "xz", "yz"])

    def test_marks_keep_the_order_of_the_coordinates_along_each_axis(self):
        # Tug1 and Pir1 stand alone; Pat1 and Cor1 share a place and are drawn apart, within 40 units.
        for view, (across, up) in VIEWS.items():
            for a in self.placed:
                for b in self.placed:
                    pa, pb = self.metres(a), self.metres(b)
                    ma, mb = self.map.ship(a["sceneName"])["marks"][view], self.map.ship(b["sceneName"])["marks"][view]
                    if pa[across] < pb[across]:
                        self.assertLess(ma[0], mb[0] + 40, (view, a["sceneName"], b["sceneName"]))
                    if pa[up] < pb[up]:
                        self.assertGreater(ma[1], mb[1] - 40, (view, a["sceneName"], b["sceneName"]))
        tug, pirate = self.map.ship("Tug1")["marks"], self.map.ship("Pir1")["marks"]
        self.assertLess(tug["xy"][0], pirate["xy"][0])
        self.assertGreater(tug["xy"][1], pirate["xy"][1])  # y grows upwards
        self.assertGreater(tug["yz"][1], self.map.ship("Hulk1")["marks"]["yz"][1] - 1)

    def test_one_metre_is_as_long_on_every_axis_of_every_view(self):
        # The hulk and Far1 are far apart on x and y, Far1 and Pir1 on z: no offsets, no shared places.
        hulk, far, pirate = (self.map.ship(n)["marks"] for n in ("Hulk1", "Far1", "Pir1"))
        scales = [
            (far["xy"][0] - hulk["xy"][0]) / (1200 - 0),
            (far["xy"][1] - hulk["xy"][1]) / (500 - 0.5),
            (far["xz"][0] - hulk["xz"][0]) / (1200 - 0),
            (pirate["xz"][1] - far["xz"][1]) / (-3 - -100),
            (hulk["yz"][0] - far["yz"][0]) / (500 - 0.5),
            (pirate["yz"][1] - far["yz"][1]) / (-3 - -100),
        ]
        for scale in scales:
            self.assertAlmostEqual(scale, scales[0], delta=scales[0] * 0.02)
        # The scale bar says the same.
        for view in VIEWS:
            group = self.map.view_group(view)
            bar = group.find(f"{SVG}path[@class='bar']").get("d")
            length = int(re.search(r"h(\d+)", bar).group(1))
            label = next(t.text for t in group.iter(SVG + "text") if t.text and t.text.startswith("scale: "))
            metres = float(re.fullmatch(r"scale: ([\d.]+) m", label).group(1))
            self.assertAlmostEqual(length / metres, scales[0], delta=scales[0] * 0.02)
            self.assertIn(metres, [m * 10 ** e for m in (1, 2, 5) for e in range(-3, 6)])

    def test_grid_lines_stand_at_round_numbers_labelled_in_metres(self):
        for view in VIEWS:
            ticks = [float(t.text) for t in self.map.view_group(view).findall(f"{SVG}text") if
                     "tick" in (t.get("class") or "")]
            self.assertGreaterEqual(len(ticks), 6)
            steps = {round(b - a, 6) for a, b in zip(ticks, ticks[1:]) if b > a}
            self.assertEqual(len(steps), 1, ticks)
            step = steps.pop()
            self.assertIn(step, [m * 10 ** e for m in (1, 2, 5) for e in range(-3, 6)])
            for tick in ticks:
                self.assertAlmostEqual(tick / step, round(tick / step))

    def test_the_mark_says_what_ship_it_is(self):
        cases = {
            "Tug1": ("Indie", ["p"], "Tug1: Wavy Tug, tug, Indie, player's ship, at 10, -20, 0 m"),
            "Hulk1": ("Neutral", ["h"], "Hulk1: Old Hulk, cruiser, Neutral, hulk, at 0, 500, 0 m"),
            "Cor1": ("Alliance", [], "Cor1: Ally & Co, corvette, Alliance, at -100, 0, 250 m; 2 ships here, drawn apart"),
            "Pir1": ("Pirates", [], "Pir1: Pirate <1>, destroyer, Pirates, at 300, 300, -100 m"),
            "Far1": ("Indie", [], "Far1: Far, S-fighter, Indie, at +1200, .5, -3. m"),
        }
        for name, (allegiance, classes, title) in cases.items():
            ship = self.map.ship(name)
            self.assertEqual((ship["allegiance"], ship["class"], ship["title"]), (allegiance, classes, title))

    def test_allegiances_differ_in_shape_and_colour(self):
        shapes = {}
        for name in ("Tug1", "Pat1", "Cor1", "Hulk1", "Pir1"):
            group = self.map.ship(name)["group class"]
            shapes[name] = group
        self.assertEqual(len(set(shapes.values())), 5, shapes)
        style = self.map.root.find(SVG + "style").text
        rules = dict(re.findall(r"\.(a\d) path\{([^}]*)\}", style))
        self.assertEqual(len(set(rules.values())), 6)

    def test_ships_sharing_a_place_are_drawn_apart(self):
        patrol, ally = self.map.ship("Pat1"), self.map.ship("Cor1")
        for view in VIEWS:
            self.assertNotEqual(patrol["marks"][view], ally["marks"][view])
            self.assertLess(math.dist(patrol["marks"][view], ally["marks"][view]), 80)
        self.assertTrue(patrol["title"].endswith("; 2 ships here, drawn apart"))
        self.assertIsNotNone(self.map.root.find(f".//{SVG}path[@class='shared']"))


class Orders(unittest.TestCase):
    def setUp(self):
        self.map = draw(FLEET)

    def test_each_order_with_a_target_has_one_arrow(self):
        expected = {
            ("Pat1", "Base1", True, "Approach target \u2192 Base1, not in the fleet"),
            ("Cor1", "Hulk1", False, "Attack target \u2192 Hulk1"),
            ("Pir1", "Ghost", True, "Attack target \u2192 Ghost, which cannot be placed"),
            ("Self1", "Self1", True, "Attack target \u2192 Self1, the ship itself"),
            ("Far1", "Tug1", False, "Dock with target \u2192 Tug1"),
        }
        # The hulk's order has no target; Ghost cannot be placed, so its arrow has nowhere to start.
        self.assertEqual({(o["ship"], o["target"], o["far"], o["title"]) for o in self.map.orders}, expected)

    def test_an_arrow_runs_from_its_ship_towards_its_target(self):
        for order in self.map.orders:
            parts = order["d"].split("M")[1:]
            self.assertEqual(len(parts), 3)
            for view, part in zip(("xy", "xz", "yz"), parts):
                numbers = [int(n) for n in re.findall(r"-?\d+", part)]
                start = numbers[0:2]
                ship = self.map.ship(order["ship"])["marks"][view]
                self.assertLess(math.dist(start, ship), 40, order)
                if not order["far"] and "L" in part:
                    end = numbers[2:4]
                    target = self.map.ship(order["target"])["marks"][view]
                    self.assertLess(math.dist(end, target), math.dist(start, target), order)
                    self.assertLess(math.dist(end, target), 40, order)

    def test_a_target_outside_the_fleet_is_named_beside_its_short_arrow(self):
        labels = [t.text for t in self.map.by_id("labels").iter(SVG + "text") if t.get("class") == "far"]
        self.assertEqual(labels.count("Base1"), 3)


class Lists(unittest.TestCase):
    def setUp(self):
        self.map = draw(FLEET)

    def test_ships_that_cannot_be_placed_are_listed_by_row_and_reason(self):
        self.assertEqual(self.map.unplaced, [
            {"ship": "Ghost", "row": 6, "text": 'row 6, Ghost: coordX "abc" is not a number; coordZ is empty'},
            {"ship": "Huge1", "row": 10, "text": 'row 10, Huge1: coordX "1' + "0" * 400 + '" is too large to draw'},
        ])

    def test_the_legend_counts_the_ships(self):
        legend = self.map.legend
        self.assertEqual((legend.get("data-ships"), legend.get("data-placed"), legend.get("data-unplaced")),
                         ("9", "7", "2"))
        counts = {key.get("data-key"): int(key.get("data-count")) for key in legend.findall(SVG + "g[@data-key]")}
        self.assertEqual(counts, {"Indie": 2, "Navy": 1, "Alliance": 1, "COSA": 0, "Neutral": 2, "Pirates": 1})
        text = " ".join(t.text or "" for t in legend.iter(SVG + "text"))
        self.assertIn("9 ships: 7 placed, 2 cannot be placed (listed below); 4 names left out for lack of room.", text)
        self.assertIn("Bounds: x -100 to +1200 m, y -20 to 500 m, z -100 to 250 m", text)
        for name, count in counts.items():
            self.assertIn(f"{name} {count}", text)


class LargeFleets(unittest.TestCase):
    def test_past_a_few_hundred_ships_marks_stay_and_names_are_drawn_where_they_fit(self):
        for ships in (300, 301, 2000):
            table = "sceneName,coordX,coordY,coordZ\n" + "".join(
                f"S{i},{i % 17 * 10},{i % 23 * 7},{i % 5}\n" for i in range(ships))
            drawn = draw(table)
            self.assertEqual(len(drawn.ships), ships)
            self.assertGreater(len(drawn.labels), 0, ships)
            NameRoom(self, drawn).assert_nothing_covered()
            shades = [p for p in drawn.root.iter(SVG + "path") if re.fullmatch(r"d\d", p.get("class") or "")]
            self.assertEqual(shades, [])


def random_text(rng):
    pieces = ["", "0", "-1.5", "1e3", "1,5", "abc", "&amp;", "<b>", '"q"', "'", "\u00e9\u00df", "\U0001F680", "Ship",
              " ", "]]>", "\u00a0", "+.5", "9" * 320, "Tug1", "Base1"]
    return "".join(rng.choice(pieces) for _ in range(rng.randint(0, 3)))


class Extremes(unittest.TestCase):
    def test_any_spread_of_numbers_gets_a_readable_window(self):
        cases = [
            ("one place", ["0,0,0"]),
            ("a millimetre apart", ["0,0,0", "0.001,0,0"]),
            ("a denormal apart", ["0,0,0", "0." + "0" * 320 + "1,0,0"]),
            ("far out, close together", ["1000000000000000,0,0", "999999999999999.5,0,0"]),
            ("as far apart as drawn", ["1000000000000000,-1000000000000000,0", "-1000000000000000,0,1"]),
        ]
        for name, places in cases:
            table = "sceneName,coordX,coordY,coordZ\n" + "".join(f"S{i},{p}\n" for i, p in enumerate(places))
            drawn = draw(table)
            self.assertEqual(len(drawn.ships), len(places), name)
            for ship in drawn.ships.values():
                for x, y in ship[0]["marks"].values():
                    self.assertTrue(0 <= x <= 4000 and 0 <= y <= 1300, (name, x, y))
            ticks = [t.text for t in drawn.root.iter(SVG + "text") if "tick" in (t.get("class") or "")]
            self.assertGreaterEqual(len(ticks), 3 * 4, name)


class AnyTable(unittest.TestCase):
    """Whatever a table holds, the map is well-formed XML and every ship row is
    either drawn or listed, never dropped."""

    def check(self, table, ships):
        drawn = draw(table)
        rows = sorted([s["row"] for found in drawn.ships.values() for s in found] + [u["row"] for u in drawn.unplaced])
        self.assertEqual(rows, ships)

    def test_random_tables(self):
        rng = random.Random(18)
        columns = HEADER.split(",")
        for _ in range(150):
            lines = [HEADER]
            for _ in range(rng.randint(1, 25)):
                cells = [random_text(rng) for _ in columns]
                for box in ("playerShip", "hulk", "insertOrder"):
                    cells[columns.index(box)] = rng.choice(["0", "1"])
                lines.append(",".join('"' + c.replace('"', '""') + '"' for c in cells))
            self.check("\n".join(lines) + "\n", list(range(2, len(lines) + 1)))

    def test_the_test_data_exports(self):
        for name, ships in (("libreoffice-utf8.csv", None), ("libreoffice-semicolon.csv", None)):
            table = (pathlib.Path(DATA) / name).read_text(encoding="utf-8-sig")
            result = run(["--map", "-"], table)
            self.assertEqual(result.returncode, 0, result.stderr)
            drawn = Map(result.stdout.decode())
            self.assertGreater(len(drawn.ships) + len(drawn.unplaced), 0)


class CommandLine(unittest.TestCase):
    TABLE = "sceneName,shipType\nT1,tug\n"

    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="valdrek-map-test."))

    def tearDown(self):
        for path in self.folder.iterdir():
            path.unlink()
        self.folder.rmdir()

    def in_folder(self, args, stdin=""):
        return subprocess.run([BATCH, *args], input=stdin.encode(), capture_output=True, cwd=self.folder, timeout=60)

    def test_the_map_alone_leaves_standard_output_empty(self):
        result = self.in_folder(["--map", "fleet.svg"], self.TABLE)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        Map((self.folder / "fleet.svg").read_text(encoding="utf-8"))

    def test_script_and_map_together(self):
        result = self.in_folder(["-o", "fleet.txt", "--map", "-"], self.TABLE)
        self.assertEqual(result.returncode, 0)
        Map(result.stdout.decode())
        self.assertTrue((self.folder / "fleet.txt").read_bytes().startswith(b"REGLOAD  TugMd"))

    def test_outputs_that_clash_are_refused_and_touch_nothing(self):
        (self.folder / "table.csv").write_text(self.TABLE)
        (self.folder / "old.svg").write_text("earlier map")
        cases = [
            (["-o", "-", "--map", "-"], "valdrek-batch: error: The script and the map cannot both go to standard "
                                        "output: name a file for one of them.\n"),
            (["-o", "old.svg", "--map", "old.svg"], "valdrek-batch: old.svg: error: It is also the script's file: "
                                                    "write the map to another file.\n"),
            (["--map", "table.csv", "table.csv"], "valdrek-batch: table.csv: error: It is the table being read: "
                                                  "write the map to another file.\n"),
            (["--map", ""], "valdrek-batch: error: The map file name is empty: name a file, or - for standard "
                            "output.\n"),
        ]
        for args, message in cases:
            result = self.in_folder(args, self.TABLE)
            self.assertEqual((result.returncode, result.stdout, result.stderr.decode()), (2, b"", message), args)
        self.assertEqual((self.folder / "old.svg").read_text(), "earlier map")
        self.assertEqual((self.folder / "table.csv").read_text(), self.TABLE)

    def test_a_bad_table_leaves_the_map_as_it_was(self):
        (self.folder / "old.svg").write_text("earlier map")
        result = self.in_folder(["--map", "old.svg"], "sceneName,hulk\nA,2\n")
        self.assertEqual(result.returncode, 2)
        self.assertEqual((self.folder / "old.svg").read_text(), "earlier map")
        self.assertEqual(sorted(p.name for p in self.folder.iterdir()), ["old.svg"])


if __name__ == "__main__":
    BATCH, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
