// The form's state as WebAssembly: the generator and the rules between the
// inputs, one event at a time. Texts cross as UTF-8 in the module's memory.
// The module is small enough to compile at once, which spares the start two
// round trips through the event loop.
function openFormState() {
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
    const textAt = (address) => {
        const [data, size] = words(address, 2);
        return text(data, size);
    };
    const send = (value) => {
        const bytes = encoder.encode(value);
        const address = api.valdrek_text_buffer(bytes.length);
        new Uint8Array(api.memory.buffer, address, bytes.length).set(bytes);
    };
    const kTargetCaption = 1;
    const kTexts = 2;
    const kMarks = 4;
    // What an event changed, as page_api.cpp lays it out; a text is read only
    // when it changed. Masks are arrays of words: bit i of a field mask stands
    // for kForm.fields[i], of a control mask for kForm.controls[i].
    const changesAt = (address) => {
        const w = words(address, 17);
        return {
            values: [w[0]], // the rules wrote the value
            enabledChanged: [w[1], w[2]],
            ticked: [w[4]],
            enabled: [w[5], w[6]],
            targetCaption: w[3] & kTargetCaption ? text(w[7], w[8]) : null,
            regload: w[3] & kTexts ? text(w[9], w[10]) : null,
            ship: w[3] & kTexts ? text(w[11], w[12]) : null,
            problems: w[3] & kMarks ? JSON.parse(text(w[13], w[14])) : null,
            message: text(w[15], w[16]), // empty but after a paste that has one
        };
    };

    // Fields are rows of kForm.fields.
    return {
        textChanged(field, value) {
            send(value);
            return changesAt(api.valdrek_text_changed(field));
        },
        editTextTyped(field, value) {
            send(value);
            api.valdrek_edit_text_typed(field);
        },
        entryPicked(field, value) {
            send(value);
            return changesAt(api.valdrek_entry_picked(field));
        },
        boxClicked(field, ticked) {
            return changesAt(api.valdrek_box_clicked(field, ticked ? 1 : 0));
        },
        backgroundClicked() {
            return changesAt(api.valdrek_background_clicked());
        },
        // Clipboard text: one ship fills the whole form in one pass.
        pasteShip(clipboard) {
            send(clipboard);
            return changesAt(api.valdrek_paste_ship());
        },
        fieldText(field) {
            return textAt(api.valdrek_field_text(field));
        },
    };
}
