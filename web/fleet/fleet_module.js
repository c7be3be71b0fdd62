// The fleet module is kept gzipped in the page: it is larger than the form's.
async function openGzippedModule(base64, env = {}) {
    const gzipped = new Blob([bytesOfBase64(base64)]).stream();
    const bytes = await new Response(gzipped.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
    const { instance } = await WebAssembly.instantiate(bytes, wasmImports(env));
    return moduleCalls(instance);
}

// The batch as WebAssembly: the page opens a fleet's bytes in it, then edits
// the table cell by cell, and gets back what valdrek-batch makes of it.
async function openFleetModule() {
    // The browser's decoders stand in for iconv in the module, and encoders made from them (encoders.js).
    const decoders = new Map();
    let nextDecoder = 0;
    const encoders = new Map();
    let nextEncoder = 0;
    const utf8 = new TextEncoder();
    const env = {
        valdrek_decoder_open(label, size) {
            try {
                const name = new TextDecoder().decode(module.memory(label, size));
                decoders.set(nextDecoder, new TextDecoder(name, { fatal: true, ignoreBOM: true }));
            } catch {
                return -1;
            }
            return nextDecoder++;
        },
        valdrek_decoder_decode(decoder, bytes, size, out, room, final) {
            let text;
            try {
                text = decoders.get(decoder).decode(size ? module.memory(bytes, size).slice() : undefined, {
                    stream: !final,
                });
            } catch {
                return -1;
            }
            return utf8.encodeInto(text, module.memory(out, room)).written;
        },
        valdrek_decoder_close(decoder) {
            decoders.delete(decoder);
        },
        valdrek_encoder_open(label, size) {
            const encoder = encoderFor(new TextDecoder().decode(module.memory(label, size)));
            if (!encoder) return -1;
            encoders.set(nextEncoder, encoder);
            return nextEncoder++;
        },
        valdrek_encoder_encode(encoder, bytes, size, out, room) {
            const encoded = encoders.get(encoder)(new TextDecoder().decode(module.memory(bytes, size)));
            if (encoded.bytes === undefined || encoded.bytes.length > room) return -1 - (encoded.failedAt ?? 0);
            module.memory(out, room).set(encoded.bytes);
            return encoded.bytes.length;
        },
        valdrek_encoder_close(encoder) {
            encoders.delete(encoder);
        },
    };
    const module = await openGzippedModule(kFleetModuleBase64, env);
    const { api, words, textAt } = module;

    const answerAt = (address) => {
        if (!address) return null;
        const json = JSON.parse(textAt(address));
        const [at, remove, rows] = json.splice;
        return {
            splices: [{ at, remove, rows }],
            header: json.header,
            // Each row's line in the table's text.
            rowNumbers: json.rowNumbers,
            firstRow: json.firstRow,
            messages: json.messages.map(([message, row, column, error]) => ({ text: message, row, column, error })),
            status: json.status,
            lines: json.lines,
            stale: json.stale,
            undo: json.undo,
            redo: json.redo,
            // The bytes opened are not UTF-8 and no encoding was named.
            notUtf8: json.notUtf8,
            changedRow: json.changedRow,
        };
    };
    const withRows = (rows, call) => {
        module.send(JSON.stringify(rows), api.valdrek_fleet_buffer);
        return answerAt(call());
    };
    return {
        // bytes: a Uint8Array; name: the file's name in messages;
        // options: {encoding, separator}, "" for what the batch finds itself.
        open(bytes, name, { encoding = "", separator = "" } = {}) {
            const nameBytes = utf8.encode(name);
            const encodingBytes = utf8.encode(encoding);
            const all = new Uint8Array(bytes.length + nameBytes.length + encodingBytes.length);
            all.set(bytes);
            all.set(nameBytes, bytes.length);
            all.set(encodingBytes, bytes.length + nameBytes.length);
            module.send(all, api.valdrek_fleet_buffer);
            const code = separator ? separator.charCodeAt(0) : 0;
            return answerAt(api.valdrek_fleet_open(bytes.length, nameBytes.length, encodingBytes.length, code));
        },
        // A table kept from before with the mission it came from: {bytes, name, encoding}.
        openKept(bytes, name, mission) {
            const parts = [bytes, utf8.encode(name), mission.bytes, utf8.encode(mission.name),
                utf8.encode(mission.encoding)];
            const all = new Uint8Array(parts.reduce((size, part) => size + part.length, 0));
            parts.reduce((at, part) => { all.set(part, at); return at + part.length; }, 0);
            module.send(all, api.valdrek_fleet_buffer);
            return answerAt(api.valdrek_fleet_open_kept(...parts.map((part) => part.length)));
        },
        // Each edit is one step of the module's undo history; block and rows are arrays of rows of texts.
        setCells: (row, column, block) => withRows(block, () => api.valdrek_fleet_set_cells(row, column)),
        insertRows: (at, rows) => withRows(rows, () => api.valdrek_fleet_insert_rows(at)),
        insertShips: (at, count) => answerAt(api.valdrek_fleet_insert_ships(at, count)),
        duplicateRows: (first, count) => answerAt(api.valdrek_fleet_duplicate_rows(first, count)),
        deleteRows: (first, count) => answerAt(api.valdrek_fleet_delete_rows(first, count)),
        moveRows: (first, count, to) => answerAt(api.valdrek_fleet_move_rows(first, count, to)),
        sortRows: (column, descending) => answerAt(api.valdrek_fleet_sort_rows(column, descending ? 1 : 0)),
        setHeader(column, name) {
            module.send(name, api.valdrek_fleet_buffer);
            return answerAt(api.valdrek_fleet_set_header(column));
        },
        undo: () => answerAt(api.valdrek_fleet_undo()),
        redo: () => answerAt(api.valdrek_fleet_redo()),
        // The script's lines as shown (the last good ones while stale), without line breaks.
        scriptLines(first, count) {
            const lines = textAt(api.valdrek_fleet_script_lines(first, count));
            return lines ? lines.slice(0, -1).split("\n") : [];
        },
        // The whole script with its CR LF, for Copy All and Save Script.
        scriptText: () => textAt(api.valdrek_fleet_script_text()),
        // [first, past the last] line of the row's ship text, or null.
        shipLines(row) {
            const [first, last] = words(api.valdrek_fleet_ship_lines(row), 2);
            return last > first ? [first, last] : null;
        },
        // The table's bytes as Save Table writes them, byte-order mark first.
        tableBytes() {
            const [data, size] = words(api.valdrek_fleet_table_text(), 2);
            return module.memory(data, size).slice();
        },
        // {name, lines, ships} of the mission opened, or null for a table.
        mission() {
            const address = api.valdrek_fleet_mission();
            return address ? JSON.parse(textAt(address)) : null;
        },
        // The mission written again with the table's ships, as {bytes} or,
        // when it cannot be, {messages} saying why.
        missionBytes() {
            const address = api.valdrek_fleet_mission_bytes();
            if (!address) return { messages: JSON.parse(textAt(api.valdrek_fleet_mission_messages())) };
            const [data, size] = words(address, 2);
            return { bytes: module.memory(data, size).slice() };
        },
        // Drawn when read: a large fleet's map costs more than all the rest.
        get map() {
            return textAt(api.valdrek_fleet_map());
        },

        // -- the page's map: every rule (where a ship stands, how it is drawn,
        // what its order points at, where names go) is the module's.

        // Each row's ship, read in place from the module's memory: {count, x, y,
        // z (metres), targets (a row, or -1), styles, flags}. Valid until the next edit.
        mapRows() {
            const [count, x, y, z, targets, styles, flags] = words(api.valdrek_fleet_map_rows(), 7);
            const buffer = api.memory.buffer;
            return {
                count,
                x: new Float64Array(buffer, x, count),
                y: new Float64Array(buffer, y, count),
                z: new Float64Array(buffer, z, count),
                targets: new Int32Array(buffer, targets, count),
                styles: new Uint8Array(buffer, styles, count),
                flags: new Uint8Array(buffer, flags, count),
            };
        },
        // How marks are drawn: {styles: [[class, shape, glyph, css], ...], fontUnits, reach, ...}.
        mapDrawing: () => JSON.parse(textAt(api.valdrek_fleet_map_drawing())),
        mapTitle: (row) => textAt(api.valdrek_fleet_map_title(row)),
        // {keys: [[name, style, count], ...], counts, bounds}; the names left out are in its counts.
        mapLegend(namesLeftOut) {
            const legend = JSON.parse(textAt(api.valdrek_fleet_map_legend(namesLeftOut)));
            return { ...legend, keys: legend.keys.map(([name, style, count]) => ({ name, style, count })) };
        },
        // The names of the ships in a view: {names: [{row, x, y, anchor, target, text}], leftOut}.
        // view: 0 x-y, 1 x-z, 2 y-z; the frame in CSS pixels, up towards the top.
        viewNames(view, { pixelsPerMetre, originX, originY, width, height, fontPixels }) {
            const laid = JSON.parse(textAt(api.valdrek_fleet_view_names(view, pixelsPerMetre, originX, originY,
                width, height, fontPixels)));
            return {
                names: laid.names.map(([row, x, y, anchor, target, text]) => ({ row, x, y, anchor, target, text })),
                leftOut: laid.leftOut,
            };
        },
        gridStep: (span, parts) => api.valdrek_fleet_grid_step(span, parts),
        gridText: (value, step) => textAt(api.valdrek_fleet_grid_text(value, step)),
        snapped: (metres, step) => api.valdrek_fleet_snapped(metres, step),
        // One edit each, or null when the ship cannot move or the ships cannot be arranged.
        moveShip: (row, view, across, up, step) => answerAt(api.valdrek_fleet_move_ship(row, view, across, up, step)),
        // shape: 0 line, 1 wedge, 2 ring, 3 grid; rows: the first ship's first.
        arrange(rows, shape, spacing, view) {
            module.send(new Uint8Array(Uint32Array.from(rows).buffer), api.valdrek_fleet_buffer);
            return answerAt(api.valdrek_fleet_arrange(shape, spacing, view));
        },
    };
}
