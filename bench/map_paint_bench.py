"""Times headless Chromium opening a fleet map from file://: first paint,
and the load event (the whole picture parsed and laid out).
usage: /usr/bin/python3 bench/map_paint_bench.py MAP.svg [RUNS]"""

import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from page_session import start_browser  # noqa: E402

# The paint entry can come after the load event for a small picture: wait for it a while.
TIMES = """
const done = arguments[arguments.length - 1];
const navigation = performance.getEntriesByType('navigation')[0];
const finish = (paint) => done([paint, navigation.loadEventEnd]);
new PerformanceObserver((list) => {
    const paint = list.getEntries().find((e) => e.name === 'first-paint');
    if (paint)
        finish(paint.startTime);
}).observe({type: 'paint', buffered: true});
setTimeout(() => finish(null), 3000);
"""


def main():
    path = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    browser = start_browser()
    paints, loads = [], []
    try:
        for _ in range(runs):
            browser.get("about:blank")
            browser.get(path.as_uri())  # returns after the load event
            paint, load = browser.execute_async_script(TIMES)
            paints.append(paint)
            loads.append(load)
    finally:
        browser.quit()
    print(f"{path.name}: {path.stat().st_size / 1e6:.1f} MB, {runs} runs")
    painted = [p for p in paints if p is not None]
    if painted:
        print(f"  first paint: median {statistics.median(painted):.0f} ms ({min(painted):.0f}-{max(painted):.0f}),"
              f" {len(painted)} of {runs} runs reported it")
    print(f"  load event:  median {statistics.median(loads):.0f} ms ({min(loads):.0f}-{max(loads):.0f})")


if __name__ == "__main__":
    main()
