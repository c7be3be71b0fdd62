"""Times headless Chromium opening a fleet map from file://: first paint,
and the load event (the whole picture parsed and laid out).
usage: /usr/bin/python3 bench/map_paint_bench.py MAP.svg [RUNS]"""

import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "web"))
from page_session import start_browser  # noqa: E402

TIMES = """
const paint = performance.getEntriesByType('paint').find((e) => e.name === 'first-paint');
const navigation = performance.getEntriesByType('navigation')[0];
return [paint ? paint.startTime : null, navigation.loadEventEnd];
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
            time.sleep(0.2)
            paint, load = browser.execute_script(TIMES)
            paints.append(paint)
            loads.append(load)
    finally:
        browser.quit()
    print(f"{path.name}: {path.stat().st_size / 1e6:.1f} MB, {runs} runs")
    print(f"  first paint: median {statistics.median(paints):.0f} ms ({min(paints):.0f}-{max(paints):.0f})")
    print(f"  load event:  median {statistics.median(loads):.0f} ms ({min(loads):.0f}-{max(loads):.0f})")


if __name__ == "__main__":
    main()
