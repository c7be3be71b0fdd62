// The fleet page: a table or a mission script, opened by the batch program's
// own code in WebAssembly, shown as a grid, the script, the messages and the
// map, all four following every edit. Every change goes to the module, which
// keeps the undo history, and comes back as rows to splice into the grid.
const kPastedName = "pasted text";
const kNewFleetName = "fleet.csv";
const kUnsavedQuestion = "The table has edits that are not saved. Open another and lose them?";

function byId(name) {
    return document.getElementById(name);
}

function baseName(name) {
    return name === kPastedName ? "fleet" : name.replace(/\.[^.]*$/, "") || "fleet";
}

function shipsText(count) {
    return `${count} ${count === 1 ? "ship" : "ships"}`;
}

// "14:02" today, the date before it on another day.
function editedText(time) {
    const edited = new Date(time);
    const clock = `${String(edited.getHours()).padStart(2, "0")}:${String(edited.getMinutes()).padStart(2, "0")}`;
    return edited.toDateString() === new Date().toDateString() ? clock : `${edited.toLocaleDateString()} ${clock}`;
}

function isTextField(element) {
    return (element instanceof HTMLInputElement && element.type !== "file") || element instanceof HTMLTextAreaElement;
}

// One download at a time keeps its object URL; the next one revokes it.
class Downloads {
    save(fileName, text) {
        if (this.url) URL.revokeObjectURL(this.url);
        this.url = URL.createObjectURL(new Blob([text], { type: "application/octet-stream" }));
        const link = document.createElement("a");
        link.href = this.url;
        link.download = fileName;
        link.click();
    }
}

// The row operations: the module's call for the selected rows, and the rows
// selected after it.
const kRowOperations = {
    insert: {
        call: (fleet, { first, count }) => fleet.insertShips(first, count),
        selected: ({ first, count }) => ({ first, count }),
    },
    delete: {
        call: (fleet, { first, count }) => fleet.deleteRows(first, count),
        selected: ({ first }) => ({ first, count: 1 }),
    },
    duplicate: {
        call: (fleet, { first, count }) => fleet.duplicateRows(first, count),
        selected: ({ first, count }) => ({ first: first + count, count }),
    },
    moveUp: {
        call: (fleet, { first, count }) => (first > 0 ? fleet.moveRows(first, count, first - 1) : null),
        selected: ({ first, count }) => ({ first: first - 1, count }),
    },
    moveDown: {
        call: (fleet, { first, count }, rows) =>
            (first + count < rows ? fleet.moveRows(first, count, first + 1) : null),
        selected: ({ first, count }) => ({ first: first + 1, count }),
    },
};

class FleetPage {
    constructor(fleet) {
        this.fleet = fleet;
        this.name = null;
        this.opened = null; // the bytes and name last opened, read again when a chooser changes
        this.unsaved = false;
        this.lines = 0;
        this.stale = false;
        this.note = "";
        this.kept = null; // a fleet kept from before, offered back and not yet answered
        this.downloads = new Downloads();
        this.store = new FleetStore();
        this.scriptView = new ScriptView(byId("fleetScript"), {
            lines: (first, count) => this.fleet.scriptLines(first, count),
            text: () => this.fleet.scriptText(),
        });
        this.grid = new FleetGrid(byId("fleetTable"), {
            setCells: (row, column, block) => this.setCells(row, column, block),
            setHeader: (column, text) => this.change(this.fleet.setHeader(column, text)),
            sortRows: (column, descending) => this.change(this.fleet.sortRows(column, descending), { sorted: true }),
            rowOperation: (name) => this.rowOperation(name),
            contextMenu: (x, y, column) => this.menu.open(x, y, () => this.grid.focus(), column),
            selectionChanged: () => this.map?.selectionChanged(),
        });
        this.map = new MapPanel(byId("fleetMap"), fleet, {
            change: (answer) => this.change(answer),
            select: (row, mode) => this.grid.selectShip(row, mode),
            selectedRanges: () => this.grid.selectedRanges,
            selectionOrder: () => this.grid.selectionOrder(),
            activeRow: () => (this.grid.rowCount ? this.grid.active.row : -1),
            nameOf: (row) => this.grid.rows[row]?.[this.grid.header.indexOf("sceneName")] ?? "",
        });
        this.findBar = new FindBar(byId("fleetFind"), this.grid);
        this.menu = this.makeMenu();
        this.connectOpening();
        this.connectButtons();
        this.connectKeys();
        window.addEventListener("beforeunload", (event) => {
            if (!this.unsaved) return;
            event.preventDefault();
            event.returnValue = "";
        });
        this.offerKeptFleet();
    }

