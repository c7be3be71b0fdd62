// The fleet page's map to work on: one large view or the three side by side,
// the legend beside them, zoom and pan, the grid's selection shown and made,
// ships dragged into place and arranged. Every change goes to the module as
// an edit, as a typed one does, and the map follows its answer.
const kCanvasShips = 1500; // past this many placed ships the marks are painted on a canvas
// Past this many orders only the selected ships' arrows are drawn: long lines
// crossing the view cost the software rasterizer seconds a frame by the ten thousand.
const kDrawnOrders = 1000;
const kShapes = ["line", "wedge", "ring", "grid"];
// What a fleet whose table has an error and no good map before it shows: nothing, as --map writes nothing.
const kNoRows = {
    count: 0, x: new Float64Array(0), y: new Float64Array(0), z: new Float64Array(0), targets: new Int32Array(0),
    styles: new Uint8Array(0), flags: new Uint8Array(0),
};

class MapPanel {
    // element: #fleetMap. actions: change(answer), select(row, mode), selectedRanges() ->
    // [[first, last]], selectionOrder() -> rows, activeRow() -> row or -1, nameOf(row) -> sceneName.
    constructor(element, fleet, actions) {
        this.element = element;
        this.fleet = fleet;
        this.actions = actions;
        this.look = new MarkLook(fleet.mapDrawing());
        this.isOpen = false;
        this.stale = false;
        this.blank = false; // no good map yet
        this.selected = [];
        this.orders = 0; // placed ships with an order
        this.orderRows = null; // the rows whose orders are drawn, when not all are (map_painters.js)
        this.moved = null; // a ship being dragged: {plane, row, across, up}
        this.views = [];
        this.kept = new Map(); // each plane's view, kept while another is shown
        this.fitPending = false;
        const style = document.createElement("style");
        style.textContent = this.look.css();
        document.head.append(style);
        this.viewsElement = document.createElement("div");
        this.viewsElement.className = "views";
        this.legend = document.createElement("aside");
        this.legend.id = "fleetMapLegend";
        this.legend.setAttribute("aria-label", "Map legend");
        this.tip = document.createElement("div");
        this.tip.id = "fleetMapTip";
        this.tip.setAttribute("role", "tooltip");
        this.tip.hidden = true;
        this.connectControls();
    }

    get mayEdit() {
        return this.isOpen && !this.stale;
    }

    connectControls() {
        const chooser = byId("fleetMapView");
        chooser.addEventListener("change", () => this.showViews(chooser.value));
        byId("fleetZoomIn").addEventListener("click", () => this.shownViews().forEach((v) => v.zoomBy(kZoomStep)));
        byId("fleetZoomOut").addEventListener("click", () => this.shownViews().forEach((v) => v.zoomBy(1 / kZoomStep)));
        byId("fleetZoomFit").addEventListener("click", () => this.shownViews().forEach((v) => v.fit()));
        byId("fleetArrange").addEventListener("click", () => this.arrange());
    }

    // The views the zoom buttons work on: the one last used when three are shown.
    shownViews() {
        return this.views.length > 1 && this.lastUsed ? [this.lastUsed] : this.views;
    }

    viewUsed(view) {
        this.lastUsed = view;
    }

    // "xy", "xz", "yz" or "all".
    showViews(choice) {
        const planes = choice === "all" ? [0, 1, 2] : [kViews.findIndex((view) => view.name === choice)];
        this.views = planes.map((plane) => {
            if (!this.kept.has(plane)) this.kept.set(plane, new MapView(this, plane));
            return this.kept.get(plane);
        });
        this.lastUsed = this.views[0];
        this.viewsElement.replaceChildren(...this.views.map((view) => view.element));
        this.viewsElement.classList.toggle("three", this.views.length > 1);
        if (this.isOpen) this.refresh(true);
    }

    // A new fleet: every view fits it when its answer comes.
    opened() {
        if (!this.isOpen) {
            this.element.replaceChildren(this.viewsElement, this.legend, this.tip);
            this.isOpen = true;
            this.showViews(byId("fleetMapView").value);
        }
        this.fitPending = true;
        for (const view of this.kept.values()) view.fitted = false;
    }

    rows() {
        return this.blank ? kNoRows : this.fleet.mapRows();
    }

    nameOf(row) {
        return this.actions.nameOf(row);
    }

    // -- what an answer changes

    update(answer) {
        if (!this.isOpen) return;
        const [splice] = answer.splices;
        this.stale = answer.stale || answer.status !== 0;
        this.blank = answer.status !== 0 && !answer.stale;
        this.refresh(Boolean(answer.header) || splice.remove !== splice.rows.length);
    }

    refresh(placesMoved) {
        const rows = this.rows();
        let placed = 0;
        let orders = 0;
        for (let row = 0; row < rows.count; ++row) {
            placed += rows.flags[row] & kPlaced;
            orders += (rows.flags[row] & (kPlaced | kOrdered)) === (kPlaced | kOrdered) ? 1 : 0;
        }
        this.orders = orders;
        for (const view of this.views) {
            view.changed(rows, placed > kCanvasShips, placesMoved);
            if ((this.fitPending || !view.fitted) && view.width && !this.blank) {
                view.fit();
                view.fitted = true;
            }
        }
        if (!this.blank) this.fitPending = false;
        this.selectionChanged();
        this.showLegend();
    }

