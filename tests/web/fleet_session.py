"""The fleet page in headless Chromium, worked as the author works it: a file
chosen or dropped, cells edited with the keyboard, the buttons clicked and
the downloads read from disk."""

import pathlib
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_session import Page


class FleetSession(Page):
    def __init__(self, browser, path, downloads):
        super().__init__(browser, path)
        self.downloads = pathlib.Path(downloads)
        browser.execute_cdp_cmd("Browser.setDownloadBehavior",
                                {"behavior": "allow", "downloadPath": str(self.downloads)})

    def open(self):
        """The page anew, with no fleet kept in the browser from before."""
        self.cdp("Storage.clearDataForOrigin", {"origin": "file://", "storageTypes": "indexeddb"})
        self.reload()

    def reload(self):
        """The page anew, keeping what the browser keeps."""
        super().open()
        self.script("window.onbeforeunload = null;")

    def status(self):
        return self.element("fleetStatus").text

    def choose(self, chooser, value):
        self.script("const c = document.getElementById(arguments[0]); c.value = arguments[1];"
                    "c.dispatchEvent(new Event('change'));", chooser, value)

    def until_opened(self, action, timeout=30):
        """Runs action, which opens a table, and waits until the page shows it."""
        self.script("document.getElementById('fleetStatus').textContent = '';")
        action()
        WebDriverWait(self.browser, timeout, poll_frequency=0.05).until(lambda _: self.status() != "")

    def open_by_input(self, path):
        self.until_opened(lambda: self.element("fleetFile").send_keys(str(pathlib.Path(path).resolve())))

    def open_by_drop(self, path):
        """Drops the file from outside the browser on the middle of the page."""
        x, y = self.script("return [innerWidth / 2, innerHeight / 2];")
        data = {"items": [], "files": [str(pathlib.Path(path).resolve())], "dragOperationsMask": 1}

        def drop():
            for kind in ("dragEnter", "dragOver", "drop"):
                self.cdp("Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": data})
        self.until_opened(drop)

    def open_by_paste(self, text):
        """Ctrl+V on the page with text on the clipboard."""
        self.set_clipboard(text)
        self.script("document.getElementById('fleetTable').focus()")
        self.until_opened(lambda: self.key("v", 2))

    def copy_all(self):
        self.set_clipboard("(nothing copied)")
        self.click_button("Copy All")
        return self.clipboard()

    def click_button(self, name):
        """A real click on the button of that caption."""
        x, y = self.script("""
            const button = [...document.querySelectorAll('button')].find((b) => b.textContent === arguments[0]);
            const r = button.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", name)
        self.mouse_click(x, y)

    def click_menu(self, name):
        """A real click on the context menu's entry."""
        x, y = self.script("""
            const item = [...document.querySelectorAll('#fleetMenu [role=menuitem]')]
                .find((i) => i.firstChild.textContent === arguments[0]);
            const r = item.getBoundingClientRect();
            return [r.left + 10, r.top + r.height / 2];""", name)
        self.mouse_click(x, y)

    def type_enter(self):
        """Enter with its character, as a keyboard sends it: what activates a focused button."""
        event = {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13}
        self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyDown", "text": "\r"})
        self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyUp"})

    def question(self, timeout=10):
        """The text of the question the page asks, once it shows; None when it asks none."""
        ask = ("const d = document.getElementById('fleetQuestion');"
               "return d.open ? document.getElementById('fleetQuestionText').textContent : null;")
        if timeout:
            WebDriverWait(self.browser, timeout, poll_frequency=0.05).until(lambda _: self.script(ask))
        return self.script(ask)

    def messages(self):
        return self.script("return [...document.querySelectorAll('#fleetMessages button')].map((b) => b.textContent)")

    def cell(self, row, column):
        return self.script("return document.getElementById(`fleetCell-${arguments[0]}-${arguments[1]}`)?.textContent",
                           row, column)

    def active_cell(self):
        """The active cell as [row, column], read from the grid's aria-activedescendant."""
        name = self.element("fleetTable").get_attribute("aria-activedescendant")
        return [int(part) for part in name.split("-")[1:]] if name else None

    def focused(self):
        return self.script("return document.activeElement.id || document.activeElement.className")

    def drawn(self):
        """Waits for the page's next two frames: what an event asked to be drawn is drawn."""
        self.browser.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]));")

    def map_ships(self):
        """Each ship drawn in the map's first view: its sceneName and where its mark stands."""
        self.drawn()
        return self.script("""
            const view = document.querySelector('#fleetMap .view');
            return view ? [...view.querySelectorAll('g.ship')].map((g) =>
                [g.dataset.ship, g.getAttribute('transform')]) : [];""")

    def download(self, button, name, timeout=20):
        """The bytes of the file the button saves."""
        target = self.downloads / name
        target.unlink(missing_ok=True)
        self.click_button(button)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if target.exists() and not list(self.downloads.glob("*.crdownload")):
                return target.read_bytes()
            time.sleep(0.05)
        raise AssertionError(f"{button} saved no {name} in {self.downloads}: {sorted(self.downloads.iterdir())}")

    def elements(self, selector):
        return self.browser.find_elements(By.CSS_SELECTOR, selector)
