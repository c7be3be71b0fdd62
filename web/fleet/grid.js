// The table as a grid. Rows have one fixed height and only those in view are
// drawn, so a table of 100,000 rows opens and scrolls like one of ten. The
// grid is one Tab stop; the active cell is its aria-activedescendant.
const kRowHeight = 22;
const kRowsBeyondView = 4;
const kSampledRows = 200;
const kCharWidth = 7;

function clamp(value, low, high) {
    return Math.min(Math.max(value, low), high);
}

function makeElement(tag, className, role) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (role) element.setAttribute("role", role);
    return element;
}

function setMark(element, mark) {
    element.classList.toggle("marked", mark !== undefined);
    element.classList.toggle("error", mark?.error === true);
    if (mark === undefined) {
        element.removeAttribute("title");
        element.removeAttribute("aria-description");
    } else {
        element.title = mark.text;
        element.setAttribute("aria-description", mark.text);
    }
}

// Several messages on one place: their texts joined by line breaks, an error
// outweighing warnings.
function addMark(marks, key, message) {
    const mark = marks.get(key);
    if (mark === undefined) marks.set(key, { text: message.text, error: message.error });
    else marks.set(key, { text: `${mark.text}\n${message.text}`, error: mark.error || message.error });
}

class FleetGrid {
    // onCommit(row, column, text) is called for each edit that changes a cell.
    constructor(element, onCommit) {
        this.element = element;
        this.onCommit = onCommit;
        this.header = [];
        this.rows = [];
        this.lines = { firstRow: 2 };
        this.marks = { cells: new Map(), rows: new Map(), columns: new Map() };
        this.active = { row: 0, column: 0 };
        this.editor = null;
        this.drawPending = false;
        this.head = makeElement("div", "head", "row");
        this.head.setAttribute("aria-rowindex", "1");
        this.body = makeElement("div", "body", "rowgroup");
        this.pool = [];
        element.append(this.head, this.body);
        element.addEventListener("scroll", () => this.scheduleDraw());
        new ResizeObserver(() => this.scheduleDraw()).observe(element);
        element.addEventListener("keydown", (event) => this.keyDown(event));
        element.addEventListener("mousedown", (event) => this.mouseDown(event));
        element.addEventListener("dblclick", (event) => {
            if (this.cellAt(event.target)) this.startEdit(null);
        });
    }

    // lines: {rowNumbers} for each row's line in the table's text, or {firstRow} when they follow each other.
    setTable(header, rows, lines) {
        this.cancelEdit();
        this.header = header;
        this.rows = rows;
        this.lines = lines;
        this.active = { row: 0, column: 0 };
        this.measureColumns();
        this.buildHead();
        for (const row of this.pool) row.remove();
        this.pool = [];
        this.element.scrollTo(0, 0);
        this.resize();
    }

    // Widths from the header and the first rows, so that a long table costs no more.
    measureColumns() {
        const widest = this.header.map((name) => name.length + 2);
        for (const row of this.rows.slice(0, kSampledRows)) {
            widest.forEach((chars, column) => {
                widest[column] = Math.max(chars, row[column]?.length ?? 0);
            });
        }
        this.widths = widest.map((chars) => clamp(chars * kCharWidth + 12, 48, 260));
        const lastLine = this.rows.length ? this.rowNumber(this.rows.length - 1) : 1;
        this.lineWidth = Math.max(String(lastLine).length * kCharWidth + 14, 44);
        this.lefts = [];
        let left = this.lineWidth;
        for (const width of this.widths) {
            this.lefts.push(left);
            left += width;
        }
        this.totalWidth = left;
    }

    buildHead() {
        const corner = makeElement("div", "line", "columnheader");
        corner.textContent = "Line";
        corner.setAttribute("aria-colindex", "1");
        corner.style.width = `${this.lineWidth}px`;
        const names = this.header.map((name, column) => {
            const cell = makeElement("div", "cell", "columnheader");
            cell.textContent = name;
            cell.setAttribute("aria-colindex", String(column + 2));
            cell.style.width = `${this.widths[column]}px`;
            setMark(cell, this.marks.columns.get(column));
            return cell;
        });
        this.head.replaceChildren(corner, ...names);
        this.head.style.width = `${this.totalWidth}px`;
    }

    // After rows are added: the height, the counts and the rows in view.
    resize() {
        this.body.style.height = `${this.rows.length * kRowHeight}px`;
        this.body.style.width = `${this.totalWidth}px`;
        this.element.setAttribute("aria-rowcount", String(this.rows.length + 1));
        this.element.setAttribute("aria-colcount", String(this.header.length + 1));
        this.draw();
    }

