"""The fleet page in headless Chromium: the real exports in tests/batch/data
opened by file input and by drop, each giving valdrek-batch's own bytes and
messages; a mission script read back; edits that move a ship and change the
script; the saved files; the keyboard path through the grid; a long table.
usage: fleet_page_test.py PAGE VALDREK_BATCH DATA_DIR"""

import pathlib
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.support.ui import WebDriverWait

from fleet_session import FleetSession
from page_session import SHIFT, start_browser

SVG = "{http://www.w3.org/2000/svg}"

# A fixture, the encoding and separator chosen on the page, and the same as valdrek-batch's options.
FIXTURES = [
    ("libreoffice-default.csv", "", "", []),  # Latin-1 read as UTF-8: refused
    ("libreoffice-default.csv", "ISO-8859-1", "", ["--encoding", "ISO-8859-1"]),
    ("libreoffice-utf8.csv", "", "", []),
    ("libreoffice-semicolon.csv", "", "", []),
    ("libreoffice-semicolon.csv", "", ",", ["--separator", "comma"]),
    ("unicode-text-utf16le.txt", "", "", []),
    ("windows-1252.csv", "windows-1252", "", ["--encoding", "windows-1252"]),
]

# A cell warned about, a row too wide (an error on the whole row) and another cell.
MARKED_TABLE = ("shipType,allegiance,sceneName,shipName,coordX\r\n"
                "tug,Indie,Tug1,Tug,10\r\n"
                "patcom,Navy,Pat 1,Patrol,1.5\r\n"
                "patcom,Navy,Pat2,Patrol,1,5\r\n"
                "patcom,Navy,Pat3,Patrol,1;5\r\n")


class Batch:
    """valdrek-batch, run in the fixture's folder on its bare name, as the page names it."""

    def __init__(self, program):
        self.program = program

    def run(self, folder, name, *options):
        done = subprocess.run([self.program, *options, name], cwd=folder, capture_output=True, check=False)
        lines = done.stderr.decode("utf-8").splitlines()
        return done.returncode, done.stdout, lines

    def script_of(self, table_bytes):
        with tempfile.TemporaryDirectory() as folder:
            (pathlib.Path(folder) / "table.csv").write_bytes(table_bytes)
            return self.run(folder, "table.csv")[1]

    def map_of(self, folder, name, *options):
        return subprocess.run([self.program, *options, name, "--map", "-"], cwd=folder, capture_output=True,
                              check=False).stdout

    def map_ships(self, folder, name, *options):
        """Each ship the map draws, in its order: its sceneName and its marks' path."""
        return ships_of_map(self.map_of(folder, name, *options))


def ships_of_map(svg):
    ships = ElementTree.fromstring(svg).find(f".//{SVG}g[@id='ships']")
    return [[path.get("data-ship"), path.get("d")] for path in ships.iter(f"{SVG}path")]


def names(ships):
    return [ship for ship, _ in ships]


