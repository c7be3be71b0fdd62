#!/usr/bin/env /usr/bin/python3
"""The fleet page's figures in headless Chromium, beside valdrek-batch on the
same tables: the pages' size (gzipped too), the load, the open of a 1,000-row
and a 100,000-row table, an edit at 1,000, 10,000 and 100,000 rows, a paste
of 1,000 rows by 12 columns and its undo, and scrolling 100,000 rows.

Load: from the start of navigation to the page usable (a performance mark it
sets), in a new tab of a running browser. Open: from the file input's change
event to the status line written (grid, script, messages and map shown), and
to the next frame after it. Edit: a cell's new text committed with Enter, from
the key event's time stamp to the status line written (the script, the marks
and the map follow before it) and to the next frame. Paste: Ctrl+V of a
1,000-row, 12-column block on the first cell of a 1,000-row table, and
Ctrl+Z of it, timed the same way. Scrolling: the grid of 100,000 rows moved 7
rows a frame, the time between frames. valdrek-batch: the whole process writing the script
and the map to files, wall time. A long line: a script of one ship whose name is 20 MB, from
the change event to the status line, and the longest time between frames in the 3 s after.

Save Mission: a mission of 10,000 ships with five other lines before each
(50,000 lines), opened, then Save Mission clicked: from the click to the
download's bytes made, beside valdrek-batch --mission writing it, wall time.

usage: fleet_page_bench.py PAGE VALDREK_BATCH [RUNS] [EDITS] [long-line|mission]
    (defaults 5, 40; long-line, mission: that figure alone)
"""

import gzip
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from fleet_session import FleetSession  # noqa: E402
from page_session import start_browser  # noqa: E402

HEADER = ("shipType,allegiance,sceneName,shipName,coordX,coordY,coordZ,angleX,angleY,angleZ,jumpIn,indestructible,"
          "venting,playerShip,indieTextures,insertOrder,order,targetName,hulk,undetectable\r\n")
TYPES = ["tug", "patcom", "cruiser", "corvette"]
ALLEGIANCES = ["Indie", "Navy", "Alliance", "COSA", "Neutral"]


def fleet_table(rows):
    """Ships spread through a cube 20 km wide, every third ordered to attack the next."""
    lines = [HEADER]
    for i in range(rows):
        x, y, z = (i * 7919) % 20000 - 10000, (i * 104729) % 20000 - 10000, (i * 1299709) % 20000 - 10000
        order, target = ("Attack target", f"Ship{i + 1}") if i % 3 == 0 else ("", "")
        lines.append(f"{TYPES[i % 4]},{ALLEGIANCES[i % 5]},Ship{i},Fleet ship {i},{x}.5,{y},{z},0,0,{i % 360},"
                     f"0,0,0,0,0,{int(bool(order))},{order},{target},0,0\r\n")
    return "".join(lines)


TIME_OPEN = """
window.__opened = [];
const status = document.getElementById('fleetStatus');
let start = 0;
document.getElementById('fleetFile').addEventListener('change', () => { start = performance.now(); }, true);
new MutationObserver(() => {
    if (!status.textContent || !start) return;
    const shown = performance.now() - start;
    const begun = start;
    start = 0;
    requestAnimationFrame(() => setTimeout(() => window.__opened.push([shown, performance.now() - begun])));
}).observe(status, { childList: true, characterData: true, subtree: true });
"""

# From a key's event (its name and whether Ctrl is down) to the status line written, then to the next frame.
TIME_KEYS = """
window.__keyed = [];
const status = document.getElementById('fleetStatus');
const [name, control] = [arguments[0], arguments[1]];
let stamp = 0;
document.addEventListener('keydown', (event) => {
    if (event.key === name && event.ctrlKey === control) stamp = event.timeStamp;
}, true);
new MutationObserver(() => {
    if (!stamp || document.querySelector('#fleetTable .editor')) return;
    const shown = performance.now() - stamp;
    const begun = stamp;
    stamp = 0;
    requestAnimationFrame(() => setTimeout(() => window.__keyed.push([shown, performance.now() - begun])));
}).observe(status, { childList: true, characterData: true, subtree: true });
"""


# After the status line: the frames of the next 3 s.
TIME_OPEN_AND_FRAMES = """
window.__opened = [];
const status = document.getElementById('fleetStatus');
let start = 0;
document.getElementById('fleetFile').addEventListener('change', () => { start = performance.now(); }, true);
new MutationObserver(() => {
    if (!status.textContent || !start) return;
    const shown = performance.now() - start;
    start = 0;
    const begun = performance.now();
    let last = begun;
    let longest = 0;
    const step = () => {
        const now = performance.now();
        longest = Math.max(longest, now - last);
        last = now;
        if (now - begun < 3000) requestAnimationFrame(step);
        else window.__opened.push([shown, longest]);
    };
    requestAnimationFrame(step);
}).observe(status, { childList: true, characterData: true, subtree: true });
"""