    // Messages as marks: a cell, a row (column -1) or a column of the header (row -1).
    setMessages(messages) {
        const marks = { cells: new Map(), rows: new Map(), columns: new Map() };
        const width = this.header.length;
        for (const message of messages) {
            if (message.row >= 0 && message.column >= 0) {
                addMark(marks.cells, message.row * width + message.column, message);
            } else if (message.row >= 0) {
                addMark(marks.rows, message.row, message);
            } else if (message.column >= 0) {
                addMark(marks.columns, message.column, message);
            }
        }
        this.marks = marks;
        [...this.head.children].slice(1).forEach((cell, column) => setMark(cell, marks.columns.get(column)));
        this.draw();
    }

    setLines(lines) {
        this.lines = lines;
    }

    rowNumber(row) {
        return this.lines.rowNumbers ? this.lines.rowNumbers[row] : this.lines.firstRow + row;
    }

    scheduleDraw() {
        if (this.drawPending) return;
        this.drawPending = true;
        requestAnimationFrame(() => {
            this.drawPending = false;
            this.draw();
        });
    }

    makeRow() {
        const row = makeElement("div", "row", "row");
        const line = makeElement("div", "line", "rowheader");
        line.setAttribute("aria-colindex", "1");
        line.style.width = `${this.lineWidth}px`;
        row.append(line);
        this.widths.forEach((width, column) => {
            const cell = makeElement("div", "cell", "gridcell");
            cell.setAttribute("aria-colindex", String(column + 2));
            cell.dataset.column = String(column);
            cell.style.width = `${width}px`;
            row.append(cell);
        });
        row.style.width = `${this.totalWidth}px`;
        this.body.append(row);
        return row;
    }

    // The rows in view, on a pool of row elements that only change their texts.
    draw() {
        const { scrollTop, clientHeight } = this.element;
        const first = Math.max(0, Math.floor(scrollTop / kRowHeight) - kRowsBeyondView);
        const last = Math.min(this.rows.length, Math.ceil((scrollTop + clientHeight) / kRowHeight) + kRowsBeyondView);
        const count = Math.max(0, last - first);
        while (this.pool.length < count) this.pool.push(this.makeRow());
        this.pool.forEach((element, slot) => {
            if (slot >= count) {
                this.hideRow(element);
                return;
            }
            element.hidden = false;
            this.drawRow(element, first + slot);
        });
        this.first = first;
        this.showActive();
    }

    // A row out of use keeps no cell ids, which the rows drawn now may hold.
    hideRow(element) {
        if (element.hidden) return;
        element.hidden = true;
        delete element.dataset.row;
        for (const cell of element.children) cell.removeAttribute("id");
    }

    drawRow(element, index) {
        if (element.dataset.row !== String(index)) {
            element.dataset.row = String(index);
            element.style.transform = `translateY(${index * kRowHeight}px)`;
            element.setAttribute("aria-rowindex", String(index + 2));
        }
        const [line, ...cells] = element.children;
        const number = String(this.rowNumber(index));
        if (line.textContent !== number) line.textContent = number;
        setMark(line, this.marks.rows.get(index));
        const values = this.rows[index];
        const base = index * this.header.length;
        cells.forEach((cell, column) => {
            const value = values[column] ?? "";
            if (cell.textContent !== value) cell.textContent = value;
            cell.id = `fleetCell-${index}-${column}`;
            setMark(cell, this.marks.cells.get(base + column));
        });
    }

    cellElement(row, column) {
        return document.getElementById(`fleetCell-${row}-${column}`);
    }

    showActive() {
        this.element.querySelector(".cell.active")?.classList.remove("active");
        this.element.querySelector("[aria-selected]")?.removeAttribute("aria-selected");
        const cell = this.cellElement(this.active.row, this.active.column);
        if (!cell) {
            this.element.removeAttribute("aria-activedescendant");
            return;
        }
        cell.classList.add("active");
        cell.setAttribute("aria-selected", "true");
        this.element.setAttribute("aria-activedescendant", cell.id);
    }

    // Makes a cell the active one, scrolled into view.
    moveTo(row, column) {
        if (!this.rows.length || !this.header.length) return;
        this.active = { row: clamp(row, 0, this.rows.length - 1), column: clamp(column, 0, this.header.length - 1) };
        const grid = this.element;
        const top = this.active.row * kRowHeight;
        const visibleHeight = grid.clientHeight - kRowHeight; // the header row stays on top
        if (top < grid.scrollTop) grid.scrollTop = top;
        else if (top + kRowHeight > grid.scrollTop + visibleHeight) grid.scrollTop = top + kRowHeight - visibleHeight;
        const left = this.lefts[this.active.column];
        const right = left + this.widths[this.active.column];
        if (left - this.lineWidth < grid.scrollLeft) grid.scrollLeft = left - this.lineWidth;
        else if (right > grid.scrollLeft + grid.clientWidth) grid.scrollLeft = right - grid.clientWidth;
        this.draw();
    }

