// One view of the page's map (x-y, x-z or y-z): zoomed and panned by d3-zoom,
// its marks painted by a painter, its grid and names in an SVG over them.
// The names are laid out by the module, by the map's own rule, whenever the
// view settles; while it moves they go with their marks.
const kViews = [
    { name: "xy", heading: "x\u2013y", across: "x", up: "y" },
    { name: "xz", heading: "x\u2013z", across: "x", up: "z" },
    { name: "yz", heading: "y\u2013z", across: "y", up: "z" },
];
const kGridPixels = 70; // about this far between grid lines
const kNamesDelay = 150; // after the last move of a view, its names are laid out again
const kPanPixels = 50;
const kZoomStep = 1.25;
const kDragStart = 3; // pixels a mark moves under the mouse before it is dragged

class MapView {
    // map: the FleetMap it belongs to; plane: 0 x-y, 1 x-z, 2 y-z.
    constructor(map, plane) {
        this.map = map;
        this.plane = plane;
        this.view = kViews[plane];
        this.element = document.createElement("div");
        this.element.className = "view";
        this.element.dataset.view = this.view.name;
        this.element.tabIndex = 0;
        this.element.setAttribute("role", "group");
        this.element.setAttribute("aria-label", `${this.view.heading} view`);
        this.canvas = document.createElement("canvas");
        this.canvas.className = "marks";
        this.canvas.hidden = true;
        this.overlay = svgElement("svg", { class: "overlay" });
        this.grid = svgElement("g", { class: "grid" });
        this.layer = svgElement("g", { class: "layer" });
        this.names = svgElement("g", { class: "names" });
        this.overlay.append(this.grid, this.layer, this.names);
        this.heading = document.createElement("span");
        this.heading.className = "heading";
        this.element.append(this.canvas, this.overlay, this.heading);
        this.painter = null;
        this.transform = d3.zoomIdentity;
        this.width = 0;
        this.height = 0;
        this.laidNames = []; // {row, element, dx, dy}: each name's offset from its mark
        this.leftOut = 0;
        this.drawPending = false;
        this.atFit = false; // the view is as fit() left it
        this.fitting = false;
        this.zoom = d3.zoom()
            .scaleExtent([1e-13, 1e6])
            .filter((event) => (!event.ctrlKey || event.type === "wheel") && !event.button
                && !(event.type === "mousedown" && this.markAt(event) >= 0))
            .on("zoom", (event) => {
                this.transform = event.transform;
                this.atFit = this.fitting;
                this.draw();
                this.namesLater();
            });
        this.selection = d3.select(this.element).call(this.zoom).on("dblclick.zoom", null);
        this.connect();
        new ResizeObserver(() => this.resized()).observe(this.element);
    }

    get step() {
        return this.map.fleet.gridStep(Math.max(this.width, 1) / this.transform.k,
            Math.max(2, Math.floor(this.width / kGridPixels)));
    }

    // The view's coordinates of the rows: across, then up.
    axes(rows) {
        return [rows[this.view.across], rows[this.view.up]];
    }

    resized() {
        const { width, height } = this.element.getBoundingClientRect();
        if (width === this.width && height === this.height) return;
        const first = this.width === 0;
        this.width = width;
        this.height = height;
        this.overlay.setAttribute("viewBox", `0 0 ${width} ${height}`);
        // A view still as fitted fits its new size; one the author has moved stays.
        if ((first || this.atFit) && this.map.isOpen && !this.map.blank) this.fit();
        this.draw();
        this.namesLater();
    }

    // Marks as SVG elements or on the canvas, as the fleet's size asks.
    usePainter(canvas) {
        if (this.painter && this.painter instanceof CanvasPainter === canvas) return;
        this.painter?.destroy();
        this.painter = canvas ? new CanvasPainter(this.canvas, this.map.look) : new SvgPainter(this.layer, this.map.look);
    }

    // After the rows changed; `placesMoved`: rows came or went, so the names laid out name other rows.
    changed(rows, canvas, placesMoved) {
        this.usePainter(canvas);
        this.painter.rebuild(rows, (row) => this.map.nameOf(row));
        if (placesMoved) this.clearNames();
        this.draw();
        this.namesLater(0);
    }

    // The whole fleet in view, or 100 m around a fleet standing on one place.
    fit() {
        const rows = this.map.rows();
        const [across, up] = this.axes(rows);
        let left = Infinity;
        let right = -Infinity;
        let bottom = Infinity;
        let top = -Infinity;
        for (let row = 0; row < rows.count; ++row) {
            if (!(rows.flags[row] & kPlaced)) continue;
            left = Math.min(left, across[row]);
            right = Math.max(right, across[row]);
            bottom = Math.min(bottom, up[row]);
            top = Math.max(top, up[row]);
        }
        if (left > right) [left, right, bottom, top] = [-50, 50, -50, 50];
        const spanAcross = Math.max(right - left, 1e-3);
        const spanUp = Math.max(top - bottom, 1e-3);
        const widest = Math.max(spanAcross, spanUp);
        // Room at the edges for the marks and a name beside them.
        const room = 2 * (this.map.look.reach + 2 * kNamePixels);
        let k = Math.min((this.width - room) / spanAcross, (this.height - room) / spanUp);
        if (right - left < widest * 1e-9 && top - bottom < widest * 1e-9) k = Math.min(this.width, this.height) / 100;
        if (!(k > 0) || !Number.isFinite(k)) k = 1;
        const transform = d3.zoomIdentity
            .translate(this.width / 2 - k * (left + right) / 2, this.height / 2 + k * (bottom + top) / 2)
            .scale(k);
        this.fitting = true;
        this.selection.call(this.zoom.transform, transform);
        this.fitting = false;
    }

