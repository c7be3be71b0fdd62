// A stand-in for the fleet module, for working on the page without it:
// comma-separated UTF-8 only, a made-up script and map, a warning for a
// sceneName holding a space. Never part of the shipped page.
function openFleetModule() {
    let header = [];
    let rows = [];
    const initial = { shipType: "corvette", allegiance: "Navy", sceneName: "Dreadnt", shipName: "Dreadnaught CNV-301" };

    const update = () => {
        const scene = header.indexOf("sceneName");
        const x = header.indexOf("coordX");
        const y = header.indexOf("coordY");
        const messages = [];
        rows.forEach((row, index) => {
            if (scene >= 0 && row[scene].includes(" ")) {
                messages.push({ text: `valdrek-batch: mock.csv:${index + 2}: sceneName: warning: A space splits the name.`,
                    row: index, column: scene, error: false });
            }
            if (row.length !== header.length) {
                messages.push({ text: `valdrek-batch: mock.csv:${index + 2}: error: The row is too short.`,
                    row: index, column: -1, error: true });
            }
        });
        const error = messages.some((message) => message.error);
        const script = error ? "" : rows.map((row) => `CREATE_SHIP  ${row.join(",")}\r\n`).join("");
        const paths = rows.map((row, index) =>
            `<path data-ship="${row[scene] ?? ""}" data-row="${index + 2}" d="M${Number(row[x]) || 0} ${Number(row[y]) || 0}h0"/>`);
        const map = error ? "" : `<svg xmlns="http://www.w3.org/2000/svg" viewBox="-500 -500 1000 1000"><g id="ships" stroke="blue" stroke-width="10" stroke-linecap="round">${paths.join("")}</g></svg>`;
        return { script, map, messages, rowNumbers: rows.map((_, index) => index + 2), status: error ? 2 : 0 };
    };

    return {
        open(bytes) {
            const lines = new TextDecoder().decode(bytes).split(/\r?\n/).filter((line) => line !== "");
            [header = [], ...rows] = lines.map((line) => line.split(","));
            return { header, rows: rows.map((row) => [...row]), ...update() };
        },
        setCell(row, column, text) {
            rows[row][column] = text;
            return update();
        },
        addShip() {
            const row = header.map((name) => initial[name] ?? "");
            rows.push(row);
            return { row: [...row], ...update() };
        },
        tableText() {
            return [header, ...rows].map((row) => `${row.join(",")}\r\n`).join("");
        },
    };
}
