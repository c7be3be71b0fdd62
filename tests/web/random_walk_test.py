"""A seeded random walk of user actions on the page, compared after every
action with the window's reference model (window_model_server). The walk
takes the page's fields from the form definition the page carries and finds
each in the model by the form's name for it. A failure prints its seed;
VALDREK_WALK_SEED=<seed> replays it.
usage: VALDREK_TEST_DATA=tests/shared/test_data.json random_walk_test.py PAGE MODEL_SERVER [STEPS]"""

import collections
import json
import os
import random
import subprocess
import sys

from page_session import CTRL, Page, form_definition, start_browser

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared"))
import shared_data  # noqa: E402

ORDER_CONTROLS = ["Combo3", "Text8", "Label4", "Label5"]
LONG_TEXT = 40  # beyond this, texts are shortened rather than grown

DATA = shared_data.load()
ALPHABET = DATA["typedAlphabet"]
DROP_DOWN_WORDS = DATA["dropDownWords"]
COORDINATE_WORDS = DATA["coordinateWords"]

OBSERVE = """
const byId = (name) => document.getElementById(name);
const enabled = (e) => ('disabled' in e ? !e.disabled : e.getAttribute('aria-disabled') !== 'true');
const current = (name) => [...byId(name + '-list').children].findIndex((o) => o.getAttribute('aria-selected') === 'true');
return {
    texts: arguments[0].map((name) => byId(name).value),
    ticked: arguments[1].map((name) => byId(name).checked),
    boxesEnabled: arguments[1].map((name) => enabled(byId(name))),
    orderControlsEnabled: arguments[2].map((name) => enabled(byId(name))),
    targetCaption: byId('Label4').textContent,
    regload: byId('regline').value,
    ship: byId('Text1').value,
    current: arguments[3].map(current),
};"""