LONG_NAME = 20_000_000


def long_line_times(page, folder, runs):
    script = folder / "long-line.txt"
    script.write_text('REGLOAD  CorvetteMd,"\\psg\\resource\\shapes\\CorvAsm_rto.lwo",LWO2BRM\r\n\r\n'
                      f'CREATE_SHIP  A,CorvetteMd,"{"n" * LONG_NAME}",CORVETTE,NAVY,000,000,000,0,0,0\r\n'
                      "#INCLUDE     corvette.shp\r\n\r\n", encoding="utf-8")
    shown = []
    longest = []
    for _ in range(runs):
        page.open()
        page.script(TIME_OPEN_AND_FRAMES)
        page.element("fleetFile").send_keys(str(script))
        (first, frame), = wait_for(page, "__opened", 1)
        shown.append(first)
        longest.append(frame)
    return shown, longest


# The grid scrolled by 7 rows a frame for 120 frames: the time between frames.
SCROLL = """
const done = arguments[0];
const grid = document.querySelector('#fleetTable .slick-viewport');
const gaps = [];
let last = performance.now();
const step = (now) => {
    gaps.push(now - last);
    last = now;
    if (gaps.length > 120) return done(gaps.slice(1));
    grid.scrollTop += 7 * 22;
    requestAnimationFrame(step);
};
requestAnimationFrame(step);
"""


# From the click on Save Mission to the bytes handed to the download.
TIME_SAVE = """
window.__saved = [];
let start = 0;
document.getElementById('fleetSaveMission').addEventListener('click', () => { start = performance.now(); }, true);
const made = URL.createObjectURL;
URL.createObjectURL = (blob) => { window.__saved.push(performance.now() - start); return made(blob); };
"""

MISSION_SHIPS = 10000


def mission_times(page, program, folder, runs):
    table = folder / "mission-fleet.csv"
    table.write_text(fleet_table(MISSION_SHIPS), encoding="utf-8")
    script = subprocess.run([program, str(table)], check=True, capture_output=True).stdout.split(b"\r\n")
    lines = []
    for line in script[:-1]:
        if line.startswith(b"CREATE_SHIP"):
            lines += [b'SAY  "Line %d"' % (len(lines) + i) for i in range(5)]
        lines.append(line)
    mission = folder / "mission.txt"
    mission.write_bytes(b"\r\n".join(lines) + b"\r\n")
    subprocess.run([program, "--to-table", str(mission), "-o", str(folder / "mission.csv")], check=True,
                   capture_output=True)
    page.open()
    page.open_by_input(mission)
    page.script(TIME_SAVE)
    for run in range(runs):
        page.click_button("Save Mission")
        wait_for(page, "__saved", run + 1)
    saved = page.script("return window.__saved")
    batch = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([program, str(folder / "mission.csv"), "--mission", str(mission), "-o",
                        str(folder / "out.txt")], check=True, capture_output=True)
        batch.append((time.perf_counter() - start) * 1000)
    return len(lines), saved, batch


def summary(values):
    return f"median {statistics.median(values):.1f} ms ({min(values):.1f}-{max(values):.1f})"


