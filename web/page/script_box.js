// An output box. A textarea keeps its line breaks as LF, so the box also
// holds the exact text last written to it, and every copy puts CR LF on the
// clipboard: the whole box by Ctrl+C with nothing selected or by "Copy All"
// at the top of its context menu, a selection by the usual copy or drag.
// Entries the form adds follow "Copy All": [caption, action, key shortcut].
const kCopyAllCaption = "Copy All";

function withCrLf(text) {
    return text.replace(/\r?\n/g, "\r\n");
}

function withLf(text) {
    return text.replace(/\r\n/g, "\n");
}

class ScriptBox {
    constructor(box, entries = []) {
        this.box = box;
        this.written = withCrLf(box.value);
        // Set by every change the author makes (typing, paste, drop, cut, undo all
        // end in an input event), so that a pass writing the same text again
        // costs a string compare rather than a read of the whole box.
        this.edited = false;
        box.addEventListener("input", () => {
            this.edited = true;
        });
        box.addEventListener("keydown", (event) => {
            const copyKey = (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === "c";
            if (copyKey && box.selectionStart === box.selectionEnd) {
                event.preventDefault();
                this.copyAll();
            }
        });
        box.addEventListener("copy", (event) => this.putOnClipboard(event.clipboardData, event));
        box.addEventListener("cut", (event) => {
            if (box.selectionStart === box.selectionEnd) return;
            this.putOnClipboard(event.clipboardData, event);
            box.setRangeText("");
            box.dispatchEvent(new InputEvent("input", { inputType: "deleteByCut" }));
        });
        box.addEventListener("dragstart", (event) => {
            event.dataTransfer.setData("text/plain", this.selectedText());
            event.dataTransfer.effectAllowed = "copy"; // dragging out copies; the box keeps its text
        });
        box.addEventListener("contextmenu", (event) => {
            event.preventDefault();
            showContextMenu(event, [[kCopyAllCaption, () => this.copyAll()], ...entries]);
        });
    }

    // Rewriting an unchanged text would lose the author's scroll position and selection.
    write(text) {
        if (text === this.written && (!this.edited || this.box.value === withLf(text))) {
            this.edited = false;
            return;
        }
        this.written = text;
        this.box.value = text;
        this.edited = false;
    }

    // The exact text written, unless the author has edited the box since.
    wholeText() {
        if (!this.edited) return this.written;
        const shown = this.box.value;
        return shown === withLf(this.written) ? this.written : withCrLf(shown);
    }

    selectedText() {
        const { selectionStart: start, selectionEnd: end, value } = this.box;
        return start === 0 && end === value.length ? this.wholeText() : withCrLf(value.slice(start, end));
    }

    putOnClipboard(clipboard, event) {
        clipboard.setData("text/plain", this.box.selectionStart === this.box.selectionEnd ? this.wholeText() : this.selectedText());
        event.preventDefault();
    }

    // Runs the copy command with nothing selected, which copies the whole box.
    copyAll() {
        const { selectionStart, selectionEnd } = this.box;
        this.box.focus();
        this.box.setSelectionRange(selectionStart, selectionStart);
        document.execCommand("copy");
        this.box.setSelectionRange(selectionStart, selectionEnd);
    }
}

function showContextMenu(event, entries) {
    const menu = document.createElement("ul");
    menu.className = "context-menu";
    menu.setAttribute("role", "menu");
    const root = document.getElementById("Form1");
    const area = root.getBoundingClientRect();
    Object.assign(menu.style, { left: `${event.clientX - area.left}px`, top: `${event.clientY - area.top}px` });
    const dismiss = () => {
        menu.remove();
        document.removeEventListener("mousedown", outside, true);
    };
    const outside = (e) => {
        if (!menu.contains(e.target)) dismiss();
    };
    for (const [caption, action, shortcut] of entries) {
        const item = document.createElement("li");
        item.setAttribute("role", "menuitem");
        if (shortcut) item.setAttribute("aria-keyshortcuts", shortcut);
        item.tabIndex = -1;
        item.textContent = caption;
        item.addEventListener("click", () => {
            dismiss();
            action();
        });
        item.addEventListener("keydown", (e) => {
            if (e.key === "Enter" || e.key === " ") {
                e.preventDefault();
                dismiss();
                action();
            } else if (e.key === "Escape") {
                dismiss();
                event.target.focus();
            }
        });
        menu.append(item);
    }
    root.append(menu);
    document.addEventListener("mousedown", outside, true);
    menu.firstElementChild.focus();
}
