// The script, read-only, drawing only the lines in view, which it asks the
// module for: the script of 100,000 ships is never one string on the page.
// Every copy from it carries CR LF, as the script does.
const kLineHeight = 16;
const kLinesBeyondView = 20;
// A line longer than this is drawn cut at the view's width: laying out a line
// of megabytes holds the page for seconds. Copies and saves take it whole.
const kLongestLineDrawn = 4096;

class ScriptView {
    // source: {lines(first, count) -> string[], text() -> string}, the module's.
    constructor(element, source) {
        this.element = element;
        this.source = source;
        this.count = 0;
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
            if (!this.count) return;
            // Lines kept while an error holds are shown, never copied.
            if (this.stale) {
                event.preventDefault();
                return;
            }
            const selected = inside ? selection.toString() : "";
            const whole = !selected || selected === this.shown.textContent;
            event.clipboardData.setData("text/plain", whole ? this.source.text() : selected.replace(/\r?\n/g, "\r\n"));
            event.preventDefault();
        });
    }

    // count: the script's lines; stale: they are the last good ones, kept while an error holds.
    write(count, stale) {
        this.count = count;
        this.stale = stale;
        this.element.classList.toggle("stale", stale);
        this.spacer.style.height = `${count * kLineHeight}px`;
        this.first = -1;
        this.draw();
    }

    // Lines first .. end - 1 (counted from 0) brought into view, near its top.
    reveal(first, end) {
        const top = first * kLineHeight;
        const bottom = end * kLineHeight;
        const { scrollTop, clientHeight } = this.element;
        if (top >= scrollTop && bottom <= scrollTop + clientHeight) {
            this.draw();
            return;
        }
        this.element.scrollTop = Math.max(0, top - 2 * kLineHeight);
        this.draw();
    }

    draw() {
        const { scrollTop, clientHeight } = this.element;
        const first = Math.max(0, Math.floor(scrollTop / kLineHeight) - kLinesBeyondView);
        const inView = Math.ceil((scrollTop + clientHeight) / kLineHeight);
        const last = Math.min(this.count, inView + kLinesBeyondView);
        if (first === this.first && last === this.last) return;
        this.first = first;
        this.last = last;
        const lines = last > first ? this.source.lines(first, last - first).map((line) => this.shownPart(line)) : [];
        // The widest line seen so far sets the width, so it does not jump while scrolling.
        this.widest = lines.reduce((most, line) => Math.max(most, line.length), first === 0 ? 0 : this.widest);
        this.spacer.style.width = `${this.widest + 1}ch`;
        this.shown.style.transform = `translateY(${first * kLineHeight}px)`;
        this.shown.textContent = lines.join("\n");
    }

    // After an edit the lines in view may be other lines: drawn again.
    redraw() {
        this.first = -1;
        this.draw();
    }

    // The line as drawn: whole up to kLongestLineDrawn characters; past that,
    // as many as the view is wide, then an ellipsis.
    shownPart(line) {
        if (line.length <= kLongestLineDrawn) return line;
        if (!this.columnWidth) {
            const probe = document.createElement("span");
            probe.textContent = "0".repeat(100);
            this.shown.append(probe);
            this.columnWidth = probe.getBoundingClientRect().width / 100 || 1;
            probe.remove();
        }
        return `${line.slice(0, Math.ceil(this.element.clientWidth / this.columnWidth))}\u2026`;
    }
}
