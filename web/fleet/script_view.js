// The script, read-only, drawing only the lines in view: a textarea takes
// Chromium many seconds to lay out the script of 100,000 ships. Every copy
// from it carries CR LF, as the script does.
const kLineHeight = 16;
const kLinesBeyondView = 20;

class ScriptView {
    constructor(element) {
        this.element = element;
        this.script = "";
        this.lines = [];
        this.spacer = document.createElement("div");
        this.spacer.className = "spacer";
        this.shown = document.createElement("div");
        this.shown.className = "lines";
        this.spacer.append(this.shown);
        element.append(this.spacer);
        this.drawPending = false;
        element.addEventListener("scroll", () => {
            if (this.drawPending) return;
            this.drawPending = true;
            requestAnimationFrame(() => {
                this.drawPending = false;
                this.draw();
            });
        });
        new ResizeObserver(() => this.draw()).observe(element);
        // Ctrl+A selects the lines drawn; copying them all, or nothing
        // selected, copies the whole script.
        element.addEventListener("keydown", (event) => {
            if ((event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === "a") {
                event.preventDefault();
                document.getSelection().selectAllChildren(this.shown);
            }
        });
        document.addEventListener("copy", (event) => {
            const selection = document.getSelection();
            const inside = selection.rangeCount ? element.contains(selection.anchorNode) : false;
            if (!inside && document.activeElement !== element) return;
            const selected = inside ? selection.toString() : "";
            const whole = !selected || selected === this.shown.textContent;
            event.clipboardData.setData("text/plain", whole ? this.script : selected.replace(/\r?\n/g, "\r\n"));
            event.preventDefault();
        });
    }

    write(script) {
        this.script = script;
        this.lines = script ? script.replace(/\r\n$/, "").split("\r\n") : [];
        const widest = this.lines.reduce((most, line) => Math.max(most, line.length), 0);
        this.spacer.style.height = `${this.lines.length * kLineHeight}px`;
        this.spacer.style.width = `${widest + 1}ch`;
        this.first = -1;
        this.draw();
    }

    draw() {
        const { scrollTop, clientHeight } = this.element;
        const first = Math.max(0, Math.floor(scrollTop / kLineHeight) - kLinesBeyondView);
        const inView = Math.ceil((scrollTop + clientHeight) / kLineHeight);
        const last = Math.min(this.lines.length, inView + kLinesBeyondView);
        if (first === this.first && last === this.last) return;
        this.first = first;
        this.last = last;
        this.shown.style.transform = `translateY(${first * kLineHeight}px)`;
        this.shown.textContent = this.lines.slice(first, last).join("\n");
    }
}