    get isOpen() {
        return this.name !== null;
    }

    makeMenu() {
        const some = () => this.grid.rowCount > 0;
        const above = () => some() && this.grid.selectedRows.first > 0;
        const below = () => some() && this.grid.selectedRows.first + this.grid.selectedRows.count < this.grid.rowCount;
        const entries = [
            { name: "copy", caption: "Copy", keys: "Ctrl+C", enabled: some },
            { name: "cut", caption: "Cut", keys: "Ctrl+X", enabled: some },
            { name: "insert", caption: "Insert Ships Above", keys: "Ctrl++", enabled: some },
            { name: "delete", caption: "Delete Ships", keys: "Ctrl+-", enabled: some },
            { name: "duplicate", caption: "Duplicate Ships", keys: "Ctrl+D", enabled: some },
            { name: "moveUp", caption: "Move Up", keys: "Alt+Up", enabled: above },
            { name: "moveDown", caption: "Move Down", keys: "Alt+Down", enabled: below },
            { name: "rename", caption: "Rename Column", keys: "", enabled: () => this.grid.header.length > 0 },
        ];
        const menu = new ContextMenu(byId("fleetMenu"), entries, (name) => {
            if (name === "copy" || name === "cut") {
                this.grid.focus();
                document.execCommand(name);
            } else if (name === "rename") {
                this.grid.renameColumn(menu.column >= 0 ? menu.column : this.grid.active.column);
            } else {
                this.rowOperation(name);
            }
        });
        const open = menu.open.bind(menu);
        menu.open = (x, y, returnFocus, column) => {
            menu.column = column;
            open(x, y, returnFocus);
        };
        return menu;
    }

    connectOpening() {
        const input = byId("fleetFile");
        input.addEventListener("change", () => {
            if (input.files.length) this.openFile(input.files[0]);
            input.value = "";
        });
        document.addEventListener("dragover", (event) => {
            event.preventDefault();
            event.dataTransfer.dropEffect = "copy";
        });
        document.addEventListener("drop", (event) => {
            event.preventDefault();
            const [file] = event.dataTransfer.files;
            if (file) this.openFile(file);
            else this.openText(event.dataTransfer.getData("text/plain"));
        });
        document.addEventListener("paste", (event) => this.paste(event));
        document.addEventListener("copy", (event) => this.copyCells(event, false));
        document.addEventListener("cut", (event) => this.copyCells(event, true));
        for (const chooser of [byId("fleetEncoding"), byId("fleetSeparator")]) {
            chooser.addEventListener("change", () => {
                if (this.opened) this.open(this.opened.bytes, this.opened.name);
            });
        }
    }

    connectButtons() {
        const click = (id, action) => byId(id).addEventListener("click", action);
        click("fleetAddShip", () => this.addShip());
        click("fleetSaveTable", () => {
            this.downloads.save(`${baseName(this.name)}.csv`, this.fleet.tableBytes());
            this.unsaved = false;
        });
        // Under a name of its own: the regloads and ship texts alone are not the mission.
        click("fleetSaveScript", () => {
            const name = this.mission ? `${baseName(this.name)}-ships.txt` : `${baseName(this.name)}.txt`;
            this.downloads.save(name, this.fleet.scriptText());
        });
        click("fleetSaveMission", () => this.saveMission());
        click("fleetCopyAll", () => this.copyAll());
        click("fleetSaveMap", () => this.downloads.save(`${baseName(this.name)}.svg`, this.fleet.map));
        click("fleetUndo", () => this.undo(false));
        click("fleetRedo", () => this.undo(true));
        click("fleetFindButton", () => this.findBar.open());
        for (const name of Object.keys(kRowOperations)) {
            click(`fleet-${name}`, () => this.rowOperation(name));
        }
        // One click reads the file again in the encoding picked, as the Encoding chooser does.
        const readAs = (encoding) => {
            byId("fleetEncoding").value = encoding;
            byId("fleetEncoding").dispatchEvent(new Event("change"));
        };
        click("fleetReadAs", () => readAs("windows-1252"));
        byId("fleetReadAsOther").addEventListener("change", (event) => {
            if (event.target.value) readAs(event.target.value);
        });
        click("fleetRestoreYes", () => this.restoreKept());
        click("fleetRestoreNo", () => this.discardKept());
    }

