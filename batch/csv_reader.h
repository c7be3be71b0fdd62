#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>

namespace valdrek::batch {

// Rows are numbered by the line of the file they start on, so the number is
// the one an editor or a spreadsheet shows.
struct CsvRecord {
    std::size_t row;
    std::span<const std::string> cells;
};

struct CsvFailure {
    std::size_t row;
    std::string message;
};

// Called for every record in file order; blank lines hold no record. Returning
// false stops the reading. The cells are only valid during the call.
using CsvRecordHandler = std::function<bool(const CsvRecord&)>;

// Reads RFC 4180 CSV (optional UTF-8 byte-order mark, LF or CR LF rows) in
// chunks, so memory does not grow with the number of rows. Cells are kept
// exactly as written: no spaces are trimmed. Returns what made the input
// unreadable, if anything did.
std::optional<CsvFailure> readCsv(std::istream& in, const CsvRecordHandler& onRecord);

} // namespace valdrek::batch
