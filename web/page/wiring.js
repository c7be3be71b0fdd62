// The form's event handlers. Every handler of an input ends in the
// regeneration pass, Form_Click; Check4_Click and Check6_Click first apply
// the interlocks between the player's ship, the order and the hulk option.

function byId(name) {
    return document.getElementById(name);
}

class Form1 {
    constructor(form, generator) {
        this.generator = generator;
        // Text pasted or dropped into a one-line field keeps only its first line,
        // so a script line can never be split by what the author inserts.
        this.lineBreak = new RegExp(`[${String.fromCodePoint(...form.lineBreaks)}]`, "u");
        this.root = buildForm(form);
        this.textSources = form.textSources.map(byId);
        this.boxSources = form.boxSources.map(byId);
        this.ownTitles = new Map(this.textSources.map((field) => [field, field.getAttribute("title")]));
        this.orderControls = form.orderControls;
        this.hulkBox = form.hulkBox;
        const targets = form.passTargets;
        this.targets = {
            regload: new ScriptBox(byId(targets.regload)),
            ship: new ScriptBox(byId(targets.ship)),
            targetCaption: byId(targets.targetCaption),
            indieBox: targets.indieBox,
        };
        this.clickHandlers = { Check4: () => this.Check4_Click(), Check6: () => this.Check6_Click() };

        for (const control of form.controls) {
            const element = byId(control.name);
            if (control.kind === "TextBox") this.connectTextBox(element);
            else if (control.kind === "DropDown") {
                new DropDown(element, () => this.Form_Click());
                this.keepFirstLines(element);
            } else if (control.kind === "CheckBox") element.addEventListener("change", () => this.runClickHandler(element));
        }
        this.connectBackground();
        this.connectPicture(byId("Picture1"), form.about);
        byId(form.startFocus).focus();
    }

    connectTextBox(box) {
        let last = box.value;
        box.addEventListener("input", () => {
            if (box.value === last) return;
            last = box.value;
            this.Form_Click();
        });
        this.keepFirstLines(box);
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
            if (pressedOnBackground && event.target === this.root) this.Form_Click();
            pressedOnBackground = false;
        });
    }

    connectPicture(picture, about) {
        const dialog = byId("aboutMessage");
        byId("aboutTitle").textContent = about.title;
        byId("aboutText").textContent = about.text;
        const Picture1_Click = () => dialog.showModal();
        picture.addEventListener("click", Picture1_Click);
        picture.addEventListener("keydown", (event) => {
            if (event.key === "Enter" || event.key === " ") {
                event.preventDefault();
                Picture1_Click();
            }
        });
    }

    runClickHandler(box) {
        (this.clickHandlers[box.id] ?? (() => this.Form_Click()))();
    }

    // A value written by code runs the box's handler only when it changes.
    setChecked(box, ticked) {
        if (box.checked === ticked) return;
        box.checked = ticked;
        this.runClickHandler(box);
    }

    // The player flies the ship: it takes no order and cannot be a hulk.
    Check4_Click() {
        const playerShip = byId("Check4").checked;
        this.setChecked(byId("Check6"), !playerShip);
        setEnabled(this.hulkBox, !playerShip);
        this.Check6_Click();
    }

    // An order goes to a ship the player does not fly.
    Check6_Click() {
        const insertOrder = byId("Check6").checked;
        for (const name of this.orderControls) setEnabled(name, insertOrder);
        if (insertOrder) this.setChecked(byId("Check4"), false);
        this.Form_Click();
    }

    Form_Click() {
        const result = this.generator.runPass(
            this.textSources.map((source) => source.value),
            this.boxSources.map((box) => ({ ticked: box.checked, enabled: !box.disabled })),
        );
        setEnabled(this.targets.indieBox, result.indieBoxEnabled);
        this.targets.targetCaption.textContent = result.targetCaption;
        this.showProblems(result.problems);
        this.targets.regload.write(result.regload);
        this.targets.ship.write(result.ship);
    }

    // A field whose text would break the script is marked, the reason as its tooltip.
    showProblems(problems) {
        const reasons = new Map(problems);
        for (const field of this.textSources) {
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

new Form1(kForm, openGenerator());
document.documentElement.dataset.ready = "true";
performance.mark("valdrek-usable");