def batch_times(program, table, folder, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([program, str(table), "-o", str(folder / "fleet.txt"), "--map", str(folder / "fleet.svg")],
                       check=False, capture_output=True)
        times.append((time.perf_counter() - start) * 1000)
    return times


def wait_for(page, name, count, timeout=120):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        values = page.script(f"return window.{name}")
        if len(values) >= count:
            return values
        time.sleep(0.05)
    raise SystemExit(f"timed out waiting for {name}")


def load_times(page, runs):
    times = []
    for _ in range(runs):
        page.browser.switch_to.new_window("tab")
        page.open()
        times.append(page.script("return performance.getEntriesByName('valdrek-fleet-usable')[0].startTime"))
        page.browser.close()
        page.browser.switch_to.window(page.browser.window_handles[0])
    return times


def open_times(page, table, runs):
    shown = []
    framed = []
    for _ in range(runs):
        page.open()
        page.script(TIME_OPEN)
        page.open_by_input(table)
        (first, frame), = wait_for(page, "__opened", 1)
        shown.append(first)
        framed.append(frame)
    return shown, framed


def edit_times(page, table, edits):
    page.open()
    page.open_by_input(table)
    page.script(TIME_KEYS, "Enter", False)
    page.script("document.getElementById('fleetTable').focus()")
    page.key("PageDown")
    page.key("PageDown")
    for _ in range(4):
        page.key("ArrowRight")  # coordX of a ship a few pages down
    for edit in range(edits):
        page.key("Enter")
        page.key("a", 2)
        page.cdp("Input.insertText", {"text": str(100 + edit)})
        page.key("Enter")
        wait_for(page, "__keyed", edit + 1)
        page.key("ArrowUp")  # Enter moved down
    values = page.script("return window.__keyed")
    return [v[0] for v in values], [v[1] for v in values]


def paste_times(page, table, runs):
    """Ctrl+V of 1,000 rows by 12 columns on the first cell, then Ctrl+Z, each run on the table as opened."""
    block = "".join("\t".join(f"{column}.{row}" for column in range(12)) + "\r\n" for row in range(1000))
    pasted, undone = [], []
    for _ in range(runs):
        page.open()
        page.open_by_input(table)
        page.set_clipboard(block)
        page.script("document.getElementById('fleetTable').focus()")
        page.script(TIME_KEYS, "v", True)
        page.key("v", 2)
        pasted.append(wait_for(page, "__keyed", 1)[0])
        page.script(TIME_KEYS, "z", True)
        page.key("z", 2)
        undone.append(wait_for(page, "__keyed", 1)[0])
    return pasted, undone


def sizes(page_path):
    """Each page's bytes and gzipped bytes, and both together."""
    pages = [page_path, page_path.with_name("valdrek.html")]
    figures = [(path.name, path.stat().st_size, len(gzip.compress(path.read_bytes(), 9))) for path in pages
               if path.exists()]
    text = ", ".join(f"{name} {size / 1000:.1f} KB ({packed / 1000:.1f} KB gzipped)" for name, size, packed in figures)
    return f"{text}; together {sum(f[1] for f in figures) / 1000:.1f} KB ({sum(f[2] for f in figures) / 1000:.1f} KB)"


def main():
    page_path = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/web/valdrek-fleet.html")
    program = sys.argv[2] if len(sys.argv) > 2 else "build/batch/valdrek-batch"
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    edits = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    only = sys.argv[5] if len(sys.argv) > 5 else ""
    print(f"size: {sizes(page_path)}")
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        browser = start_browser()
        browser.set_window_size(1280, 800)
        try:
            page = FleetSession(browser, page_path, folder)
            if only == "mission":
                lines, saved, batch = mission_times(page, program, folder, runs)
                print(f"Save Mission of {MISSION_SHIPS} ships in {lines} lines ({runs} runs): {summary(saved)}; "
                      f"valdrek-batch --mission {summary(batch)}")
                return
            shown, longest = long_line_times(page, folder, runs)
            print(f"open a ship of a {LONG_NAME / 1e6:.0f} MB name ({runs} runs): shown {summary(shown)}, "
                  f"longest frame in the 3 s after {summary(longest)}")
            if only == "long-line":
                return
            print(f"load, new tab ({runs} runs): {summary(load_times(page, runs))}")
            for rows in (1000, 100000):
                table = folder / f"fleet-{rows}.csv"
                table.write_text(fleet_table(rows), encoding="utf-8")
                shown, framed = open_times(page, table, runs)
                batch = batch_times(program, table, folder, runs)
                print(f"open {rows} rows ({table.stat().st_size / 1e6:.1f} MB, {runs} runs): shown {summary(shown)}, "
                      f"next frame {summary(framed)}; valdrek-batch -o --map {summary(batch)}")
            gaps = browser.execute_async_script(SCROLL)
            print(f"scrolling 100000 rows, time between frames: {summary(gaps)}, "
                  f"p95 {sorted(gaps)[int(0.95 * len(gaps))]:.1f} ms")
            for rows in (1000, 10000, 100000):
                table = folder / f"fleet-{rows}.csv"
                if not table.exists():
                    table.write_text(fleet_table(rows), encoding="utf-8")
                shown, framed = edit_times(page, table, edits if rows < 100000 else max(5, edits // 8))
                print(f"edit at {rows} rows ({len(shown)} edits), key to script, marks and map: {summary(shown)}, "
                      f"to the next frame {summary(framed)}")
            pasted, undone = paste_times(page, folder / "fleet-1000.csv", runs)
            print(f"paste of 1000 rows x 12 columns at 1000 rows ({runs} runs): {summary([p[0] for p in pasted])}, "
                  f"to the next frame {summary([p[1] for p in pasted])}; its undo {summary([u[0] for u in undone])}, "
                  f"to the next frame {summary([u[1] for u in undone])}")
        finally:
            browser.quit()


if __name__ == "__main__":
    main()
