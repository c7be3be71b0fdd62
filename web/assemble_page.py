#!/usr/bin/env python3
"""Writes the one self-contained page: the template with its style, scripts,
form definition, generator module and pictures inlined, so it needs no other
file."""

import argparse
import base64
import json
import pathlib
import re


def base64_of(path):
    return base64.b64encode(pathlib.Path(path).read_bytes()).decode("ascii")


def compact_svg(path):
    # Whitespace between elements only; the drawing stays as it is.
    text = pathlib.Path(path).read_text(encoding="utf-8")
    return re.sub(r">\s+<", "><", text).strip().encode("utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--style", required=True)
    parser.add_argument("--module", required=True)
    parser.add_argument("--form", required=True)
    parser.add_argument("--logo", required=True)
    parser.add_argument("--icon", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()

    form = pathlib.Path(args.form).read_text(encoding="utf-8").strip()
    definition = json.loads(form)
    parts = {
        "@WIDTH@": str(definition["clientArea"][0] // definition["twipsPerPixel"]),
        "@STYLE@": pathlib.Path(args.style).read_text(encoding="utf-8").strip(),
        "@SCRIPT@": "\n".join(pathlib.Path(s).read_text(encoding="utf-8").strip() for s in args.scripts),
        "@WASM@": base64_of(args.module),
        # "</" could close the script element the definition stands in.
        "@FORM@": form.replace("</", "<\\/"),
        "@LOGO@": base64.b64encode(compact_svg(args.logo)).decode("ascii"),
        "@ICON@": base64.b64encode(compact_svg(args.icon)).decode("ascii"),
    }
    page = pathlib.Path(args.template).read_text(encoding="utf-8")
    for placeholder, text in parts.items():
        if placeholder not in page:
            raise SystemExit(f"{args.template}: no {placeholder}")
        page = page.replace(placeholder, text)
    pathlib.Path(args.output).write_text(page, encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
