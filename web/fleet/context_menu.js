// The grid's context menu: the row operations and the clipboard's, on the
// selection. Arrows move in it, Enter or a click runs an entry, Escape closes.
class ContextMenu {
    // entries: [{name, caption, keys, enabled()}]; run(name) does an entry's work.
    constructor(element, entries, run) {
        this.element = element;
        this.entries = entries;
        this.run = run;
        element.setAttribute("role", "menu");
        element.hidden = true;
        element.addEventListener("keydown", (event) => this.keyDown(event));
        element.addEventListener("click", (event) => {
            const item = event.target.closest("[role=menuitem]");
            if (item && item.getAttribute("aria-disabled") !== "true") this.choose(item.dataset.name);
        });
        element.addEventListener("focusout", (event) => {
            if (!element.contains(event.relatedTarget)) this.close(false);
        });
    }

    open(x, y, returnFocus) {
        this.returnFocus = returnFocus;
        const items = this.entries.map(({ name, caption, keys, enabled }) => {
            const item = document.createElement("li");
            item.setAttribute("role", "menuitem");
            item.tabIndex = -1;
            item.dataset.name = name;
            item.textContent = caption;
            if (keys) {
                const shortcut = document.createElement("kbd");
                shortcut.textContent = keys;
                item.append(shortcut);
                item.setAttribute("aria-keyshortcuts", keys.replaceAll("Ctrl", "Control"));
            }
            if (!enabled()) item.setAttribute("aria-disabled", "true");
            return item;
        });
        this.element.replaceChildren(...items);
        this.element.hidden = false;
        const box = this.element.getBoundingClientRect();
        this.element.style.left = `${Math.min(x, innerWidth - box.width - 4)}px`;
        this.element.style.top = `${Math.min(y, innerHeight - box.height - 4)}px`;
        this.items()[0]?.focus();
    }

    items() {
        return [...this.element.children].filter((item) => item.getAttribute("aria-disabled") !== "true");
    }

    keyDown(event) {
        const items = this.items();
        const at = items.indexOf(document.activeElement);
        if (event.key === "ArrowDown" || event.key === "ArrowUp") {
            event.preventDefault();
            items[(at + (event.key === "ArrowDown" ? 1 : items.length - 1)) % items.length]?.focus();
        } else if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            if (at >= 0) this.choose(items[at].dataset.name);
        } else if (event.key === "Escape" || event.key === "Tab") {
            event.preventDefault();
            this.close(true);
        }
    }

    choose(name) {
        this.close(true);
        this.run(name);
    }

    close(refocus) {
        if (this.element.hidden) return;
        this.element.hidden = true;
        if (refocus) this.returnFocus?.();
    }
}
