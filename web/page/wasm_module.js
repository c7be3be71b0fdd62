// WebAssembly modules inlined as base64. Texts cross as UTF-8 in a module's memory.

const wasmImports = (env) => ({
    env: { emscripten_notify_memory_growth: () => {}, ...env },
    wasi_snapshot_preview1: new Proxy(
        {},
        {
            get: (_, name) => () => {
                throw new Error(`the module called ${name}`);
            },
        },
    ),
});

function bytesOfBase64(base64) {
    const binary = atob(base64);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

// A small module compiled at once, which spares the start two round trips
// through the event loop.
function openModule(base64, env = {}) {
    return moduleCalls(new WebAssembly.Instance(new WebAssembly.Module(bytesOfBase64(base64)), wasmImports(env)));
}

function moduleCalls(instance) {
    const api = instance.exports;
    api._initialize();
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    // The memory may grow during a call, which replaces its buffer.
    const memory = (address, size) => new Uint8Array(api.memory.buffer, address, size);
    const words = (address, count) => new Uint32Array(api.memory.buffer, address, count);
    const text = (address, size) => decoder.decode(memory(address, size));
    return {
        api,
        memory,
        words,
        text,
        // A text as {data, size} at the address.
        textAt(address) {
            const [data, size] = words(address, 2);
            return text(data, size);
        },
        // Bytes (or a text, as UTF-8) into the buffer that `makeRoom` gives for their size.
        send(value, makeRoom) {
            const bytes = typeof value === "string" ? encoder.encode(value) : value;
            memory(makeRoom(bytes.length), bytes.length).set(bytes);
        },
    };
}
