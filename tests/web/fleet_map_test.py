"""The fleet page's map worked by real mouse and keys in headless Chromium:
zoom and pan, more names as there is room, the selection both ways, a ship's title on hover, a mark
dragged and nudged into place, ships arranged, each one undo step, and the
script after each the one valdrek-batch writes for the table the page saves.
usage: fleet_map_test.py PAGE VALDREK_BATCH"""

import math
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from fleet_session import FleetSession
from page_session import start_browser

# Four ships on the corners of a square 1 km wide in x-y, two of them off the plane, all on
# round numbers of any grid step the views show at first.
TABLE = ("shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ\r\n"
         "tug,Indie,Alpha,First,0,0,0\r\n"
         "patcom,Navy,Bravo,Second,1000,0,0\r\n"
         "cruiser,Alliance,Charlie,Third,0,1000,500\r\n"
         "corvette,COSA,Delta,Fourth,1000,1000,-500\r\n")
ROWS = {"Alpha": 0, "Bravo": 1, "Charlie": 2, "Delta": 3}
COORDINATES = (4, 5, 6)  # coordX, coordY, coordZ in the grid's columns


class Batch:
    def __init__(self, program):
        self.program = program

    def script_of(self, table_bytes):
        with tempfile.TemporaryDirectory() as folder:
            (pathlib.Path(folder) / "table.csv").write_bytes(table_bytes)
            return subprocess.run([self.program, "table.csv"], cwd=folder, capture_output=True,
                                  check=False).stdout