    // Undo, redo and find anywhere on the page but in a text field, whose own they are.
    connectKeys() {
        document.addEventListener("keydown", (event) => {
            const control = (event.ctrlKey || event.metaKey) && !event.altKey;
            if (!control || !this.isOpen) return;
            const key = event.key.toLowerCase();
            if (key === "f") {
                event.preventDefault();
                this.findBar.open();
                return;
            }
            if (isTextField(event.target)) return;
            if (key === "z" || key === "y") {
                event.preventDefault();
                this.undo(key === "y" || event.shiftKey);
            }
        });
    }

    // -- opening

    async openFile(file) {
        this.open(new Uint8Array(await file.arrayBuffer()), file.name);
    }

    openText(text) {
        if (text) this.open(new TextEncoder().encode(text), kPastedName);
    }

    options(name) {
        // Pasted text is already UTF-8, whatever the file chooser says.
        const encoding = name === kPastedName ? "" : byId("fleetEncoding").value;
        return { encoding, separator: byId("fleetSeparator").value };
    }

    // Whether what is open, or kept from before, may be replaced: asked when work would be lost.
    async mayReplace(question) {
        if (this.kept) {
            const kept = this.kept;
            const text = `${question ?? "Open another fleet"}: the fleet kept from before, ${kept.name}, `
                + `${shipsText(kept.ships)}, edited ${editedText(kept.edited)}, is discarded.`;
            const answer = await ask(text, ["Discard It", "Cancel"]);
            if (answer !== 0) return false;
            this.hideKept();
            return true;
        }
        if (question && this.isOpen) {
            const loss = this.unsaved ? ", and its edits not saved with Save Table are lost" : "";
            return (await ask(`${question}: ${this.name}, ${shipsText(this.grid.rowCount)}, is closed${loss}.`,
                ["Replace", "Keep"])) === 0;
        }
        if (this.unsaved) return (await ask(kUnsavedQuestion, ["Open", "Cancel"])) === 0;
        return true;
    }

    async open(bytes, name, question) {
        if (!(await this.mayReplace(question))) return;
        this.openNow(bytes, name, this.options(name));
        this.unsaved = false;
    }

    openNow(bytes, name, options) {
        this.opened = { bytes, name };
        this.showOpened(this.fleet.open(bytes, name, options), name);
        // Kept with the fleet, so that a fleet restored is still its mission's.
        this.missionSource = this.mission ? { bytes, name, encoding: options.encoding } : null;
        this.keep();
    }

    showOpened(opened, name) {
        this.mission = this.fleet.mission();
        byId("fleetSaveMission").hidden = !this.mission;
        this.name = name;
        document.title = `${name} - Valdrek fleet`;
        this.grid.rows.length = 0;
        this.grid.apply(opened, true);
        this.map.opened();
        this.show(opened);
        this.enableFleetButtons();
        this.grid.focus();
    }

    enableFleetButtons() {
        const operations = Object.keys(kRowOperations).map((name) => `fleet-${name}`);
        for (const id of ["fleetSaveTable", "fleetFindButton", ...operations]) byId(id).disabled = false;
    }

    // -- the fleet kept in the browser

    async offerKeptFleet() {
        const kept = await this.store.read();
        if (!kept || this.isOpen) return;
        this.kept = kept;
        byId("fleetRestoreText").textContent =
            `Restore ${kept.name}, ${shipsText(kept.ships)}, edited ${editedText(kept.edited)}?`;
        byId("fleetRestore").hidden = false;
    }

    hideKept() {
        this.kept = null;
        byId("fleetRestore").hidden = true;
    }

