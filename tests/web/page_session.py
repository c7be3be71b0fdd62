"""Opens the page in headless Chromium from file://, with the network off,
and works it as the author would: keys, clicks, picks and copies."""

import os
import pathlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = os.environ.get("VALDREK_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("VALDREK_CHROMEDRIVER", "/usr/bin/chromedriver")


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
        self.browser.get(self.url)
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def element(self, name):
        return self.browser.find_element(By.ID, name)

    def script(self, code, *arguments):
        return self.browser.execute_script(code, *arguments)

    # -- the author's actions

    def type_at_end(self, name, text):
        box = self.element(name)
        self.focus_at_end(name)
        box.send_keys(text)

    def focus_at_end(self, name):
        self.script("const box = document.getElementById(arguments[0]); box.focus();"
                    "box.setSelectionRange(box.value.length, box.value.length);", name)

    def replace_text(self, name, text):
        box = self.element(name)
        self.focus_at_end(name)
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(text if text else Keys.DELETE)

    def insert_text(self, name, text):
        """Types text at the end in one step, as an input method commits it."""
        self.focus_at_end(name)
        self.browser.execute_cdp_cmd("Input.insertText", {"text": text})

    def press(self, name, *keys):
        self.element(name).send_keys(*keys)

    def click(self, name):
        self.element(name).click()

    def pick(self, drop_down, entry):
        """Opens the list with its button and clicks the entry."""
        self.browser.find_element(By.CSS_SELECTOR, f"#{drop_down} ~ button").click()
        options = self.browser.find_elements(By.CSS_SELECTOR, f"#{drop_down}-list [role=option]")
        [option] = [o for o in options if o.text == entry]
        option.click()

    def click_background(self):
        """A click on the form where no control lies (right of the options)."""
        self.script("""
            const form = document.getElementById('Form1');
            const area = form.getBoundingClientRect();
            window.__backgroundPoint = [area.left + 612, area.top + 505];""")
        x, y = self.script("return window.__backgroundPoint")
        self.mouse_click(x, y)

    def mouse_click(self, x, y, button="left"):
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.execute_cdp_cmd("Input.dispatchMouseEvent",
                                         {"type": kind, "x": x, "y": y, "button": button, "clickCount": 1})

    def copy_all(self, box):
        """Ctrl+C in an output box with nothing selected; returns the clipboard."""
        self.script("const box = document.getElementById(arguments[0]); box.focus(); box.setSelectionRange(0, 0);",
                    box)
        self.element(box).send_keys(Keys.CONTROL, "c")
        return self.clipboard()

    def clipboard(self):
        return self.browser.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, (error) => done('clipboard unreadable: ' + error));")

    def set_clipboard(self, text):
        self.browser.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done(), (e) => done(String(e)));", text)
