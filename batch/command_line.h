#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace valdrek::batch {

inline constexpr int kExitError = 2;

struct Options {
    bool strict = false;
    bool toTable = false; // read a script, write the table of its ships
    std::optional<std::string> output; // -o FILE
    std::optional<std::string> map; // --map FILE
    std::optional<std::string> mission; // --mission FILE: written again with the table's ships
    std::optional<std::string> input;
    std::optional<char> separator; // found from the header when not given
    std::string encoding; // of a table without a byte-order mark; empty: UTF-8
};

// The options, or the exit status when they end the run (help, version, a mistake).
std::variant<Options, int> parseCommandLine(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

// The --help text.
std::string helpText();

} // namespace valdrek::batch
