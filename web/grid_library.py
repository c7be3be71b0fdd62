#!/usr/bin/env python3
"""Writes the grid library as the fleet page inlines it: SlickGrid's browser
files that the page uses, joined in load order and minified by esbuild, after
the library's licence notice, which the minifier would drop.
usage: grid_library.py NODE_MODULES OUTPUT"""

import json
import pathlib
import subprocess
import sys

# Load order: each file reads what the ones before it put on window.Slick.
FILES = [
    "slick.core.js",
    "slick.interactions.js",
    "slick.grid.js",
    "plugins/slick.cellrangedecorator.js",
    "plugins/slick.cellrangeselector.js",
    "plugins/slick.cellselectionmodel.js",
]


def main():
    modules, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    package = modules / "slickgrid"
    version = json.loads((package / "package.json").read_text(encoding="utf-8"))["version"]
    source = "\n".join((package / "dist" / "browser" / name).read_text(encoding="utf-8") for name in FILES)
    minified = subprocess.run(
        [str(modules / ".bin" / "esbuild"), "--minify", "--target=es2020", "--legal-comments=none", "--charset=utf8"],
        input=source.encode("utf-8"), capture_output=True, check=True).stdout.decode("utf-8")
    licence = (package / "LICENSE").read_text(encoding="utf-8").strip().replace("*/", "* /")
    notice = f"/*! SlickGrid {version}, https://github.com/6pac/SlickGrid\n{licence}\n*/\n"
    output.write_text(f"{notice}{minified.strip()}\n", encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
