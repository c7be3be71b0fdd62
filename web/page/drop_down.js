// An editable drop-down that behaves as the window's: typing changes only the
// edit text; picking an entry (Up/Down in the edit field, or choosing it in
// the open list with the mouse or Enter) sets the text and raises onPick.
// F4 or Alt+Down opens the list, Escape closes it without picking.
class DropDown {
    constructor(edit, onPick) {
        this.edit = edit;
        this.button = edit.parentElement.querySelector("button");
        this.list = edit.parentElement.querySelector('[role="listbox"]');
        this.options = [...this.list.children];
        this.current = -1; // the entry last picked, as the window's current index
        this.highlighted = -1;
        this.onPick = onPick;

        edit.addEventListener("keydown", (event) => this.keyDown(event));
        edit.addEventListener("blur", () => this.close());
        this.button.addEventListener("mousedown", (event) => {
            event.preventDefault(); // the focus stays in the edit field
            if (this.edit.disabled) return;
            this.edit.focus();
            this.isOpen() ? this.close() : this.open();
        });
        this.list.addEventListener("mousedown", (event) => event.preventDefault());
        this.list.addEventListener("click", (event) => {
            const row = this.options.indexOf(event.target.closest('[role="option"]'));
            if (row >= 0) {
                this.close();
                this.pick(row);
            }
        });
        this.list.addEventListener("mousemove", (event) => {
            const row = this.options.indexOf(event.target.closest('[role="option"]'));
            if (row >= 0) this.highlight(row);
        });
    }

    isOpen() {
        return !this.list.hidden;
    }

    open() {
        this.list.hidden = false;
        this.edit.setAttribute("aria-expanded", "true");
        this.highlight(Math.max(this.current, 0));
    }

    close() {
        if (!this.isOpen()) return;
        this.list.hidden = true;
        this.edit.setAttribute("aria-expanded", "false");
        this.edit.removeAttribute("aria-activedescendant");
        this.highlight(-1);
    }

    highlight(row) {
        this.options.forEach((option, i) => option.classList.toggle("highlighted", i === row));
        this.highlighted = row;
        if (row >= 0) {
            this.edit.setAttribute("aria-activedescendant", this.options[row].id);
            this.options[row].scrollIntoView({ block: "nearest" });
        }
    }

    pick(row) {
        this.current = row;
        this.options.forEach((option, i) => option.setAttribute("aria-selected", String(i === row)));
        this.edit.value = this.options[row].textContent;
        this.onPick();
    }

    keyDown(event) {
        const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
        if (this.isOpen()) {
            if (step) this.highlight(Math.min(Math.max(this.highlighted + step, 0), this.options.length - 1));
            else if (event.key === "Enter") {
                const row = this.highlighted;
                this.close();
                if (row >= 0) this.pick(row);
            } else if (event.key === "Escape" || event.key === "F4") this.close();
            else if (event.key === "Tab") this.close();
            if (event.key !== "Tab") event.preventDefault();
            return;
        }
        if (event.key === "F4" || (step === 1 && event.altKey)) {
            event.preventDefault();
            this.open();
        } else if (step && !event.altKey) {
            event.preventDefault();
            const row = this.current + step;
            if (row >= 0 && row < this.options.length) this.pick(row);
        }
    }
}
