#!/usr/bin/env /usr/bin/python3
"""The page's figures in headless Chromium: its size, the cold load from
file:// to a usable form, and the time from a key pressed in coordx to both
output boxes rewritten.

Cold load: the time from the start of navigation to the moment the form has
been built, the lists filled and the focus set (a performance mark the page
sets then), against a bare page of the form's size and colour that sets the
same mark at once. Each run either starts a fresh browser (new profile,
nothing cached), or opens the page in a new tab of a browser already running.
Keystroke: keys sent through the browser's input pipeline, alternately a
digit and Backspace at the end of coordx; the time runs from the key event's
own time stamp (taken by the browser when the key arrives) to the end of the
input event, whose handler runs the pass and rewrites both boxes; also from
the first keydown listener in the page, the handler alone, and from the time
stamp to the next frame.

The keys are timed on the default form, on a plain text field that runs
nothing (the browser's own share), and with all 12 inputs at 32,767
characters of words, as the window's figures are.

usage: web_bench.py [PAGE] [LOAD_RUNS] [KEYS]   (defaults: build/web/valdrek.html, 20, 400;
       LOAD_RUNS 0 leaves the loads out)
"""

import gzip
import os
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from page_session import Page, client_size, start_browser  # noqa: E402

MEASURE_KEYS = """
window.__keyTimes = [];
window.__receivedTimes = [];
window.__passTimes = [];
window.__frameTimes = [];
let stamped = 0;
let received = 0;
let inputStart = 0;
window.addEventListener('keydown', (event) => { stamped = event.timeStamp; received = performance.now(); }, true);
window.addEventListener('input', () => { inputStart = performance.now(); }, true);
document.addEventListener('input', () => {
    const written = performance.now();
    window.__keyTimes.push(written - stamped);
    window.__receivedTimes.push(written - received);
    window.__passTimes.push(written - inputStart);
    const start = stamped;
    requestAnimationFrame(() => setTimeout(() => window.__frameTimes.push(performance.now() - start)));
});
"""


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def summary(values):
    return f"median {statistics.median(values):.3f} ms, p95 {percentile(values, 0.95):.3f} ms"


BARE_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>bare</title></head><body style="margin:0">
<div style="width:{width}px;height:{height}px;background:ButtonFace"></div>
<script>document.documentElement.dataset.ready = "true"; performance.mark("valdrek-usable");</script>
</body></html>"""


# The same keys into a plain text field that runs nothing: the browser's own share.
BARE_FIELD_PAGE = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>bare</title></head><body>
<input id="coordx" value="0"><div id="Form1"></div>
<script>document.documentElement.dataset.ready = "true";</script>
</body></html>"""


def usable_at(page):
    page.open()
    return page.script("return performance.getEntriesByName('valdrek-usable')[0].startTime")


def loads_in_fresh_browsers(path, runs):
    times = []
    for _ in range(runs):
        browser = start_browser()
        try:
            times.append(usable_at(Page(browser, path)))
        finally:
            browser.quit()
    return times


def loads_in_new_tabs(path, runs):
    browser = start_browser()
    try:
        times = []
        for _ in range(runs):
            browser.switch_to.new_window("tab")
            times.append(usable_at(Page(browser, path)))
            browser.close()
            browser.switch_to.window(browser.window_handles[0])
        return times
    finally:
        browser.quit()


def load_figures(path, runs):
    with tempfile.TemporaryDirectory() as folder:
        bare = pathlib.Path(folder, "bare.html")
        width, height = client_size(path)
        bare.write_text(BARE_PAGE.format(width=width, height=height), encoding="utf-8")
        for what, measure in (("fresh browser", loads_in_fresh_browsers), ("new tab", loads_in_new_tabs)):
            # Alternating, so that a slow spell of the machine hits both alike.
            page_times, bare_times = [], []
            for _ in range(runs):
                page_times += measure(path, 1)
                bare_times += measure(bare, 1)
            page_median, bare_median = statistics.median(page_times), statistics.median(bare_times)
            print(f"cold load to usable form, {what} ({runs} runs): page median {page_median:.1f} ms "
                  f"({min(page_times):.1f}-{max(page_times):.1f}), bare page {bare_median:.1f} ms "
                  f"({min(bare_times):.1f}-{max(bare_times):.1f}), difference {page_median - bare_median:.1f} ms")


# Every input at 32,767 characters of words, as the window's own figures.
FILL_INPUTS = """
const words = 'Dreadnaught corvette 12 ';
const full = words.repeat(Math.ceil(32767 / words.length)).slice(0, 32767);
for (const { control, kind } of kForm.fields) {
    if (kind === 'Box') continue;
    const field = document.getElementById(control);
    field.value = full;
    field.dispatchEvent(new InputEvent('input'));
}
document.getElementById('Check6').click();
return document.getElementById('Text1').value.length + document.getElementById('regline').value.length;
"""


def keystrokes(path, keys, full=False):
    browser = start_browser()
    try:
        page = Page(browser, path)
        page.open()
        if full:
            print(f"  (output: {page.script(FILL_INPUTS):,} characters)")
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
        return page.script("return [__keyTimes, __receivedTimes, __passTimes, __frameTimes]")
    finally:
        browser.quit()


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "build/web/valdrek.html"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    keys = int(sys.argv[3]) if len(sys.argv) > 3 else 400
    data = pathlib.Path(path).read_bytes()
    print(f"size: {len(data):,} bytes, {len(gzip.compress(data, 9)):,} gzipped")
    if runs:
        load_figures(path, runs)
    to_boxes, received_to_boxes, pass_times, to_frame = keystrokes(path, keys)
    print(f"key to both boxes ({len(to_boxes)} keys): {summary(to_boxes)}")
    print(f"  from the page's first keydown listener: {summary(received_to_boxes)}")
    print(f"  the input event's handler alone (the pass): {summary(pass_times)}")
    print(f"  key to the next frame: {summary(to_frame)}")
    with tempfile.TemporaryDirectory() as folder:
        bare = pathlib.Path(folder, "field.html")
        bare.write_text(BARE_FIELD_PAGE, encoding="utf-8")
        bare_times = keystrokes(bare, keys)[0]
    print(f"  the same keys into a plain field that runs nothing: {summary(bare_times)}")
    print("all 12 inputs at 32,767 characters of words:")
    full_to_boxes, _, full_pass, full_to_frame = keystrokes(path, keys // 4, full=True)
    print(f"  key to both boxes: {summary(full_to_boxes)}; the handler alone: {summary(full_pass)}")
    print(f"  key to the next frame: {summary(full_to_frame)}")


if __name__ == "__main__":
    main()