    zoomBy(factor) {
        this.selection.call(this.zoom.scaleBy, factor);
    }

    panBy(dx, dy) {
        this.selection.call(this.zoom.translateBy, dx / this.transform.k, dy / this.transform.k);
    }

    // -- drawing, at most once a frame

    draw() {
        if (this.drawPending) return;
        this.drawPending = true;
        requestAnimationFrame(() => {
            this.drawPending = false;
            this.drawNow();
        });
    }

    drawNow() {
        if (!this.painter || !this.width) return;
        const rows = this.map.rows();
        const [across, up] = this.axes(rows);
        const { k, x, y } = this.transform;
        const dragged = this.map.moved;
        const moved = dragged && dragged.plane === this.plane
            ? { row: dragged.row, across: dragged.across, up: dragged.up } : null;
        this.painter.draw({
            rows, across, up, k, x, y, moved, width: this.width, height: this.height, selected: this.map.selected,
            orderRows: this.map.orderRows,
        });
        this.drawGrid();
        this.placeNames(rows, across, up, moved);
    }

    // Lines at round numbers of metres, labelled along the left and bottom edges.
    drawGrid() {
        const { k, x, y } = this.transform;
        const drawn = `${k} ${x} ${y} ${this.width} ${this.height}`;
        if (this.gridDrawn === drawn) return;
        this.gridDrawn = drawn;
        const step = this.step;
        const fleet = this.map.fleet;
        let lines = "";
        const labels = [];
        const label = (text, at, vertical) => {
            const element = svgElement("text", vertical
                ? { x: 4, y: (at - 3).toFixed(1), class: "tick" }
                : { x: (at + 3).toFixed(1), y: this.height - 4, class: "tick" });
            element.textContent = text;
            labels.push(element);
        };
        const first = Math.ceil(-x / k / step);
        const last = Math.floor((this.width - x) / k / step);
        for (let i = first; i <= last && last - first < 1000; ++i) {
            const at = x + i * step * k;
            lines += `M${at.toFixed(1)} 0V${this.height}`;
            label(fleet.gridText(i * step, step), at, false);
        }
        const top = Math.ceil((y - this.height) / k / step);
        const bottom = Math.floor(y / k / step);
        for (let i = top; i <= bottom && bottom - top < 1000; ++i) {
            const at = y - i * step * k;
            lines += `M0 ${at.toFixed(1)}H${this.width}`;
            label(fleet.gridText(i * step, step), at, true);
        }
        this.grid.replaceChildren(svgElement("path", { d: lines }), ...labels);
        this.heading.textContent = `${this.view.heading}: ${this.view.across} \u2192, ${this.view.up} \u2191, grid ${
            fleet.gridText(step, step)} m`;
    }

    // -- names

    // Laid out again once the view has stood still for a moment; busy till then.
    namesLater(delay = kNamesDelay) {
        clearTimeout(this.namesTimer);
        this.element.setAttribute("aria-busy", "true");
        this.namesTimer = setTimeout(() => {
            this.layOutNames();
            this.element.removeAttribute("aria-busy");
        }, delay);
    }

    clearNames() {
        this.laidNames = [];
        this.names.replaceChildren();
    }

    layOutNames() {
        if (!this.painter || !this.width) return;
        if (this.map.blank) {
            this.clearNames();
            this.leftOut = 0;
            return;
        }
        const { k, x, y } = this.transform;
        const laid = this.map.fleet.viewNames(this.plane, {
            pixelsPerMetre: k, originX: x, originY: y, width: this.width, height: this.height, fontPixels: kNamePixels,
        });
        const rows = this.map.rows();
        const [across, up] = this.axes(rows);
        const anchors = ["start", "middle", "end"];
        this.laidNames = laid.names.map((name) => {
            const element = svgElement("text", { "text-anchor": anchors[name.anchor], class: name.target ? "target" : "" });
            element.textContent = name.text;
            return {
                row: name.row, element,
                dx: name.x - (x + k * across[name.row]), dy: name.y - (y - k * up[name.row]),
            };
        });
        this.names.replaceChildren(...this.laidNames.map((name) => name.element));
        this.placeNames(rows, across, up, null);
        this.leftOut = laid.leftOut;
        this.map.namesLaidOut();
    }

