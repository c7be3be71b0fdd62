#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace valdrek::fuzz {

// What is wrong with the program's messages, if anything. Each is one line
//   valdrek-batch: [FILE[:ROW]: ][COLUMN: ](error|warning): TEXT
// with FILE one of `files`, COLUMN a column name and TEXT UTF-8 without
// control characters, safe on a terminal: no byte below 0x20 but the line break. A refused table has an error,
// any other none; with --strict nothing is a mere warning.
std::optional<std::string> messageFault(
    std::string_view messages, std::span<const std::string> files, bool refused, bool strict);

// What is wrong with a script the program wrote, if anything: it must be
// UTF-8 with CR LF line breaks and no other control or line-ending character.
std::optional<std::string> scriptFault(std::string_view script);

// How many rows of the table the program's messages warn about a field
// of, but for warnings that leave the row's script whole (a sceneName used
// before, an order on the player's ship). As many as there may be when
// some warnings were not shown.
std::size_t rowsWarnedAbout(std::string_view messages, std::span<const std::string> files);

// What is wrong with reading back a script the program wrote without an
// error, if anything. The script reader finds a ship for each CREATE_SHIP
// line, and each ship's form composes to the very text written for it,
// without an error message. A row warned about may hold what the script
// cannot tell (a comma in a coordinate splits the line), so as many ships
// or lines as rows were warned about may fail that, but none the reader
// says nothing about. The script is one scriptFault passes.
std::optional<std::string> readBackFault(std::string_view script, std::size_t rowsWarnedAbout);

} // namespace valdrek::fuzz
