// The browser writes only UTF-8 (TextEncoder). To save a mission in the
// encoding it came in, each character's bytes are read off the browser's own
// decoder for that encoding: every byte, and for the encodings of two bytes a
// character every pair. A character with no bytes there is refused, not guessed.
const kDoubleByteEncodings = new Set(["shift_jis", "euc-jp", "gbk", "gb18030", "big5", "euc-kr"]);

function utf8Length(codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

function unitEncoder(bigEndian) {
    return (text) => {
        const bytes = new Uint8Array(text.length * 2);
        for (let i = 0; i < text.length; ++i) {
            const unit = text.charCodeAt(i);
            bytes[2 * i + (bigEndian ? 0 : 1)] = unit >> 8;
            bytes[2 * i + (bigEndian ? 1 : 0)] = unit & 0xff;
        }
        return { bytes };
    };
}

function tableEncoder(bytesOf) {
    return (text) => {
        const bytes = [];
        let offset = 0; // in the UTF-8 the module sent
        for (const character of text) {
            const known = bytesOf.get(character);
            if (!known) return { failedAt: offset };
            bytes.push(...known);
            offset += utf8Length(character.codePointAt(0));
        }
        return { bytes: Uint8Array.from(bytes) };
    };
}

// (text) => {bytes} or {failedAt: the UTF-8 offset of the first character it cannot write}; null for an unknown label.
function encoderFor(label) {
    let name;
    try {
        name = new TextDecoder(label).encoding;
    } catch {
        return null;
    }
    if (name === "utf-16le" || name === "utf-16be") return unitEncoder(name === "utf-16be");
    const bytesOf = new Map();
    const decoder = new TextDecoder(name, { fatal: true });
    const take = (bytes) => {
        let character;
        try {
            character = decoder.decode(bytes);
        } catch {
            return;
        }
        if ([...character].length === 1 && !bytesOf.has(character)) bytesOf.set(character, [...bytes]);
    };
    for (let byte = 0; byte < 256; ++byte) take(Uint8Array.of(byte));
    if (kDoubleByteEncodings.has(name)) {
        for (let lead = 0x81; lead <= 0xfe; ++lead) {
            for (let trail = 0x40; trail <= 0xfe; ++trail) take(Uint8Array.of(lead, trail));
        }
    }
    return tableEncoder(bytesOf);
}
