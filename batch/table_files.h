#pragma once

#include "file_identity.h"
#include "table_input.h"

#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace valdrek::batch {

// An input of the program, and the regular file it is, if it is one.
struct InputFile {
    std::unique_ptr<fleet::TableInput> input;
    std::optional<FileIdentity> regularFile;
};

// The table read from standard input, through `in`.
InputFile tableFromStandardInput(std::istream& in);

// Opens a table file for reading; a directory is refused. No input, with the
// reason in the system's words (e.g. "Is a directory"), when it cannot be read.
InputFile openTableFile(const std::string& path, std::string& reason);

// A file read whole, such as the mission to be written again, and the
// regular file it is. Nothing, with the reason in the system's words, when it
// cannot be read.
struct WholeFile {
    std::string bytes;
    std::optional<FileIdentity> regularFile;
};
std::optional<WholeFile> readWholeFile(const std::string& path, std::string& reason);

} // namespace valdrek::batch
