// Stands in for the fleet module's row calls and undo history until the fleet
// core offers them: the same calls, answered by the module that opens a
// table and edits one cell (its script, messages and map are the batch's
// own), with the rows and the history kept here. Only the test page holds it.
{
    const openCellModule = openFleetModule;

    const csvCell = (text) => `"${text.replaceAll('"', '""')}"`;
    const numberOrNull = (text) => (/^\s*-?\d+(\.\d+)?\s*$/.test(text) ? Number(text) : null);

    class FleetModuleMock {
        constructor(cells) {
            this.cells = cells;
            this.header = [];
            this.rows = [];
            this.name = "fleet.csv";
            this.past = [];
            this.future = [];
            this.good = null; // the last answer with a script: {lines, map}
        }

        // -- the calls

        open(bytes, name, options) {
            this.name = name;
            this.past = [];
            this.future = [];
            this.good = null;
            const opened = this.cells.open(bytes, name, options);
            this.header = opened.header;
            this.rows = opened.rows;
            return this.answer(opened, { header: true, splices: [{ at: 0, remove: 0, rows: this.rows }], changedRow: -1,
                rowNumbers: opened.rowNumbers });
        }

        setCells(row, column, block) {
            const before = this.rows.length;
            const rows = [...this.rows];
            block.forEach((cells, offset) => {
                while (rows.length <= row + offset) rows.push(this.header.map(() => ""));
                const changed = [...rows[row + offset]];
                cells.forEach((text, at) => {
                    changed[column + at] = text;
                });
                rows[row + offset] = changed;
            });
            const single = block.length === 1 && block[0].length === 1 && row < before;
            const step = this.step(this.header, rows, row);
            const result = single ? this.cells.setCell(row, column, block[0][0]) : this.reopen();
            return this.answer(result, { splices: [{ at: row, remove: Math.max(0, Math.min(block.length, before - row)),
                rows: rows.slice(row, row + block.length) }], changedRow: step.changedRow });
        }

        insertRows(at, added, header = this.header) {
            const rows = [...this.rows];
            rows.splice(at, 0, ...added);
            return this.change(header, rows, at);
        }

        // On an empty page the first ship starts a fleet with every column.
        insertShips(at, count) {
            const added = this.cells.addShip();
            const header = this.header.length ? this.header : added.header;
            return this.insertRows(at, Array.from({ length: count }, () => [...added.row]), header);
        }

        duplicateRows(first, count) {
            const scene = this.header.indexOf("sceneName");
            const names = new Set(scene < 0 ? [] : this.rows.map((row) => row[scene]));
            const copies = this.rows.slice(first, first + count).map((row) => {
                const copy = [...row];
                if (scene >= 0) {
                    let number = 2;
                    while (names.has(`${row[scene]}_${number}`)) ++number;
                    copy[scene] = `${row[scene]}_${number}`;
                    names.add(copy[scene]);
                }
                return copy;
            });
            return this.insertRows(first + count, copies);
        }

        deleteRows(first, count) {
            const rows = [...this.rows];
            rows.splice(first, count);
            return this.change(this.header, rows, Math.min(first, rows.length - 1));
        }

        moveRows(first, count, to) {
            const rows = [...this.rows];
            const moved = rows.splice(first, count);
            rows.splice(to, 0, ...moved);
            return this.change(this.header, rows, to);
        }

        sortRows(column, descending) {
            const order = (a, b) => {
                const [x, y] = [numberOrNull(a[column]), numberOrNull(b[column])];
                if (x !== null && y !== null) return x - y;
                return a[column] < b[column] ? -1 : a[column] > b[column] ? 1 : 0;
            };
            const rows = [...this.rows].sort((a, b) => (descending ? order(b, a) : order(a, b)));
            return this.change(this.header, rows, -1);
        }

        setHeader(column, text) {
            const header = [...this.header];
            header[column] = text;
            return this.change(header, this.rows, -1);
        }

        undo() {
            return this.travel(this.past, this.future);
        }

        redo() {
            return this.travel(this.future, this.past);
        }

        scriptLines(first, count) {
            return this.lines().slice(first, first + count);
        }

        scriptText() {
            const lines = this.lines();
            return lines.length ? `${lines.join("\r\n")}\r\n` : "";
        }

        shipLines(row) {
            const scene = this.header.indexOf("sceneName");
            if (scene < 0 || !this.rows[row]) return null;
            const lines = this.lines();
            const first = lines.findIndex((line) => line.startsWith(`CREATE_SHIP  ${this.rows[row][scene]},`));
            if (first < 0) return null;
            let last = first;
            while (last + 1 < lines.length && lines[last + 1] !== "") ++last;
            return [first, last];
        }

        tableBytes() {
            return this.cells.tableBytes();
        }

        get map() {
            if (this.current.status !== 0) return this.good?.map ?? "";
            this.good.map ??= this.current.map;
            return this.good.map;
        }

        // -- the history

        step(header, rows, changedRow) {
            const step = { header: this.header, rows: this.rows, changedRow };
            this.past.push(step);
            this.future = [];
            this.header = header;
            this.rows = rows;
            return step;
        }

        change(header, rows, changedRow) {
            const before = this.rows.length;
            const headerChanged = header !== this.header;
            this.step(header, rows, changedRow);
            return this.answer(this.reopen(), { header: headerChanged, changedRow,
                splices: [{ at: 0, remove: before, rows: this.rows }] });
        }

        travel(from, to) {
            const step = from.pop();
            if (!step) return null;
            const before = this.rows.length;
            const headerChanged = step.header !== this.header;
            to.push({ header: this.header, rows: this.rows, changedRow: step.changedRow });
            this.header = step.header;
            this.rows = step.rows;
            return this.answer(this.reopen(), { header: headerChanged, changedRow: step.changedRow,
                splices: [{ at: 0, remove: before, rows: this.rows }] });
        }

        // The table as CSV, opened again under its name: the messages name the same file.
        reopen() {
            const text = [this.header, ...this.rows].map((row) => row.map(csvCell).join(",")).join("\r\n");
            return this.cells.open(new TextEncoder().encode(`${text}\r\n`), this.name, { encoding: "", separator: "," });
        }

        lines() {
            if (this.current.status !== 0) return this.good?.lines ?? [];
            return this.good.lines;
        }

        // The cell module names a header's fault in its text only; the calls to come say its column.
        onItsColumn(message) {
            const named = message.row < 0 && message.column < 0 && /column "([^"]*)"/.exec(message.text);
            return named ? { ...message, column: this.header.lastIndexOf(named[1]) } : message;
        }

        answer(result, { header, splices, changedRow, rowNumbers }) {
            this.current = result;
            if (result.status === 0) {
                const script = result.script;
                this.good = { lines: script ? script.replace(/\r\n$/, "").split("\r\n") : [], map: null };
            }
            const lines = this.lines();
            return {
                splices,
                header: header ? this.header : undefined,
                rowNumbers,
                messages: result.messages.map((message) => this.onItsColumn(message)),
                status: result.status,
                lines: lines.length,
                stale: result.status !== 0 && this.good !== null,
                undo: this.past.length > 0,
                redo: this.future.length > 0,
                changedRow: Math.min(changedRow, this.rows.length - 1),
            };
        }
    }

    // eslint-disable-next-line no-global-assign
    openFleetModule = async () => new FleetModuleMock(await openCellModule());
}
