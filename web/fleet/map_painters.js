// The two painters of a view's marks, its orders' arrows and the selected
// ships' halos. Both draw a frame: {rows (the module's map rows), across and
// up (their coordinates in the view's plane), k, x, y (the view's transform:
// a metre is k pixels, 0 m at x, y), moved (a ship being dragged: {row, across,
// up}, or null), width, height, selected (ranges of rows [first, last]),
// orderRows (null: every order is drawn; else a byte a row, the orders drawn
// being those of the rows it marks and those aimed at them)}.

// Whether the order of a placed ship is drawn to its target, or as a short arrow.
function reachesTarget(rows, row) {
    const target = rows.targets[row];
    return target >= 0 && target !== row && (rows.flags[target] & kPlaced) !== 0;
}

// Where each placed ship stands on the screen, two numbers a row; NaN for the
// others. `kept`: the array of the frame before, filled again when it fits.
function placesOf(frame, kept = null) {
    const { rows, across, up, k, x, y, moved } = frame;
    const places = kept?.length === 2 * rows.count ? kept : new Float64Array(2 * rows.count);
    for (let row = 0; row < rows.count; ++row) {
        const placed = (rows.flags[row] & kPlaced) !== 0;
        places[2 * row] = placed ? x + k * across[row] : NaN;
        places[2 * row + 1] = placed ? y - k * up[row] : NaN;
    }
    if (moved) {
        places[2 * moved.row] = x + k * moved.across;
        places[2 * moved.row + 1] = y - k * moved.up;
    }
    return places;
}

function forEachSelected(frame, visit) {
    for (const [first, last] of frame.selected) {
        for (let row = first; row <= Math.min(last, frame.rows.count - 1); ++row) visit(row);
    }
}

// Each order as lines between screen points: visit(points) for an arrow to
// its target (arrowPoints), far(x, y) for a short arrow at the ship.
function forEachOrder(frame, places, look, arrow, far) {
    const rows = frame.rows;
    for (let row = 0; row < rows.count; ++row) {
        if ((rows.flags[row] & (kPlaced | kOrdered)) !== (kPlaced | kOrdered)) continue;
        const target = rows.targets[row];
        if (frame.orderRows && !frame.orderRows[row] && !(target >= 0 && frame.orderRows[target])) continue;
        const x = places[2 * row];
        const y = places[2 * row + 1];
        if (!reachesTarget(rows, row)) {
            far(x, y);
            continue;
        }
        const points = arrowPoints(look, x, y, places[2 * target], places[2 * target + 1]);
        if (points) arrow(points);
    }
}

// SVG elements, a group for each ship, which carries its row and sceneName.
class SvgPainter {
    constructor(layer, look) {
        this.look = look;
        this.arrows = svgElement("path", { class: "arrows" });
        this.far = svgElement("path", { class: "far" });
        this.halos = svgElement("g", { class: "halos" });
        this.marks = svgElement("g", { class: "ships" });
        layer.replaceChildren(this.halos, this.arrows, this.far, this.marks);
        this.layer = layer;
        this.groups = [];
        this.transforms = []; // each group's, as last written
        this.drawn = {}; // the arrows' paths and the halos, as last written
        this.farLines = polylinesOf(look.drawing.shortArrow);
    }

    // After the rows changed: a group for every placed ship.
    rebuild(rows, nameOf) {
        const groups = [];
        for (let row = 0; row < rows.count; ++row) {
            if (!(rows.flags[row] & kPlaced)) continue;
            const group = svgElement("g", { class: `ship ${this.look.styles[rows.styles[row]].className}` });
            group.dataset.row = String(row);
            group.dataset.ship = nameOf(row);
            group.append(...this.look.markElements(rows.styles[row], rows.flags[row]));
            groups.push(group);
        }
        this.marks.replaceChildren(...groups);
        this.groups = groups;
        this.transforms = groups.map(() => "");
        this.drawn = {};
    }

    // Only what changed is written: while a mark is dragged, its group, its arrows and its halo.
    setPath(element, name, value) {
        if (this.drawn[name] === value) return;
        this.drawn[name] = value;
        element.setAttribute("d", value);
    }

    draw(frame) {
        const look = this.look;
        const places = placesOf(frame);
        this.groups.forEach((group, i) => {
            const row = Number(group.dataset.row);
            const transform =
                `translate(${places[2 * row].toFixed(1)} ${places[2 * row + 1].toFixed(1)}) scale(${look.scale})`;
            if (this.transforms[i] === transform) return;
            this.transforms[i] = transform;
            group.setAttribute("transform", transform);
        });
        const arrows = [];
        const far = [];
        forEachOrder(frame, places, look, (points) => {
            const [x1, y1, x2, y2, hx1, hy1, hx2, hy2] = points.map((value) => value.toFixed(1));
            arrows.push(`M${x1} ${y1}L${x2} ${y2}M${hx1} ${hy1}L${x2} ${y2}L${hx2} ${hy2}`);
        }, (x, y) => {
            for (const line of this.farLines) {
                far.push(line.map(([dx, dy], i) =>
                    `${i ? "L" : "M"}${(x + dx * look.scale).toFixed(1)} ${(y + dy * look.scale).toFixed(1)}`).join(""));
            }
        });
        this.setPath(this.arrows, "arrows", arrows.join(""));
        this.setPath(this.far, "far", far.join(""));
        const halos = [];
        forEachSelected(frame, (row) => {
            if (!Number.isNaN(places[2 * row])) halos.push([places[2 * row].toFixed(1), places[2 * row + 1].toFixed(1)]);
        });
        if (this.drawn.halos === halos.join(" ")) return;
        this.drawn.halos = halos.join(" ");
        this.halos.replaceChildren(...halos.map(([cx, cy]) => svgElement("circle", { cx, cy, r: look.reach + 4 })));
    }