    // From a message: the cell it names, the grid focused.
    goTo(row, column) {
        this.commitEdit();
        this.moveTo(Math.max(row, 0), Math.max(column, 0));
        this.element.focus({ preventScroll: true });
    }

    rowsPerPage() {
        return Math.max(1, Math.floor(this.element.clientHeight / kRowHeight) - 2);
    }

    keyDown(event) {
        if (this.editor || !this.rows.length || !this.header.length || event.altKey) return;
        const { row, column } = this.active;
        const control = event.ctrlKey || event.metaKey;
        const moves = {
            ArrowUp: [row - 1, column],
            ArrowDown: [row + 1, column],
            ArrowLeft: [row, column - 1],
            ArrowRight: [row, column + 1],
            PageUp: [row - this.rowsPerPage(), column],
            PageDown: [row + this.rowsPerPage(), column],
            Home: control ? [0, 0] : [row, 0],
            End: control ? [this.rows.length - 1, this.header.length - 1] : [row, this.header.length - 1],
        };
        if (event.key in moves) {
            event.preventDefault();
            this.moveTo(...moves[event.key]);
        } else if ((event.key === "Enter" || event.key === "F2") && !control) {
            event.preventDefault();
            this.startEdit(null);
        } else if (event.key === "Delete" && !control) {
            event.preventDefault();
            this.commit(row, column, "");
        } else if (event.key.length === 1 && !control) {
            // The character typed becomes the cell's new text.
            event.preventDefault();
            this.startEdit(event.key);
        }
    }

    cellAt(target) {
        const cell = target.closest?.(".row > *");
        if (!cell || !this.body.contains(cell)) return null;
        const row = Number(cell.parentElement.dataset.row);
        const column = cell.dataset.column === undefined ? this.active.column : Number(cell.dataset.column);
        return { row, column };
    }

    mouseDown(event) {
        if (event.button !== 0 || event.target === this.editor) return;
        const at = this.cellAt(event.target);
        if (!at) return;
        this.commitEdit();
        this.moveTo(at.row, at.column);
    }

    // text null keeps the cell's text, the caret at its end.
    startEdit(text) {
        this.moveTo(this.active.row, this.active.column);
        const { row, column } = this.active;
        const editor = makeElement("input", "editor");
        editor.value = text ?? this.rows[row][column] ?? "";
        editor.setAttribute("aria-label", `${this.header[column]}, line ${this.rowNumber(row)}`);
        Object.assign(editor.style, {
            transform: `translate(${this.lefts[column]}px, ${row * kRowHeight}px)`,
            width: `${Math.max(this.widths[column], 160)}px`,
        });
        editor.addEventListener("keydown", (event) => {
            event.stopPropagation();
            if (event.key === "Enter") {
                event.preventDefault();
                this.commitEdit();
            } else if (event.key === "Escape") {
                event.preventDefault();
                this.cancelEdit();
            } else if (event.key === "Tab") {
                event.preventDefault();
                this.commitEdit();
                this.moveTo(row, column + (event.shiftKey ? -1 : 1));
            }
        });
        editor.addEventListener("blur", () => this.commitEdit(false));
        this.editor = { element: editor, row, column };
        this.body.append(editor);
        editor.focus({ preventScroll: true });
        editor.setSelectionRange(editor.value.length, editor.value.length);
    }

    closeEditor(refocus) {
        const editor = this.editor;
        this.editor = null;
        editor.element.remove();
        if (refocus) this.element.focus({ preventScroll: true });
        return editor;
    }

    commitEdit(refocus = true) {
        if (!this.editor) return;
        const text = this.editor.element.value;
        const { row, column } = this.closeEditor(refocus);
        this.commit(row, column, text);
    }

    cancelEdit() {
        if (this.editor) this.closeEditor(true);
    }

    commit(row, column, text) {
        if (this.rows[row][column] === text) return;
        this.rows[row][column] = text;
        this.onCommit(row, column, text);
    }

    addRow(cells, lines) {
        this.rows.push(cells);
        this.lines = lines;
        this.resize();
        this.moveTo(this.rows.length - 1, 0);
        this.element.focus({ preventScroll: true });
    }
}