class FleetMapTest(unittest.TestCase):
    page_path = None
    batch = None

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        cls.scratch = tempfile.TemporaryDirectory()
        cls.table = pathlib.Path(cls.scratch.name) / "square.csv"
        cls.table.write_bytes(TABLE.encode("utf-8"))
        cls.browser = start_browser()
        cls.browser.set_window_size(1280, 800)
        cls.page = FleetSession(cls.browser, cls.page_path, cls.downloads.name)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.downloads.cleanup()
        cls.scratch.cleanup()

    def setUp(self):
        self.page.open()
        self.page.open_by_input(self.table)
        self.page.drawn()

    # -- what the map shows, read from the page's markup

    def view(self):
        return self.browser.find_element(By.CSS_SELECTOR, "#fleetMap .view")

    def marks(self):
        """Where each ship's mark stands, in the page's pixels."""
        self.page.drawn()
        return {name: (x, y) for name, x, y in self.page.script("""
            const view = document.querySelector('#fleetMap .view');
            const box = view.getBoundingClientRect();
            return [...view.querySelectorAll('g.ship')].map((g) => {
                const [, x, y] = g.getAttribute('transform').match(/translate\\(([-\\d.]+) ([-\\d.]+)\\)/);
                return [g.dataset.ship, box.left + Number(x), box.top + Number(y)];
            });""")}

    def halos(self):
        """The places of the selected ships' halos, in the page's pixels."""
        self.page.drawn()
        return self.page.script("""
            const view = document.querySelector('#fleetMap .view');
            const box = view.getBoundingClientRect();
            return [...view.querySelectorAll('.halos circle')].map((c) =>
                [box.left + Number(c.getAttribute('cx')), box.top + Number(c.getAttribute('cy'))]);""")

    def spread(self):
        """Alpha's distance from Bravo on the screen: 1,000 m."""
        marks = self.marks()
        return math.dist(marks["Alpha"], marks["Bravo"])

    def coordinates(self, name):
        return [self.page.cell(ROWS[name], column) for column in COORDINATES]

    def selected_rows(self):
        return sorted({int(cell.get_attribute("id").split("-")[1])
                       for cell in self.page.elements("#fleetTable .selected[id^=fleetCell-]")})

    # -- the author's mouse and keys

    def actions(self):
        return ActionChains(self.browser, duration=20)

    def to(self, chain, x, y):
        """The chain with the mouse moved to the page's point."""
        body = self.browser.find_element(By.TAG_NAME, "body")
        rect = body.rect
        return chain.move_to_element_with_offset(
            body, round(x - rect["x"] - rect["width"] / 2), round(y - rect["y"] - rect["height"] / 2))

    def at(self, x, y):
        return self.to(self.actions(), x, y)

    def click_mark(self, name, *modifiers):
        x, y = self.marks()[name]
        chain = self.actions()
        for key in modifiers:
            chain.key_down(key)
        self.to(chain, x, y).click()
        for key in modifiers:
            chain.key_up(key)
        chain.perform()
        self.page.drawn()

    def drag(self, start, end, *modifiers):
        """Pressed at start, moved in steps to end, released, as a hand drags."""
        chain = self.at(*start)
        for key in modifiers:
            chain.key_down(key)
        chain.click_and_hold()
        for part in (0.25, 0.5, 0.75, 1):
            self.to(chain, start[0] + part * (end[0] - start[0]), start[1] + part * (end[1] - start[1]))
        chain.release()
        for key in modifiers:
            chain.key_up(key)
        chain.perform()
        self.page.drawn()

    def click_on(self, element_id):
        self.actions().click(self.page.element(element_id)).perform()
        self.page.drawn()

    def keys(self, *keys):
        self.actions().send_keys(*keys).perform()
        self.page.drawn()

    def chord(self, modifier, key):
        """A key pressed with a modifier held down, such as Ctrl+Z."""
        self.actions().key_down(modifier).send_keys(key).key_up(modifier).perform()
        self.page.drawn()

    def background(self):
        """A point of the view where no ship stands: between the four."""
        marks = self.marks()
        return ((marks["Alpha"][0] + marks["Bravo"][0]) / 2, (marks["Alpha"][1] + marks["Charlie"][1]) / 2)

    def script_is_batchs(self):
        table = self.page.download("Save Table", "square.csv")
        self.assertEqual(self.page.copy_all().encode("utf-8"), self.batch.script_of(table))

    def assert_near(self, point, expected, message=None):
        self.assertLess(math.dist(point, expected), 1.5, message or f"{point} is not at {expected}")

    # -- the tests

    def test_zoom_and_pan_by_buttons_wheel_keys_and_drag(self):
        fitted = self.marks()
        spread = self.spread()
        self.assertGreater(spread, 100)
        self.click_on("fleetZoomIn")
        self.assertAlmostEqual(self.spread() / spread, 1.25, delta=0.01)
        self.click_on("fleetZoomOut")
        self.assertAlmostEqual(self.spread() / spread, 1, delta=0.01)
        # The wheel zooms about the point under the mouse: Alpha stays where it is.
        alpha = self.marks()["Alpha"]
        self.actions().scroll_from_origin(ScrollOrigin.from_viewport(round(alpha[0]), round(alpha[1])), 0,
                                          -200).perform()
        self.page.drawn()
        self.assertGreater(self.spread() / spread, 1.2)
        self.assert_near(self.marks()["Alpha"], alpha)
        self.click_on("fleetZoomFit")
        for name, place in fitted.items():
            self.assert_near(self.marks()[name], place, name)
        # Dragging the background pans; so do the arrow keys of the view, which a click focused.
        start = self.background()
        self.drag(start, (start[0] + 40, start[1] + 25))
        self.assert_near(self.marks()["Alpha"], (fitted["Alpha"][0] + 40, fitted["Alpha"][1] + 25))
        self.assertEqual(self.coordinates("Alpha"), ["0", "0", "0"])
        self.keys(Keys.ARROW_LEFT, Keys.ARROW_UP)
        self.assert_near(self.marks()["Alpha"], (fitted["Alpha"][0] + 90, fitted["Alpha"][1] + 75))
        self.keys("+")
        self.assertAlmostEqual(self.spread() / spread, 1.25, delta=0.01)
        self.keys("0")
        self.assert_near(self.marks()["Alpha"], fitted["Alpha"])
        self.assertTrue(self.page.element("fleetUndo").get_attribute("disabled"), "zooming is no edit")

    def names_shown(self):
        """The names drawn in the view, once they have been laid out for it as it stands."""
        WebDriverWait(self.browser, 10, poll_frequency=0.05).until(
            lambda _: self.view().get_attribute("aria-busy") is None)
        return sorted(text.text for text in self.page.elements("#fleetMap .view .names text"))

    def test_zooming_in_makes_room_for_more_names(self):
        crowd = "".join(f"tug,Indie,Crowded{i},,{40 * (i % 8)},{40 * (i // 8)},0\r\n" for i in range(40))
        table = pathlib.Path(self.scratch.name) / "crowd.csv"
        table.write_bytes((TABLE + crowd).encode("utf-8"))
        self.page.open_by_input(table)
        fitted = self.names_shown()
        self.assertIn("Alpha", fitted)
        left_out = self.page.element("fleetMapLegend").text
        self.assertRegex(left_out, r"44 ships: 44 placed, 0 cannot be placed; \d+ names? left out for lack of room\.")
        # Zoomed in on the crowd, which stands about Alpha's place, more of its names find room.
        alpha = self.marks()["Alpha"]
        for _ in range(3):
            self.actions().scroll_from_origin(ScrollOrigin.from_viewport(round(alpha[0]) + 20, round(alpha[1]) - 20),
                                              0, -300).perform()
        zoomed = self.names_shown()
        crowded = [name for name in zoomed if name.startswith("Crowded")]
        self.assertGreater(len(crowded), len([name for name in fitted if name.startswith("Crowded")]))
        self.assertNotEqual(self.page.element("fleetMapLegend").text, left_out)

    def test_the_selection_follows_both_ways_and_a_mark_shows_its_title(self):
        self.click_mark("Charlie")
        self.assertEqual(self.page.active_cell()[0], 2)
        self.assertEqual(self.selected_rows(), [2])
        self.assertEqual(len(self.halos()), 1)
        self.assert_near(self.halos()[0], self.marks()["Charlie"])
        # Shift+click takes the rows between; Ctrl+click takes one out.
        self.click_mark("Alpha", Keys.SHIFT)
        self.assertEqual(self.selected_rows(), [0, 1, 2])
        self.click_mark("Bravo", Keys.CONTROL)
        self.assertEqual(self.selected_rows(), [0, 2])
        self.assertEqual(sorted(map(tuple, self.halos())), sorted([self.marks()["Alpha"], self.marks()["Charlie"]]))
        # In the grid: Down to Delta's row, and the map follows.
        self.actions().click(self.page.element("fleetCell-0-2")).perform()
        self.chord(Keys.CONTROL, Keys.HOME)
        self.keys(Keys.DOWN, Keys.DOWN, Keys.DOWN)
        self.assertEqual(self.page.active_cell()[0], 3)
        self.assertEqual(len(self.halos()), 1)
        self.assert_near(self.halos()[0], self.marks()["Delta"])
        self.at(*self.marks()["Bravo"]).perform()
        tip = self.page.element("fleetMapTip")
        self.assertTrue(tip.is_displayed())
        self.assertEqual(tip.text, "Bravo: Second, patcom, Navy, at 1000, 0, 0 m")
        self.at(*self.background()).perform()
        self.assertFalse(tip.is_displayed())

    def test_a_dragged_mark_moves_its_ship_as_one_edit(self):
        marks = self.marks()
        self.drag(marks["Bravo"], marks["Charlie"])
        # x and y of the x-y view change, rounded to the grid step; z stays.
        self.assertEqual(self.coordinates("Bravo"), ["0", "1000", "0"])
        self.assert_near(self.marks()["Bravo"], marks["Charlie"])
        self.assertEqual(self.page.active_cell()[0], 1)
        script = self.page.copy_all()
        self.assertIn('CREATE_SHIP  Bravo,PatcomMd,"Second",PATCOM,NAVY,000,100000,000,0,0,0\r\n', script)
        self.script_is_batchs()
        # One undo step takes both coordinates back.
        self.chord(Keys.CONTROL, "z")
        self.assertEqual(self.coordinates("Bravo"), ["1000", "0", "0"])
        self.assert_near(self.marks()["Bravo"], marks["Bravo"])
        self.assertTrue(self.page.element("fleetUndo").get_attribute("disabled"))
        self.chord(Keys.CONTROL, "y")
        self.assertEqual(self.coordinates("Bravo"), ["0", "1000", "0"])

    def test_a_drag_in_another_view_moves_that_views_coordinates_and_shift_takes_whole_metres(self):
        chooser = self.page.element("fleetMapView")
        self.actions().click(chooser).send_keys(Keys.DOWN, Keys.ENTER).perform()
        self.page.drawn()
        self.assertEqual(self.view().get_attribute("data-view"), "xz")
        marks = self.marks()
        # Charlie (x 0, z 500) dropped on Delta's place (x 1000, z -500); y stays.
        self.drag(marks["Charlie"], marks["Delta"])
        self.assertEqual(self.coordinates("Charlie"), ["1000", "1000", "-500"])
        self.script_is_batchs()
        # With Shift, a small move lands on whole metres rather than the grid step.
        marks = self.marks()
        metres = self.spread() / 1000
        start = marks["Alpha"]
        self.drag(start, (start[0] + 10, start[1]), Keys.SHIFT)
        x, y, z = self.coordinates("Alpha")
        self.assertRegex(x, r"^[1-9]\d*$")
        self.assertLessEqual(abs(int(x) - 10 / metres), 1 / metres + 1)
        self.assertEqual((y, z), ("0", "0"))

    def test_shift_arrows_move_the_selected_ship_a_grid_step(self):
        self.click_mark("Delta")
        step = re.search(r"grid (\d+) m", self.view().text).group(1)
        self.chord(Keys.SHIFT, Keys.ARROW_RIGHT)
        self.assertEqual(self.coordinates("Delta"), [str(1000 + int(step)), "1000", "-500"])
        self.chord(Keys.SHIFT, Keys.ARROW_DOWN)
        self.assertEqual(self.coordinates("Delta"), [str(1000 + int(step)), str(1000 - int(step)), "-500"])
        self.script_is_batchs()
        self.chord(Keys.CONTROL, "z")
        self.assertEqual(self.coordinates("Delta"), [str(1000 + int(step)), "1000", "-500"])

    def test_arranged_ships_stand_around_the_first_as_one_edit(self):
        self.click_mark("Bravo")
        self.click_mark("Delta", Keys.SHIFT)
        spacing = self.page.element("fleetArrangeSpacing")
        self.actions().click(spacing).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).send_keys(
            "250").perform()
        self.actions().click(self.page.element("fleetArrangeShape")).send_keys(Keys.DOWN, Keys.ENTER).perform()
        self.click_on("fleetArrange")
        # A wedge around Bravo, in x-y, at Bravo's z: Charlie right of it and down, Delta left.
        self.assertEqual([self.coordinates(name) for name in ROWS],
                         [["0", "0", "0"], ["1000", "0", "0"], ["1250", "-250", "0"], ["750", "-250", "0"]])
        self.script_is_batchs()
        self.chord(Keys.CONTROL, "z")
        self.assertEqual([self.coordinates(name) for name in ROWS],
                         [["0", "0", "0"], ["1000", "0", "0"], ["0", "1000", "500"], ["1000", "1000", "-500"]])


if __name__ == "__main__":
    FleetMapTest.page_path = sys.argv.pop(1)
    FleetMapTest.batch = Batch(str(pathlib.Path(sys.argv.pop(1)).resolve()))
    unittest.main()
