// The form's state as WebAssembly: the generator and the rules between the
// inputs, one event at a time.
function openFormState() {
    const { api, words, text, textAt, send: sendTo } = openModule(kModuleBase64);
    const send = (value) => sendTo(value, api.valdrek_text_buffer);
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
