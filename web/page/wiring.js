// The form's events, each forwarded to the form's state with its field's row;
// the state runs the rules and the regeneration pass, and the page shows what
// the event changed.

function byId(name) {
    return document.getElementById(name);
}

// A control by the name the code gives it; its element's id is the form's own name for it.
function byName(form, name) {
    return byId(form.controls.find((control) => control.name === name).id);
}

// Bit i of a mask of one or more 32-bit words.
const isSet = (words, bit) => ((words[bit >> 5] >>> (bit & 31)) & 1) === 1;

const kPasteCaption = "Paste Ship Text";
const kClipboardClosed =
    "The browser does not let the page read the clipboard: press Ctrl+Shift+V in a text field of the form.";

class FormWiring {
    constructor(form, state) {
        this.state = state;
        // Text pasted or dropped into a one-line field keeps only its first line,
        // so a script line can never be split by what the author inserts.
        this.lineBreak = new RegExp(`[${String.fromCodePoint(...form.lineBreaks)}]`, "u");
        this.root = buildForm(form);
        this.controls = form.controls.map((control) => control.id);
        this.fields = form.fields.map((field) => byId(field.control));
        this.kinds = form.fields.map((field) => field.kind);
        this.inputs = this.fields.filter((_, row) => form.fields[row].kind !== "Box");
        this.ownTitles = new Map(this.inputs.map((field) => [field, field.getAttribute("title")]));
        const targets = form.passTargets;
        const paste = [[kPasteCaption, () => this.pasteFromClipboard(), "Control+Shift+V"]];
        this.targets = {
            regload: new ScriptBox(byId(targets.regload), paste),
            ship: new ScriptBox(byId(targets.ship), paste),
            targetCaption: byId(targets.targetCaption),
        };

        form.fields.forEach(({ kind }, row) => {
            const element = this.fields[row];
            if (kind === "Text") this.connectTextBox(element, row);
            else if (kind === "List") this.connectDropDown(element, row);
            else element.addEventListener("change", () => this.show(state.boxClicked(row, element.checked)));
        });
        this.connectBackground();
        this.connectLogo(byName(form, "logo"), form.about);
        this.connectShipPaste();
        byId(form.startFocus).focus();
    }

    // Every edit raises the event, one that leaves the text as it was too: the
    // form's state decides what it runs.
    connectTextBox(box, row) {
        box.addEventListener("input", () => this.show(this.state.textChanged(row, box.value)));
        this.keepFirstLines(box);
    }

    // Typing only notes the text for the next pass; picking an entry runs one.
    connectDropDown(edit, row) {
        new DropDown(edit, () => this.show(this.state.entryPicked(row, edit.value)));
        edit.addEventListener("input", () => this.state.editTextTyped(row, edit.value));
        this.keepFirstLines(edit);
    }

    keepFirstLines(box) {
        const insert = (event, text, start, end, inputType) => {
            const lineBreak = text.search(this.lineBreak);
            if (lineBreak < 0) return;
            event.preventDefault();
            box.focus();
            box.setRangeText(text.slice(0, lineBreak), start, end, "end");
            box.dispatchEvent(new InputEvent("input", { inputType }));
        };
        box.addEventListener("paste", (event) => {
            const text = event.clipboardData.getData("text/plain");
            insert(event, text, box.selectionStart, box.selectionEnd, "insertFromPaste");
        });
        box.addEventListener("drop", (event) => {
            const text = event.dataTransfer.getData("text/plain");
            const at = document.caretPositionFromPoint?.(event.clientX, event.clientY);
            const offset = at?.offsetNode === box ? at.offset : box.value.length;
            insert(event, text, offset, offset, "insertFromDrop");
        });
    }

    // A click counts for the form only when it starts and ends on its background.
    connectBackground() {
        let pressedOnBackground = false;
        this.root.addEventListener("mousedown", (event) => {
            pressedOnBackground = event.button === 0 && event.target === this.root;
        });
        this.root.addEventListener("click", (event) => {
            if (pressedOnBackground && event.target === this.root) this.show(this.state.backgroundClicked());
            pressedOnBackground = false;
        });
    }

    connectLogo(logo, about) {
        const dialog = byId("aboutMessage");
        byId("aboutTitle").textContent = about.title;
        byId("aboutText").textContent = about.text;
        const logoClicked = () => dialog.showModal();
        logo.addEventListener("click", logoClicked);
        logo.addEventListener("keydown", (event) => {
            if (event.key === "Enter" || event.key === " ") {
                event.preventDefault();
                logoClicked();
            }
        });
    }

    // Ctrl+Shift+V anywhere reads the clipboard; where the browser keeps it
    // closed, the paste event that the same keys raise in a field carries it.
    connectShipPaste() {
        byId("pasteTitle").textContent = kPasteCaption;
        this.clipboardClosed = !navigator.clipboard?.readText;
        let armed = false;
        document.addEventListener("keydown", (event) => {
            armed = event.ctrlKey && event.shiftKey && !event.altKey && event.key.toLowerCase() === "v";
            if (armed && !this.clipboardClosed) {
                event.preventDefault();
                this.pasteFromClipboard();
            }
        }, true);
        document.addEventListener("paste", (event) => {
            if (!armed) return;
            armed = false;
            event.preventDefault();
            event.stopPropagation();
            this.pasteShip(event.clipboardData.getData("text/plain"));
        }, true);
    }

    pasteFromClipboard() {
        if (this.clipboardClosed) return this.tell(kClipboardClosed);
        navigator.clipboard.readText().then((text) => this.pasteShip(text), () => {
            this.clipboardClosed = true;
            this.tell(kClipboardClosed);
        });
    }

    pasteShip(text) {
        const changes = this.state.pasteShip(text);
        this.show(changes);
        if (changes.message) this.tell(changes.message);
    }

    tell(message) {
        byId("pasteText").textContent = message;
        byId("pasteMessage").showModal();
    }

    // Values written here raise no events of their own.
    show(changes) {
        this.fields.forEach((field, row) => {
            if (!isSet(changes.values, row)) return;
            if (this.kinds[row] === "Box") field.checked = isSet(changes.ticked, row);
            else field.value = this.state.fieldText(row);
        });
        this.controls.forEach((name, i) => {
            if (isSet(changes.enabledChanged, i)) setEnabled(name, isSet(changes.enabled, i));
        });
        if (changes.targetCaption !== null) this.targets.targetCaption.textContent = changes.targetCaption;
        if (changes.problems !== null) this.showProblems(changes.problems);
        if (changes.regload !== null) this.targets.regload.write(changes.regload);
        if (changes.ship !== null) this.targets.ship.write(changes.ship);
    }

    // A field whose text would break the script is marked, the reason as its tooltip.
    showProblems(problems) {
        const reasons = new Map(problems);
        for (const field of this.inputs) {
            const reason = reasons.get(field.id);
            field.classList.toggle("marked", reason !== undefined);
            if (reason === undefined) {
                field.removeAttribute("aria-invalid");
                field.removeAttribute("aria-description");
                const ownTitle = this.ownTitles.get(field);
                if (ownTitle === null) field.removeAttribute("title");
                else field.title = ownTitle;
            } else {
                field.setAttribute("aria-invalid", "true");
                field.setAttribute("aria-description", reason);
                field.title = reason;
            }
        }
    }
}

new FormWiring(kForm, openFormState());
document.documentElement.dataset.ready = "true";
performance.mark("valdrek-usable");
