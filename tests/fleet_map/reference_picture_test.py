"""The map of a small fleet as headless Chromium paints it, compared with the
reference picture a person looked at before it was committed; and the names
of a map as wide as Chromium writes them, no wider than the map measured.
usage: reference_picture_test.py VALDREK_BATCH TABLE REFERENCE_PNG OUTPUT_FOLDER
With VALDREK_UPDATE_PICTURE=1 the picture is written to REFERENCE_PNG instead:
look at it before committing it."""

import base64
import csv
import io
import os
import pathlib
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "web"))
from page_session import start_browser  # noqa: E402

import font_metrics  # noqa: E402

# A pixel differs when a channel moves by more than this; the picture differs
# when more than this share of its pixels do (font hinting may move a few).
CHANNEL_TOLERANCE = 40
DIFFERING_SHARE = 0.002

COMPARE = """
const [actual, reference, tolerance, done] = arguments;
const load = (url) => new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = reject;
    image.src = url;
});
const pixels = (image) => {
    const canvas = document.createElementNS('http://www.w3.org/1999/xhtml', 'canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height).data;
};
Promise.all([load(actual), load(reference)]).then(([a, r]) => {
    if (a.width !== r.width || a.height !== r.height)
        return done({size: [a.width, a.height, r.width, r.height]});
    const p = pixels(a), q = pixels(r);
    let differing = 0;
    for (let i = 0; i < p.length; i += 4) {
        if (Math.abs(p[i] - q[i]) > tolerance || Math.abs(p[i + 1] - q[i + 1]) > tolerance
            || Math.abs(p[i + 2] - q[i + 2]) > tolerance)
            ++differing;
    }
    done({differing: differing, pixels: p.length / 4});
}, (error) => done({error: String(error)}));
"""


class ReferencePicture(unittest.TestCase):
    def test_the_small_fleet_looks_as_it_did(self):
        output = pathlib.Path(OUTPUT)
        output.mkdir(parents=True, exist_ok=True)
        svg = output / "reference-fleet.svg"
        subprocess.run([BATCH, "--map", str(svg), TABLE], check=True, capture_output=True)
        root = ElementTree.parse(svg).getroot()
        width, height = int(root.get("width")), int(root.get("height"))

        browser = start_browser()
        try:
            browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
            browser.get(svg.resolve().as_uri())
            picture = browser.get_screenshot_as_base64()
            if os.environ.get("VALDREK_UPDATE_PICTURE") == "1":
                pathlib.Path(REFERENCE).write_bytes(base64.b64decode(picture))
                self.skipTest(f"wrote {REFERENCE}: look at it before committing it")
            (output / "reference-fleet-actual.png").write_bytes(base64.b64decode(picture))
            reference = base64.b64encode(pathlib.Path(REFERENCE).read_bytes()).decode()
            result = browser.execute_async_script(COMPARE, "data:image/png;base64," + picture,
                                                  "data:image/png;base64," + reference, CHANNEL_TOLERANCE)
        finally:
            browser.quit()
        self.assertNotIn("error", result, result)
        self.assertNotIn("size", result, f"size {result.get('size')}; see {output / 'reference-fleet-actual.png'}")
        self.assertLessEqual(result["differing"], result["pixels"] * DIFFERING_SHARE,
                             f"{result['differing']} pixels differ; see {output / 'reference-fleet-actual.png'}")


# Names with every letter of Latin-1 and Latin Extended-A, the pairs DejaVu Sans kerns, digits and marks.
NAMES = ["AVATAR", "To Yo LT", "WAVE", "fi fl ff", "0123456789", "Jj,.;:!?", "([{}])/\\|", "@#$%&*+=<>~^_"] + [
    "".join(chr(c) for c in range(first, first + 16)) for first in range(0xA0, 0x180, 16)]
NAME_LENGTHS = """
return [...document.querySelectorAll('#labels text')].map((t) => [t.textContent, t.getAttribute('class') === 'far',
    getComputedStyle(t).fontSize, t.getComputedTextLength()]);
"""


class NameWidths(unittest.TestCase):
    def test_chromium_writes_each_name_no_wider_than_dejavu_sans_advances(self):
        # One ship a map, named, and ordered to attack itself so that the name is written in italic as well.
        output = pathlib.Path(OUTPUT)
        output.mkdir(parents=True, exist_ok=True)
        browser = start_browser()
        try:
            for number, name in enumerate(NAMES):
                table = io.StringIO()
                writer = csv.writer(table)
                writer.writerow(["sceneName", "coordX", "coordY", "coordZ", "insertOrder", "order", "targetName"])
                writer.writerow([name, 0, 0, 0, 1, "Attack target", name])
                svg = output / f"name{number}.svg"
                subprocess.run([BATCH, "--map", str(svg)], input=table.getvalue().encode(), check=True,
                               capture_output=True)
                browser.get(svg.resolve().as_uri())
                lengths = browser.execute_script(NAME_LENGTHS)
                self.assertEqual(sorted((text, far) for text, far, _, _ in lengths),
                                 [(name, False)] * 3 + [(name, True)] * 3)
                for text, far, size, length in lengths:
                    self.assertEqual(size, "26px", text)
                    self.assertLessEqual(length, font_metrics.advance(text, 26, far) + 0.05, (text, far))
        finally:
            browser.quit()


if __name__ == "__main__":
    BATCH, TABLE, REFERENCE, OUTPUT = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1], verbosity=2)