    destroy() {
        this.layer.replaceChildren();
    }
}

// One canvas at the screen's resolution: the marks written into its pixels,
// each its style's sprite, then the arrows one path each kind: a frame of
// 100,000 ships.
class CanvasPainter {
    constructor(canvas, look) {
        this.canvas = canvas;
        this.look = look;
        this.context = canvas.getContext("2d");
        this.farLines = polylinesOf(look.drawing.shortArrow);
        this.pixels = null;
        this.places = null;
        this.halo = getComputedStyle(canvas).color;
        canvas.hidden = false;
    }

    rebuild() {}

    draw(frame) {
        const { canvas, context, look } = this;
        const rows = frame.rows;
        const ratio = window.devicePixelRatio || 1;
        const width = Math.round(frame.width * ratio);
        const height = Math.round(frame.height * ratio);
        if (canvas.width !== width || canvas.height !== height || !this.pixels) {
            canvas.width = width;
            canvas.height = height;
            this.pixels = context.createImageData(Math.max(width, 1), Math.max(height, 1));
        }
        const places = placesOf(frame, this.places);
        this.places = places;
        this.writeMarks(rows, places, ratio);
        context.putImageData(this.pixels, 0, 0);
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        this.drawArrows(frame, places);
        context.setLineDash([]);
        context.fillStyle = this.halo;
        forEachSelected(frame, (row) => {
            if (Number.isNaN(places[2 * row])) return;
            context.beginPath();
            context.arc(places[2 * row], places[2 * row + 1], look.reach + 4, 0, 2 * Math.PI);
            context.fill();
        });
        MarkLook.apply(context, look.ring);
        context.lineWidth = look.ring.lineWidth * look.scale;
        const ring = look.drawing.ringRadius * look.scale;
        context.beginPath();
        for (let row = 0; row < rows.count; ++row) {
            if (!(rows.flags[row] & kPlayerShip) || Number.isNaN(places[2 * row])) continue;
            context.moveTo(places[2 * row] + ring, places[2 * row + 1]);
            context.arc(places[2 * row], places[2 * row + 1], ring, 0, 2 * Math.PI);
        }
        context.stroke();
        context.setTransform(1, 0, 0, 1, 0, 0);
    }

    // The marks from the last row to the first, each pixel written where no
    // later mark has written one, so a later row's mark lies on top as in the
    // SVG. A mark whose centre falls in a 3-pixel cell where a later mark's
    // centre already fell is hidden under it but for a pixel or two, and is
    // not written: where 100,000 ships crowd a view that leaves a few thousand.
    writeMarks(rows, places, ratio) {
        const { width, height } = this.pixels;
        const words = new Uint32Array(this.pixels.data.buffer);
        words.fill(0);
        const cellsAcross = Math.ceil(width / 3) + 2;
        const cells = new Uint8Array(cellsAcross * (Math.ceil(height / 3) + 2));
        const sprites = []; // by style, twice: a hulk's after
        for (let row = rows.count - 1; row >= 0; --row) {
            if (!(rows.flags[row] & kPlaced)) continue;
            const x = Math.round(places[2 * row] * ratio);
            const y = Math.round(places[2 * row + 1] * ratio);
            const hulk = (rows.flags[row] & kHulk) !== 0;
            const which = 2 * rows.styles[row] + (hulk ? 1 : 0);
            const sprite = sprites[which] ?? (sprites[which] = this.look.sprite(rows.styles[row], hulk, ratio));
            const half = sprite.half;
            if (!(x > -half && y > -half && x < width + half && y < height + half)) continue;
            const inside = x >= half && y >= half && x < width - half && y < height - half;
            if (inside) {
                const cell = Math.floor(y / 3) * cellsAcross + Math.floor(x / 3);
                if (cells[cell]) continue;
                cells[cell] = 1;
            }
            for (const [xs, ys, colours] of [[sprite.solidX, sprite.solidY, sprite.solidColour],
                [sprite.edgeX, sprite.edgeY, sprite.edgeColour]]) {
                for (let i = 0; i < xs.length; ++i) {
                    const px = x + xs[i];
                    const py = y + ys[i];
                    if (!inside && !(px >= 0 && py >= 0 && px < width && py < height)) continue;
                    const at = py * width + px;
                    if (words[at] === 0) words[at] = colours[i];
                }
            }
        }
    }

    drawArrows(frame, places) {
        const { context, look } = this;
        const scale = look.scale;
        const reaching = new Path2D();
        const far = new Path2D();
        forEachOrder(frame, places, look, (points) => {
            reaching.moveTo(points[0], points[1]);
            reaching.lineTo(points[2], points[3]);
            reaching.moveTo(points[4], points[5]);
            reaching.lineTo(points[2], points[3]);
            reaching.lineTo(points[6], points[7]);
        }, (x, y) => {
            for (const line of this.farLines) {
                line.forEach(([dx, dy], i) => (i ? far.lineTo(x + dx * scale, y + dy * scale)
                    : far.moveTo(x + dx * scale, y + dy * scale)));
            }
        });
        for (const [path, paint] of [[reaching, look.arrow], [far, look.shortArrow]]) {
            MarkLook.apply(context, paint);
            context.lineWidth = paint.lineWidth * scale;
            context.setLineDash(paint.dash.map((length) => length * scale));
            context.stroke(path);
        }
    }

    destroy() {
        this.context.setTransform(1, 0, 0, 1, 0, 0);
        this.context.clearRect(0, 0, this.canvas.width, this.canvas.height);
        this.canvas.hidden = true;
    }
}
