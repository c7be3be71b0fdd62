"""The fleet grid worked as a spreadsheet in headless Chromium, by real keys
and clicks: the cursor, ranges, the clipboard, the lists, sorting, find, the
row operations, undo and redo back to the bytes opened, the question before a
paste replaces the fleet, the fleet kept in the browser, and a column renamed
into an error and back. After each step the page's script is valdrek-batch's
for the table the page saves.
usage: fleet_grid_test.py PAGE VALDREK_BATCH"""

import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from fleet_session import FleetSession
from page_session import CTRL, SHIFT, ALT, start_browser

# As Save Table writes a table: a byte-order mark, commas, CR LF, quotes only where needed.
TABLE = ("\ufeffshipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,insertOrder,order,targetName\r\n"
         "tug,Indie,Tug1,Wavy Tug,10,-20,0,0,,\r\n"
         "cruiser,Neutral,Hulk1,Old Hulk,0,500,0,0,,\r\n"
         "patcom,Navy,Pat1,Patrol One,-100,0,250,1,Approach target,Tug1\r\n"
         "corvette,Navy,Cor1,,5,5,5,0,,\r\n").encode("utf-8")


class Batch:
    def __init__(self, program):
        self.program = program

    def script_of(self, table_bytes):
        """valdrek-batch's status and script for the table."""
        with tempfile.TemporaryDirectory() as folder:
            (pathlib.Path(folder) / "table.csv").write_bytes(table_bytes)
            done = subprocess.run([self.program, "table.csv"], cwd=folder, capture_output=True, check=False)
            return done.returncode, done.stdout


