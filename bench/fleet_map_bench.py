#!/usr/bin/env /usr/bin/python3
"""The fleet page's map in headless Chromium: pan and zoom at 300, 10,000 and
100,000 ships, a mark dragged at 1,000 ships, the names laid out once a view
stands still, and the map's share of the page's bytes.

Zoom: a wheel notch over the view's middle, one a frame; pan: the background
dragged 6 pixels a move. Each is timed from the input event's time stamp to
the frame after the view is drawn again (a requestAnimationFrame queued after
the page's own, then a task), with the page's thread's busy time an event
(Chromium's count, the harness's own calls in it: the fleet of 1 ship shows
what they and the page's frame cost without the marks). Drag: a mark held and moved, from each mouse
move to the frame that shows the mark at its new place. Names:
the page's thread's time from a pan by key to a second later, when the
module has laid out the names in view, and its longest task.
The fleets are fleet_page_bench.py's, spread through a 20 km cube; the window
is 1280 x 800, the view x-y.

usage: fleet_map_bench.py PAGE [RUNS]   (default 60 events a figure)
"""

import gzip
import os
import pathlib
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fleet_page_bench import fleet_table  # noqa: E402
from fleet_session import FleetSession  # noqa: E402
from page_session import start_browser  # noqa: E402

# From each event of `kind` on the view to the frame after it is drawn; long tasks kept apart.
TIME_EVENTS = """
window.__frames = [];
window.__long = [];
const kind = arguments[0];
// Caught on the way down: d3-zoom stops the events it handles from going further.
window.addEventListener(kind, (event) => {
    const stamp = event.timeStamp;
    requestAnimationFrame(() => setTimeout(() => window.__frames.push(performance.now() - stamp)));
}, { capture: true, passive: true });
new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.__long.push(entry.duration);
}).observe({ type: 'longtask' });
"""


def summary(timed):
    values, thread = timed
    values = sorted(values)
    p95 = values[min(len(values) - 1, int(0.95 * len(values)))]
    return (f"median {statistics.median(values):.1f} ms, p95 {p95:.1f} ms (n {len(values)}); "
            f"the page's thread {thread:.1f} ms an event")


def thread_time(page):
    """Chromium's own count of the page's thread's busy time, in ms."""
    metrics = page.cdp("Performance.getMetrics", {})["metrics"]
    return 1000 * next(metric["value"] for metric in metrics if metric["name"] == "TaskDuration")


def view_box(page):
    return page.script("const r = document.querySelector('#fleetMap .view').getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];")


def mouse(page, kind, x, y, **more):
    page.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, **more})


def frames(page, count, timeout=120):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        values = page.script("return window.__frames")
        if len(values) >= count:
            return values[:count]
        time.sleep(0.02)
    raise SystemExit("timed out waiting for frames")


def next_frame(page):
    page.browser.execute_async_script("requestAnimationFrame(() => setTimeout(arguments[0]));")


def zoom_times(page, runs):
    left, top, width, height = view_box(page)
    page.script(TIME_EVENTS, "wheel")
    start = thread_time(page)
    for i in range(runs):
        # In and out by turns, so the view stays on the fleet.
        mouse(page, "mouseWheel", left + width / 2, top + height / 2, deltaX=0, deltaY=-100 if i % 2 else 100)
        next_frame(page)
    return frames(page, runs), (thread_time(page) - start) / runs


