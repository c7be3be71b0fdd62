// How the map's marks, rings and arrows look: the module's drawing (the
// exported map's colours, shapes and sizes), at the size of the page's names.
// Two painters draw them: SVG elements while they are few, a canvas past that.
const kNamePixels = 13;
const kSvgNs = "http://www.w3.org/2000/svg";
const kPlaced = 1;
const kPlayerShip = 2;
const kHulk = 4;
const kOrdered = 8;

// "stroke:#e69f00;stroke-width:20;fill:none" as canvas settings.
function paintOf(css) {
    const paint = { fill: null, stroke: null, lineWidth: 1, lineCap: "butt", dash: [] };
    for (const rule of css.split(";")) {
        const [name, value] = rule.split(":");
        if (name === "fill") paint.fill = value === "none" ? null : value;
        else if (name === "stroke") paint.stroke = value;
        else if (name === "stroke-width") paint.lineWidth = Number(value);
        else if (name === "stroke-linecap") paint.lineCap = value;
        else if (name === "stroke-dasharray") paint.dash = value.split(" ").map(Number);
    }
    return paint;
}

function svgElement(name, attributes = {}) {
    const element = document.createElementNS(kSvgNs, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
}

class MarkLook {
    // drawing: the module's mapDrawing().
    constructor(drawing) {
        this.drawing = drawing;
        this.scale = kNamePixels / drawing.fontUnits; // pixels per unit of the label font
        this.reach = drawing.reach * this.scale;
        this.styles = drawing.styles.map(([className, shape, glyph, css]) => ({
            className, shape, glyph, paint: paintOf(css), path: new Path2D(`M0 0${glyph}`),
        }));
        this.hulk = paintOf(drawing.hulkCss);
        this.ring = paintOf(drawing.ringCss);
        this.arrow = paintOf(drawing.arrowCss);
        this.shortArrow = paintOf(drawing.shortArrowCss);
        this.shortArrowPath = new Path2D(`M0 0${drawing.shortArrow}`);
        this.sprites = new Map();
    }

    // The page's CSS for the SVG painter and the legend, from the same drawing:
    // marks are drawn in the font's units, arrows in pixels.
    css() {
        const rule = (selector, css) => `${selector}{${css}}`;
        const inPixels = (css) => css.replace(/(stroke-width|stroke-dasharray):([\d. ]+)/g, (_, name, values) =>
            `${name}:${values.split(" ").map((value) => Number(value) * this.scale).join(" ")}`);
        return [
            ...this.drawing.styles.map(([className, , , css]) => rule(`#fleetMap .${className} .mark`, css)),
            rule("#fleetMap .mark.h", this.drawing.hulkCss),
            rule("#fleetMap .ring", this.drawing.ringCss),
            rule("#fleetMap .arrows", inPixels(this.drawing.arrowCss)),
            rule("#fleetMap .far", inPixels(this.drawing.shortArrowCss)),
            rule("#fleetMapLegend .arrow", this.drawing.arrowCss),
            rule("#fleetMapLegend .short", this.drawing.shortArrowCss),
        ].join("\n");
    }

    // A mark as SVG in the label font's units: its glyph, a hulk hollow, the player's ship ringed.
    markElements(style, flags) {
        const mark = svgElement("path", { d: `M0 0${this.styles[style].glyph}`, class: flags & kHulk ? "mark h" : "mark" });
        if (!(flags & kPlayerShip)) return [mark];
        return [mark, svgElement("circle", { r: this.drawing.ringRadius, class: "ring" })];
    }

    static apply(context, paint) {
        context.fillStyle = paint.fill ?? "transparent";
        context.strokeStyle = paint.stroke ?? "transparent";
        context.lineWidth = paint.lineWidth;
        context.lineCap = paint.lineCap;
        context.setLineDash(paint.dash);
    }

    // A style's mark drawn once at the screen's resolution, kept as its pixels
    // (offsets from the centre and colours, as 32-bit RGBA words) to be written
    // straight into the canvas's pixels for each ship: a hundred thousand
    // drawImage calls take the software rasterizer seconds.
    sprite(style, hulk, ratio) {
        const key = `${style}${hulk}${ratio}`;
        let sprite = this.sprites.get(key);
        if (sprite) return sprite;
        const half = Math.ceil((this.reach + 2) * ratio);
        const size = 2 * half;
        const canvas = document.createElement("canvas");
        canvas.width = canvas.height = size;
        const context = canvas.getContext("2d", { willReadFrequently: true });
        context.translate(half, half);
        context.scale(this.scale * ratio, this.scale * ratio);
        const paint = hulk ? this.hulk : this.styles[style].paint;
        MarkLook.apply(context, paint);
        if (paint.fill) context.fill(this.styles[style].path);
        if (paint.stroke) context.stroke(this.styles[style].path);
        const words = new Uint32Array(context.getImageData(0, 0, size, size).data.buffer);
        const solid = [];
        const edge = [];
        for (let at = 0; at < words.length; ++at) {
            const alpha = words[at] >>> 24;
            if (alpha === 0) continue;
            const pixel = [at % size - half, Math.floor(at / size) - half, words[at]];
            (alpha === 255 ? solid : edge).push(pixel);
        }
        const list = (pixels, index) => Int32Array.from(pixels, (pixel) => pixel[index]);
        sprite = {
            half, solidX: list(solid, 0), solidY: list(solid, 1), solidColour: Uint32Array.from(solid, (p) => p[2]),
            edgeX: list(edge, 0), edgeY: list(edge, 1), edgeColour: Uint32Array.from(edge, (p) => p[2]),
        };
        this.sprites.set(key, sprite);
        return sprite;
    }
}

// The segments of an arrow from a mark to its target's, in pixels, stopping
// short of both marks, with its head: [x1, y1, x2, y2, hx1, hy1, hx2, hy2].
function arrowPoints(look, fromX, fromY, toX, toY) {
    const dx = toX - fromX;
    const dy = toY - fromY;
    const length = Math.hypot(dx, dy);
    const reach = look.reach;
    if (length < 2 * reach + 4) return null;
    const ux = dx / length;
    const uy = dy / length;
    const head = 20 * look.scale;
    const wide = 8 * look.scale;
    const endX = toX - ux * (reach + 1);
    const endY = toY - uy * (reach + 1);
    return [fromX + ux * reach, fromY + uy * reach, endX, endY,
        endX - ux * head - uy * wide, endY - uy * head + ux * wide,
        endX - ux * head + uy * wide, endY - uy * head - ux * wide];
}

// Path data of relative moves and lines ("m10-10l30-30m-14 0h14v14") as
// polylines of points, in the path's units.
function polylinesOf(data) {
    const lines = [];
    let x = 0;
    let y = 0;
    let line = null;
    for (const [, command, numbers] of data.matchAll(/([mlhvML])([^mlhvML]*)/g)) {
        const values = (numbers.match(/-?[\d.]+/g) ?? []).map(Number);
        let at = 0;
        do {
            if (command === "h") x += values[at++];
            else if (command === "v") y += values[at++];
            else if (command === "M" || command === "L") [x, y] = [values[at++], values[at++]];
            else [x, y] = [x + values[at++], y + values[at++]];
            const move = (command === "m" || command === "M") && at <= 2;
            if (move || !line) lines.push((line = []));
            line.push([x, y]);
        } while (at < values.length);
    }
    return lines;
}
