// The generator as WebAssembly: the regeneration pass. Texts cross as UTF-8
// in the module's memory. The module is small enough to compile at once,
// which spares the start two round trips through the event loop.
function openGenerator() {
    const binary = atob(kModuleBase64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);

    const fail = (name) => () => {
        throw new Error(`the generator called ${name}`);
    };
    const imports = {
        env: { emscripten_notify_memory_growth: () => {} },
        wasi_snapshot_preview1: new Proxy({}, { get: (_, name) => fail(name) }),
    };
    const instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
    const api = instance.exports;
    api._initialize();

    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    // The memory may grow during a call, which replaces its buffer.
    const words = (address, count) => new Uint32Array(api.memory.buffer, address, count);
    const text = (address, size) => decoder.decode(new Uint8Array(api.memory.buffer, address, size));

    return {
        // texts: in kForm.textSources order; boxes: [{ticked, enabled}] in kForm.boxSources order.
        runPass(texts, boxes) {
            texts.forEach((value, source) => {
                const bytes = encoder.encode(value);
                const address = api.valdrek_text_buffer(source, bytes.length);
                new Uint8Array(api.memory.buffer, address, bytes.length).set(bytes);
            });
            let flags = 0;
            boxes.forEach(({ ticked, enabled }, i) => {
                flags |= (ticked ? 1 << i : 0) | (enabled ? 1 << (16 + i) : 0);
            });
            const result = words(api.valdrek_run_pass(flags), 9);
            return {
                regload: text(result[0], result[1]),
                ship: text(result[2], result[3]),
                targetCaption: text(result[4], result[5]),
                problems: JSON.parse(text(result[6], result[7])),
                indieBoxEnabled: result[8] !== 0,
            };
        },
    };
}