def pan_times(page, runs):
    left, top, width, height = view_box(page)
    page.script(TIME_EVENTS, "mousemove")
    x, y = left + 8, top + height / 2
    start = thread_time(page)
    mouse(page, "mousePressed", x, y, button="left", buttons=1, clickCount=1)
    for i in range(runs):
        x += 6 if (i // 20) % 2 == 0 else -6
        mouse(page, "mouseMoved", x, y, button="left", buttons=1)
        next_frame(page)
    mouse(page, "mouseReleased", x, y, button="left", buttons=0, clickCount=1)
    return frames(page, runs), (thread_time(page) - start) / runs


def names_time(page):
    """The page's thread's busy time from a pan by key to a second later, the names laid out in it,
    and its longest task (0: none over 50 ms)."""
    page.script("window.__long = [];")
    start = thread_time(page)
    page.key("ArrowLeft")
    time.sleep(1.0)
    return thread_time(page) - start, max(page.script("return window.__long"), default=0)


def drag_times(page, runs):
    """A ship's mark held and moved about: each move to the frame that shows it."""
    left, top, width, height = view_box(page)
    x, y = page.script("""
        const view = document.querySelector('#fleetMap .view');
        const box = view.getBoundingClientRect();
        const ships = [...view.querySelectorAll('g.ship')].map((g) =>
            g.getAttribute('transform').match(/translate\\(([-\\d.]+) ([-\\d.]+)\\)/).slice(1).map(Number));
        const [x, y] = ships.find(([x, y]) => x > 100 && y > 100 && x < box.width - 100 && y < box.height - 100);
        return [box.left + x, box.top + y];""")
    page.script(TIME_EVENTS, "mousemove")
    start = thread_time(page)
    mouse(page, "mousePressed", x, y, button="left", buttons=1, clickCount=1)
    for i in range(runs):
        x += 5 if (i // 10) % 2 == 0 else -5
        mouse(page, "mouseMoved", x, y, button="left", buttons=1)
        next_frame(page)
    times = frames(page, runs), (thread_time(page) - start) / runs
    mouse(page, "mouseReleased", x, y, button="left", buttons=0, clickCount=1)
    return times


def page_bytes(path):
    """The page's bytes, and the map's part of them: the zoom library and the map's scripts as inlined
    (the module's map calls are inside its WebAssembly, not told apart here)."""
    text = pathlib.Path(path).read_text(encoding="utf-8")
    start = text.index("/*! d3-color")
    zoom = text[start:text.index("\n", text.index("*/\n", start) + 3)]
    sources = pathlib.Path(__file__).resolve().parent.parent / "web" / "fleet"
    parts = [source.read_text(encoding="utf-8").strip() for source in sorted(sources.glob("map_*.js"))]
    if not all(part in text for part in parts):
        raise SystemExit(f"{path} is not built from the map's scripts in {sources}")
    scripts = "\n".join(parts)

    def sized(part):
        data = part.encode("utf-8")
        return f"{len(data) / 1024:.0f} KB ({len(gzip.compress(data, 9, mtime=0)) / 1024:.0f} KB gzipped)"
    return sized(text), sized(zoom), sized(scripts)


def main():
    page_path = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    whole, zoom, scripts = page_bytes(page_path)
    print(f"page: {whole}; the zoom library {zoom}; the map's scripts {scripts}", flush=True)
    browser = start_browser()
    browser.set_window_size(1280, 800)
    try:
        with tempfile.TemporaryDirectory() as folder:
            page = FleetSession(browser, page_path, folder)
            for ships in (1, 300, 1000, 10000, 100000):
                table = pathlib.Path(folder) / f"fleet-{ships}.csv"
                table.write_text(fleet_table(ships), encoding="utf-8", newline="")
                page.open()
                page.cdp("Performance.enable", {})
                page.until_opened(lambda: page.element("fleetFile").send_keys(str(table)), timeout=300)
                time.sleep(1.0)
                if ships == 1:
                    print(f"pan, {ships} ship: {summary(pan_times(page, runs))}", flush=True)
                    continue
                if ships == 1000:
                    print(f"drag a mark, {ships} ships: {summary(drag_times(page, runs))}", flush=True)
                    continue
                print(f"zoom, {ships} ships: {summary(zoom_times(page, runs))}", flush=True)
                print(f"pan, {ships} ships: {summary(pan_times(page, runs))}", flush=True)
                busy, longest = names_time(page)
                print(f"a pan by key and the names laid out after it, {ships} ships: the page's thread {busy:.0f} ms,"
                      f" longest task {longest:.0f} ms", flush=True)
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
