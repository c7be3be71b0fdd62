"""The page in headless Chromium: the form as it opens, the worked examples
byte for byte through the copy path, the interlocks, the field marks, the
drop-downs, the background and the logo.
usage: VALDREK_TEST_DATA=tests/shared/test_data.json page_test.py PAGE"""

import os
import sys
import unittest

from page_session import ALT, CTRL, SHIFT, Page, start_browser

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
import shared_data  # noqa: E402

SAMPLE_REGLOAD = 'REGLOAD  CorvetteMd,"psg\\resource\\shapes\\CorvAsm_rto.lwo",LWO2BRM\r\n'
SAMPLE_SHIP = ('CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,0,0,0,0,0,0\r\n'
               "#INCLUDE  corvette.shp\r\n")

ORDER_CONTROLS = ("Combo3", "Text8", "Label4", "Label5")

DATA = shared_data.load()

# What each step of a worked example does on the page.
STEP_ACTIONS = {"pick": Page.pick, "click": Page.click, "replace": Page.replace_text, "append": Page.type_at_end,
                "background": Page.click_background}


def known_pixels():
    """Left, top, width, height in CSS pixels within the form, from the known geometry in twips."""
    per_pixel = DATA["form"]["twipsPerPixel"]
    rects = {name: [value / per_pixel for value in rect] for name, rect in shared_data.window_twips(DATA).items()}
    rects["Form1"] = [0, 0] + [value / per_pixel for value in DATA["form"]["clientArea"]]
    return rects


# The form itself and every control on it.
MEASURED = ["Form1"] + [control["name"] for control in DATA["form"]["controls"]]

TAB_ORDER_AT_START = DATA["form"]["tabOrderAtStart"]


TUG_SHIP = ('CREATE_SHIP  Tug1,TugMd,"Wavy Tug",TUG,INDIE,1000,-2000,350,90,0,45\r\n'
            "#INCLUDE     puffin.shp\r\n"
            "\r\n")
PATCOM_REGLOAD = ('LOADMAP  "INDEX_TOP","\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix"\r\n'
                  'LOADMAP  "INDEX_BOT","\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix"\r\n'
                  'REGLOAD  IPatcomMd,"\\psg\\resource\\shapes\\patcomI_rto.lwo",LWO2BRM')
PATCOM_SHIP = ('CREATE_SHIP  Dreadnt,IPatcomMd,"Dreadnaught CNV-301",PATCOM,ALLIANCE,000,000,000,0,0,0\r\n'
               "#INCLUDE     patcom.shp\r\n"
               "\r\n"
               'ORDER  1,0,LASTSHIP,"Aproach",0,0,50,50,0\r\n'
               "NAVTARGET  LASTSHIP,Base1")

# What the clipboard holds, then the exact regload text and ship text after the paste.
PASTES = [
    ("ship text alone", TUG_SHIP, 'REGLOAD  TugMd,"\\psg\\resource\\shapes\\PuffinI_rto.lwo",LWO2BRM', TUG_SHIP),
    ("both texts, regload first", PATCOM_REGLOAD + "\r\n" + PATCOM_SHIP, PATCOM_REGLOAD, PATCOM_SHIP),
    ("both texts, ship first, LF", (PATCOM_SHIP + "\r\n" + PATCOM_REGLOAD).replace("\r\n", "\n"), PATCOM_REGLOAD,
     PATCOM_SHIP),
]


