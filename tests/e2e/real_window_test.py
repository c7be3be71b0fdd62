#!/usr/bin/env python3
"""Drives the built program on a real X server the way an author does.

Starts its own Xvfb on a free display, types and clicks with xdotool at the
window's fixed geometry, copies each output box with Ctrl+A, Ctrl+C and reads
the clipboard with xclip, comparing the bytes (CR LF included) with literal
texts. What the window shows is read from the server's own framebuffer file.
Everything it starts is stopped again, also when a case fails.

usage: VALDREK_TEST_DATA=tests/shared/test_data.json real_window_test.py PATH_TO_PROGRAM
"""

import os
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xvfb import XServer, stop  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
import shared_data  # noqa: E402

DATA = shared_data.load()
TWIPS_PER_PIXEL = DATA["form"]["twipsPerPixel"]
# Left, top, width, height in twips from the window's top-left corner.
CONTROLS = shared_data.window_twips(DATA)
EXAMPLES = shared_data.worked_examples(DATA)

SAMPLE_REGLOAD = b'REGLOAD  CorvetteMd,"psg\\resource\\shapes\\CorvAsm_rto.lwo",LWO2BRM\r\n'
SAMPLE_SHIP = (
    b'CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,0,0,0,0,0,0\r\n'
    b"#INCLUDE  corvette.shp\r\n"
)
# What the first pass writes for the form as it opens.
DEFAULT_REGLOAD, DEFAULT_SHIP = {name: (regload.encode(), ship.encode())
                                 for name, _, regload, ship in EXAMPLES}["defaults"]
HULK_SHIP = b'CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",HCORVETTE,NEUTRAL,000,000,000,0,0,0\r\n\r\n'
PLAYER_SHIP = (
    b'CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,000,000,000,0,0,0\r\n'
    b"#INCLUDE     corvette.shp\r\n"
    b"PLAYER   LASTSHIP\r\n"
    b"\r\n"
)
ATTACK_ORDER = b'ORDER  1,0,LASTSHIP,"FixedAttack",0,0,50,50,0\r\n'
HULK_WITH_ORDER_SHIP = HULK_SHIP + ATTACK_ORDER

SENTINEL = b"clipboard not yet written"

FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>sans-serif</family><prefer><family>{family}</family></prefer></alias>
</fontconfig>
"""


class CaseFailed(Exception):
    pass


class Framebuffer:
    """Xvfb's screen as it writes it to an XWD file with -fbdir: 32-bit pixels, blue first."""

    def __init__(self, directory):
        self.path = os.path.join(directory, "Xvfb_screen0")

    def pixel(self, x, y):
        with open(self.path, "rb") as screen:
            header = screen.read(100)
            header_size, = struct.unpack(">I", header[0:4])
            bits_per_pixel, bytes_per_line = struct.unpack(">II", header[44:52])
            colours, = struct.unpack(">I", header[76:80])
            if bits_per_pixel != 32:
                raise CaseFailed(f"framebuffer with {bits_per_pixel} bits a pixel")
            screen.seek(header_size + colours * 12 + y * bytes_per_line + x * 4)
            blue, green, red = screen.read(3)
        return red, green, blue


def with_desktop_font(env, directory, family):
    """`env` with `family` as the desktop's sans-serif font, written as a fontconfig file into `directory`."""
    path = os.path.join(directory, family.replace(" ", "_") + ".conf")
    with open(path, "w", encoding="utf-8") as conf:
        conf.write(FONTS_CONF.format(family=family))
    env = dict(env, FONTCONFIG_FILE=path)
    found = run("fc-match", "--format=%{family[0]}", "sans-serif", env=env).decode()
    if found != family:
        raise CaseFailed(f"the desktop font is {found}, not {family}")
    return env


def run(*command, env, timeout=20, stdin=None):
    return subprocess.run(command, env=env, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=timeout, check=True).stdout


