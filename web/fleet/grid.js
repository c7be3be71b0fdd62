// The table as a spreadsheet grid on SlickGrid, which draws only the rows in
// view. The page's copy of the rows changes only by the module's answers: an
// edit, a paste or a row operation goes to the page as an action, and the
// grid shows the splices that come back. The keys are the grid's own, caught
// before SlickGrid's: the habits of LibreOffice Calc and Excel.
const kRowHeight = 22;
const kSampledRows = 5000;
const kLineColumn = 0; // SlickGrid's column 0 shows each row's line in the table
const kDoubleClickTime = 300;
// No column is wider than 360 px: a longer text is measured and drawn cut, since
// laying out megabytes of it holds the page for seconds. Editing takes it whole.
const kLongestCellDrawn = 1000;

function clamp(value, low, high) {
    return Math.min(Math.max(value, low), high);
}

// Several messages on one place: their texts joined by line breaks, an error
// outweighing warnings.
function addMark(marks, key, message) {
    const mark = marks.get(key);
    if (mark === undefined) marks.set(key, { text: message.text, error: message.error });
    else marks.set(key, { text: `${mark.text}\n${message.text}`, error: mark.error || message.error });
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

// The rows a splice list leaves, applied in order to the rows given (changed in place).
function applySplices(rows, splices) {
    for (const { at, remove, rows: added } of splices) {
        if (added.length < 10000 && remove < 10000) {
            rows.splice(at, remove, ...added);
        } else {
            // Too many for one call's arguments.
            const tail = rows.slice(at + remove);
            rows.length = at;
            for (const row of added) rows.push(row);
            for (const row of tail) rows.push(row);
        }
    }
}

class FleetGrid {
    // actions: what the author asks of the fleet, each answered by the page
    // through apply(): setCells(row, column, block), setHeader(column, text),
    // sortRows(column, descending), rowOperation(name), contextMenu(x, y, column): column is
    // the header's clicked on, or -1; selectionChanged() when other rows are selected.
    constructor(element, actions) {
        this.element = element;
        this.actions = actions;
        this.header = [];
        this.rows = [];
        this.rowNumbers = null; // each row's line, where they do not follow each other
        this.firstRow = 2; // row 0's line, where they do
        this.widths = [];
        this.marks = { cells: new Map(), rows: new Map(), columns: new Map() };
        this.anchor = null; // the selection's fixed corner; the active cell is the other
        this.sortShown = [];
        this.marksVersion = 0;
        this.measure = document.createElement("canvas").getContext("2d");
        this.grid = new Slick.Grid(element, this.rows, [], {
            rowHeight: kRowHeight,
            headerRowHeight: kRowHeight,
            editable: true,
            autoEdit: false,
            enableCellNavigation: true,
            enableColumnReorder: false,
            enableHtmlRendering: false,
            enableTextSelectionOnCells: false,
            editCommandHandler: (item, column, command) =>
                this.actions.setCells(command.row, column.field, [[command.serializedValue]]),
        });
        this.selection = new Slick.CellSelectionModel({ selectActiveCell: true });
        this.grid.setSelectionModel(this.selection);
        element.setAttribute("aria-rowcount", "1");
        element.setAttribute("aria-colcount", "1");
        this.quietenTabStops();
        this.connect();
    }

    // The grid is one Tab stop, and the element focused is the grid itself,
    // whose aria-activedescendant is the active cell: SlickGrid's panes would
    // be more stops, and its hidden focus targets have no role.
    quietenTabStops() {
        for (const stop of this.element.querySelectorAll("[tabindex]")) {
            stop.tabIndex = -1;
            // SlickGrid's focus targets: fixed, out of sight.
            if (stop.style.position === "fixed") {
                stop.addEventListener("focus", () => this.element.focus({ preventScroll: true }));
            }
        }
        for (const viewport of this.element.querySelectorAll(".slick-viewport")) viewport.tabIndex = -1;
        this.element.tabIndex = 0;
    }

    connect() {
        const grid = this.grid;
        this.element.addEventListener("keydown", (event) => this.keyDown(event), true);
        grid.onRendered.subscribe(() => this.labelRendered());
        grid.onActiveCellChanged.subscribe(() => this.showActive());
        grid.onHeaderCellRendered.subscribe((_, { node, column }) => this.labelHeader(node, column));
        // A header's click sorts once it is not the first of a double click, which renames.
        grid.onBeforeSort.subscribe((_, { sortCol, sortAsc }) => {
            clearTimeout(this.sortTimer);
            this.sortTimer = setTimeout(() => {
                this.actions.sortRows(sortCol.field, !sortAsc);
                this.sortShown = [{ columnId: sortCol.id, sortAsc }];
                grid.setSortColumns(this.sortShown);
            }, kDoubleClickTime);
            return false;
        });
        grid.onClick.subscribe((event, { row, cell }) => {
            const shift = event.getNativeEvent().shiftKey;
            if (cell === kLineColumn) {
                this.selectRows(row, shift);
                event.stopImmediatePropagation();
            } else if (shift && this.anchor) {
                this.selectTo(row, cell);
                event.stopImmediatePropagation();
            }
        });
        this.selection.onSelectedRangesChanged.subscribe(() => {
            this.actions.selectionChanged();
            const [range] = this.selection.getSelectedRanges();
            const active = grid.getActiveCell();
            if (!range || !active) return;
            // A range dragged with the mouse: its corner away from the active cell is the anchor.
            this.anchor = {
                row: range.fromRow === active.row ? range.toRow : range.fromRow,
                column: range.fromCell === active.cell ? range.toCell : range.fromCell,
            };
        });
        this.element.addEventListener("dblclick", (event) => {
            const header = event.target.closest(".slick-header-column");
            const column = header && this.grid.getColumns()[this.grid.getColumnIndex(header.dataset.id)];
            if (!column || column.field === "line") return;
            clearTimeout(this.sortTimer);
            this.grid.setSortColumns(this.sortShown);
            this.renameColumn(column.field);
        });
        this.element.addEventListener("contextmenu", (event) => {
            const header = event.target.closest(".slick-header-column");
            const cell = grid.getCellFromEvent(event);
            if (cell && cell.cell !== kLineColumn && !this.inSelection(cell.row, cell.cell)) {
                grid.setActiveCell(cell.row, cell.cell);
            } else if (cell?.cell === kLineColumn && !this.inSelection(cell.row, 1)) {
                this.selectRows(cell.row, false);
            }
            event.preventDefault();
            this.actions.contextMenu(event.clientX, event.clientY, header ? this.headerColumnOf(header) : -1);
        });
        new ResizeObserver(() => grid.resizeCanvas()).observe(this.element);
    }

    headerColumnOf(header) {
        return this.grid.getColumns()[this.grid.getColumnIndex(header.dataset.id)]?.field ?? -1;
    }

    get rowCount() {
        return this.rows.length;
    }

    get editing() {
        return Boolean(this.grid.getCellEditor());
    }

    // -- what the module answered

    // answer: {splices, header, rowNumbers, messages}; opened: a new table, the cursor at its start.
    apply(answer, opened = false) {
        const before = this.rows.length;
        if (answer.header) this.header = answer.header;
        applySplices(this.rows, answer.splices);
        this.rowNumbers = answer.rowNumbers ?? null;
        this.firstRow = answer.firstRow ?? this.firstRow;
        const widened = this.measureColumns(opened || answer.header ? null : answer.splices);
        if (answer.header || widened || opened) this.setColumns();
        this.setMessages(answer.messages);
        this.grid.updateRowCount();
        if (this.rows.length !== before || answer.rowNumbers || this.rowNumbers || !answer.splices.length) {
            this.grid.invalidateAllRows();
        } else {
            const changed = [];
            for (const { at, rows } of answer.splices) {
                for (let row = at; row < at + rows.length; ++row) changed.push(row);
            }
            this.grid.invalidateRows(changed);
        }
        this.grid.render();
        this.element.setAttribute("aria-rowcount", String(this.rows.length + 1));
        this.element.setAttribute("aria-colcount", String(this.header.length + 1));
        if (opened) {
            this.grid.scrollRowToTop(0);
            this.moveTo(0, 0);
        }
    }

    lineOf(row) {
        return this.rowNumbers?.[row] ?? this.firstRow + row;
    }

    // Widths from the text each column holds (a spread of a long table's rows);
    // after an edit, only the rows it changed, which may widen a column.
    measureColumns(splices) {
        const font = getComputedStyle(this.element);
        this.measure.font = `${font.fontSize} ${font.fontFamily}`;
        const width = (text) => this.measure.measureText(text).width;
        const fit = (text) => clamp(Math.ceil(width(text.slice(0, kLongestCellDrawn))) + 14, 44, 360);
        let widths;
        let rows;
        if (splices === null) {
            widths = this.header.map((name) => fit(name) + 18); // room for the sort arrow
            const step = Math.max(1, Math.floor(this.rows.length / kSampledRows));
            rows = [];
            for (let row = 0; row < this.rows.length; row += step) rows.push(this.rows[row]);
        } else {
            widths = [...this.widths];
            rows = splices.flatMap((splice) => splice.rows);
        }
        for (const cells of rows) {
            cells.forEach((text, column) => {
                if (text.length * 9 + 14 > widths[column]) widths[column] = Math.max(widths[column], fit(text));
            });
        }
        const lastLine = String(this.lineOf(this.rows.length - 1));
        widths.line = fit(lastLine.replace(/./g, "0")) + 4;
        const widened = widths.some((w, column) => w !== this.widths[column]) || widths.line !== this.widths.line;
        this.widths = widths;
        return widened;
    }

    setColumns() {
        const line = {
            id: "line", name: "Line", field: "line", width: this.widths.line, focusable: false, selectable: false,
            resizable: false, cssClass: "line", headerCssClass: "line",
            formatter: (row) => String(this.lineOf(row)),
        };
        const columns = this.header.map((name, column) => ({
            id: `c${column}`, name, field: column, width: this.widths[column], sortable: true,
            formatter: (row, cell, value) => (value ?? "").slice(0, kLongestCellDrawn),
            editor: CellEditor,
            entries: this.entriesOf(name),
            editorLabel: (row) => `${name}, line ${this.lineOf(row)}`,
        }));
        this.grid.setColumns([line, ...columns]);
    }

    // The catalogue's entries for a list column; the fleet's sceneNames for targetName.
    entriesOf(name) {
        if (name in kColumnLists) return () => kColumnLists[name];
        if (name !== "targetName") return undefined;
        return () => {
            const column = this.header.indexOf("sceneName");
            return column < 0 ? [] : [...new Set(this.rows.map((row) => row[column]).filter(Boolean))];
        };
    }

    // Messages as marks: a cell, a row (column -1) or a column of the header (row -1).
    setMessages(messages) {
        const marks = { cells: new Map(), rows: new Map(), columns: new Map() };
        const styles = {};
        const style = (row, id, error) => {
            styles[row] ??= {};
            styles[row][id] = error || styles[row][id] === "marked error" ? "marked error" : "marked";
        };
        for (const message of messages) {
            if (message.row >= 0 && message.column >= 0) {
                addMark(marks.cells, message.row * this.header.length + message.column, message);
                style(message.row, `c${message.column}`, message.error);
            } else if (message.row >= 0) {
                addMark(marks.rows, message.row, message);
                style(message.row, "line", message.error);
            } else if (message.column >= 0) {
                addMark(marks.columns, message.column, message);
            }
        }
        this.marks = marks;
        ++this.marksVersion;
        this.grid.setCellCssStyles("marks", styles);
        this.header.forEach((_, column) => {
            const node = this.grid.getHeaderColumn(`c${column}`);
            if (node) setMark(node, marks.columns.get(column));
        });
    }

    labelHeader(node, column) {
        node.setAttribute("aria-colindex", String(this.grid.getColumnIndex(column.id) + 1));
        if (column.field !== "line") setMark(node, this.marks.columns.get(column.field));
        node.parentElement?.setAttribute("aria-rowindex", "1");
    }

    // The rows drawn get their place for assistive technology, their cells ids
    // (the active one is the grid's aria-activedescendant) and their marks' texts,
    // each row once for each set of marks: scrolling draws a few rows a frame.
    // SlickGrid draws only the columns in view too, so each cell is found by its column.
    labelRendered() {
        const { top, bottom, leftPx } = this.grid.getRenderedRange();
        const width = this.header.length;
        const labelled = `${this.marksVersion}:${leftPx}`;
        for (let row = top; row <= Math.min(bottom, this.rows.length - 1); ++row) {
            const line = this.grid.getCellNode(row, kLineColumn);
            if (!line || line.dataset.labelled === labelled) continue;
            line.dataset.labelled = labelled;
            line.setAttribute("role", "rowheader");
            line.setAttribute("aria-colindex", "1");
            line.parentElement.setAttribute("aria-rowindex", String(row + 2));
            setMark(line, this.marks.rows.get(row));
            for (let column = 0; column < width; ++column) {
                const cell = this.grid.getCellNode(row, column + 1);
                if (!cell) continue;
                cell.id = `fleetCell-${row}-${column}`;
                cell.setAttribute("aria-colindex", String(column + 2));
                const mark = this.marks.cells.get(row * width + column);
                if (mark !== undefined || cell.hasAttribute("title")) setMark(cell, mark);
            }
        }
        this.showActive();
    }

    showActive() {
        const active = this.grid.getActiveCell();
        const id = active && this.grid.getCellNode(active.row, active.cell)?.id;
        if (id) this.element.setAttribute("aria-activedescendant", id);
        else this.element.removeAttribute("aria-activedescendant");
    }

    // -- the cursor and the selection

    get active() {
        const active = this.grid.getActiveCell();
        return active ? { row: active.row, column: active.cell - 1 } : { row: 0, column: 0 };
    }

    // The selection as rows and columns of the table: {top, bottom, left, right}.
    get range() {
        const [range] = this.selection.getSelectedRanges();
        const { row, column } = this.active;
        if (!range) return { top: row, bottom: row, left: column, right: column };
        return { top: range.fromRow, bottom: range.toRow, left: range.fromCell - 1, right: range.toCell - 1 };
    }

    inSelection(row, cell) {
        const range = this.range;
        return row >= range.top && row <= range.bottom && cell - 1 >= range.left && cell - 1 <= range.right;
    }

    // Makes a cell the active one, scrolled into view, the selection that cell alone.
    moveTo(row, column) {
        if (!this.rows.length || !this.header.length) return;
        row = clamp(row, 0, this.rows.length - 1);
        column = clamp(column, 0, this.header.length - 1);
        this.grid.scrollCellIntoView(row, column + 1, false);
        this.grid.setActiveCell(row, column + 1);
        this.anchor = { row, column: column + 1 };
        this.selection.setSelectedRanges([new Slick.Range(row, column + 1, row, column + 1)]);
        this.showActive();
    }

    // The selection from the anchor to a cell, the cell made active.
    selectTo(row, cell) {
        row = clamp(row, 0, this.rows.length - 1);
        cell = clamp(cell, 1, this.header.length);
        const anchor = this.anchor ?? { row, column: cell };
        this.grid.scrollCellIntoView(row, cell, false);
        this.grid.setActiveCell(row, cell);
        this.anchor = anchor;
        this.selection.setSelectedRanges([new Slick.Range(anchor.row, anchor.column, row, cell)]);
        this.showActive();
    }

    // A block selected, the active cell at its top left where it stays in view: after a paste.
    selectBlock(top, left, bottom, right) {
        this.moveTo(top, left);
        this.selection.setSelectedRanges([new Slick.Range(top, left + 1, bottom, right + 1)]);
        this.anchor = { row: top, column: left + 1 };
    }

    // A click on a row's line selects the row; with Shift, the rows from the anchor's.
    selectRows(row, extend) {
        const from = extend && this.anchor ? this.anchor.row : row;
        this.grid.setActiveCell(row, 1);
        this.anchor = { row: from, column: 1 };
        this.selection.setSelectedRanges([new Slick.Range(from, 1, row, this.header.length)]);
        this.showActive();
    }

    selectAll() {
        if (!this.rows.length) return;
        const { row, column } = this.active;
        this.grid.setActiveCell(row, column + 1);
        this.selection.setSelectedRanges([new Slick.Range(0, 1, this.rows.length - 1, this.header.length)]);
        this.anchor = { row: 0, column: 1 };
    }

    // Every row with a cell selected, as ranges [first, last]: the map shows them.
    get selectedRanges() {
        if (!this.rows.length) return [];
        const ranges = this.selection.getSelectedRanges();
        if (!ranges.length) return [[this.active.row, this.active.row]];
        return ranges.map((range) => [range.fromRow, range.toRow]);
    }

    // The selected rows, the anchor's first, then the others in table order:
    // the ships arranged around the first.
    selectionOrder() {
        const rows = new Set();
        if (this.anchor && this.selectedRanges.some(([first, last]) => this.anchor.row >= first && this.anchor.row <= last)) {
            rows.add(this.anchor.row);
        }
        const ranges = [...this.selectedRanges].sort((a, b) => a[0] - b[0]);
        for (const [first, last] of ranges) {
            for (let row = first; row <= last; ++row) rows.add(row);
        }
        return [...rows];
    }

    // A ship picked on the map: "only" its row selected, the cursor on it in the
    // column it was in; "extend" the rows from the anchor's to it; "toggle" its
    // row added to the selection or taken out of it.
    selectShip(row, mode) {
        const { column } = this.active;
        const whole = (from, to) => new Slick.Range(from, 1, to, this.header.length);
        if (mode === "toggle") {
            const ranges = this.selection.getSelectedRanges();
            const holding = ranges.find((range) => row >= range.fromRow && row <= range.toRow);
            const kept = ranges.filter((range) => range !== holding);
            if (holding) {
                if (holding.fromRow < row) kept.push(whole(holding.fromRow, row - 1));
                if (holding.toRow > row) kept.push(whole(row + 1, holding.toRow));
            } else {
                kept.push(whole(row, row));
            }
            this.selection.setSelectedRanges(kept);
            return;
        }
        const from = mode === "extend" && this.anchor ? this.anchor.row : row;
        this.grid.scrollRowIntoView(row, false);
        this.grid.setActiveCell(row, column + 1);
        this.anchor = { row: from, column: 1 };
        this.selection.setSelectedRanges([whole(Math.min(from, row), Math.max(from, row))]);
        this.showActive();
    }

    // The rows the selection spans: {first, count}.
    get selectedRows() {
        const { top, bottom } = this.range;
        return { first: top, count: bottom - top + 1 };
    }

    // The selected block of cells, as text rows.
    selectedCells() {
        const { top, bottom, left, right } = this.range;
        return this.rows.slice(top, bottom + 1).map((row) => row.slice(left, right + 1).map((text) => text ?? ""));
    }

    // From a message or a find: the cell named, the grid focused.
    goTo(row, column) {
        this.grid.getEditorLock().commitCurrentEdit();
        this.moveTo(Math.max(row, 0), Math.max(column, 0));
        this.focus();
    }

    focus() {
        this.element.focus({ preventScroll: true });
    }

    // Where Ctrl+Arrow goes: the edge of the block of filled cells the cursor
    // is in, or the next filled cell past empty ones, or the table's edge.
    dataEdge(row, column, rowStep, columnStep) {
        const filled = (r, c) => (this.rows[r][c] ?? "") !== "";
        const inside = (r, c) => r >= 0 && r < this.rows.length && c >= 0 && c < this.header.length;
        let r = row + rowStep;
        let c = column + columnStep;
        if (!inside(r, c)) return [row, column];
        if (filled(row, column) && filled(r, c)) {
            while (inside(r + rowStep, c + columnStep) && filled(r + rowStep, c + columnStep)) {
                r += rowStep;
                c += columnStep;
            }
            return [r, c];
        }
        while (!filled(r, c) && inside(r + rowStep, c + columnStep)) {
            r += rowStep;
            c += columnStep;
        }
        return [r, c];
    }

    rowsPerPage() {
        return Math.max(1, Math.floor(this.grid.getViewportNode().clientHeight / kRowHeight) - 1);
    }

    // -- keys

    keyDown(event) {
        if (!this.rows.length || !this.header.length) return;
        if (event.target.closest(".slick-header-column")) return; // a column being renamed
        if (this.editing) this.editingKey(event);
        else this.cursorKey(event);
    }

    editingKey(event) {
        const editor = this.grid.getCellEditor();
        editor.keyDown?.(event);
        if (event.defaultPrevented) {
            event.stopPropagation();
            return;
        }
        const { row, column } = this.active;
        const step = {
            Enter: [event.shiftKey ? -1 : 1, 0],
            Tab: [0, event.shiftKey ? -1 : 1],
        }[event.key];
        if (step && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
            event.stopPropagation();
            // The answer may change the rows; the cursor moves after it.
            if (this.grid.getEditorLock().commitCurrentEdit()) this.moveTo(row + step[0], column + step[1]);
            this.focus();
        } else if (event.key === "Escape") {
            event.preventDefault();
            event.stopPropagation();
            this.grid.getEditorLock().cancelCurrentEdit();
            this.focus();
        } else {
            // Everything else is the text field's, not SlickGrid's navigation.
            event.stopPropagation();
        }
    }

    cursorKey(event) {
        const { row, column } = this.active;
        const control = event.ctrlKey || event.metaKey;
        const shift = event.shiftKey;
        const key = event.key;
        const done = () => {
            event.preventDefault();
            event.stopPropagation();
        };
        if (event.altKey) {
            if (key === "ArrowUp" || key === "ArrowDown") {
                done();
                this.actions.rowOperation(key === "ArrowUp" ? "moveUp" : "moveDown");
            }
            return;
        }
        const last = { row: this.rows.length - 1, column: this.header.length - 1 };
        const steps = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
        let to = null;
        if (key in steps) {
            const [rowStep, columnStep] = steps[key];
            to = control ? this.dataEdge(row, column, rowStep, columnStep) : [row + rowStep, column + columnStep];
        } else if (key === "PageUp" || key === "PageDown") {
            to = [row + (key === "PageUp" ? -1 : 1) * this.rowsPerPage(), column];
        } else if (key === "Home") {
            to = control ? [0, 0] : [row, 0];
        } else if (key === "End") {
            to = control ? [last.row, last.column] : [row, last.column];
        }
        if (to) {
            done();
            if (shift) this.selectTo(to[0], to[1] + 1);
            else this.moveTo(...to);
            return;
        }
        if (key === "Tab" && !control) {
            const next = column + (shift ? -1 : 1);
            // Past the row's first or last cell, Tab leaves the grid: it stays one Tab stop.
            if (next < 0 || next > last.column) {
                event.stopPropagation();
                return;
            }
            done();
            this.moveTo(row, next);
        } else if ((key === "Enter" || key === "F2") && !control) {
            done();
            this.edit(undefined);
        } else if (key === "Backspace" && !control) {
            done();
            this.edit("");
        } else if (key === "Delete" && !control) {
            done();
            this.clearSelection();
        } else if (control && key.toLowerCase() === "a" && !shift) {
            done();
            this.selectAll();
        } else if (control && (key === "+" || key === "=")) {
            done();
            this.actions.rowOperation("insert");
        } else if (control && key === "-") {
            done();
            this.actions.rowOperation("delete");
        } else if (control && key.toLowerCase() === "d" && !shift) {
            done();
            this.actions.rowOperation("duplicate");
        } else if (key === "ContextMenu" || (shift && key === "F10")) {
            done();
            const box = this.grid.getActiveCellNode()?.getBoundingClientRect() ?? this.element.getBoundingClientRect();
            this.actions.contextMenu(box.left + 4, box.bottom, -1);
        } else if (control && ["c", "x", "v"].includes(key.toLowerCase())) {
            // The browser's copy, cut and paste events carry the text; SlickGrid must not see the keys.
            event.stopPropagation();
        } else if (key.length === 1 && !control) {
            // A character typed replaces the cell's text.
            done();
            this.edit(key);
        } else if (!control && key !== "Escape") {
            event.stopPropagation();
        }
    }

    // text undefined keeps the cell's text, the caret at its end.
    edit(text) {
        const { row, column } = this.active;
        this.moveTo(row, column);
        this.grid.editActiveCell(undefined, false, { text });
    }

    clearSelection() {
        const { top, left } = this.range;
        const block = this.selectedCells().map((row) => row.map(() => ""));
        if (block.some((row) => row.length)) this.actions.setCells(top, left, block);
    }

    // A header cell renamed in place, as a cell is edited: Enter commits, Escape cancels.
    renameColumn(column) {
        const node = this.grid.getHeaderColumn(`c${column}`);
        if (!node) return;
        const input = document.createElement("input");
        input.className = "editor";
        input.value = this.header[column];
        input.setAttribute("aria-label", `Column ${this.header[column]}`);
        let finished = false;
        const finish = (commit) => {
            if (finished) return;
            finished = true;
            input.remove();
            if (commit && input.value !== this.header[column]) this.actions.setHeader(column, input.value);
            this.focus();
        };
        input.addEventListener("keydown", (event) => {
            event.stopPropagation();
            if (event.key === "Enter") finish(true);
            else if (event.key === "Escape") finish(false);
        });
        input.addEventListener("blur", () => finish(true));
        input.addEventListener("mousedown", (event) => event.stopPropagation());
        input.addEventListener("click", (event) => event.stopPropagation());
        node.append(input);
        input.focus();
        input.select();
    }

    // After a change other than a sort, no column shows a sort.
    clearSortMark() {
        this.sortShown = [];
        this.grid.setSortColumns(this.sortShown);
    }
}
