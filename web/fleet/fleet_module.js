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
    // The browser's decoders stand in for iconv in the module.
    const decoders = new Map();
    let nextDecoder = 0;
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
    };
    const module = await openGzippedModule(kFleetModuleBase64, env);
    const { api, words, text } = module;

    const answerAt = (address) => {
        const w = words(address, 4);
        const json = JSON.parse(text(w[0], w[1]));
        return {
            header: json.header,
            rows: json.rows,
            row: json.row,
            messages: json.messages.map(([message, row, column, error]) => ({ text: message, row, column, error })),
            rowNumbers: json.rowNumbers,
            status: json.status,
            script: text(w[2], w[3]),
            // Drawn when read, for the fleet as it is then: a large fleet's
            // map costs more than all the rest.
            get map() {
                const [data, size] = words(api.valdrek_fleet_map(), 2);
                return text(data, size);
            },
        };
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
        setCell(row, column, value) {
            module.send(value, api.valdrek_fleet_buffer);
            return answerAt(api.valdrek_fleet_set_cell(row, column));
        },
        // A row with the form's initial values: {row, header, ...}.
        addShip() {
            return answerAt(api.valdrek_fleet_add_ship());
        },
        // The table's bytes as Save Table writes them, byte-order mark first.
        tableBytes() {
            const [data, size] = words(api.valdrek_fleet_table_text(), 2);
            return module.memory(data, size).slice();
        },
    };
}