class Window:
    """One run of the program, worked through the X server's input devices."""

    def __init__(self, program, env, framebuffer):
        self.env = env
        self.framebuffer = framebuffer
        self.process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL)
        try:
            found = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Valdrek", env=env)
            self.id = found.split()[0].decode()
            run("xdotool", "windowfocus", "--sync", self.id, env=env)
        except Exception:
            self.close()
            raise

    def close(self):
        stop(self.process)

    def point(self, name, dx=None):
        left, top, width, height = (value / TWIPS_PER_PIXEL for value in CONTROLS[name])
        return str(int(left + (7 if dx is None else dx))), str(int(top + min(height / 2, 8)))

    def click(self, name, dx=None, button="1"):
        run("xdotool", "mousemove", "--sync", "--window", self.id, *self.point(name, dx), "click", button,
            env=self.env)

    def drag(self, source, dx, target, target_dx):
        """Presses in the source, moves in steps to the target and releases there."""
        x, y = (int(value) for value in self.point(source, dx))
        run("xdotool", "mousemove", "--sync", "--window", self.id, str(x), str(y), "mousedown", "1", env=self.env)
        to_x, to_y = (int(value) for value in self.point(target, target_dx))
        for step in range(1, 11):
            run("xdotool", "mousemove", "--sync", "--window", self.id, str(x + (to_x - x) * step // 10),
                str(y + (to_y - y) * step // 10), "sleep", "0.05", env=self.env)
        run("xdotool", "mouseup", "1", env=self.env)

    def looks_marked(self, name):
        """True if the input's background, right of its text, has the warning tint."""
        geometry = run("xdotool", "getwindowgeometry", "--shell", self.id, env=self.env).decode()
        position = dict(line.split("=") for line in geometry.split())
        left, top, width, height = (value / TWIPS_PER_PIXEL for value in CONTROLS[name])
        red, green, blue = self.framebuffer.pixel(int(position["X"]) + int(left + width - 8),
                                                  int(position["Y"]) + int(top + height / 2))
        return red > green + 12 and red > blue + 12

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "15", *keys, env=self.env)

    def type(self, text):
        run("xdotool", "type", "--delay", "15", "--", text, env=self.env)

    def set_text(self, name, text):
        self.click(name, dx=20)
        self.keys("ctrl+a")
        self.type(text)

    def type_at_end(self, name, text):
        self.click(name, dx=20)
        self.keys("End")
        self.type(text)

    def click_background(self):
        """A click on the form where no control lies (its bottom-right corner)."""
        width, height = (value // TWIPS_PER_PIXEL for value in DATA["form"]["clientArea"])
        run("xdotool", "mousemove", "--sync", "--window", self.id, str(width - 2), str(height - 4), "click", "1",
            env=self.env)

    def pick(self, name, search):
        """Opens the drop-down's list, finds the entry by typing it, picks it with Enter."""
        self.click(name, dx=20)
        self.keys("F4")
        self.type(search)
        self.keys("Return")

    def set_clipboard(self, data):
        # xclip stays behind as the selection's owner until someone else takes it.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=data, env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)

    def keys_that_paste(self, data, *keys):
        """Keys that read the clipboard, with `data` on it; returns once the program has read it, so that nothing
        else takes the clipboard first."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet", "-loops", "1"],
                                 stdin=subprocess.PIPE, env=self.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE)
        owner.stdin.write(data)
        owner.stdin.close()
        try:
            owner.stderr.readline()  # "Waiting for one selection request.": it owns the clipboard
            self.keys(*keys)
            owner.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise CaseFailed("the program did not read the clipboard")
        finally:
            stop(owner)

    def paste(self, name, data):
        """Replaces the input's text by pasting `data` from the clipboard."""
        self.click(name, dx=20)
        self.keys("ctrl+a")
        self.keys_that_paste(data, "ctrl+v")

    def copy(self, name, how="select all"):
        """Copies an output box: "select all" (Ctrl+A, Ctrl+C), "ctrl+c" alone (nothing selected) or "menu" (the
        first entry of its context menu); returns the clipboard's text/plain bytes."""
        self.set_clipboard(SENTINEL)
        self.click(name, dx=200)
        if how == "select all":
            self.keys("ctrl+a", "ctrl+c")
        elif how == "ctrl+c":
            self.keys("ctrl+c")
        else:
            self.click(name, dx=200, button="3")
            self.keys("Down", "Return")
        return self.clipboard(name)

    def clipboard(self, name):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            result = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "text/plain"], env=self.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=10)
            if result.returncode == 0 and result.stdout != SENTINEL:
                return result.stdout
            time.sleep(0.05)
        raise CaseFailed(f"{name}: nothing was copied to the clipboard")

    def expect(self, name, expected, how="select all"):
        actual = self.copy(name, how)
        if actual != expected:
            raise CaseFailed(f"{name}:\n  expected {expected!r}\n           {expected.hex(' ')}\n"
                             f"  copied   {actual!r}\n           {actual.hex(' ')}")


# What each step of a worked example does in the window.
STEP_ACTIONS = {"pick": Window.pick, "click": Window.click, "replace": Window.set_text, "append": Window.type_at_end,
                "background": Window.click_background}


def sample_texts_then_one_keystroke(window):
    window.expect("regline", SAMPLE_REGLOAD)
    window.expect("Text1", SAMPLE_SHIP)
    window.set_text("coordx", "0")  # the 0 selected and typed over
    window.expect("regline", DEFAULT_REGLOAD)
    window.expect("Text1", DEFAULT_SHIP)


def worked_example(steps, regload, ship):
    def play(window):
        for action, *arguments in steps:
            STEP_ACTIONS[action](window, *arguments)
        window.expect("regline", regload.encode())
        window.expect("Text1", ship.encode())
    return play


def players_ship_against_order_and_hulk(window):
    window.click("Check7")  # hulk
    window.expect("Text1", HULK_SHIP)
    window.click("Check4")  # player's ship: the hulk box goes grey, its tick stops counting
    window.expect("Text1", PLAYER_SHIP)
    window.click("Check7")  # disabled: nothing changes
    window.expect("Text1", PLAYER_SHIP)
    window.click("Check4")  # no longer the player's: the order goes on, the hulk counts again
    window.expect("Text1", HULK_WITH_ORDER_SHIP)
    window.click("Check4")
    window.expect("Text1", PLAYER_SHIP)
    window.click("Check6")  # an order takes the player's ship away
    window.expect("Text1", HULK_WITH_ORDER_SHIP)
    window.expect("regline", DEFAULT_REGLOAD)


def multi_line_paste(window):
    """Whatever ends the first line of a paste, only that line is kept."""
    for ship_name, scene_name, kept in ((b"Second Ship\r\nsecond line\r\n", b"Alpha\nBeta", b"Second Ship"),
                                        ("Wavy\u2028Tug".encode(), "Alpha\u2029Beta".encode(), b"Wavy")):
        window.paste("Text2", ship_name)
        window.paste("Text3", scene_name)
        window.expect("Text1",
                      b'CREATE_SHIP  Alpha,CorvetteMd,"' + kept + b'",CORVETTE,NAVY,000,000,000,0,0,0\r\n'
                      b"#INCLUDE     corvette.shp\r\n"
                      b"\r\n")


TUG_SHIP = (b'CREATE_SHIP  Tug1,TugMd,"Wavy Tug",TUG,INDIE,1000,-2000,350,90,0,45\r\n'
            b"#INCLUDE     puffin.shp\r\n"
            b"\r\n")
PATCOM_REGLOAD = (b'LOADMAP  "INDEX_TOP","\\psg\\resource\\art\\textures\\indieships\\PCT_Skul.pix"\r\n'
                  b'LOADMAP  "INDEX_BOT","\\psg\\resource\\art\\textures\\indieships\\PCB_Skul.pix"\r\n'
                  b'REGLOAD  IPatcomMd,"\\psg\\resource\\shapes\\patcomI_rto.lwo",LWO2BRM')
PATCOM_SHIP = (b'CREATE_SHIP  Dreadnt,IPatcomMd,"Dreadnaught CNV-301",PATCOM,ALLIANCE,000,000,000,0,0,0\r\n'
               b"#INCLUDE     patcom.shp\r\n"
               b"\r\n"
               b'ORDER  1,0,LASTSHIP,"Aproach",0,0,50,50,0\r\n'
               b"NAVTARGET  LASTSHIP,Base1")


def paste_ship_text(window):
    """A ship text, then both texts with LF line ends from the ship box's menu, fill the whole form."""
    window.click("Text2", dx=20)
    window.keys_that_paste(TUG_SHIP, "ctrl+shift+v")
    window.expect("regline", b'REGLOAD  TugMd,"\\psg\\resource\\shapes\\PuffinI_rto.lwo",LWO2BRM')
    window.expect("Text1", TUG_SHIP)
    window.click("Text1", dx=200, button="3")
    both_with_lf = (PATCOM_SHIP + b"\r\n" + PATCOM_REGLOAD).replace(b"\r\n", b"\n")
    window.keys_that_paste(both_with_lf, "Down", "Down", "Return")
    window.expect("regline", PATCOM_REGLOAD)
    window.expect("Text1", PATCOM_SHIP)


def decimal_comma_marks_the_field(window):
    if window.looks_marked("coordx"):
        raise CaseFailed("coordx is marked before anything was typed")
    window.set_text("coordx", "1,5")
    if not window.looks_marked("coordx"):
        raise CaseFailed("coordx holding 1,5 is not marked")
    # The mark only informs: the script is written as typed.
    window.expect("Text1",
                  b'CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,1,500,000,000,0,0,0\r\n'
                  b"#INCLUDE     corvette.shp\r\n"
                  b"\r\n")
    window.set_text("coordx", "1.5")
    if window.looks_marked("coordx"):
        raise CaseFailed("coordx is still marked after 1.5 was typed")
    window.expect("Text1",
                  b'CREATE_SHIP  Dreadnt,CorvetteMd,"Dreadnaught CNV-301",CORVETTE,NAVY,150,000,000,0,0,0\r\n'
                  b"#INCLUDE     corvette.shp\r\n"
                  b"\r\n")


def insert_order_takes_a_click_right_of_its_caption(window):
    """The whole frame takes a click, also where a narrow font leaves it empty."""
    width = CONTROLS["Check6"][2] / TWIPS_PER_PIXEL
    window.click("Check6", dx=width / 2)
    window.expect("Text1", DEFAULT_SHIP + ATTACK_ORDER)


def window_class_names_the_desktop_entry(window):
    """Docks on X11 match the window to its desktop entry by the entry's StartupWMClass."""
    found = run("xdotool", "search", "--onlyvisible", "--class", "^valdrek$", env=window.env).split()
    if window.id.encode() not in found:
        raise CaseFailed(f"the window's class is not valdrek: windows of that class are {found}")


def copy_all_in_one_action(window):
    window.expect("regline", SAMPLE_REGLOAD, how="menu")
    window.expect("Text1", SAMPLE_SHIP, how="ctrl+c")
    window.set_text("coordx", "0")
    window.expect("Text1", DEFAULT_SHIP, how="menu")
    window.expect("regline", DEFAULT_REGLOAD, how="ctrl+c")


def drag_out_copies(window):
    # Into the ship type's edit field, which runs no pass: the regload box must keep its text.
    window.click("regline", dx=200)
    window.keys("ctrl+a")
    window.drag("regline", 40, "Combo1", 150)
    window.expect("regline", SAMPLE_REGLOAD)
    window.click("Check2")  # the pass reads the ship type with the dropped text: no such type
    window.expect("regline", b'REGLOAD  ,"\\psg\\resource\\shapes\\",LWO2BRM')


CASES = [(case.__name__, case) for case in (
    sample_texts_then_one_keystroke, copy_all_in_one_action, drag_out_copies, players_ship_against_order_and_hulk,
    multi_line_paste, paste_ship_text, decimal_comma_marks_the_field, window_class_names_the_desktop_entry)]
CASES += [(name, worked_example(steps, regload, ship)) for name, steps, regload, ship in EXAMPLES]
# Cases run once with each desktop font named, where captions end at different places.
FONT_CASES = [(insert_order_takes_a_click_right_of_its_caption, ("DejaVu Sans", "Noto Sans"))]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    # CTest ends a test that runs too long with SIGTERM; unwind so that everything is stopped.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    failures = 0
    with tempfile.TemporaryDirectory() as screen_files, XServer("-fbdir", screen_files) as server:
        runs = [(name, case, None) for name, case in CASES]
        runs += [(f"{case.__name__} ({family})", case, family) for case, families in FONT_CASES for family in families]
        for name, case, family in runs:
            env = server.env if family is None else with_desktop_font(server.env, screen_files, family)
            window = Window(program, env, Framebuffer(screen_files))
            try:
                case(window)
                print(f"PASS {name}")
            except (CaseFailed, subprocess.SubprocessError) as failure:
                failures += 1
                print(f"FAIL {name}: {failure}")
            finally:
                window.close()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
