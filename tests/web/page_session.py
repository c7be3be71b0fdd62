"""Opens the page in headless Chromium from file://, with the network off,
and works it as the author would: keys, clicks, picks and copies."""

import json
import os
import pathlib
import re

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = os.environ.get("VALDREK_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("VALDREK_CHROMEDRIVER", "/usr/bin/chromedriver")

CTRL = 2
ALT = 1
SHIFT = 8
# key: code and Windows virtual key code; letters need no entry.
KEYS = {
    "Backspace": ("Backspace", 8), "Tab": ("Tab", 9), "Enter": ("Enter", 13), "Escape": ("Escape", 27),
    "Delete": ("Delete", 46), "ArrowUp": ("ArrowUp", 38), "ArrowDown": ("ArrowDown", 40), "F4": ("F4", 115),
    "ArrowLeft": ("ArrowLeft", 37), "ArrowRight": ("ArrowRight", 39), "F2": ("F2", 113), "Home": ("Home", 36),
    "End": ("End", 35), "PageUp": ("PageUp", 33), "PageDown": ("PageDown", 34),
}


def form_definition(path):
    """The form's definition that the page carries, as written from the form's tables."""
    page = pathlib.Path(path).read_text(encoding="utf-8")
    return json.loads(re.search(r"^const kForm = (.*);$", page, re.MULTILINE).group(1))


def client_size(path):
    """The form's client area in pixels, from the definition the page carries."""
    form = form_definition(path)
    return tuple(twips // form["twipsPerPixel"] for twips in form["clientArea"])


def start_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=800,700",
                     "--disable-extensions", "--no-first-run", "--lang=en-US"):
        options.add_argument(argument)
    browser = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    browser.execute_cdp_cmd("Network.enable", {})
    browser.execute_cdp_cmd("Network.emulateNetworkConditions",
                            {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    browser.execute_cdp_cmd("Browser.grantPermissions",
                            {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    return browser


class Page:
    def __init__(self, browser, path):
        self.browser = browser
        self.url = pathlib.Path(path).resolve().as_uri()

    def open(self):
        self.centres = {}
        self.browser.get(self.url)
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def element(self, name):
        return self.browser.find_element(By.ID, name)

    def script(self, code, *arguments):
        return self.browser.execute_script(code, *arguments)

    # -- the author's actions, as input events through the browser's own input
    # pipeline (Chrome DevTools Protocol): as trusted as real ones, and far
    # quicker than WebDriver's element actions.

    def cdp(self, command, parameters):
        return self.browser.execute_cdp_cmd(command, parameters)

    def key(self, key, modifiers=0):
        """One key pressed and released; modifiers: 2 is Ctrl, 1 is Alt, 8 is Shift."""
        code, virtual = KEYS[key] if key in KEYS else (f"Key{key.upper()}", ord(key.upper()))
        event = {"key": key, "code": code, "windowsVirtualKeyCode": virtual, "modifiers": modifiers}
        self.cdp("Input.dispatchKeyEvent", {**event, "type": "rawKeyDown"})
        self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyUp"})

    def type_key(self, character):
        """A letter or digit key pressed and released, typing its character where the focus is."""
        code = f"Digit{character}" if character.isdigit() else f"Key{character.upper()}"
        event = {"key": character, "code": code, "windowsVirtualKeyCode": ord(character.upper()), "text": character}
        self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyDown"})
        self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyUp"})

    def focus_at_end(self, name):
        self.script("const box = document.getElementById(arguments[0]); box.focus();"
                    "box.setSelectionRange(box.value.length, box.value.length);", name)

    def type_at_end(self, name, text):
        """Types text at the end, character by character."""
        self.focus_at_end(name)
        for character in text:
            self.cdp("Input.insertText", {"text": character})

    def insert_text(self, name, text):
        """Types text at the end in one step, as an input method commits it."""
        self.focus_at_end(name)
        self.cdp("Input.insertText", {"text": text})

    def select_all(self, name):
        self.focus_at_end(name)
        self.key("a", CTRL)

    def replace_text(self, name, text):
        self.select_all(name)
        if text:
            self.cdp("Input.insertText", {"text": text})
        else:
            self.key("Delete")

    def press(self, name, *keys):
        """Keys pressed one after the other in the named control, which has the focus."""
        self.script("document.getElementById(arguments[0]).focus()", name)
        for key in keys:
            self.key(*key) if isinstance(key, tuple) else self.key(key)

    def centre(self, name):
        if name not in self.centres:
            self.centres[name] = self.script("""
                const r = document.getElementById(arguments[0]).getBoundingClientRect();
                return [r.left + r.width / 2, r.top + r.height / 2];""", name)
        return self.centres[name]

    def click(self, name):
        self.mouse_click(*self.centre(name))

    def pick(self, drop_down, entry):
        """Opens the list with its button and clicks the entry."""
        x, y = self.script("""
            const button = document.getElementById(arguments[0]).parentElement.querySelector('button');
            const r = button.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", drop_down)
        self.mouse_click(x, y)
        x, y = self.script("""
            const option = [...document.getElementById(arguments[0] + '-list').children]
                .find((o) => o.textContent === arguments[1]);
            const r = option.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", drop_down, entry)
        self.mouse_click(x, y)

    def drop_text(self, name, text):
        """Drags text from elsewhere onto the middle of the named control."""
        x, y = self.centre(name)
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.cdp("Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": data})

    def click_element(self, selector):
        x, y = self.script("""
            const r = document.querySelector(arguments[0]).getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", selector)
        self.mouse_click(x, y)

    def click_background(self):
        """A click on the form where no control lies (right of the frames)."""
        x, y = self.centre("Form1")
        self.mouse_click(x + 305, y + 250)

    def mouse_click(self, x, y, button="left"):
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button, "clickCount": 1})

    def copy_all(self, box):
        """Ctrl+C in an output box with nothing selected; returns the clipboard."""
        self.script("const box = document.getElementById(arguments[0]); box.focus(); box.setSelectionRange(0, 0);",
                    box)
        self.key("c", CTRL)
        return self.clipboard()

    def clipboard(self):
        return self.browser.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, (error) => done('clipboard unreadable: ' + error));")

    def set_clipboard(self, text):
        self.browser.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done(), (e) => done(String(e)));", text)