class FleetPageTest(unittest.TestCase):
    page_path = None
    batch = None
    data = None

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        cls.scratch = tempfile.TemporaryDirectory()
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

    def scratch_file(self, name, data):
        path = pathlib.Path(self.scratch.name) / name
        path.write_bytes(data.encode("utf-8") if isinstance(data, str) else data)
        return path

    # The page's messages are the program's, but for the advice naming its own controls.
    ADVICE = [("name the table's encoding, e.g. --encoding windows-1252",
               "pick the table's encoding under Encoding, e.g. windows-1252"),
              ("name its encoding with --encoding", "pick its encoding under Encoding")]

    def assert_as_batch(self, name, options, how):
        status, script, messages = self.batch.run(self.data, name, *options)
        for program, page in self.ADVICE:
            messages = [message.replace(program, page) for message in messages]
        self.assertEqual(self.page.messages(), messages, how)
        if status == 0:
            self.assertEqual(self.page.copy_all().encode("utf-8"), script, how)
            batch_map = self.batch.map_of(self.data, name, *options)
            self.assertEqual(names(self.page.map_ships()), names(ships_of_map(batch_map)), how)
            stem = name.rsplit(".", 1)[0]
            self.assertEqual(ships_of_map(self.page.download("Save Map", f"{stem}.svg")), ships_of_map(batch_map),
                             how)
        else:
            self.assertEqual(self.page.element("fleetScript").text, "", how)
            self.assertEqual(self.page.map_ships(), [], how)
            self.assertIn("no script is written", self.page.status(), how)
            for button in ("fleetCopyAll", "fleetSaveScript", "fleetSaveMap"):
                self.assertFalse(self.page.element(button).is_enabled(), f"{button} after {how}")

    def test_every_button_has_a_name_and_the_stable_names_hold(self):
        page = self.page
        page.open_by_input(self.scratch_file("marked.csv", MARKED_TABLE))
        page.cdp("Accessibility.enable", {})
        nodes = page.cdp("Accessibility.getFullAXTree", {})["nodes"]
        buttons = [node.get("name", {}).get("value", "") for node in nodes
                   if node.get("role", {}).get("value") == "button" and not node.get("ignored")]
        self.assertNotIn("", buttons)
        for name in ("Copy All", "Save Script", "Save Table", "Add Ship", "Save Map"):
            self.assertIn(name, buttons)
        self.assertEqual(len([b for b in buttons if b.startswith("valdrek-batch: marked.csv:")]), 3)
        self.assertEqual(page.script("return document.querySelector('input[type=file]').id"), "fleetFile")
        self.assertEqual(page.script("""return ['fleetTable', 'fleetScript', 'fleetMessages', 'fleetMap'].map((id) =>
            document.getElementById(id)?.getAttribute('role') ?? document.getElementById(id)?.tagName)"""),
                         ["grid", "textbox", "UL", "DIV"])
        self.assertEqual(len(page.elements("#fleetTable [role=columnheader]")), 6)  # the lines' column, then 5
        self.assertEqual(len(page.elements("#fleetTable [role=row]:not([hidden]) [role=gridcell]")), 4 * 5)

    def test_fixtures_give_the_batch_programs_bytes_and_messages(self):
        page = self.page
        openings = {"file input": page.open_by_input, "drop": page.open_by_drop}
        for how, open_file in openings.items():
            for name, encoding, separator, options in FIXTURES:
                with self.subTest(how=how, name=name, options=options):
                    page.open()
                    page.choose("fleetEncoding", encoding)
                    page.choose("fleetSeparator", separator)
                    open_file(self.data / name)
                    self.assert_as_batch(name, options, f"{name} by {how}")

    def test_a_chooser_reads_the_open_file_again(self):
        page = self.page
        page.open_by_input(self.data / "windows-1252.csv")
        # In the page's words, with the encodings a spreadsheet on Windows writes one click away.
        self.assertTrue(page.messages()[0].endswith(
            ": error: \"Wavy\\x92s Tug\": The cell is not UTF-8 text: pick the table's encoding under Encoding, e.g. "
            "windows-1252, or save it as \"CSV UTF-8\"."), page.messages()[0])
        self.assertTrue(page.element("fleetEncodingOffer").is_displayed())
        page.until_opened(lambda: page.click_button("windows-1252"))
        self.assertEqual(page.element("fleetEncoding").get_attribute("value"), "windows-1252")
        self.assertFalse(page.element("fleetEncodingOffer").is_displayed())
        self.assert_as_batch("windows-1252.csv", ["--encoding", "windows-1252"], "read again")
        # Any name may be typed; one the browser does not know gets the batch's own message.
        page.until_opened(lambda: page.choose("fleetEncoding", "no-such-encoding"))
        self.assert_as_batch("windows-1252.csv", ["--encoding", "no-such-encoding"], "unknown encoding")

    def test_pasted_table(self):
        page = self.page
        table = (self.data / "libreoffice-utf8.csv").read_text(encoding="utf-8")
        page.open_by_paste(table)
        self.assertTrue(page.status().startswith("pasted text: 3 ships"), page.status())
        self.assertEqual(page.copy_all().encode("utf-8"), self.batch.script_of(table.encode("utf-8")))

    def test_copies_from_the_script_box_carry_crlf(self):
        page = self.page
        page.open_by_input(self.data / "libreoffice-utf8.csv")
        expected = (self.data / "fleet.script").read_bytes().decode("utf-8")
        for keys in (["c"], ["a", "c"]):  # nothing selected, then all
            page.set_clipboard("(nothing copied)")
            page.script("document.getSelection().removeAllRanges(); document.getElementById('fleetScript').focus()")
            for key in keys:
                page.key(key, 2)
            self.assertEqual(page.clipboard(), expected, keys)
        page.script("""
            const lines = document.querySelector('#fleetScript .lines').firstChild;
            const start = lines.data.indexOf('CREATE_SHIP  Tug1');
            document.getSelection().setBaseAndExtent(lines, start, lines, lines.data.indexOf('CREATE_SHIP  Hulk1'));""")
        page.key("c", 2)
        self.assertEqual(page.clipboard(), 'CREATE_SHIP  Tug1,TugMd,"Señora Wavy",TUG,INDIE,1000,-2000,000,0,0,0\r\n'
                                           "#INCLUDE     puffin.shp\r\n\r\n")

    def test_one_line_pasted_on_the_grid_goes_into_the_active_cell(self):
        page = self.page
        page.open_by_input(self.data / "libreoffice-utf8.csv")
        page.key("ArrowRight")
        page.set_clipboard("Alliance")
        page.key("v", 2)
        self.assertEqual(page.cell(0, 1), "Alliance")
        self.assertIn(",TUG,ALLIANCE,", page.copy_all())

    def test_mission_scripts_read_back(self):
        page = self.page
        openings = {"file input": page.open_by_input, "drop": page.open_by_drop}
        for how, open_file in openings.items():
            for name in ("fleet.script", "windows-1252.script"):
                with self.subTest(how=how, name=name):
                    page.open()
                    open_file(self.data / name)
                    status, table, messages = self.batch.run(self.data, name, "--to-table", "-o", "-")
                    self.assertEqual((status, page.messages()), (0, messages))
                    self.assertEqual(page.copy_all().encode("utf-8"), (self.data / name).read_bytes())
                    self.assertEqual([ship for ship, _ in page.map_ships()], ["Tug1", "Hulk1", "Pat1"])
                    stem = name.removesuffix(".script")
                    self.assertEqual(page.download("Save Table", f"{stem}.csv"), table)

    def test_a_script_whose_first_ship_is_named_as_a_column_opens_as_a_script(self):
        page = self.page
        path = self.scratch_file("order.txt", (
            'CREATE_SHIP  Hulk1,CruiserMd,"order",HCORVETTE,NEUTRAL,000,50000,000,0,0,0\r\n'
            "\r\n"
            'ORDER  1,0,LASTSHIP,"NavyGunPlatform",0,0,50,50,0\r\n'
            'CREATE_SHIP  Pat1,PatcomMd,"shipName",PATCOM,NAVY,-10000,000,25000,0,0,0\r\n'
            "#INCLUDE     patcom.shp\r\n"
            "\r\n"
            'REGLOAD  CruiserMd,"\\psg\\resource\\shapes\\Cruiser_RTO.lwo",LWO2BRM\r\n'
            'REGLOAD  PatcomMd,"\\psg\\resource\\shapes\\PatCom_RTO.lwo",LWO2BRM\r\n'))
        page.open_by_input(path)
        status, table, messages = self.batch.run(self.scratch.name, path.name, "--to-table", "-o", "-")
        self.assertEqual((status, messages), (0, []))
        self.assertEqual(page.status(), "order.txt: a mission of 8 lines, 2 ships.")
        self.assertEqual(page.messages(), [])
        self.assertEqual(page.download("Save Table", "order.csv"), table)

    def test_a_mission_is_saved_whole_with_its_edited_ships(self):
        page = self.page
        mission = ("// Patrol\r\n"
                   'REGLOAD  TugMd,"\\psg\\resource\\shapes\\PuffinI_rto.lwo",LWO2BRM\r\n'
                   "\r\n"
                   'CREATE_SHIP  T1,TugMd,"Wavy",TUG,INDIE,000,000,000,0,0,0\r\n'
                   "#INCLUDE     puffin.shp\r\n"
                   "\r\n"
                   'SAY  "Go"\r\n'
                   'CREATE_SHIP  T2,TugMd,"Calm",TUG,INDIE,000,000,000,0,0,0\r\n'
                   "#INCLUDE     puffin.shp\r\n"
                   "\r\n"
                   'OBJECTIVE  "Find the hulk"')
        page.open_by_input(self.scratch_file("mission.txt", mission))
        self.assertEqual(page.status(), "mission.txt: a mission of 11 lines, 2 ships, 1 warning.")
        self.edit(1, 3, "Still")
        self.assertEqual(page.messages(), [
            "valdrek-batch: mission.txt:1: warning: 3 lines belong to no ship, the first of them here: "
            "Save Mission keeps them as they are."])
        saved = page.download("Save Mission", "mission.txt")
        self.assertEqual(saved, mission.replace('"Calm"', '"Still"').encode("utf-8"))
        # The program writes the same mission from the table the page saves.
        table = self.scratch_file("mission.csv", page.download("Save Table", "mission.csv"))
        self.scratch_file("mission.txt", mission)
        status, written, _ = self.batch.run(self.scratch.name, table.name, "--mission", "mission.txt", "-o", "-")
        self.assertEqual((status, written), (0, saved))
        self.assertEqual(page.download("Save Script", "mission-ships.txt").decode("utf-8"), page.copy_all())
        # Kept in the browser, the fleet comes back still its mission's.
        time.sleep(3)  # kept when the page is idle, within 2.3 s of the last change
        page.reload()
        WebDriverWait(self.browser, 10).until(lambda _: page.element("fleetRestore").is_displayed())
        page.click_button("Restore")
        self.assertEqual(page.status(), "mission.txt: a mission of 11 lines, 2 ships, 1 warning.")
        self.assertEqual(page.download("Save Mission", "mission.txt"), saved)

    def test_a_mission_is_saved_in_its_own_encoding(self):
        page = self.page
        mission = ("// Caf\xe9\r\n"
                   'REGLOAD  TugMd,"\\psg\\resource\\shapes\\PuffinI_rto.lwo",LWO2BRM\r\n'
                   'CREATE_SHIP  T1,TugMd,"Wavy",TUG,INDIE,000,000,000,0,0,0\r\n'
                   "#INCLUDE     puffin.shp\r\n"
                   "\r\n").encode("windows-1252")
        page.choose("fleetEncoding", "windows-1252")
        page.open_by_input(self.scratch_file("cafe.txt", mission))
        self.edit(0, 3, "Se\u00f1ora \u20ac")
        self.assertEqual(page.download("Save Mission", "cafe.txt"), mission.replace(b"Wavy", b"Se\xf1ora \x80"))
        self.edit(0, 3, "\u65e5")
        page.click_button("Save Mission")
        self.assertEqual(page.question(), 'The mission cannot be written: valdrek-batch: cafe.csv:2: error: "\u65e5" '
                                          "has no bytes in windows-1252, the mission's encoding: the ship cannot be "
                                          "written into it.")
        page.click_button("OK")

    def test_a_cell_is_drawn_as_its_text(self):
        self.page.open_by_input(self.scratch_file("marks.csv", "sceneName,shipName\r\nA,Tom & <Jerry>\r\n"))
        self.assertEqual(self.page.cell(0, 1), "Tom & <Jerry>")

    def test_a_line_of_megabytes_is_drawn_cut_and_copied_whole(self):
        page = self.page
        script = ('REGLOAD  CorvetteMd,"\\psg\\resource\\shapes\\CorvAsm_rto.lwo",LWO2BRM\r\n\r\n'
                  f'CREATE_SHIP  A,CorvetteMd,"{"n" * 2000000}",CORVETTE,NAVY,000,000,000,0,0,0\r\n'
                  "#INCLUDE     corvette.shp\r\n\r\n")
        page.open_by_input(self.scratch_file("long.txt", script))
        self.assertEqual(page.status(), "long.txt: a mission of 5 lines, 1 ship.")
        drawn = page.element("fleetScript").text.split("\n")
        self.assertEqual(drawn[0], 'REGLOAD  CorvetteMd,"\\psg\\resource\\shapes\\CorvAsm_rto.lwo",LWO2BRM')
        self.assertTrue(drawn[2].endswith("\u2026"), drawn[2][-20:])
        self.assertTrue(script.startswith(drawn[2][:-1], script.index("CREATE_SHIP")))
        # Cut at the view's width: a 12 px monospace character is 6 to 10 px wide.
        width = page.element("fleetScript").size["width"]
        self.assertTrue(width / 10 < len(drawn[2]) < width / 6 + 2, f"{len(drawn[2])} characters in {width} px")
        self.assertEqual(drawn[3], "#INCLUDE     corvette.shp")
        self.assertLessEqual(len(page.cell(0, 3)), 1000)
        self.assertEqual(page.copy_all(), script)

    def edit(self, row, column, text):
        """Goes to the cell with the arrow keys from the first one, types its new text and Enter."""
        page = self.page
        page.script("document.getElementById('fleetTable').focus()")
        page.key("Home", 2)
        for _ in range(row):
            page.key("ArrowDown")
        for _ in range(column):
            page.key("ArrowRight")
        page.key("Enter")
        page.key("a", 2)
        page.cdp("Input.insertText", {"text": text})
        page.key("Enter")

    def test_an_edit_moves_the_ship_and_changes_the_script(self):
        page = self.page
        page.open_by_input(self.data / "libreoffice-utf8.csv")
        before = dict(page.map_ships())
        self.edit(0, 4, "910")  # Tug1's coordX
        self.assertEqual(page.cell(0, 4), "910")
        self.assertNotEqual(dict(page.map_ships())["Tug1"], before["Tug1"])
        script = page.copy_all()
        self.assertIn("CREATE_SHIP  Tug1,TugMd,\"Señora Wavy\",TUG,INDIE,91000,-2000,000,", script)
        # The edited table, saved, gives valdrek-batch the same script and map.
        table = self.scratch_file("edited.csv", page.download("Save Table", "libreoffice-utf8.csv"))
        self.assertEqual(self.batch.run(self.scratch.name, table.name)[1].decode("utf-8"), script)
        self.assertEqual(names(page.map_ships()), names(self.batch.map_ships(self.scratch.name, table.name)))
        self.assertEqual(ships_of_map(page.download("Save Map", "libreoffice-utf8.svg")),
                         self.batch.map_ships(self.scratch.name, table.name))

    def test_saved_script_and_table(self):
        page = self.page
        page.open_by_input(self.data / "unicode-text-utf16le.txt")
        self.edit(2, 6, "-75.25")  # Pat1's coordZ
        script = page.download("Save Script", "unicode-text-utf16le.txt")
        self.assertIn(b"\r\nCREATE_SHIP  Pat1,PatcomMd,\"Patrol One; the 2nd\",PATCOM,NAVY,-10000,000,-7525,", script)
        self.assertEqual(script.count(b"\n"), script.count(b"\r\n"))
        self.assertEqual(script, page.copy_all().encode("utf-8"))
        self.assertTrue(self.unload_is_held())
        table = page.download("Save Table", "unicode-text-utf16le.csv")
        self.assertFalse(self.unload_is_held())
        self.assertEqual(self.batch.script_of(table), script)

    def test_opening_another_table_asks_before_edits_are_lost(self):
        page = self.page
        page.open_by_input(self.data / "libreoffice-utf8.csv")
        self.edit(0, 2, "Tug9")
        page.element("fleetFile").send_keys(str(self.data / "libreoffice-semicolon.csv"))
        self.assertEqual(page.question(), "The table has edits that are not saved. Open another and lose them?")
        page.click_button("Cancel")
        self.assertIsNone(page.question(timeout=0))
        self.assertEqual(page.cell(0, 2), "Tug9")
        self.assertTrue(page.status().startswith("libreoffice-utf8.csv:"))
        self.assertTrue(self.unload_is_held())

    def unload_is_held(self):
        return self.page.script("""
            const event = new Event('beforeunload', { cancelable: true });
            window.dispatchEvent(event);
            return event.defaultPrevented;""")

    def test_keyboard_path_through_the_grid(self):
        page = self.page
        page.open_by_input(self.data / "libreoffice-utf8.csv")
        grid = page.element("fleetTable")
        self.assertEqual([grid.get_attribute(name) for name in ("role", "aria-rowcount", "aria-colcount")],
                         ["grid", "4", "13"])
        page.script("document.getElementById('fleetFindButton').focus()")
        page.key("Tab")
        self.assertEqual(page.focused(), "fleetTable")
        self.assertEqual(page.active_cell(), [0, 0])
        for key, where in [("ArrowRight", [0, 1]), ("ArrowRight", [0, 2]), ("ArrowDown", [1, 2]),
                           ("ArrowLeft", [1, 1]), ("ArrowUp", [0, 1]), ("ArrowUp", [0, 1]), ("End", [0, 11]),
                           ("Home", [0, 0])]:
            page.key(key)
            self.assertEqual(page.active_cell(), where, key)
        page.key("ArrowRight")
        page.key("Enter")  # edits shipName's text, the caret at its end
        self.assertEqual(page.focused(), "editor")
        page.cdp("Input.insertText", {"text": " II"})
        page.key("Enter")  # commits and moves down
        self.assertEqual(page.focused(), "fleetTable")
        self.assertEqual(page.cell(0, 1), "Indie II")
        self.assertEqual(page.active_cell(), [1, 1])
        self.assertIn("allegiance: warning:", " ".join(page.messages()))
        page.key("x")  # a character typed starts the edit with it
        page.cdp("Input.insertText", {"text": "yz"})
        page.key("Tab")  # commits and moves right
        self.assertEqual(page.cell(1, 1), "xyz")
        self.assertEqual(page.active_cell(), [1, 2])
        self.assertEqual(page.focused(), "fleetTable")
        page.key("F2")
        page.cdp("Input.insertText", {"text": "X"})
        page.key("Escape")  # leaves the cell as it was
        self.assertEqual(page.cell(1, 2), "Hulk1")
        self.assertEqual(page.focused(), "fleetTable")
        page.key("F2")
        page.cdp("Input.insertText", {"text": "X"})
        page.key("Tab", SHIFT)
        self.assertEqual(page.cell(1, 2), "Hulk1X")
        self.assertEqual(page.active_cell(), [1, 1])
        page.key("Tab")  # moves right inside the grid
        self.assertEqual(page.active_cell(), [1, 2])
        self.assertEqual(page.focused(), "fleetTable")
        page.key("End")
        page.key("Tab")  # past the row's last cell it leaves: the grid is one Tab stop
        self.assertEqual(page.focused(), "fleetCopyAll")

    def test_marked_cells_and_messages_lead_to_them(self):
        page = self.page
        page.open_by_input(self.scratch_file("marked.csv", MARKED_TABLE))
        status, _, messages = self.batch.run(self.scratch.name, "marked.csv")
        self.assertEqual(page.messages(), messages)
        marks = page.script("""
            return [...document.querySelectorAll('#fleetTable .marked')].map((cell) =>
                [cell.id || cell.textContent, cell.getAttribute('aria-description'), cell.title]);""")
        for cell, description, title in marks:
            self.assertEqual(description, title)
            self.assertTrue(any(line in description.split("\n") for line in messages), description)
        self.assertCountEqual([cell for cell, _, _ in marks], ["4", "fleetCell-1-2", "fleetCell-3-4"])  # 4: its line
        space = next(i for i, text in enumerate(messages) if ":3: sceneName:" in text)
        page.script("document.querySelectorAll('#fleetMessages button')[arguments[0]].focus()", space)
        page.type_enter()
        self.assertEqual(page.focused(), "fleetTable")
        self.assertEqual(page.active_cell(), [1, 2])
        self.assertEqual(status, 2)

    def test_add_ship(self):
        page = self.page
        page.open_by_input(self.data / "libreoffice-utf8.csv")
        before = page.copy_all()
        page.click_button("Add Ship")
        self.assertEqual(page.element("fleetTable").get_attribute("aria-rowcount"), "5")
        self.assertEqual(page.active_cell(), [3, 0])
        self.assertEqual(page.focused(), "fleetTable")
        after = page.copy_all()
        self.assertGreater(len(after), len(before))
        self.assertEqual(self.batch.script_of(page.download("Save Table", "libreoffice-utf8.csv")).decode("utf-8"),
                         after)

    def test_add_ship_on_an_empty_page_starts_a_fleet(self):
        page = self.page
        page.click_button("Add Ship")
        self.assertEqual(page.element("fleetTable").get_attribute("aria-rowcount"), "2")
        self.assertEqual(page.active_cell(), [0, 0])
        script = page.copy_all()
        self.assertIn("CREATE_SHIP  ", script)
        self.assertEqual(self.batch.script_of(page.download("Save Table", "fleet.csv")).decode("utf-8"), script)

    def test_a_long_table_draws_only_what_shows(self):
        page = self.page
        header = "shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ\r\n"
        rows = "".join(f"tug,Indie,Ship{i},Ship number {i},{i % 1000},{i // 1000},0\r\n" for i in range(100000))
        page.open_by_input(self.scratch_file("long.csv", header + rows))
        grid = page.element("fleetTable")
        self.assertEqual(grid.get_attribute("aria-rowcount"), "100001")
        self.assertLess(len(page.elements("#fleetTable [role=row]")), 100)
        page.key("End", 2)
        self.assertEqual(page.active_cell(), [99999, 6])
        self.assertEqual(page.cell(99999, 2), "Ship99999")
        self.assertEqual(page.script("return document.getElementById('fleetCell-99999-0').parentElement"
                                     ".getAttribute('aria-rowindex')"), "100001")
        # The map is painted on a canvas, not an element a ship.
        page.drawn()
        self.assertEqual(page.script("""
            const view = document.querySelector('#fleetMap .view');
            return [view.querySelector('canvas').hidden, view.querySelectorAll('g.ship').length];"""), [False, 0])


if __name__ == "__main__":
    FleetPageTest.page_path = sys.argv.pop(1)
    FleetPageTest.batch = Batch(str(pathlib.Path(sys.argv.pop(1)).resolve()))
    FleetPageTest.data = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()