    restoreKept() {
        const kept = this.kept;
        this.hideKept();
        // As Save Table wrote it: UTF-8 with its byte-order mark, commas.
        if (kept.mission) {
            this.showOpened(this.fleet.openKept(kept.bytes, kept.name, kept.mission), kept.name);
            this.missionSource = kept.mission;
            this.keep();
        } else {
            this.openNow(kept.bytes, kept.name, { encoding: "", separator: "" });
        }
        this.opened = null;
        this.unsaved = true;
    }

    async discardKept() {
        this.hideKept();
        await this.store.forget();
    }

    keep() {
        if (this.kept) return; // written once the author has answered for the fleet kept from before
        const name = this.name;
        const ships = this.grid.rowCount;
        const mission = this.missionSource;
        this.store.keep(() => ({ name, bytes: this.fleet.tableBytes(), mission, ships, edited: Date.now() }));
    }

    // -- changes

    // Cells from the cursor on; a block wider than the table loses the columns past its last, said in the status.
    setCells(row, column, block) {
        const room = this.grid.header.length - column;
        const wider = block.reduce((most, cells) => Math.max(most, cells.length), 0) - room;
        const fitted = wider > 0 ? block.map((cells) => cells.slice(0, room)) : block;
        this.change(this.fleet.setCells(row, column, fitted));
        if (wider > 0) {
            this.note = `${wider} pasted ${wider === 1 ? "column" : "columns"} past the table's last left out.`;
            this.showStatus();
        }
    }

    // answer: the module's Answer, or null when there was nothing to do.
    change(answer, { sorted = false } = {}) {
        if (!answer) return;
        this.grid.apply(answer);
        if (!sorted) this.grid.clearSortMark();
        this.unsaved = true;
        this.show(answer);
        this.keep();
    }

    rowOperation(name) {
        if (!this.grid.rowCount) return;
        const operation = kRowOperations[name];
        const rows = this.grid.selectedRows;
        const { column } = this.grid.active;
        const answer = operation.call(this.fleet, rows, this.grid.rowCount);
        if (!answer) return;
        this.change(answer);
        const selected = operation.selected(rows);
        if (!this.grid.rowCount) return;
        this.grid.moveTo(selected.first, column);
        if (selected.count > 1) this.grid.selectTo(selected.first + selected.count - 1, column + 1);
        this.grid.focus();
    }

    undo(redo) {
        if (!this.isOpen || this.grid.editing) return;
        const answer = redo ? this.fleet.redo() : this.fleet.undo();
        if (!answer) return;
        this.change(answer);
        if (answer.changedRow >= 0 && this.grid.rowCount) this.grid.moveTo(answer.changedRow, this.grid.active.column);
    }

    // On an empty page the first ship starts a fleet with every column.
    async addShip() {
        if (!this.isOpen) {
            if (!(await this.mayReplace())) return;
            this.name = kNewFleetName;
            document.title = `${this.name} - Valdrek fleet`;
            this.enableFleetButtons();
            this.map.opened();
        }
        this.change(this.fleet.insertShips(this.grid.rowCount, 1));
        this.grid.moveTo(this.grid.rowCount - 1, 0);
        this.grid.focus();
    }

    // -- the clipboard

    // On the grid: the text into the cells from the selection's corner (one
    // cell's text fills the whole selection). Elsewhere: a table or a script
    // to open, asked first when it would close the fleet open.
    paste(event) {
        if (isTextField(event.target)) return;
        event.preventDefault();
        const text = event.clipboardData.getData("text/plain");
        if (!text) return;
        const onGrid = this.grid.element.contains(event.target);
        if (!this.isOpen || !this.grid.header.length) {
            this.openText(text);
        } else if (onGrid) {
            let block = cellsOfText(text);
            const { top, bottom, left, right } = this.grid.range;
            if (block.length === 1 && block[0].length === 1 && (bottom > top || right > left)) {
                block = Array.from({ length: bottom - top + 1 }, () => Array(right - left + 1).fill(block[0][0]));
            }
            this.setCells(top, left, block);
            const width = block.reduce((most, cells) => Math.max(most, cells.length), 0);
            this.grid.selectBlock(top, left, Math.min(top + block.length, this.grid.rowCount) - 1,
                Math.min(left + width, this.grid.header.length) - 1);
        } else {
            this.open(new TextEncoder().encode(text), kPastedName, "Open the pasted text");
        }
    }

