// Builds the form from its definition: one element per control, its id the
// form's name for it, placed at its twips position, tab order as defined.

function pixels(twips, form) {
    return `${twips / form.twipsPerPixel}px`;
}

function place(element, control, form) {
    const [left, top, width, height] = control.rect;
    element.classList.add("control");
    Object.assign(element.style, {
        left: pixels(left, form),
        top: pixels(top, form),
        width: pixels(width, form),
        height: pixels(height, form),
    });
    return element;
}

function make(tag, properties = {}) {
    return Object.assign(document.createElement(tag), properties);
}

const kControlBuilders = {
    Frame(control) {
        const frame = make("div", { id: control.id, className: "frame" });
        frame.setAttribute("role", "group");
        frame.append(make("div", { className: "frame-border" }));
        if (control.text) {
            frame.setAttribute("aria-label", control.text);
            frame.append(make("span", { className: "frame-caption", textContent: control.text }));
        }
        return { outer: frame, focusable: null };
    },
    ScriptBox(control) {
        const box = make("textarea", { id: control.id, value: control.text, spellcheck: false });
        box.setAttribute("autocomplete", "off");
        if (control.verticalScrollBar) box.classList.add("scrolled");
        return { outer: box, focusable: box };
    },
    CaptionBox(control) {
        const box = make("input", { id: control.id, type: "text", value: control.text, readOnly: true });
        box.classList.add("caption-box");
        return { outer: box, focusable: box };
    },
    TextBox(control) {
        const box = make("input", { id: control.id, type: "text", value: control.text, spellcheck: false });
        box.setAttribute("autocomplete", "off");
        return { outer: box, focusable: box };
    },
    DropDown(control, form) {
        const outer = make("div", { className: "drop-down" });
        const edit = make("input", { id: control.id, type: "text", value: control.text, spellcheck: false });
        edit.setAttribute("autocomplete", "off");
        edit.setAttribute("role", "combobox");
        edit.setAttribute("aria-expanded", "false");
        edit.setAttribute("aria-controls", `${control.id}-list`);
        edit.setAttribute("aria-autocomplete", "none");
        const button = make("button", { type: "button", tabIndex: -1, textContent: "\u25be" });
        button.setAttribute("aria-hidden", "true");
        const list = make("ul", { id: `${control.id}-list`, hidden: true });
        list.setAttribute("role", "listbox");
        form.lists[control.id].forEach((entry, i) => {
            const option = make("li", { id: `${control.id}-entry-${i}`, textContent: entry });
            option.setAttribute("role", "option");
            option.setAttribute("aria-selected", "false");
            list.append(option);
        });
        outer.append(edit, button, list);
        return { outer, focusable: edit };
    },
    Picture(control, form) {
        const picture = make("img", {
            id: control.id, className: "picture", src: kLogoSource, alt: form.about.title, draggable: false,
        });
        picture.setAttribute("role", "button");
        return { outer: picture, focusable: picture };
    },
    CheckBox(control) {
        const outer = make("label", { className: "check" });
        const box = make("input", { id: control.id, type: "checkbox" });
        outer.append(box, make("span", { textContent: control.text }));
        return { outer, focusable: box };
    },
    Label(control) {
        const label = make("span", { id: control.id, className: "label", textContent: control.text });
        return { outer: label, focusable: null };
    },
};

// Returns the form's root element; every control is found by its id.
function buildForm(form) {
    const root = document.getElementById("Form1");
    const [width, height] = form.clientArea;
    Object.assign(root.style, {
        width: pixels(width, form),
        height: pixels(height, form),
        fontSize: `${form.fontPixelSize}px`,
    });
    document.title = form.caption;

    const tabIndex = new Map(form.tabOrder.map((name, i) => [name, i + 1]));
    for (const control of form.controls) {
        const { outer, focusable } = kControlBuilders[control.kind](control, form);
        place(outer, control, form);
        if (control.toolTip) outer.title = control.toolTip;
        if (focusable) {
            if (tabIndex.has(control.id)) focusable.tabIndex = tabIndex.get(control.id);
            if (control.accessibleName) focusable.setAttribute("aria-label", control.accessibleName);
        }
        const container = control.container ? document.getElementById(control.container) : root;
        container.append(outer);
        setEnabled(control.id, control.enabled);
    }
    fitCaptions(root, form);
    return root;
}

// The form's font differs from system to system; a caption that would be
// clipped at its fixed size is set narrower, then smaller, until it fits.
function fitCaptions(root, form) {
    const clipped = (element) => element.scrollWidth > element.clientWidth + 0.5;
    const captions = [...root.querySelectorAll(".caption-box, .label, .check, .frame-caption")];
    for (const element of captions.filter(clipped)) {
        element.style.fontStretch = "condensed";
        for (let size = form.fontPixelSize; size >= form.smallestCaptionPixelSize && clipped(element); size -= 0.5) {
            element.style.fontSize = `${size}px`;
        }
    }
}

// Labels have no disabled state of their own in HTML; they say it in ARIA.
function setEnabled(name, enabled) {
    const element = document.getElementById(name);
    if ("disabled" in element) {
        element.disabled = !enabled;
        const outer = element.parentElement;
        if (outer.classList.contains("drop-down")) outer.querySelector("button").disabled = !enabled;
        if (outer.classList.contains("check")) outer.classList.toggle("disabled", !enabled);
    } else if (element.classList.contains("label")) {
        element.setAttribute("aria-disabled", String(!enabled));
    }
}
