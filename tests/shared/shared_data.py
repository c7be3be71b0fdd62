"""The data the C++ and Python tests share, test_data.json, read from the path
in VALDREK_TEST_DATA (CTest sets it)."""

import json
import os
import sys


def load():
    path = os.environ.get("VALDREK_TEST_DATA")
    if not path:
        sys.exit("VALDREK_TEST_DATA must name tests/shared/test_data.json")
    with open(path, encoding="utf-8") as data:
        return json.load(data)


def worked_examples(data):
    """(name, steps, regload, ship) for each worked example, its texts joined from their pieces."""
    return [(example["name"], example["steps"], "".join(example["regload"]), "".join(example["ship"]))
            for example in data["workedExamples"]]


def window_twips(data):
    """Each control's left, top, width and height in twips from the window's top-left corner."""
    rects = {}
    for control in data["form"]["controls"]:
        left, top, width, height = control["twips"]
        if control["container"]:
            container_left, container_top = rects[control["container"]][:2]
            left, top = left + container_left, top + container_top
        rects[control["name"]] = (left, top, width, height)
    return rects
