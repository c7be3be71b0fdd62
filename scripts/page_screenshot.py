#!/usr/bin/env /usr/bin/python3
"""Writes docs/page-beside-window.png: the window's screenshot (docs/screenshot.png)
beside the page as it opens in headless Chromium, each with a caption.
usage: page_screenshot.py [PAGE]   (default: build/web/valdrek.html)"""

import base64
import pathlib
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "web"))
from page_session import Page, client_size, start_browser  # noqa: E402


def data_uri(png):
    return "data:image/png;base64," + base64.b64encode(png).decode("ascii")


def figure(png, caption):
    return (f'<figure style="margin:0"><img src="{data_uri(png)}">'
            f'<figcaption style="text-align:center;padding-top:4px">{caption}</figcaption></figure>')


def main():
    page_path = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "web" / "valdrek.html")
    width, height = client_size(page_path)
    browser = start_browser()
    try:
        metrics = {"deviceScaleFactor": 1, "mobile": False}
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": width, "height": height, **metrics})
        page = Page(browser, page_path)
        page.open()
        page_png = page.element("Form1").screenshot_as_png
        window_png = (ROOT / "docs" / "screenshot.png").read_bytes()
        with tempfile.TemporaryDirectory() as folder:
            side = pathlib.Path(folder, "side.html")
            side.write_text('<!DOCTYPE html><html><body style="margin:0;background:#fff;font:13px sans-serif;'
                            'overflow:hidden"><div style="display:flex;gap:16px;padding:12px">'
                            + figure(window_png, "The window (Qt 6)")
                            + figure(page_png, "valdrek.html in Chromium") + "</div></body></html>",
                            encoding="utf-8")
            browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 2 * width + 40, "height": height + 54, **metrics})
            browser.get(side.as_uri())
            browser.save_screenshot(str(ROOT / "docs" / "page-beside-window.png"))
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
