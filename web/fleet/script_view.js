// The script, read-only, drawing only the lines in view, which it asks the
// module for: the page never holds the script of 100,000 ships, and an edit
// costs it a screenful of lines. Every copy from it carries CR LF, as the
// script does.
const kLineHeight = 16;
const kLinesBeyondView = 20;

class ScriptView {
    // wholeScript() gives the whole script, for a copy of all of it.
    constructor(element, wholeScript) {
        this.element = element;
        this.wholeScript = wholeScript;
        this.lineCount = 0;
        this.linesOf = () => [];
        this.widest = 0;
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
            event.clipboardData.setData("text/plain", whole ? this.wholeScript() : selected.replace(/\r?\n/g, "\r\n"));
            event.preventDefault();
        });
    }

    // lineCount lines, read with linesOf(first, count).
    show(lineCount, linesOf) {
        this.lineCount = lineCount;
        this.linesOf = linesOf;
        this.spacer.style.height = `${lineCount * kLineHeight}px`;
        this.first = -1;
        this.draw();
    }

    // Scrolls so that lines first .. last - 1 stand in view, the first of them on top where they do not fit.
    reveal(first, last) {
        const top = first * kLineHeight;
        const bottom = last * kLineHeight;
        const { scrollTop, clientHeight } = this.element;
        if (top < scrollTop || bottom - top > clientHeight) this.element.scrollTop = top;
        else if (bottom > scrollTop + clientHeight) this.element.scrollTop = bottom - clientHeight;
    }

    draw() {
        const { scrollTop, clientHeight } = this.element;
        const first = Math.max(0, Math.floor(scrollTop / kLineHeight) - kLinesBeyondView);
        const inView = Math.ceil((scrollTop + clientHeight) / kLineHeight);
        const last = Math.min(this.lineCount, inView + kLinesBeyondView);
        if (first === this.first && last === this.last) return;
        this.first = first;
        this.last = last;
        const lines = last > first ? this.linesOf(first, last - first) : [];
        // The width grows with the widest line drawn so far, so scrolling sideways reaches every line seen.
        this.widest = lines.reduce((most, line) => Math.max(most, line.length), this.widest);
        this.spacer.style.width = `${this.widest + 1}ch`;
        this.shown.style.transform = `translateY(${first * kLineHeight}px)`;
        this.shown.textContent = lines.join("\n");
    }
}
