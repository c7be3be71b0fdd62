// The grid's cell editor: a text field over the cell. A column with entries
// (the catalogue's ship types, allegiances and orders; the fleet's sceneNames
// for targetName) also offers them in a list under it, narrowed to those
// holding the text typed; typing anything else stays allowed.
// Alt+Down or F4 opens the list, Up and Down pick in it, Enter takes the pick.
let nextListId = 0;

class CellEditor {
    // args: SlickGrid's editor arguments; args.event.text, when set, replaces the cell's text.
    constructor(args) {
        this.args = args;
        this.entries = args.column.entries?.() ?? null;
        this.input = document.createElement("input");
        this.input.className = "editor";
        this.input.spellcheck = false;
        this.input.setAttribute("aria-label", args.column.editorLabel(args.grid.getActiveCell().row));
        args.container.replaceChildren(this.input);
        // Leaving the grid (for a button, another field) commits, as leaving a spreadsheet's cell does.
        this.input.addEventListener("blur", (event) => {
            if (this.destroyed || args.grid.getContainerNode().contains(event.relatedTarget)) return;
            const lock = args.grid.getEditorLock();
            if (lock.isActive()) lock.commitCurrentEdit();
        });
        this.list = null;
        this.picked = -1;
        if (this.entries) this.makeList();
        this.input.focus();
    }

    makeList() {
        const id = `fleetEntries${nextListId++}`;
        this.list = document.createElement("ul");
        this.list.id = id;
        this.list.className = "entries";
        this.list.setAttribute("role", "listbox");
        this.list.hidden = true;
        document.body.append(this.list);
        this.input.setAttribute("role", "combobox");
        this.input.setAttribute("aria-autocomplete", "list");
        this.input.setAttribute("aria-controls", id);
        this.input.setAttribute("aria-expanded", "false");
        this.input.addEventListener("input", () => this.showList(this.input.value));
        // A press on the list would otherwise take the focus and end the edit first.
        this.list.addEventListener("mousedown", (event) => event.preventDefault());
        this.list.addEventListener("click", (event) => {
            const option = event.target.closest("li");
            if (!option) return;
            this.input.value = option.textContent;
            this.args.commitChanges();
        });
    }

    // The entries holding the text (all for none), each an option.
    showList(text) {
        const wanted = text.toLowerCase();
        const shown = this.entries.filter((entry) => entry.toLowerCase().includes(wanted));
        this.picked = -1;
        this.list.replaceChildren(...shown.map((entry, index) => {
            const option = document.createElement("li");
            option.id = `${this.list.id}-${index}`;
            option.setAttribute("role", "option");
            option.textContent = entry;
            return option;
        }));
        this.list.hidden = shown.length === 0;
        this.input.setAttribute("aria-expanded", String(!this.list.hidden));
        this.input.removeAttribute("aria-activedescendant");
        if (!this.list.hidden) this.place();
    }

    place() {
        const box = this.input.getBoundingClientRect();
        const room = innerHeight - box.bottom;
        Object.assign(this.list.style, {
            left: `${box.left}px`,
            minWidth: `${box.width}px`,
            top: room > 160 ? `${box.bottom}px` : "",
            bottom: room > 160 ? "" : `${innerHeight - box.top}px`,
        });
    }

    pick(index) {
        const options = this.list.children;
        if (!options.length) return;
        options[this.picked]?.removeAttribute("aria-selected");
        this.picked = (index + options.length) % options.length;
        const option = options[this.picked];
        option.setAttribute("aria-selected", "true");
        option.scrollIntoView({ block: "nearest" });
        this.input.setAttribute("aria-activedescendant", option.id);
    }

    // Called by the grid before its own keys: the list's keys, when it has one.
    keyDown(event) {
        if (!this.list) return;
        const open = !this.list.hidden;
        if ((event.key === "ArrowDown" && event.altKey) || event.key === "F4") {
            event.preventDefault();
            event.stopPropagation();
            if (open) this.hideList();
            else this.showList(this.input.value === this.original ? "" : this.input.value);
        } else if (open && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
            event.preventDefault();
            event.stopPropagation();
            this.pick(this.picked + (event.key === "ArrowDown" ? 1 : -1));
        } else if (open && event.key === "Escape") {
            event.preventDefault();
            event.stopPropagation();
            this.hideList();
        } else if (open && event.key === "Enter" && this.picked >= 0) {
            this.input.value = this.list.children[this.picked].textContent;
        }
    }

    hideList() {
        this.list.hidden = true;
        this.picked = -1;
        this.input.setAttribute("aria-expanded", "false");
        this.input.removeAttribute("aria-activedescendant");
    }

    destroy() {
        this.destroyed = true;
        this.list?.remove();
        this.input.remove();
    }

    focus() {
        this.input.focus();
    }

    loadValue(item) {
        this.original = item[this.args.column.field] ?? "";
        const typed = this.args.event?.text;
        this.input.value = typed ?? this.original;
        this.input.setSelectionRange(this.input.value.length, this.input.value.length);
        if (this.list && typed !== undefined) this.showList(typed);
    }

    serializeValue() {
        return this.input.value;
    }

    // The module owns the rows: the grid's copy changes only by its answer.
    applyValue() {}

    isValueChanged() {
        return this.input.value !== this.original;
    }

    validate() {
        return { valid: true, msg: null };
    }
}
