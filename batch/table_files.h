#pragma once

#include "table_input.h"

#include <istream>
#include <memory>
#include <string>

namespace valdrek::batch {

// The table read from standard input, through `in`.
std::unique_ptr<TableInput> tableFromStandardInput(std::istream& in);

// Opens a table file for reading; a directory is refused. Nothing, with the
// reason in the system's words (e.g. "Is a directory"), when it cannot be read.
std::unique_ptr<TableInput> openTableFile(const std::string& path, std::string& reason);

} // namespace valdrek::batch
