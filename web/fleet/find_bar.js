// Find (Ctrl+F) over every row, not only those drawn: Enter finds the next
// cell holding the text from the cursor on, Shift+Enter the one before, round
// the table's end; Escape closes the bar and goes back to the grid.
class FindBar {
    constructor(bar, grid) {
        this.bar = bar;
        this.grid = grid;
        this.input = bar.querySelector("input");
        this.note = bar.querySelector("output");
        this.input.addEventListener("keydown", (event) => {
            if (event.key === "Enter") {
                event.preventDefault();
                this.find(event.shiftKey ? -1 : 1);
            } else if (event.key === "Escape") {
                event.preventDefault();
                this.close();
            }
        });
        bar.querySelector("[data-find=next]").addEventListener("click", () => this.find(1));
        bar.querySelector("[data-find=previous]").addEventListener("click", () => this.find(-1));
        bar.querySelector("[data-find=close]").addEventListener("click", () => this.close());
    }

    open() {
        this.bar.hidden = false;
        this.input.focus();
        this.input.select();
    }

    close() {
        this.bar.hidden = true;
        this.note.textContent = "";
        this.grid.focus();
    }

    find(direction) {
        const wanted = this.input.value.toLowerCase();
        const { rows, header } = this.grid;
        const cells = rows.length * header.length;
        if (!wanted || !cells) return;
        const { row, column } = this.grid.active;
        const start = row * header.length + column;
        for (let step = 1; step <= cells; ++step) {
            const at = (((start + direction * step) % cells) + cells) % cells;
            const text = rows[Math.floor(at / header.length)][at % header.length] ?? "";
            if (text.toLowerCase().includes(wanted)) {
                this.note.textContent = "";
                this.grid.moveTo(Math.floor(at / header.length), at % header.length);
                return;
            }
        }
        this.note.textContent = "Not found";
    }
}