class PageTest(unittest.TestCase):
    browser = None
    page_path = None

    @classmethod
    def setUpClass(cls):
        cls.browser = start_browser()
        cls.page = Page(cls.browser, cls.page_path)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.page.open()

    def value(self, name):
        return self.page.script("return document.getElementById(arguments[0]).value", name)

    def enabled(self, name):
        return self.page.script("""
            const e = document.getElementById(arguments[0]);
            return 'disabled' in e ? !e.disabled : e.getAttribute('aria-disabled') !== 'true';""", name)

    def ticked(self, name):
        return self.page.script("return document.getElementById(arguments[0]).checked", name)

    def assert_outputs(self, regload, ship):
        self.assertEqual(self.value("regline"), regload.replace("\r\n", "\n"))
        self.assertEqual(self.value("Text1"), ship.replace("\r\n", "\n"))
        self.assertEqual(self.page.copy_all("regline"), regload)
        self.assertEqual(self.page.copy_all("Text1"), ship)

    def test_opens_as_the_window_does(self):
        page = self.page
        # The title element keeps the caption's trailing space, which document.title strips.
        self.assertEqual(page.script("return document.querySelector('title').textContent"), "Valdrek (v0.5) ")
        self.assertEqual(page.script("return document.activeElement.id"), "Text2")
        self.assertEqual(self.value("Text2"), "Dreadnaught CNV-301")
        self.assertEqual(page.element("Label4").text, "Target sceneitem: (not required)")
        for name in ORDER_CONTROLS:
            self.assertFalse(self.enabled(name), name)
        self.assertFalse(self.ticked("Check6"))
        self.assertEqual(page.script("return document.querySelectorAll('.marked').length"), 0)
        self.assertEqual(page.script("return performance.getEntriesByType('resource').length"), 0)
        self.assert_outputs(SAMPLE_REGLOAD, SAMPLE_SHIP)

    def test_links_to_the_fleet_page_beside_it(self):
        links = self.page.script("""
            const form = document.getElementById('Form1');
            return [...document.querySelectorAll('a')].map((a) => [a.textContent, a.getAttribute('href'), form.contains(a)]);""")
        self.assertEqual(links, [["Fleet", "valdrek-fleet.html", False]])  # outside the form, which keeps its geometry

    def test_lists(self):
        lists = self.page.script("""
            return ['Combo1', 'Combo2', 'Combo3'].map((name) =>
                [...document.querySelectorAll('#' + name + '-list [role=option]')].map((o) => o.textContent));""")
        self.assertEqual(lists[0], ["C-fighter", "corvette", "COSA patcom", "cruiser", "destroyer", "freighter",
                                    "fuel transporter", "patcom", "S-fighter", "small freighter", "tug"])
        self.assertEqual(lists[1], ["Alliance", "COSA", "Indie", "Navy", "Neutral"])
        self.assertEqual(lists[2], ["Attack target", "Approach target", "Dock with target", "Collide with target",
                                    "Gun Platform", "Drift"])

    def test_geometry(self):
        rects = self.page.script("""
            const origin = document.getElementById('Form1').getBoundingClientRect();
            const rect = (name) => {
                const element = document.getElementById(name);
                const r = (element.closest('.control') ?? element).getBoundingClientRect();
                return [r.left - origin.left, r.top - origin.top, r.width, r.height];
            };
            return Object.fromEntries(arguments[0].map((name) => [name, rect(name)]));""", MEASURED)
        known = known_pixels()
        for name in MEASURED:
            self.assertEqual([round(v, 2) for v in rects[name]], known[name], name)

    def test_tab_order_skips_disabled_controls(self):
        visited = [self.page.script("return document.activeElement.id")]
        for _ in range(len(TAB_ORDER_AT_START) - 1):
            self.page.key("Tab")
            visited.append(self.page.script("return document.activeElement.id"))
        self.assertEqual(visited, TAB_ORDER_AT_START)

    def test_worked_examples_byte_for_byte(self):
        for name, steps, regload, ship in shared_data.worked_examples(DATA):
            with self.subTest(name):
                self.page.open()
                for action, *arguments in steps:
                    STEP_ACTIONS[action](self.page, *arguments)
                self.assert_outputs(regload, ship)

    def test_interlocks(self):
        # What the author clicks, then Check4, Check6, Check7 enabled, order controls enabled.
        steps = [
            ("Check4", {"Check4": True, "Check6": False, "Check7 enabled": False, "order": False}),
            ("Check4", {"Check4": False, "Check6": True, "Check7 enabled": True, "order": True}),
            ("Check6", {"Check4": False, "Check6": False, "Check7 enabled": True, "order": False}),
            ("Check6", {"Check4": False, "Check6": True, "Check7 enabled": True, "order": True}),
            ("Check4", {"Check4": True, "Check6": False, "Check7 enabled": False, "order": False}),
            ("Check6", {"Check4": False, "Check6": True, "Check7 enabled": True, "order": True}),
        ]
        for box, expected in steps:
            self.page.click(box)
            seen = {"Check4": self.ticked("Check4"), "Check6": self.ticked("Check6"),
                    "Check7 enabled": self.enabled("Check7"),
                    "order": all(self.enabled(name) for name in ORDER_CONTROLS)}
            self.assertEqual(seen, expected, f"after clicking {box}")
            self.assertEqual("ORDER  " in self.value("Text1"), expected["Check6"])

    def test_player_ship_is_no_hulk(self):
        self.page.click("Check7")
        self.page.click("Check4")
        self.assertTrue(self.ticked("Check7"))
        self.assertNotIn("HCORVETTE", self.value("Text1"))
        self.page.click("Check4")
        self.assertIn("HCORVETTE", self.value("Text1"))
        self.assertTrue(self.ticked("Check6"))

    def test_indie_box_follows_the_ship_type(self):
        self.page.click("Check5")
        self.page.pick("Combo1", "cruiser")
        self.assertFalse(self.enabled("Check5"))
        self.assertTrue(self.ticked("Check5"))
        self.page.pick("Combo1", "corvette")
        self.assertTrue(self.enabled("Check5"))
        self.assertIn("ICorvetteMd", self.value("regline"))

    def test_typing_into_a_drop_down_waits_for_the_next_pass(self):
        self.page.click_background()
        self.page.replace_text("Combo1", "tug")
        self.assertIn("CorvetteMd", self.value("regline"))
        self.page.type_at_end("Text2", "x")
        self.assertIn("TugMd", self.value("regline"))

    def test_typing_the_same_text_over_a_selection_runs_a_pass(self):
        # As in the window: "0" typed over Y's selected "0" leaves the text as it
        # was and runs the pass, which takes the order typed into the drop-down.
        self.page.click("Check6")
        self.page.replace_text("Combo3", "Dock with target")
        self.assertIn('ORDER  1,0,LASTSHIP,"FixedAttack",0,0,50,50,0\n', self.value("Text1"))
        self.page.select_all("coordy")
        self.page.type_key("0")
        self.assertEqual(self.value("coordy"), "0")
        self.assertEqual(self.value("Text1"),
                         'CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,000,000,000,0,0,0\n'
                         "#INCLUDE     corvette.shp\n"
                         "\n"
                         'ORDER  1,0,LASTSHIP,"GoAndDock",0,0,50,50,0\n')

    def test_arrow_keys_pick_entries(self):
        self.page.press("Combo2", "ArrowDown")
        self.assertEqual(self.value("Combo2"), "Alliance")
        self.assertIn(",ALLIANCE,", self.value("Text1"))
        self.page.press("Combo2", "ArrowDown")
        self.assertEqual(self.value("Combo2"), "COSA")
        self.page.press("Combo2", "ArrowUp", "ArrowUp")
        self.assertEqual(self.value("Combo2"), "Alliance")

    def test_open_list_with_keys_and_escape(self):
        self.page.press("Combo1", "F4", "ArrowDown", "Escape")
        self.assertEqual(self.value("Combo1"), "corvette")
        self.assertEqual(self.value("regline"), SAMPLE_REGLOAD.replace("\r\n", "\n"))
        self.page.press("Combo1", ("ArrowDown", ALT), "ArrowDown", "Enter")
        self.assertEqual(self.value("Combo1"), "corvette")
        self.assertIn("CorvetteMd", self.value("regline"))
        self.assertNotIn("psg\\resource\\shapes\\CorvAsm_rto.lwo\",LWO2BRM\n", self.value("regline"))

    def test_marked_field(self):
        self.page.replace_text("coordx", "1,5")
        marked = self.page.script("""
            const x = document.getElementById('coordx');
            return [x.classList.contains('marked'), x.getAttribute('aria-invalid'),
                    x.getAttribute('aria-description'), x.title, document.querySelectorAll('.marked').length];""")
        self.assertTrue(marked[0])
        self.assertEqual(marked[1], "true")
        self.assertIn("1.5", marked[2])
        self.assertEqual(marked[3], marked[2])
        self.assertEqual(marked[4], 1)
        self.assertIn(",NAVY,1,500,", self.value("Text1"))  # the output stays as typed
        self.page.replace_text("coordx", "1.5")
        mended = self.page.script("""
            const x = document.getElementById('coordx');
            return [x.classList.contains('marked'), x.hasAttribute('aria-description'), x.title];""")
        self.assertEqual(mended, [False, False, "The X-coordinate of the ship in meters."])

    def test_copy_path_puts_crlf_on_the_clipboard(self):
        page = self.page
        page.click_background()
        ship = ('CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,000,000,000,0,0,0\r\n'
                "#INCLUDE     corvette.shp\r\n\r\n")
        self.assertEqual(page.copy_all("Text1"), ship)
        page.set_clipboard("")
        page.script("const box = document.getElementById('Text1'); box.focus(); box.setSelectionRange(0, 0);")
        page.key("a", CTRL)
        page.key("c", CTRL)
        self.assertEqual(page.clipboard(), ship)
        page.set_clipboard("")
        page.script("document.getElementById('Text1').setSelectionRange(80, 100)")
        page.key("c", CTRL)
        self.assertEqual(page.clipboard(), "0,0,0\r\n#INCLUDE     c")
        page.set_clipboard("")
        x, y = page.script("const r = document.getElementById('regline').getBoundingClientRect();"
                           "return [r.left + 20, r.top + 10];")
        page.mouse_click(x, y, "right")
        page.click_element(".context-menu [role=menuitem]")
        self.assertEqual(page.clipboard(), 'REGLOAD  CorvetteMd,"\\psg\\resource\\shapes\\CorvAsm_rto.lwo",LWO2BRM')

    def test_copy_all_takes_the_authors_typing_and_cuts(self):
        page = self.page
        page.click_background()
        page.insert_text("Text1", "X")
        self.assertEqual(page.copy_all("Text1"),
                         'CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,000,000,000,0,0,0\r\n'
                         "#INCLUDE     corvette.shp\r\n\r\nX")
        page.script("document.getElementById('Text1').setSelectionRange(0, 13)")
        page.key("x", CTRL)
        self.assertEqual(page.clipboard(), "CREATE_SHIP  ")
        self.assertEqual(page.copy_all("Text1"),
                         'Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,000,000,000,0,0,0\r\n'
                         "#INCLUDE     corvette.shp\r\n\r\nX")

    def test_paste_and_drop_keep_the_first_line(self):
        for separator in ("\r\n", "\n", "\r", "\v", "\f", "\x1c", "\x1d", "\x1e", "\x85", "\u2028", "\u2029"):
            with self.subTest(separator=repr(separator)):
                self.page.set_clipboard(f"Wavy{separator}Tug")
                self.page.focus_at_end("Text2")
                self.page.key("v", CTRL)
                self.assertEqual(self.value("Text2"), "Dreadnaught CNV-301Wavy")
                self.page.replace_text("Text2", "Dreadnaught CNV-301")
                # Dropped past the end of the text.
                self.page.drop_text("Text3", f"Wavy{separator}Tug")
                self.assertEqual(self.value("Text3"), "DreadntWavy")
                self.assertIn("CREATE_SHIP  DreadntWavy,", self.value("Text1"))
                self.page.replace_text("Text3", "Dreadnt")

    def test_logo_opens_the_about_message(self):
        self.page.click("Picture1")
        about = self.page.script("""
            const d = document.getElementById('aboutMessage');
            return [d.open, d.matches(':modal'), document.getElementById('aboutText').textContent];""")
        self.assertEqual(about[:2], [True, True])
        self.assertTrue(about[2].startswith("Valdrek (v0.5)\n\n"))
        self.page.click("aboutOk")
        self.assertFalse(self.page.script("return document.getElementById('aboutMessage').open"))
        self.assertEqual(self.value("regline"), SAMPLE_REGLOAD.replace("\r\n", "\n"))
        self.page.press("Picture1", "Enter")
        self.assertTrue(self.page.script("return document.getElementById('aboutMessage').open"))

    def paste_message(self):
        return self.page.script("""
            const d = document.getElementById('pasteMessage');
            return d.open ? document.getElementById('pasteTitle').textContent + '|'
                + document.getElementById('pasteText').textContent : null;""")

    def test_paste_ship_text_fills_the_form(self):
        for name, clipboard, regload, ship in PASTES:
            with self.subTest(name):
                self.page.open()
                self.page.set_clipboard(clipboard)
                self.page.focus_at_end("Text2")
                self.page.key("V", CTRL | SHIFT)
                self.page.script("return navigator.clipboard.readText()")  # lets the read finish
                self.assert_outputs(regload, ship)
                self.assertIsNone(self.paste_message())
                self.assertEqual(self.value("Text2"), "Wavy Tug" if clipboard is TUG_SHIP else "Dreadnaught CNV-301")

    def test_paste_ship_text_from_either_boxs_menu(self):
        for box in ("regline", "Text1"):
            with self.subTest(box):
                page = self.page
                page.open()
                page.set_clipboard(PATCOM_REGLOAD + "\r\n" + PATCOM_SHIP)
                x, y = page.script("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                                   "return [r.left + 20, r.top + 10];", box)
                page.mouse_click(x, y, "right")
                entries = page.script("""
                    return [...document.querySelectorAll('.context-menu [role=menuitem]')]
                        .map((item) => [item.textContent, item.getAttribute('aria-keyshortcuts')]);""")
                self.assertEqual(entries, [["Copy All", None], ["Paste Ship Text", "Control+Shift+V"]])
                page.click_element(".context-menu [role=menuitem]:nth-child(2)")
                page.script("return navigator.clipboard.readText()")
                self.assert_outputs(PATCOM_REGLOAD, PATCOM_SHIP)
                self.assertTrue(self.ticked("Check6"))
                self.assertEqual(self.value("Combo3"), "Approach target")

    def test_paste_of_no_single_ship_changes_nothing_and_says_where(self):
        cases = [
            ("no ship", "\r\nDear author,\nhello",
             "Paste Ship Text|Nothing was pasted: line 2 could not be read.\n\nDear author,\n\n"
             "The line belongs to no ship Valdrek writes."),
            ("two ships", TUG_SHIP + PATCOM_SHIP,
             "Paste Ship Text|Nothing was pasted: line 4 could not be read.\n\n"
             'CREATE_SHIP  Dreadnt,IPatcomMd,"Dreadnaught CNV-301",PATCOM,ALLIANCE,000,000,000,0,0,0\n\n'
             "A second ship starts here: the form holds one ship at a time."),
            # A UTF-16 script's bytes taken for text: the page has no encoding to name.
            ("UTF-16 bytes", "\0".join(TUG_SHIP) + "\0",
             "Paste Ship Text|Nothing was pasted: line 1 could not be read.\n\n"
             + ("\0".join(TUG_SHIP.split("\r")[0]) + "\0")[:120] + "\u2026\n\n"
             "The line is not text (a UTF-16 script copied byte by byte holds NUL characters): open the script "
             "in an editor that reads its encoding, and copy the ship text from there."),
        ]
        for name, clipboard, message in cases:
            with self.subTest(name):
                self.page.open()
                self.page.set_clipboard(clipboard)
                self.page.focus_at_end("Text2")
                self.page.key("V", CTRL | SHIFT)
                self.page.script("return navigator.clipboard.readText()")
                self.assertEqual(self.paste_message(), message)
                self.page.click_element("#pasteMessage button")
                self.assertIsNone(self.paste_message())
                self.assertEqual(self.value("Text2"), "Dreadnaught CNV-301")
                self.assert_outputs(SAMPLE_REGLOAD, SAMPLE_SHIP)

    def test_paste_event_stands_in_where_the_clipboard_cannot_be_read(self):
        page = self.page
        page.script("navigator.clipboard.readText = () => Promise.reject(new DOMException('denied'));")
        page.set_clipboard(TUG_SHIP)
        page.focus_at_end("Text2")
        page.key("V", CTRL | SHIFT)  # refused: the page says so, and listens for the paste event from now on
        self.assertEqual(self.paste_message(), "Paste Ship Text|The browser does not let the page read the "
                                               "clipboard: press Ctrl+Shift+V in a text field of the form.")
        page.key("Escape")
        page.focus_at_end("Text2")
        page.key("V", CTRL | SHIFT)
        self.assertIsNone(self.paste_message())
        page.script("delete navigator.clipboard.readText")  # the prototype's, for the copies below
        self.assert_outputs('REGLOAD  TugMd,"\\psg\\resource\\shapes\\PuffinI_rto.lwo",LWO2BRM', TUG_SHIP)
        self.assertEqual(self.value("Text2"), "Wavy Tug")  # not the pasted text typed into the field


if __name__ == "__main__":
    PageTest.page_path = sys.argv.pop(1)
    unittest.main()