class FleetGridTest(unittest.TestCase):
    page_path = None
    batch = None

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        cls.scratch = tempfile.TemporaryDirectory()
        cls.table = pathlib.Path(cls.scratch.name) / "fleet.csv"
        cls.table.write_bytes(TABLE)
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

    # -- what the page shows

    def saved_table(self):
        return self.page.download("Save Table", "fleet.csv")

    def assert_as_batch(self, how):
        """The page's script is valdrek-batch's for the table the page saves."""
        status, script = self.batch.script_of(self.saved_table())
        self.assertEqual(status, 0, how)
        self.assertEqual(self.page.copy_all().encode("utf-8"), script, how)
        self.page.script("document.getElementById('fleetTable').focus()")  # back from the buttons

    def column(self, column):
        return [self.page.cell(row, column) for row in range(self.rows())]

    def rows(self):
        return int(self.page.element("fleetTable").get_attribute("aria-rowcount")) - 1

    def copied(self):
        self.page.set_clipboard("(nothing copied)")
        self.page.key("c", CTRL)
        return self.page.clipboard()

    def click_cell(self, row, column, modifiers=0):
        x, y = self.page.script("""
            const r = document.getElementById(`fleetCell-${arguments[0]}-${arguments[1]}`).getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", row, column)
        for kind in ("mousePressed", "mouseReleased"):
            self.page.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                       "clickCount": 1, "modifiers": modifiers})

    def click_header(self, name, clicks=1, button="left"):
        x, y = self.page.script("""
            const header = [...document.querySelectorAll('#fleetTable [role=columnheader]')]
                .find((h) => h.textContent === arguments[0]);
            const r = header.getBoundingClientRect();
            return [r.left + 12, r.top + r.height / 2];""", name)
        for count in range(1, clicks + 1):
            for kind in ("mousePressed", "mouseReleased"):
                self.page.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                                           "clickCount": count})

    def type_text(self, text):
        self.page.cdp("Input.insertText", {"text": text})

    def entries(self):
        """The list under the cell being edited, as shown."""
        return self.page.script("""
            const list = document.querySelector('.entries:not([hidden])');
            return list ? [...list.children].map((o) => o.textContent) : null;""")

    def until(self, condition, timeout=10):
        deadline = time.monotonic() + timeout
        while not condition():
            self.assertLess(time.monotonic(), deadline, "timed out")
            time.sleep(0.05)

    def sort_by(self, name, column, expected):
        """A click on the header, and the column as the sort leaves it."""
        self.click_header(name)
        self.until(lambda: self.column(column) == expected)

    def enabled(self, name):
        return self.page.element(name).is_enabled()

    # -- the cases

    def test_cursor_and_ranges(self):
        page = self.page
        self.click_cell(0, 1)
        self.assertEqual(page.active_cell(), [0, 1])
        page.key("ArrowDown", SHIFT)
        page.key("ArrowDown", SHIFT)
        page.key("ArrowRight", SHIFT)
        self.assertEqual(self.copied(), "Indie\tTug1\r\nNeutral\tHulk1\r\nNavy\tPat1\r\n")
        self.click_cell(1, 4)
        self.click_cell(3, 6, SHIFT)  # Shift+click extends from the cell before
        self.assertEqual(self.copied(), "0\t500\t0\r\n-100\t0\t250\r\n5\t5\t5\r\n")
        # Ctrl+Arrow: the edge of the filled cells, past empty ones, then the table's edge.
        page.key("Home", CTRL)
        for _ in range(3):
            page.key("ArrowRight")
        self.assertEqual(page.active_cell(), [0, 3])  # shipName, empty on the last row
        for key, where in [("ArrowDown", [2, 3]), ("ArrowDown", [3, 3]), ("ArrowUp", [2, 3]), ("ArrowRight", [2, 9]),
                           ("ArrowLeft", [2, 0])]:
            page.key(key, CTRL)
            self.assertEqual(page.active_cell(), where, key)
        page.key("ArrowDown", CTRL | SHIFT)
        self.assertEqual(self.copied(), "patcom\r\ncorvette\r\n")
        page.key("a", CTRL)  # every cell, whatever the cursor
        self.assertEqual(self.copied(), "tug\tIndie\tTug1\tWavy Tug\t10\t-20\t0\t0\t\t\r\n"
                                        "cruiser\tNeutral\tHulk1\tOld Hulk\t0\t500\t0\t0\t\t\r\n"
                                        "patcom\tNavy\tPat1\tPatrol One\t-100\t0\t250\t1\tApproach target\tTug1\r\n"
                                        "corvette\tNavy\tCor1\t\t5\t5\t5\t0\t\t\r\n")
        self.assertEqual(page.focused(), "fleetTable")

    def test_typing_editing_and_clearing(self):
        page = self.page
        self.click_cell(2, 3)
        page.key("Enter")  # edits, the caret after the text
        self.type_text(" II")
        page.key("Enter")  # commits and moves down
        self.assertEqual([page.cell(2, 3), page.active_cell()], ["Patrol One II", [3, 3]])
        self.assert_as_batch("Enter")
        page.key("X")  # typing replaces
        self.type_text("yz")
        page.key("Tab")  # commits and moves right
        self.assertEqual([page.cell(3, 3), page.active_cell()], ["Xyz", [3, 4]])
        page.key("Backspace")  # clears and edits
        self.type_text("7")
        page.key("Enter", SHIFT)  # commits and moves up
        self.assertEqual([page.cell(3, 4), page.active_cell()], ["7", [2, 4]])
        page.key("F2")
        self.type_text("99")
        page.key("Escape")  # the cell as it was
        self.assertEqual(page.cell(2, 4), "-100")
        page.key("Delete")  # the range, one cell here
        self.assertEqual(page.cell(2, 4), "")
        self.assert_as_batch("Delete")
        self.click_cell(0, 4)
        self.click_cell(1, 5, SHIFT)
        page.key("x", CTRL)
        self.assertEqual(page.clipboard(), "10\t-20\r\n0\t500\r\n")
        self.assertEqual([page.cell(0, 4), page.cell(0, 5), page.cell(1, 4), page.cell(1, 5)], ["", "", "", ""])
        self.assert_as_batch("Ctrl+X")
        # Rows from a spreadsheet, pasted from the cursor: the rows past the end are added.
        self.click_cell(3, 4)
        page.set_clipboard("1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n")
        page.key("v", CTRL)
        self.assertEqual(self.rows(), 6)
        self.assertEqual([page.cell(5, column) for column in (4, 5, 6)], ["7", "8", "9"])
        self.assertEqual(page.cell(3, 6), "3")
        self.assertTrue(page.status().startswith("fleet.csv: 6 ships"), page.status())
        self.assert_as_batch("paste adding rows")
        # One cell's text fills the selection.
        self.click_cell(0, 6)
        self.click_cell(1, 6, SHIFT)
        page.set_clipboard("42")
        page.key("v", CTRL)
        self.assertEqual([page.cell(0, 6), page.cell(1, 6)], ["42", "42"])
        self.assert_as_batch("one cell on a range")
        # Leaving the grid for a button commits the cell being edited.
        self.click_cell(0, 2)
        page.key("Z")
        self.assertIn(b"\r\ntug,Indie,Z,", self.saved_table())
        self.assertEqual(page.cell(0, 2), "Z")

    def test_lists_offer_the_catalogue_and_the_fleets_names(self):
        page = self.page
        self.click_cell(3, 0)
        page.key("c")
        page.key("ArrowDown")  # the list narrowed to what holds "c", first entry picked
        self.assertIn("cruiser", self.entries())
        self.assertTrue(all("c" in entry.lower() for entry in self.entries()))
        self.type_text("ru")
        self.assertEqual(self.entries(), ["cruiser"])
        page.key("ArrowDown")
        page.key("Enter")
        self.assertEqual(page.cell(3, 0), "cruiser")
        self.assert_as_batch("picked")
        page.key("ArrowUp")
        page.key("ArrowRight")  # allegiance, Navy
        page.key("F2")
        page.key("ArrowDown", ALT)  # the whole list
        self.assertEqual(self.entries(), ["Alliance", "COSA", "Indie", "Navy", "Neutral"])
        page.key("Escape")  # closes the list, the edit goes on
        self.type_text("y")  # typing stays allowed
        page.key("Enter")
        self.assertEqual(page.cell(2, 1), "Navyy")
        self.assertIn("allegiance: warning", " ".join(page.messages()))
        page.key("Home", CTRL)
        page.key("End")  # targetName
        page.key("H")
        self.assertEqual(self.entries(), ["Hulk1"])  # the fleet's sceneNames holding "h"
        page.key("Backspace")
        self.assertEqual(self.entries(), ["Tug1", "Hulk1", "Pat1", "Cor1"])

    def test_sort_by_a_header_and_find(self):
        page = self.page
        self.sort_by("sceneName", 2, ["Cor1", "Hulk1", "Pat1", "Tug1"])
        self.assert_as_batch("sorted")
        self.sort_by("sceneName", 2, ["Tug1", "Pat1", "Hulk1", "Cor1"])  # again: the other way
        self.sort_by("coordY", 5, ["-20", "0", "5", "500"])  # numbers as numbers
        page.key("z", CTRL)
        self.assertEqual(self.column(2), ["Tug1", "Pat1", "Hulk1", "Cor1"])
        page.key("f", CTRL)
        self.type_text("hulk")
        page.key("Enter")
        self.assertEqual(page.active_cell(), [2, 2])
        page.key("Enter")
        self.assertEqual(page.active_cell(), [2, 3])  # "Old Hulk"
        page.key("Escape")
        self.assertEqual(page.focused(), "fleetTable")

    def test_row_operations_undo_and_redo(self):
        page = self.page
        steps = []

        def step(how):
            self.assert_as_batch(how)
            steps.append((how, self.column(2)))

        # Keys, buttons and the context menu each on the selected rows.
        self.click_cell(1, 0)
        page.key("d", CTRL)
        names = self.column(2)
        self.assertEqual(len(names), 5)
        self.assertEqual(names[:2] + names[3:], ["Tug1", "Hulk1", "Pat1", "Cor1"])
        self.assertEqual(len(set(names)), 5)  # the copy has a free sceneName
        self.assertEqual(page.active_cell(), [2, 0])
        step("duplicate")
        page.key("ArrowUp", ALT)
        self.assertEqual(self.column(2)[:3], ["Tug1", names[2], "Hulk1"])
        step("move up")
        page.click_button("Move Down")
        self.assertEqual(self.column(2)[:3], ["Tug1", "Hulk1", names[2]])
        step("move down button")
        x, y = page.script("""
            const r = document.getElementById('fleetCell-3-0').parentElement.firstElementChild.getBoundingClientRect();
            return [r.left + 4, r.top + 4];""")  # the line of Pat1's row
        page.mouse_click(x, y)
        page.cdp("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "right",
                                              "clickCount": 1})
        page.cdp("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y, "button": "right",
                                              "clickCount": 1})
        self.assertEqual(page.script("return document.activeElement.getAttribute('role')"), "menuitem")
        page.click_menu("Delete Ships")
        self.assertEqual(self.column(2), ["Tug1", "Hulk1", names[2], "Cor1"])
        self.assertIn("fleet.csv: 4 ships", page.status())
        step("delete from the menu")
        page.key("=", CTRL | SHIFT)  # Ctrl++ inserts a ship with the form's values above
        self.assertEqual(self.rows(), 5)
        step("insert")
        page.click_button("Add Ship")
        self.assertEqual([self.rows(), page.active_cell()], [6, [5, 0]])
        step("Add Ship")
        page.key("-", CTRL)
        self.assertEqual(self.rows(), 5)
        step("delete")
        # Back to the bytes opened, one step at a time, then forward again.
        done = []
        while self.enabled("fleetUndo"):
            page.key("z", CTRL)
            done.append(self.column(2))
        self.assertEqual(len(done), len(steps))
        self.assertEqual(self.saved_table(), TABLE)
        self.assertEqual([names for _, names in steps[-2::-1]], done[:-1])
        for how, names in steps:
            page.key("y", CTRL)
            self.assertEqual(self.column(2), names, how)
        self.assertFalse(self.enabled("fleetRedo"))
        page.click_button("Undo")
        page.key("z", CTRL | SHIFT)  # redo too
        self.assertEqual(self.column(2), steps[-1][1])
        self.assert_as_batch("redone")

    def test_a_paste_outside_the_grid_asks_before_it_replaces_the_fleet(self):
        page = self.page
        self.click_cell(0, 2)
        page.key("9")
        page.key("Enter")
        page.script("document.getElementById('fleetScript').focus()")
        page.set_clipboard("shipType,sceneName\r\ntug,Other1\r\n")
        page.key("v", CTRL)
        self.assertEqual(page.question(), "Open the pasted text: fleet.csv, 4 ships, is closed, "
                                          "and its edits not saved with Save Table are lost.")
        page.click_button("Keep")
        self.assertEqual(page.cell(0, 2), "9")
        page.script("document.getElementById('fleetScript').focus()")
        page.until_opened(lambda: (page.key("v", CTRL), page.question(), page.click_button("Replace")))
        self.assertTrue(page.status().startswith("pasted text: 1 ship"), page.status())
        self.assertEqual(page.cell(0, 1), "Other1")

    def test_the_fleet_kept_is_offered_back(self):
        page = self.page
        self.click_cell(1, 3)
        page.key("N")
        page.key("Enter")
        script = page.copy_all()
        time.sleep(3)  # the kept fleet is written when the page is idle, within 2.3 s of the last edit
        page.reload()
        self.assertRegex(self.offer(), r"^Restore fleet\.csv, 4 ships, edited \d\d:\d\d\?$")
        page.click_button("Restore")
        self.assertEqual(page.cell(1, 3), "N")
        self.assertEqual(page.copy_all(), script)
        # Discarded, it is offered no more.
        page.reload()
        self.offer()
        page.click_button("Discard")
        time.sleep(0.5)
        page.reload()
        time.sleep(0.5)  # as long as an offer takes to come
        self.assertFalse(page.element("fleetRestore").is_displayed())

    def offer(self):
        """The offer of the fleet kept, once it shows."""
        self.until(lambda: self.page.element("fleetRestore").is_displayed())
        return self.page.element("fleetRestoreText").text

    def test_a_column_renamed_into_an_error_keeps_the_last_script_out_of_date(self):
        page = self.page
        before = page.copy_all()
        self.click_header("coordZ", clicks=2)  # a double click renames, as F2 edits a cell
        page.key("a", CTRL)
        self.type_text("coordY")
        page.key("Enter")
        marks = page.script("""
            return [...document.querySelectorAll('#fleetTable [role=columnheader].marked.error')]
                .map((h) => [h.textContent, h.title, h.getAttribute('aria-description')]);""")
        self.assertEqual(len(marks), 1)
        name, title, description = marks[0]
        self.assertEqual(name, "coordY")
        self.assertTrue(title.endswith("coordY: error: The column is named twice: keep one."), title)
        self.assertEqual(description, title)
        for button in ("fleetCopyAll", "fleetSaveScript", "fleetSaveMap"):
            self.assertFalse(self.enabled(button), button)
        self.assertIn("out of date", page.status())
        self.assertTrue(page.element("fleetStale").is_displayed())
        self.assertIn(title, page.element("fleetStale").text)
        # The last good script still shown (the view's text without its last empty lines).
        self.assertEqual(page.element("fleetScript").text.replace("\n", "\r\n"), before.rstrip("\r\n"))
        page.key("z", CTRL)
        self.assertFalse(page.element("fleetStale").is_displayed())
        self.assertEqual(self.page.script("return document.querySelectorAll('#fleetTable .marked').length"), 0)
        self.assertEqual(page.copy_all(), before)
        # A name no column has is marked on its own header too.
        self.click_header("coordZ", clicks=2)
        page.key("a", CTRL)
        self.type_text("coordQ")
        page.key("Enter")
        marks = page.script("""
            return [...document.querySelectorAll('#fleetTable [role=columnheader].marked.error')]
                .map((h) => [h.textContent, h.title]);""")
        self.assertEqual([name for name, _ in marks], ["coordQ"])
        self.assertIn('error: Unknown column "coordQ"', marks[0][1])

    def test_the_script_follows_the_edited_ship_and_columns_fit(self):
        page = self.page
        header = "shipType,allegiance,sceneName,shipName,coordX\r\n"
        rows = "".join(f"tug,Indie,Ship{i},A rather long ship name number {i},{i}\r\n" for i in range(300))
        table = pathlib.Path(self.scratch.name) / "long.csv"
        table.write_text(header + rows, encoding="utf-8")
        page.open_by_input(table)
        page.key("End", CTRL)
        page.key("Enter")
        page.key("a", CTRL)
        self.type_text("7")
        page.key("Enter")
        shown = page.element("fleetScript").text
        self.assertIn("CREATE_SHIP  Ship299,", shown)
        self.assertNotIn("REGLOAD", shown)
        cut = page.script("""
            const cells = [...document.querySelectorAll('#fleetTable [role=gridcell]')]
                .filter((c) => c.scrollWidth > c.clientWidth);
            const names = [...document.querySelectorAll('#fleetTable [role=columnheader]')].filter((h) =>
                h.querySelector('.slick-column-name').getBoundingClientRect().right > h.getBoundingClientRect().right);
            return [...cells, ...names].map((c) => c.textContent);""")
        self.assertEqual(cut, [])


if __name__ == "__main__":
    FleetGridTest.page_path = sys.argv.pop(1)
    FleetGridTest.batch = Batch(str(pathlib.Path(sys.argv.pop(1)).resolve()))
    unittest.main()
