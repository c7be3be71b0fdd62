#!/usr/bin/env python3
"""Writes test_data.json as a C++ header of constant tables, so that the C++
tests read the same data as the Python tests without a JSON reader.
usage: write_test_data_header.py DATA_JSON OUTPUT_HEADER"""

import json
import sys

ESCAPES = {ord('"'): '\\"', ord("\\"): "\\\\", ord("\r"): "\\r", ord("\n"): "\\n"}


def byte(b):
    if b in ESCAPES:
        return ESCAPES[b]
    # Three octal digits never run into the character that follows, as a hex escape can.
    return chr(b) if 0x20 <= b < 0x7F else f"\\{b:03o}"


def literal(text):
    """A C++ string literal with the text's UTF-8 bytes."""
    return '"' + "".join(byte(b) for b in text.encode("utf-8")) + '"'


def joined(pieces):
    return "\n        ".join(literal(piece) for piece in pieces) if pieces else '""'


def header(data):
    out = ["#pragma once",
           "",
           "// Written at build time from tests/shared/test_data.json; change the JSON, not this.",
           "",
           "#include <span>",
           "#include <string_view>",
           "",
           "namespace valdrek::test {",
           "",
           "// One thing the author does on the form: action, control, text (see the JSON's about).",
           "struct Step {",
           "    std::string_view action;",
           "    std::string_view control;",
           "    std::string_view text;",
           "};",
           "",
           "struct WorkedExample {",
           "    std::string_view name;",
           "    std::span<const Step> steps;",
           "    std::string_view regload;",
           "    std::string_view ship;",
           "};",
           "",
           "struct KnownControl {",
           "    const char* name;",
           '    const char* container; // "" for the window',
           "    int left, top, width, height; // twips, within the container",
           "    const char* text;",
           "    const char* toolTip;",
           "    const char* accessibleName;",
           "    bool enabled;",
           "};",
           "",
           "struct KnownField {",
           "    const char* column;",
           "    const char* control;",
           '    const char* kind; // "Text", "List" or "Box"',
           "};",
           ""]
    examples = data["workedExamples"]
    for index, example in enumerate(examples):
        # Every step written with all three parts, as the compiler warns of missing ones.
        steps = ", ".join("{" + ", ".join(literal(part) for part in (step + ["", ""])[:3]) + "}"
                          for step in example["steps"])
        out.append(f"inline constexpr Step kExample{index}Steps[] = {{{steps}}};")
    out.append("")
    out.append("inline constexpr WorkedExample kWorkedExamples[] = {")
    for index, example in enumerate(examples):
        out.append(f"    {{{literal(example['name'])}, kExample{index}Steps,")
        out.append(f"        {joined(example['regload'])},")
        out.append(f"        {joined(example['ship'])}}},")
    out.append("};")
    out.append("")
    out.append(f"inline constexpr const char* kTypedAlphabet = {literal(data['typedAlphabet'])};")
    # The same characters one by one, each as its UTF-8 bytes.
    characters = ", ".join(literal(c) for c in data["typedAlphabet"])
    out.append(f"inline constexpr const char* kTypedCharacters[] = {{{characters}}};")
    for name, key in (("kDropDownWords", "dropDownWords"), ("kCoordinateWords", "coordinateWords")):
        out.append(f"inline constexpr const char* {name}[] = {{{', '.join(literal(w) for w in data[key])}}};")
    out.append("")
    form = data["form"]
    out.append(f"inline constexpr int kKnownTwipsPerPixel = {form['twipsPerPixel']};")
    out.append(f"inline constexpr int kKnownClientAreaTwips[2] = {{{form['clientArea'][0]}, {form['clientArea'][1]}}};")
    out.append("inline constexpr KnownControl kKnownControls[] = {")
    for control in form["controls"]:
        left, top, width, height = control["twips"]
        out.append(f"    {{{literal(control['name'])}, {literal(control['container'] or '')}, "
                   f"{left}, {top}, {width}, {height},")
        out.append(f"        {literal(control['text'])}, {literal(control['toolTip'])}, "
                   f"{literal(control['accessibleName'])}, {'true' if control['enabled'] else 'false'}}},")
    out.append("};")
    out.append("inline constexpr const char* kKnownTabOrderAtStart[] = {"
               + ", ".join(literal(name) for name in form["tabOrderAtStart"]) + "};")
    out.append("")
    fields = data["fields"]
    out.append("inline constexpr KnownField kKnownFields[] = {")
    for column, control, kind in fields:
        out.append(f"    {{{literal(column)}, {literal(control)}, {literal(kind)}}},")
    out.append("};")
    # The column names as valdrek-batch lists them in messages, and as --to-table's header row:
    # the fields, then the line each ship stands on in its mission.
    columns = [f[0] for f in fields] + ["missionLine"]
    out.append(f"inline constexpr const char* kKnownColumnList = {literal(', '.join(columns))};")
    out.append(f"inline constexpr const char* kKnownHeaderRow = {literal(','.join(columns))};")
    out.append("")
    to_table = data["toTable"]
    out.append(f"inline constexpr const char* kFleetRows[] = {{{', '.join(literal(r) for r in to_table['fleet'])}}};")
    out.append("inline constexpr const char* kFleetReadBackRows[] = {"
               + ", ".join(literal(r) for r in to_table["fleetReadBack"]) + "};")
    out.append(f"inline constexpr const char* kCorvetteARow = {literal(to_table['corvetteA'])};")
    out.append(f"inline constexpr const char* kCorvetteCafeRow = {literal(to_table['corvetteCafe'])};")
    out.append("")
    out.append("} // namespace valdrek::test")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        text = header(json.load(source))
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as target:
        target.write(text)


if __name__ == "__main__":
    main()
