// The fleet page: a table or a mission script, opened by the batch program's
// own code in WebAssembly, shown as a grid, the script, the messages and the
// map, all four following every edit.
// Up to this many ships the map is inline SVG, its titles shown on hover;
// beyond, an image, which Chromium draws in one go on the page's thread:
// about a second at 10,000 ships and 15 s at 100,000, so past that only on demand.
const kInlineMapShips = 2000;
const kShownMapShips = 10000;
const kPastedName = "pasted text";
const kNewFleetName = "fleet.csv";
const kUnsavedQuestion = "The table has edits that are not saved. Open another and lose them?";

function byId(name) {
    return document.getElementById(name);
}

function baseName(name) {
    return name === kPastedName ? "fleet" : name.replace(/\.[^.]*$/, "") || "fleet";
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

class FleetPage {
    constructor(fleet) {
        this.fleet = fleet;
        this.name = null;
        this.opened = null; // the bytes and name last opened, read again when a chooser changes
        this.unsaved = false;
        this.ships = 0;
        this.mapUrl = null;
        this.downloads = new Downloads();
        this.scriptView = new ScriptView(byId("fleetScript"), () => this.fleet.scriptText());
        this.grid = new FleetGrid(byId("fleetTable"), (row, column, text) => this.edited(row, column, text));
        this.connectOpening();
        this.connectButtons();
        window.addEventListener("beforeunload", (event) => {
            if (!this.unsaved) return;
            event.preventDefault();
            event.returnValue = "";
        });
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
        // A paste anywhere but into a field opens the pasted text; one line
        // pasted on the grid is the active cell's new text.
        document.addEventListener("paste", (event) => {
            const target = event.target;
            if (target instanceof HTMLInputElement && target.type !== "file") return;
            event.preventDefault();
            const text = event.clipboardData.getData("text/plain");
            if (target === this.grid.element && this.grid.rows.length && !/[\r\n]/.test(text)) {
                this.grid.commit(this.grid.active.row, this.grid.active.column, text);
            } else {
                this.openText(text);
            }
        });
        for (const chooser of [byId("fleetEncoding"), byId("fleetSeparator")]) {
            chooser.addEventListener("change", () => {
                if (this.opened) this.open(this.opened.bytes, this.opened.name);
            });
        }
    }

    connectButtons() {
        byId("fleetAddShip").addEventListener("click", () => this.addShip());
        byId("fleetSaveTable").addEventListener("click", () => {
            this.downloads.save(`${baseName(this.name)}.csv`, this.fleet.tableBytes());
            this.unsaved = false;
        });
        byId("fleetSaveScript").addEventListener("click", () => {
            this.downloads.save(`${baseName(this.name ?? kPastedName)}.txt`, this.fleet.scriptText());
        });
        byId("fleetCopyAll").addEventListener("click", () => this.copyAll());
        byId("fleetSaveMap").addEventListener("click", () => {
            this.downloads.save(`${baseName(this.name)}.svg`, this.fleet.map);
        });
    }

    // The copy event carries the exact text, CR LF included.
    copyAll() {
        const put = (event) => {
            event.clipboardData.setData("text/plain", this.fleet.scriptText());
            event.preventDefault();
        };
        document.addEventListener("copy", put, { once: true });
        document.execCommand("copy");
        document.removeEventListener("copy", put);
    }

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

    open(bytes, name) {
        if (this.unsaved && !window.confirm(kUnsavedQuestion)) return;
        const opened = this.fleet.open(bytes, name, this.options(name));
        this.opened = { bytes, name };
        this.name = name;
        document.title = `${name} - Valdrek fleet`;
        this.unsaved = false;
        this.grid.setTable(opened.header, opened.splices[0].rows, opened);
        this.show(opened);
        byId("fleetSaveTable").disabled = false;
        this.grid.element.focus({ preventScroll: true });
    }

    edited(row, column, text) {
        this.unsaved = true;
        this.show(this.fleet.setCells(row, column, [[text]]));
    }

    // On an empty page the first ship starts a fleet with every column.
    addShip() {
        const added = this.fleet.insertShips(this.grid.rows.length, 1);
        this.unsaved = true;
        if (this.name === null) {
            this.name = kNewFleetName;
            this.grid.setTable(added.header, [], added);
            byId("fleetSaveTable").disabled = false;
        }
        this.grid.addRow(added.splices[0].rows[0], added);
        this.show(added);
    }

    show(update) {
        this.ships = this.grid.rows.length;
        this.scriptView.show(update.lines, (first, count) => this.fleet.scriptLines(first, count));
        // A table with an error has no script to copy or save.
        byId("fleetCopyAll").disabled = byId("fleetSaveScript").disabled = update.status !== 0;
        this.grid.setLines(update);
        this.grid.setMessages(update.messages);
        this.showMessages(update.messages);
        this.showMap(update);
        this.showStatus(update);
    }

    showStatus(update) {
        const errors = update.messages.filter((message) => message.error).length;
        const warnings = update.messages.length - errors;
        const ships = `${this.ships} ${this.ships === 1 ? "ship" : "ships"}`;
        const counted = [errors && `${errors} ${errors === 1 ? "error" : "errors"}`,
            warnings && `${warnings} ${warnings === 1 ? "warning" : "warnings"}`].filter(Boolean);
        const outcome = update.status === 0 ? "" : ": no script is written";
        byId("fleetStatus").textContent = `${this.name}: ${[ships, ...counted].join(", ")}${outcome}.`;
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

    // The module draws the map when it is read: a large fleet's only when asked for.
    showMap(update) {
        this.mapOf = update;
        byId("fleetSaveMap").disabled = update.status !== 0;
        const container = byId("fleetMap");
        if (this.mapUrl) URL.revokeObjectURL(this.mapUrl);
        this.mapUrl = null;
        if (this.ships > kShownMapShips && update.status === 0) {
            const note = document.createElement("p");
            note.textContent = `The map of ${this.ships} ships takes the browser many seconds to draw. `;
            const button = document.createElement("button");
            button.textContent = "Show Map";
            button.addEventListener("click", () => this.showMapImage(this.fleet.map));
            note.append(button);
            container.replaceChildren(note);
            return;
        }
        if (update.status !== 0 || this.ships <= kInlineMapShips) {
            container.innerHTML = this.fleet.map;
        } else {
            // After the grid and the script are painted, unless an edit has come since.
            requestAnimationFrame(() => setTimeout(() => {
                if (this.mapOf === update) this.showMapImage(this.fleet.map);
            }));
        }
    }

    showMapImage(svg) {
        if (this.mapUrl) URL.revokeObjectURL(this.mapUrl);
        this.mapUrl = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
        const image = document.createElement("img");
        image.src = this.mapUrl;
        image.alt = `Map of ${this.ships} ships`;
        byId("fleetMap").replaceChildren(image);
    }
}

// The module is compiled in the background.
openFleetModule().then((fleet) => {
    new FleetPage(fleet);
    document.documentElement.dataset.ready = "true";
    performance.mark("valdrek-fleet-usable");
});