class Model:
    """The reference model in its own process, one action a line."""

    def __init__(self, server):
        self.process = subprocess.Popen([server], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        encoding="utf-8")
        self.state = self.send("state")

    def names(self):
        """The form's names of the model's inputs and boxes, by position."""
        self.process.stdin.write("names\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def send(self, action, index=0, text=None):
        line = f"{action} {index}" + ("" if text is None else " " + text.encode("utf-8").hex())
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        self.state = json.loads(self.process.stdout.readline())
        return self.state

    def close(self):
        self.process.stdin.close()
        self.process.wait()


class Fields:
    """The page's fields as its form definition lists them, each found in the
    reference model by the form's name for it."""

    def __init__(self, form, model_names):
        fields = form["fields"]
        self.inputs = [field["control"] for field in fields if field["kind"] != "Box"]
        self.drop_downs = [field["control"] for field in fields if field["kind"] == "List"]
        self.boxes = [field["control"] for field in fields if field["kind"] == "Box"]
        self.model_input = {name: i for i, name in enumerate(model_names["inputs"])}
        self.model_box = {name: i for i, name in enumerate(model_names["boxes"])}
        # A field the model does not know would never be walked or compared.
        self.problems = [f"{field['control']} ({field['column']}) is unknown to the reference model in tests/model: "
                         "teach it the field's rules" for field in fields
                         if field["control"] not in self.model_input and field["control"] not in self.model_box]
        self.problems += [f"{name} of the reference model is no field of the page"
                          for name in [*model_names["inputs"], *model_names["boxes"]]
                          if name not in self.inputs and name not in self.boxes]


class Walk:
    def __init__(self, page, model, fields, seed):
        self.page = page
        self.model = model
        self.fields = fields
        self.random = random.Random(seed)
        self.lists = page.script("""
            return arguments[0].map((name) =>
                [...document.querySelectorAll('#' + name + '-list [role=option]')].map((o) => o.textContent));""",
                                 fields.drop_downs)
        self.seen = self.observe()

    def observe(self):
        return self.page.script(OBSERVE, self.fields.inputs, self.fields.boxes, ORDER_CONTROLS,
                                self.fields.drop_downs)

    def send(self, action, name, text=None):
        """The action to the model, which counts the inputs and boxes its own way."""
        index = self.fields.model_box[name] if action == "click" else self.fields.model_input[name]
        self.model.send(action, index, text)

    def text(self, name):
        return self.model.state["texts"][self.fields.model_input[name]]

    def is_drop_down(self, name):
        return name in self.fields.drop_downs

    def random_text(self, shortest, longest):
        return "".join(self.random.choice(ALPHABET) for _ in range(self.random.randint(shortest, longest)))

    def enabled_input(self, drop_down):
        candidates = [name for name in self.fields.inputs if self.is_drop_down(name) == drop_down
                      and self.model.state["inputsEnabled"][self.fields.model_input[name]]]
        return self.random.choice(candidates)

    def text_changed(self, name, text):
        self.send("type" if self.is_drop_down(name) else "edit", name, text)

    # -- actions; each returns what it did

    def click_box(self):
        box = self.random.choice([name for name in self.fields.boxes
                                  if self.model.state["boxesEnabled"][self.fields.model_box[name]]])
        self.page.click(box)
        self.send("click", box)
        return f"click {box}"

    def type_text(self, drop_down=False):
        name = self.enabled_input(drop_down)
        old = self.text(name)
        if len(old) > LONG_TEXT:
            return self.backspace_in(name, 3)
        coordinate = name.startswith("coord")
        typed = (self.random.choice(COORDINATE_WORDS) if coordinate and self.random.random() < 0.3
                 else self.random_text(1, 3 if drop_down else 4))
        if self.random.random() < 0.5:
            self.page.type_at_end(name, typed)  # key by key
        else:
            self.page.insert_text(name, typed)  # committed at once
        self.text_changed(name, old + typed)
        return f"type {typed!r} at the end of {name}"

    def backspace(self):
        return self.backspace_in(self.enabled_input(self.random.random() < 0.3), self.random.randint(1, 3))

    def backspace_in(self, name, count):
        old = self.text(name)
        self.page.focus_at_end(name)
        for _ in range(count):
            self.page.key("Backspace")
        if old:
            self.text_changed(name, old[:max(0, len(old) - count)])
        return f"{count} backspace(s) at the end of {name}"

    def replace_text(self):
        name = self.enabled_input(False)
        typed = self.random.choice(COORDINATE_WORDS) if self.random.random() < 0.4 else self.random_text(1, 6)
        self.page.replace_text(name, typed)
        self.send("edit", name, typed)
        return f"select all of {name} and type {typed!r}"

    def clear_text(self):
        name = self.enabled_input(self.random.random() < 0.3)
        had_text = bool(self.text(name))
        self.page.replace_text(name, "")
        if had_text:
            self.text_changed(name, "")
        return f"select all of {name} and delete"

    def paste(self):
        name = self.enabled_input(self.random.random() < 0.3)
        old = self.text(name)
        if len(old) > LONG_TEXT:
            return self.backspace_in(name, 5)
        first_line = self.random_text(1, 5)
        clipboard = first_line + "".join(self.random.choice(["\r\n", "\n", "\r", "\x85", "\u2028", "\u2029"])
                                         + self.random_text(0, 5) for _ in range(self.random.randint(1, 2)))
        self.page.set_clipboard(clipboard)
        self.page.focus_at_end(name)
        self.page.key("v", CTRL)
        self.text_changed(name, old + first_line)
        return f"paste {clipboard!r} at the end of {name}"

    def replace_drop_down_text(self):
        name = self.enabled_input(True)
        word = self.random.choice(DROP_DOWN_WORDS)
        if not word:
            return self.clear_text()
        self.page.replace_text(name, word)
        self.send("type", name, word)
        return f"select all of {name} and type {word!r}"

    def press_enter_in_drop_down(self):
        name = self.enabled_input(True)
        self.page.press(name, "Enter")
        return f"press Enter in {name}"

    def pick_with_arrow(self):
        name = self.enabled_input(True)
        down = self.random.random() < 0.5
        entries = self.lists[self.fields.drop_downs.index(name)]
        following = self.seen["current"][self.fields.drop_downs.index(name)] + (1 if down else -1)
        self.page.press(name, "ArrowDown" if down else "ArrowUp")
        if 0 <= following < len(entries):
            self.send("pick", name, entries[following])
        return f"press {'Down' if down else 'Up'} in {name}"

    def pick_from_open_list(self):
        name = self.enabled_input(True)
        entries = self.lists[self.fields.drop_downs.index(name)]
        row = self.random.randrange(len(entries))
        if self.random.random() < 0.5:
            self.page.pick(name, entries[row])
            self.send("pick", name, entries[row])
            return f"click {entries[row]!r} in the list of {name}"
        confirm = self.random.random() < 0.85
        start = max(self.seen["current"][self.fields.drop_downs.index(name)], 0)
        moves = ["ArrowDown"] * (row - start) if row >= start else ["ArrowUp"] * (start - row)
        self.page.press(name, "F4", *moves, "Enter" if confirm else "Escape")
        if confirm:
            self.send("pick", name, entries[row])
        return f"{'pick' if confirm else 'open the list, go to'} {entries[row]!r} in {name} with the keys"

    def click_background(self):
        self.page.click_background()
        self.model.send("background")
        return "click the form's background"

    def edit_output_by_hand(self):
        box = self.random.choice(["Text1", "regline"])
        self.page.insert_text(box, self.random_text(1, 3))
        self.model.send("handedit")
        return f"type into {box}"

    def step(self):
        choices = [
            (30, self.click_box), (14, self.type_text), (6, self.backspace), (5, self.replace_text),
            (3, self.clear_text), (5, self.paste), (10, lambda: self.type_text(drop_down=True)),
            (5, self.replace_drop_down_text), (2, self.press_enter_in_drop_down), (7, self.pick_with_arrow),
            (6, self.pick_from_open_list), (4, self.click_background), (2, self.edit_output_by_hand),
        ]
        [action] = self.random.choices([run for _, run in choices], weights=[w for w, _ in choices])
        done = action()
        self.seen = self.observe()
        return done

    def differences(self):
        expected, seen = self.model.state, self.seen
        found = []

        def check(what, want, got):
            if want != got:
                found.append(f"{what}: expected {want!r}, page has {got!r}")

        for i, name in enumerate(self.fields.inputs):
            check(f"text of {name}", expected["texts"][self.fields.model_input[name]], seen["texts"][i])
        for i, name in enumerate(self.fields.boxes):
            box = self.fields.model_box[name]
            check(f"{name} ticked", expected["ticked"][box], seen["ticked"][i])
            check(f"{name} enabled", expected["boxesEnabled"][box], seen["boxesEnabled"][i])
        for name, enabled in zip(ORDER_CONTROLS, seen["orderControlsEnabled"]):
            check(f"{name} enabled", expected["orderControlsEnabled"], enabled)
        check("Label4 caption", expected["targetCaption"], seen["targetCaption"])
        if not expected["outputsEditedByHand"]:
            # A textarea shows each CR LF as LF; the copy path puts CR LF back.
            check("regline", expected["regload"].replace("\r\n", "\n"), seen["regload"])
            check("Text1", expected["ship"].replace("\r\n", "\n"), seen["ship"])
        return found


def main():
    page_path, server = sys.argv[1], sys.argv[2]
    steps = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    seed = int(os.environ.get("VALDREK_WALK_SEED", "20261"))
    browser = start_browser()
    model = Model(server)
    try:
        fields = Fields(form_definition(page_path), model.names())
        if fields.problems:
            print("\n".join(fields.problems))
            return 1
        page = Page(browser, page_path)
        page.open()
        walk = Walk(page, model, fields, seed)
        recent = collections.deque(maxlen=12)
        for step in range(1, steps + 1):
            recent.append(walk.step())
            differences = walk.differences()
            if differences:
                print(f"seed {seed} (replay: VALDREK_WALK_SEED={seed}), step {step}\nlast actions:")
                print("\n".join(f"  {action}" for action in recent))
                print("differences:\n" + "\n".join(f"  {d}" for d in differences))
                return 1
        print(f"seed {seed}: {steps} actions, the page matched the model after each")
        return 0
    finally:
        model.close()
        browser.quit()


if __name__ == "__main__":
    sys.exit(main())
