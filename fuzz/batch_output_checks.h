#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace valdrek::fuzz {

// What is wrong with the program's messages, if anything. Each is one line
//   valdrek-batch: [FILE[:ROW]: ][COLUMN: ](error|warning): TEXT
// with FILE one of `files`, COLUMN a column name and TEXT UTF-8 without
// control characters, safe on a terminal. A refused table has an error,
// any other none; with --strict nothing is a mere warning.
std::optional<std::string> messageFault(
    std::string_view messages, std::span<const std::string> files, bool refused, bool strict);

// What is wrong with a script the program wrote, if anything: it must be
// UTF-8 with CR LF line breaks and no other control or line-ending character.
std::optional<std::string> scriptFault(std::string_view script);

} // namespace valdrek::fuzz