    copyCells(event, cut) {
        if (!this.grid.element.contains(document.activeElement) || this.grid.editing || !this.grid.rowCount) return;
        event.clipboardData.setData("text/plain", cellsAsText(this.grid.selectedCells()));
        event.preventDefault();
        if (cut) this.grid.clearSelection();
    }

    // The copy event carries the exact text, CR LF included.
    copyAll() {
        const put = (event) => {
            event.clipboardData.setData("text/plain", this.fleet.scriptText());
            event.preventDefault();
            event.stopImmediatePropagation();
        };
        document.addEventListener("copy", put, { once: true, capture: true });
        document.execCommand("copy");
        document.removeEventListener("copy", put, { capture: true });
    }

    // -- what an answer shows

    show(answer) {
        this.lines = answer.lines;
        this.stale = answer.stale;
        this.status = answer.status;
        this.messages = answer.messages;
        this.scriptView.write(answer.lines, answer.stale);
        // Nothing out of date is copied or saved.
        const noScript = !answer.lines || answer.stale;
        byId("fleetCopyAll").disabled = byId("fleetSaveScript").disabled = noScript;
        // Offered, never guessed: the file stays read as UTF-8 until an encoding is picked.
        if (answer.notUtf8 !== undefined) {
            byId("fleetEncodingOffer").hidden = !answer.notUtf8 || !this.opened;
            byId("fleetReadAsOther").value = "";
        }
        byId("fleetUndo").disabled = !answer.undo;
        byId("fleetRedo").disabled = !answer.redo;
        this.showStale(answer);
        this.showMessages(answer.messages);
        this.map.update(answer);
        byId("fleetSaveMap").disabled = byId("fleetSaveMission").disabled = answer.status !== 0;
        this.showStatus();
        if (answer.changedRow >= 0) {
            const lines = this.fleet.shipLines(answer.changedRow);
            if (lines) this.scriptView.reveal(lines[0], lines[1]);
        }
    }

    showStale(answer) {
        const note = byId("fleetStale");
        byId("fleetMap").classList.toggle("stale", answer.stale);
        note.hidden = !answer.stale;
        if (answer.stale) {
            const error = answer.messages.find((message) => message.error);
            note.textContent = `Out of date: the script and the map are the last good ones until this is mended: ${
                error?.text ?? "an error"}`;
        }
    }

    showStatus() {
        const errors = this.messages.filter((message) => message.error).length;
        const warnings = this.messages.length - errors;
        const mission = this.mission ? `a mission of ${this.mission.lines} lines, ` : "";
        const ships = mission + shipsText(this.grid.rowCount);
        const counted = [errors && `${errors} ${errors === 1 ? "error" : "errors"}`,
            warnings && `${warnings} ${warnings === 1 ? "warning" : "warnings"}`].filter(Boolean);
        const failed = this.stale ? ": the script shown is out of date" : ": no script is written";
        const outcome = this.status === 0 ? "" : failed;
        const note = this.note ? ` ${this.note}` : "";
        this.note = "";
        byId("fleetStatus").textContent = `${this.name}: ${[ships, ...counted].join(", ")}${outcome}.${note}`;
    }

    async saveMission() {
        const written = this.fleet.missionBytes();
        if (!written.bytes) {
            await ask(`The mission cannot be written: ${written.messages.join(" ")}`, ["OK"]);
            return;
        }
        this.downloads.save(this.mission.name, written.bytes);
        this.unsaved = false;
    }

    showMessages(messages) {
        const items = messages.map((message) => {
            const button = document.createElement("button");
            button.className = message.error ? "error" : "warning";
            button.textContent = message.text;
            button.addEventListener("click", () => this.grid.goTo(message.row, message.column));
            const item = document.createElement("li");
            item.append(button);
            return item;
        });
        byId("fleetMessages").replaceChildren(...items);
    }
}

// The module is compiled in the background.
openFleetModule().then((fleet) => {
    new FleetPage(fleet);
    document.documentElement.dataset.ready = "true";
    performance.mark("valdrek-fleet-usable");
});