    selectionChanged() {
        if (!this.isOpen) return;
        this.selected = this.actions.selectedRanges();
        const count = this.selected.reduce((sum, [first, last]) => sum + last - first + 1, 0);
        this.orderRows = null;
        if (this.orders > kDrawnOrders) {
            const rows = this.rows();
            this.orderRows = new Uint8Array(rows.count);
            for (const [first, last] of this.selected) this.orderRows.fill(1, first, Math.min(last + 1, rows.count));
        }
        byId("fleetArrange").disabled = !this.mayEdit || count < 2;
        for (const view of this.views) view.draw();
    }

    // -- the mouse and keys of a view

    hover(row, event) {
        const tip = this.tip;
        const title = row >= 0 ? this.fleet.mapTitle(row) : "";
        tip.hidden = !title;
        if (!title) return;
        tip.textContent = title;
        const box = this.element.getBoundingClientRect();
        tip.style.left = `${Math.min(event.clientX - box.left + 14, box.width - tip.offsetWidth - 4)}px`;
        // Below the mouse, or above it where the map ends, so that the map's edge does not cut it.
        const below = event.clientY - box.top + 18;
        const above = event.clientY - box.top - tip.offsetHeight - 8;
        tip.style.top = `${below + tip.offsetHeight > box.height && above >= 0 ? above : below}px`;
    }

    select(row, mode) {
        this.actions.select(row, mode);
    }

    setMoved(moved) {
        this.moved = moved;
        for (const view of this.views) view.draw();
    }

    // A ship dropped at (across, up) metres in a view's plane: one edit.
    moveShip(plane, row, across, up, step) {
        if (!this.mayEdit) return;
        const answer = this.fleet.moveShip(row, plane, across, up, step);
        if (!answer) return;
        this.actions.change(answer);
        if (!this.selected.some(([first, last]) => row >= first && row <= last)) this.actions.select(row, "only");
    }

    // Shift+Arrow: the ship of the active row one grid step along the view.
    nudge(plane, right, up, step) {
        const row = this.actions.activeRow();
        const rows = this.rows();
        if (row < 0 || row >= rows.count || !(rows.flags[row] & kPlaced)) return;
        const view = kViews[plane];
        this.moveShip(plane, row, rows[view.across][row] + right * step, rows[view.up][row] + up * step, step);
    }

    arrange() {
        const spacing = Number(byId("fleetArrangeSpacing").value);
        const shape = kShapes.indexOf(byId("fleetArrangeShape").value);
        const plane = (this.lastUsed ?? this.views[0]).plane;
        const answer = this.mayEdit && this.fleet.arrange(this.actions.selectionOrder(), shape, spacing, plane);
        if (answer) this.actions.change(answer);
    }

    // -- the legend

    namesLaidOut() {
        this.showLegend();
    }

    showLegend() {
        if (this.blank) {
            this.legend.replaceChildren();
            return;
        }
        const leftOut = this.views.reduce((sum, view) => sum + view.leftOut, 0);
        const legend = this.fleet.mapLegend(leftOut);
        const symbols = this.look.drawing.symbols;
        const item = (icon, text) => {
            const entry = document.createElement("li");
            entry.append(icon, text);
            return entry;
        };
        const keys = document.createElement("ul");
        keys.className = "keys";
        keys.append(...legend.keys.map((key) => {
            const entry = item(this.icon((svg) => {
                const group = svgElement("g", { class: this.look.styles[key.style].className });
                group.append(svgElement("path", { class: "mark", d: `M0 0${this.look.styles[key.style].glyph}` }));
                svg.append(group);
            }), `${key.name} ${key.count}`);
            entry.dataset.key = key.name;
            entry.title = `${key.name}: ${this.look.styles[key.style].shape}`;
            return entry;
        }));
        const drawing = this.look.drawing;
        const marks = [
            (svg) => svg.append(svgElement("circle", { r: drawing.ringRadius, class: "ring" })),
            (svg) => {
                const group = svgElement("g", { class: this.look.styles[4].className });
                group.append(svgElement("path", { class: "mark h", d: `M0 0${this.look.styles[4].glyph}` }));
                svg.append(group);
            },
            (svg) => svg.append(svgElement("path", { d: "M-20 0h40m-12-8 12 8-12 8", class: "arrow" })),
            (svg) => svg.append(svgElement("path", { d: `M-20 20${drawing.shortArrow}`, class: "short" })),
        ];
        const symbolList = document.createElement("ul");
        symbolList.className = "symbols";
        symbolList.append(...symbols.map((caption, i) => item(this.icon(marks[i]), caption)));
        const counts = document.createElement("p");
        counts.textContent = legend.counts;
        counts.className = "counts";
        const bounds = document.createElement("p");
        bounds.textContent = `Bounds: ${legend.bounds}`;
        this.legend.replaceChildren(keys, symbolList, counts, bounds);
        if (this.orders > kDrawnOrders) {
            const note = document.createElement("p");
            note.textContent = `Arrows are drawn for the selected ships' orders and those aimed at them: ${
                this.orders} orders are too many to draw at once.`;
            this.legend.append(note);
        }
    }

    // A legend's icon: the drawing's own marks, at the map's size.
    icon(draw) {
        const size = 2 * (this.look.drawing.ringRadius + 4);
        const svg = svgElement("svg", {
            viewBox: `${-size / 2} ${-size / 2} ${size} ${size}`, width: size * this.look.scale,
            height: size * this.look.scale, "aria-hidden": "true",
        });
        draw(svg);
        return svg;
    }
}
