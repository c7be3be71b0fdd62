#!/usr/bin/env python3
"""Writes the zoom library as the fleet page inlines it: d3-zoom and the parts
of d3 it needs, bundled and minified by esbuild into one script that puts
what the page uses on window.d3, after the licence notice of every package
the bundle holds, which the minifier would drop.
usage: zoom_library.py NODE_MODULES OUTPUT"""

import json
import pathlib
import subprocess
import sys
import tempfile

# What the page calls: the zoom behaviour, and the selection it is called on.
ENTRY = 'export { zoom, zoomIdentity } from "d3-zoom";\nexport { select } from "d3-selection";\n'


def package_of(path):
    """The package a bundled file comes from: node_modules/NAME/..."""
    parts = pathlib.PurePosixPath(path).parts
    return parts[parts.index("node_modules") + 1]


def main():
    modules, output = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as scratch:
        bundle, metafile = pathlib.Path(scratch) / "zoom.js", pathlib.Path(scratch) / "meta.json"
        subprocess.run(
            [str(modules / ".bin" / "esbuild"), "--bundle", "--format=iife", "--global-name=d3", "--minify",
             "--target=es2020", "--legal-comments=none", "--charset=utf8", "--sourcefile=zoom_library.js",
             f"--outfile={bundle}", f"--metafile={metafile}", "--log-level=warning"],
            input=ENTRY.encode("utf-8"), cwd=modules.parent, check=True)
        minified = bundle.read_text(encoding="utf-8")
        inputs = json.loads(metafile.read_text(encoding="utf-8"))["inputs"]
    # Packages under the same licence text share one copy of it.
    licences = {}
    for name in sorted({package_of(path) for path in inputs if "node_modules" in path}):
        package = modules / name
        version = json.loads((package / "package.json").read_text(encoding="utf-8"))["version"]
        licence = (package / "LICENSE").read_text(encoding="utf-8").strip().replace("*/", "* /")
        licences.setdefault(licence, []).append(f"{name} {version}")
    notices = [f"{', '.join(names)}, https://github.com/d3\n{licence}" for licence, names in licences.items()]
    notice = "/*! " + "\n\n".join(notices) + "\n*/\n"
    output.write_text(f"{notice}{minified.strip()}\n", encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