    placeNames(rows, across, up, moved) {
        const { k, x, y } = this.transform;
        for (const name of this.laidNames) {
            const row = name.row;
            const atAcross = moved?.row === row ? moved.across : across[row];
            const atUp = moved?.row === row ? moved.up : up[row];
            const at = [(x + k * atAcross + name.dx).toFixed(1), (y - k * atUp + name.dy).toFixed(1)];
            if (name.at?.[0] === at[0] && name.at[1] === at[1]) continue;
            name.at = at;
            name.element.setAttribute("x", at[0]);
            name.element.setAttribute("y", at[1]);
        }
    }

    // -- the mouse and the keys

    // The row of the mark under the mouse, the one drawn last where marks overlap; -1 for none.
    markAt(event) {
        if (!this.painter) return -1;
        const box = this.element.getBoundingClientRect();
        const px = event.clientX - box.left;
        const py = event.clientY - box.top;
        const rows = this.map.rows();
        const [across, up] = this.axes(rows);
        const { k, x, y } = this.transform;
        const reach = this.map.look.reach + 2;
        let best = -1;
        let nearest = reach * reach;
        for (let row = 0; row < rows.count; ++row) {
            if (!(rows.flags[row] & kPlaced)) continue;
            const dx = x + k * across[row] - px;
            const dy = y - k * up[row] - py;
            const distance = dx * dx + dy * dy;
            if (distance <= nearest) {
                nearest = distance;
                best = row;
            }
        }
        return best;
    }

    connect() {
        const element = this.element;
        element.addEventListener("mousedown", (event) => this.mouseDown(event));
        element.addEventListener("mousemove", (event) => {
            if (this.drag || event.buttons) return;
            const row = this.markAt(event);
            element.classList.toggle("over-mark", row >= 0);
            this.map.hover(row, event);
        });
        element.addEventListener("mouseleave", () => this.map.hover(-1, null));
        element.addEventListener("keydown", (event) => this.keyDown(event));
        element.addEventListener("focus", () => this.map.viewUsed(this));
    }

    // A press on a mark: a click selects its ship, a drag moves it.
    mouseDown(event) {
        if (event.button !== 0) return;
        this.map.viewUsed(this);
        const row = this.markAt(event);
        if (row < 0) return;
        event.preventDefault();
        this.element.focus({ preventScroll: true });
        const rows = this.map.rows();
        const [across, up] = this.axes(rows);
        const { k, x, y } = this.transform;
        const box = this.element.getBoundingClientRect();
        this.drag = {
            row, startX: event.clientX, startY: event.clientY, moving: false,
            // Where the mouse holds the mark, from its centre.
            holdX: event.clientX - box.left - (x + k * across[row]),
            holdY: event.clientY - box.top - (y - k * up[row]),
        };
        const move = (moveEvent) => this.dragTo(moveEvent);
        const up_ = (upEvent) => {
            window.removeEventListener("mousemove", move);
            window.removeEventListener("mouseup", up_);
            this.dropped(upEvent);
        };
        window.addEventListener("mousemove", move);
        window.addEventListener("mouseup", up_);
        this.map.hover(-1, null);
    }

    dragTo(event) {
        const drag = this.drag;
        if (!drag) return;
        if (!drag.moving) {
            if (Math.hypot(event.clientX - drag.startX, event.clientY - drag.startY) < kDragStart) return;
            if (!this.map.mayEdit) return;
            drag.moving = true;
            drag.step = this.step;
        }
        const box = this.element.getBoundingClientRect();
        const [across, minusUp] = this.transform.invert([event.clientX - box.left - drag.holdX,
            event.clientY - box.top - drag.holdY]);
        const step = event.shiftKey ? 1 : drag.step;
        const fleet = this.map.fleet;
        drag.across = across;
        drag.up = -minusUp;
        drag.snapStep = step;
        this.map.setMoved({ plane: this.plane, row: drag.row, across: fleet.snapped(across, step),
            up: fleet.snapped(-minusUp, step) });
    }

    dropped(event) {
        const drag = this.drag;
        this.drag = null;
        if (!drag) return;
        if (!drag.moving) {
            this.map.select(drag.row, event.shiftKey ? "extend" : event.ctrlKey || event.metaKey ? "toggle" : "only");
            return;
        }
        this.map.setMoved(null);
        this.map.moveShip(this.plane, drag.row, drag.across, drag.up, drag.snapStep);
    }

    keyDown(event) {
        const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
        const control = event.ctrlKey || event.metaKey || event.altKey;
        if (event.key === "Escape" && this.drag?.moving) {
            this.drag = null;
            this.map.setMoved(null);
        } else if (event.key in steps && event.shiftKey && !control) {
            const [right, up] = steps[event.key];
            this.map.nudge(this.plane, right, up, this.step);
        } else if (event.key in steps && !control) {
            const [right, up] = steps[event.key];
            this.panBy(-right * kPanPixels, up * kPanPixels);
        } else if ((event.key === "+" || event.key === "=") && !control) {
            this.zoomBy(kZoomStep);
        } else if (event.key === "-" && !control) {
            this.zoomBy(1 / kZoomStep);
        } else if (event.key === "0" && !control) {
            this.fit();
        } else {
            return;
        }
        event.preventDefault();
    }
}
