#!/usr/bin/env /usr/bin/python3
"""The page's figures in headless Chromium: its size, the cold load from
file:// to a usable form, and the time from a key pressed in coordx to both
output boxes rewritten.

Cold load: a fresh browser (new profile, nothing cached) per run; the time
runs from the start of navigation to the moment the form has been built, the
lists filled and the focus set (a performance mark the page sets then).
Keystroke: keys sent through the browser's input pipeline, alternately a
digit and Backspace at the end of coordx; the time runs from the key event's
own time stamp to the end of the input event, whose handler runs the pass
and rewrites both boxes. "With the frame" also waits for the next frame.

usage: web_bench.py [PAGE] [LOAD_RUNS] [KEYS]   (defaults: build/web/valdrek.html, 20, 400)
"""

import gzip
import os
import pathlib
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from page_session import Page, start_browser  # noqa: E402

MEASURE_KEYS = """
window.__keyTimes = [];
window.__frameTimes = [];
let pressed = 0;
document.addEventListener('keydown', (event) => { pressed = event.timeStamp; }, true);
document.addEventListener('input', () => {
    const written = performance.now();
    window.__keyTimes.push(written - pressed);
    const start = pressed;
    requestAnimationFrame(() => setTimeout(() => window.__frameTimes.push(performance.now() - start)));
});
"""


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def summary(values):
    return f"median {statistics.median(values):.3f} ms, p95 {percentile(values, 0.95):.3f} ms"


def cold_loads(path, runs):
    times = []
    for _ in range(runs):
        browser = start_browser()
        try:
            page = Page(browser, path)
            page.open()
            times.append(page.script("return performance.getEntriesByName('valdrek-usable')[0].startTime"))
        finally:
            browser.quit()
    return times


def keystrokes(path, keys):
    browser = start_browser()
    try:
        page = Page(browser, path)
        page.open()
        page.click_background()
        page.script(MEASURE_KEYS)
        page.focus_at_end("coordx")
        for i in range(keys):
            if i % 2 == 0:
                page.cdp("Input.dispatchKeyEvent", {"type": "keyDown", "key": "7", "code": "Digit7",
                                                    "windowsVirtualKeyCode": 55, "text": "7"})
                page.cdp("Input.dispatchKeyEvent", {"type": "keyUp", "key": "7", "code": "Digit7",
                                                    "windowsVirtualKeyCode": 55})
            else:
                page.key("Backspace")
        page.script("return new Promise((done) => setTimeout(done, 100))")
        return page.script("return [window.__keyTimes, window.__frameTimes]")
    finally:
        browser.quit()


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "build/web/valdrek.html"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    keys = int(sys.argv[3]) if len(sys.argv) > 3 else 400
    data = pathlib.Path(path).read_bytes()
    print(f"size: {len(data):,} bytes, {len(gzip.compress(data, 9)):,} gzipped")
    loads = cold_loads(path, runs)
    print(f"cold load to usable form ({runs} runs): median {statistics.median(loads):.1f} ms "
          f"({min(loads):.1f}-{max(loads):.1f})")
    to_boxes, to_frame = keystrokes(path, keys)
    print(f"key to both boxes ({len(to_boxes)} keys): {summary(to_boxes)}")
    print(f"key to the next frame: {summary(to_frame)}")


if __name__ == "__main__":
    main()
