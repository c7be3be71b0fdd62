#!/usr/bin/env python3
"""Writes one self-contained page: a template with its style, scripts, form
definition, WebAssembly module and pictures inlined, so it needs no other
file. Each part names the placeholder it fills: --text STYLE=form.css fills
@STYLE@; a name given twice is filled with both files, one after the other."""

import argparse
import base64
import gzip
import json
import pathlib
import re


def base64_of(data):
    return base64.b64encode(data).decode("ascii")


def compact_svg(path):
    # Whitespace between elements only; the drawing stays as it is.
    text = pathlib.Path(path).read_text(encoding="utf-8")
    return re.sub(r">\s+<", "><", text).strip().encode("utf-8")


# How each kind of part becomes the text that replaces its placeholder.
PART_KINDS = {
    "text": lambda path: pathlib.Path(path).read_text(encoding="utf-8").strip(),
    "base64": lambda path: base64_of(pathlib.Path(path).read_bytes()),
    "svg": lambda path: base64_of(compact_svg(path)),
    # No time stamp in the gzip header, so the page is the same at every build.
    "gzip": lambda path: base64_of(gzip.compress(pathlib.Path(path).read_bytes(), compresslevel=9, mtime=0)),
}


def named_part(argument):
    name, separator, path = argument.partition("=")
    if not separator or not name or not path:
        raise argparse.ArgumentTypeError(f"{argument}: expected NAME=FILE")
    return name, path


def form_parts(path):
    form = pathlib.Path(path).read_text(encoding="utf-8").strip()
    definition = json.loads(form)
    return {
        "@WIDTH@": str(definition["clientArea"][0] // definition["twipsPerPixel"]),
        # "</" could close the script element the definition stands in.
        "@FORM@": form.replace("</", "<\\/"),
    }


def column_lists(path):
    """Each list column of a fleet table with the entries its control offers."""
    definition = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
    lists = {field["column"]: definition["lists"][field["control"]]
             for field in definition["fields"] if field["kind"] == "List"}
    return {"@LISTS@": json.dumps(lists, ensure_ascii=False).replace("</", "<\\/")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--output", required=True)
    for kind in PART_KINDS:
        parser.add_argument(f"--{kind}", type=named_part, action="append", default=[], metavar="NAME=FILE")
    parser.add_argument("--form", help="the form's definition, for @FORM@ and @WIDTH@")
    parser.add_argument("--lists", help="the form's definition, for @LISTS@: the list columns' entries")
    parser.add_argument("scripts", nargs="+", help="joined into @SCRIPT@")
    args = parser.parse_args()

    parts = {"@SCRIPT@": "\n".join(pathlib.Path(s).read_text(encoding="utf-8").strip() for s in args.scripts)}
    for kind, read in PART_KINDS.items():
        for name, path in getattr(args, kind):
            placeholder = f"@{name}@"
            parts[placeholder] = f"{parts[placeholder]}\n{read(path)}" if placeholder in parts else read(path)
    if args.form:
        parts.update(form_parts(args.form))
    if args.lists:
        parts.update(column_lists(args.lists))

    page = pathlib.Path(args.template).read_text(encoding="utf-8")
    for placeholder, text in parts.items():
        if placeholder not in page:
            raise SystemExit(f"{args.template}: no {placeholder}")
        page = page.replace(placeholder, text)
    pathlib.Path(args.output).write_text(page, encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
