// The script, read-only, drawing only the lines in view: a textarea takes
// Chromium many seconds to lay out the script of 100,000 ships. A copy of a
// selection within it carries CR LF, as the script does.
const kLineHeight = 16;
const kLinesBeyondView = 20;

class ScriptView {
    constructor(element) {
        this.element = element;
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
        element.addEventListener("copy", (event) => {
            const selected = document.getSelection().toString();
            if (!selected) return;
            event.clipboardData.setData("text/plain", selected.replace(/\r?\n/g, "\r\n"));
            event.preventDefault();
        });
    }

    write(script) {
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
        const last = Math.min(this.lines.length, Math.ceil((scrollTop + clientHeight) / kLineHeight) + kLinesBeyondView);
        if (first === this.first && last === this.last) return;
        this.first = first;
        this.last = last;
        this.shown.style.transform = `translateY(${first * kLineHeight}px)`;
        this.shown.textContent = this.lines.slice(first, last).join("\n");
    }
}
