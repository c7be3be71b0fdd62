#pragma once

#include "csv_tokenizer.h"
#include "table_input.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace valdrek::fleet {

// Rows are numbered by the line of the file they start on, so the number is
// the one an editor or a spreadsheet shows.
struct CsvRecord {
    std::size_t row;
    std::span<const std::string_view> cells; // valid until the next record is asked for

    // An empty line, or a row of empty cells as spreadsheets export one.
    bool blank() const;
};

// CR LF, LF and a lone CR each end one line.
std::size_t countLineBreaks(std::string_view text);

struct CsvFailure {
    std::size_t row;
    std::string message;
};

// Picks the separator from the text that begins with the table's header row.
using SeparatorChoice = std::function<char(std::string_view start)>;

// Hands out the records of RFC 4180 CSV (LF, CR LF or CR rows) one at a time,
// reading the input in pieces, so memory does not grow with the number of
// rows. Cells are kept exactly as written: no spaces are trimmed.
class CsvReader : private CsvSink {
public:
    CsvReader(TableInput& input, SeparatorChoice chooseSeparator);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // The next record; nothing at the end of the input or when it cannot be read on.
    std::optional<CsvRecord> next();

    // What made the input unreadable, if anything did; known once next() gave nothing.
    const std::optional<CsvFailure>& failure() const { return failure_; }

private:
    struct RecordSpan {
        std::size_t row;
        std::size_t firstCell;
        std::size_t cellCount;
    };

    void cell(std::string_view text) override;
    void recordEnd(RecordEnd end) override;
    void readPiece();
    void gatherHeader(std::string_view text);
    void parse(std::string_view text);
    void finish();
    void dropHandedOut();
    std::size_t cellBegin(std::size_t cell) const;
    void fail(std::string message);

    TableInput& input_;
    SeparatorChoice chooseSeparator_;
    CsvTokenizer tokenizer_;
    bool separatorChosen_ = false;
    std::string start_; // the table's text from its header row on, until it holds that row whole
    bool headerQuoted_ = false; // start_ ends inside a quoted cell
    bool ended_ = false;
    std::optional<CsvFailure> failure_;

    // Cells of the records parsed but not yet handed out, then of the record in progress.
    std::string bytes_;
    std::vector<std::size_t> cellEnds_; // in bytes_, where each cell ends and the next begins
    std::vector<RecordSpan> records_;
    std::size_t nextRecord_ = 0;
    std::size_t openRecordFirstCell_ = 0;
    std::vector<std::string_view> handedOut_;

    std::size_t line_ = 1;
    std::size_t linesInCells_ = 0;
    bool afterCarriageReturn_ = false;
};

} // namespace valdrek::fleet
