#!/usr/bin/env /usr/bin/python3
"""Writes docs/screenshot.png: the window as it opens, at 100 %, on a private Xvfb
with DejaVu Sans as the desktop's sans-serif font (as on a plain Debian desktop).
usage: window_screenshot.py [PROGRAM]   (default: build/app/valdrek)"""

import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(ROOT))
from xvfb import XServer, stop  # noqa: E402

ROOT = ROOT.parent
WIDTH, HEIGHT = 614, 507

FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <alias binding="strong"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
"""


def crop_png(xwd_path, left, top):
    """The window's rectangle of Xvfb's XWD framebuffer (32-bit pixels, blue first) as an RGB PNG."""
    data = pathlib.Path(xwd_path).read_bytes()
    header_size, = struct.unpack(">I", data[0:4])
    bits_per_pixel, bytes_per_line = struct.unpack(">II", data[44:52])
    colours, = struct.unpack(">I", data[76:80])
    if bits_per_pixel != 32:
        raise RuntimeError(f"framebuffer with {bits_per_pixel} bits a pixel")
    start = header_size + colours * 12
    rows = bytearray()
    for y in range(top, top + HEIGHT):
        line = data[start + y * bytes_per_line + left * 4:][:WIDTH * 4]
        rows.append(0)
        for x in range(WIDTH):
            blue, green, red = line[x * 4:x * 4 + 3]
            rows += bytes((red, green, blue))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "app" / "valdrek")
    with tempfile.TemporaryDirectory() as folder:
        conf = pathlib.Path(folder, "fonts.conf")
        conf.write_text(FONTS_CONF, encoding="utf-8")
        with XServer("-fbdir", folder) as server:
            env = dict(server.env, FONTCONFIG_FILE=str(conf), QT_SCALE_FACTOR="1")
            window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL)
            try:
                found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Valdrek"],
                                       env=env, stdout=subprocess.PIPE, check=True, timeout=20).stdout
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found.split()[0]],
                                          env=env, stdout=subprocess.PIPE, check=True, text=True).stdout
                place = dict(line.split("=") for line in geometry.split())
                # Xvfb draws the pointer into its framebuffer: park it off the window.
                subprocess.run(["xdotool", "mousemove", "--sync", "1020", "764"], env=env, check=True, timeout=20)
                # Let the first paint reach the framebuffer.
                time.sleep(1)
                png = crop_png(os.path.join(folder, "Xvfb_screen0"), int(place["X"]), int(place["Y"]))
                (ROOT / "docs" / "screenshot.png").write_bytes(png)
            finally:
                stop(window)


if __name__ == "__main__":
    main()
