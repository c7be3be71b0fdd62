#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// A text's bytes cut into lines as the script reader cuts its UTF-8: at LF,
// CR LF or a lone CR. In UTF-8 and the encodings built on ASCII a line break
// is a byte of its own; in UTF-16 and UTF-32 it is a unit of two or four.
struct EncodedLine {
    std::string_view text; // without its line break
    std::string_view lineBreak; // empty for a last line that has none
};
std::vector<EncodedLine> encodedLines(std::string_view bytes, std::string_view encoding);

// The UTF-8 text in `encoding` (empty: UTF-8, as it is). Nothing when a
// character has no bytes there; `unwritable` then holds the first such character.
std::optional<std::string> encodeText(std::string_view utf8, std::string_view encoding, std::string& unwritable);

} // namespace valdrek::fleet
