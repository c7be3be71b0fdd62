// Cells as spreadsheets put them on the clipboard and take them from it: tab
// between cells, CR LF after each row, a cell holding a tab, a line break or a
// quote quoted with its quotes doubled (as Excel and LibreOffice Calc do).

function cellsAsText(block) {
    const cell = (text) => (/[\t\r\n"]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text);
    return block.map((row) => `${row.map(cell).join("\t")}\r\n`).join("");
}

// The block of cells a pasted text holds; a last line break ends the last row
// rather than starting an empty one.
function cellsOfText(text) {
    const rows = [];
    let row = [];
    let cell = "";
    let at = 0;
    const endRow = () => {
        row.push(cell);
        rows.push(row);
        row = [];
        cell = "";
    };
    while (at < text.length) {
        const character = text[at];
        if (character === '"' && cell === "") {
            // A quoted cell runs to the quote not doubled; one never closed is text as it stands.
            let quoted = "";
            let end = at + 1;
            for (; end < text.length; ++end) {
                if (text[end] !== '"') quoted += text[end];
                else if (text[end + 1] === '"') quoted += text[end++];
                else break;
            }
            if (end >= text.length) {
                cell = text.slice(at);
                at = text.length;
                continue;
            }
            cell = quoted;
            at = end + 1;
        } else if (character === "\t") {
            row.push(cell);
            cell = "";
            ++at;
        } else if (character === "\r" || character === "\n") {
            endRow();
            at += character === "\r" && text[at + 1] === "\n" ? 2 : 1;
        } else {
            const next = text.slice(at).search(/[\t\r\n]/);
            const end = next < 0 ? text.length : at + next;
            cell += text.slice(at, end);
            at = end;
        }
    }
    if (cell !== "" || row.length) endRow();
    return rows;
}
