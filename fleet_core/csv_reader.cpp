#include "csv_reader.h"

#include <algorithm>

namespace valdrek::fleet {
namespace {

// Whether the text holds the line break that ends the header row. A quoted
// cell may hold line breaks of its own; `quoted` says whether the text
// before this ended inside one, and is kept up to date.
bool endsHeaderRow(std::string_view text, bool& quoted)
{
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted; // a doubled quote flips it twice
        else if (!quoted && (c == '\r' || c == '\n'))
            return true;
    }
    return false;
}

constexpr std::size_t kLongestHeaderLooked = std::size_t{1} << 20;

} // namespace

std::size_t countLineBreaks(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    }
    return count;
}

bool CsvRecord::blank() const
{
    return std::all_of(cells.begin(), cells.end(), [](std::string_view cell) { return cell.empty(); });
}

CsvReader::CsvReader(TableInput& input, SeparatorChoice chooseSeparator)
    : input_(input)
    , chooseSeparator_(std::move(chooseSeparator))
{
}

std::optional<CsvRecord> CsvReader::next()
{
    while (nextRecord_ == records_.size() && !ended_) {
        dropHandedOut();
        readPiece();
    }
    if (nextRecord_ == records_.size())
        return std::nullopt;
    const RecordSpan& record = records_[nextRecord_++];
    handedOut_.clear();
    handedOut_.reserve(record.cellCount);
    for (std::size_t i = 0; i < record.cellCount; ++i) {
        const std::size_t cell = record.firstCell + i;
        const std::size_t begin = cellBegin(cell);
        handedOut_.emplace_back(bytes_.data() + begin, cellEnds_[cell] - begin);
    }
    return CsvRecord{record.row, handedOut_};
}

// Keeps only the cells of the record still open, so memory stays at one piece's worth.
void CsvReader::dropHandedOut()
{
    const std::size_t keptFrom = cellBegin(openRecordFirstCell_);
    bytes_.erase(0, keptFrom);
    cellEnds_.erase(cellEnds_.begin(), cellEnds_.begin() + static_cast<std::ptrdiff_t>(openRecordFirstCell_));
    for (std::size_t& end : cellEnds_)
        end -= keptFrom;
    openRecordFirstCell_ = 0;
    records_.clear();
    nextRecord_ = 0;
}

std::size_t CsvReader::cellBegin(std::size_t cell) const { return cell == 0 ? 0 : cellEnds_[cell - 1]; }

void CsvReader::readPiece()
{
    const std::string_view text = input_.read();
    if (separatorChosen_)
        parse(text);
    else
        gatherHeader(text);
    if (text.empty() && !ended_)
        finish();
}

// The header row decides the separator, so it is gathered whole first,
// however small the pieces the input comes in. The blank lines before it
// read the same with any separator and go to the parser at once.
void CsvReader::gatherHeader(std::string_view text)
{
    std::string_view rest = text;
    if (start_.empty()) {
        const std::size_t blankLines = std::min(rest.find_first_not_of("\r\n"), rest.size());
        parse(rest.substr(0, blankLines));
        rest.remove_prefix(blankLines);
    }
    start_.append(rest);
    const bool headerComplete = endsHeaderRow(rest, headerQuoted_);
    if (!text.empty() && !headerComplete && start_.size() < kLongestHeaderLooked)
        return;
    separatorChosen_ = true;
    tokenizer_.setSeparator(chooseSeparator_(start_));
    parse(start_);
    start_ = std::string();
}

void CsvReader::parse(std::string_view text)
{
    if (ended_ || text.empty())
        return;
    if (!tokenizer_.feed(text, *this)) {
        ended_ = true;
        fail("Malformed CSV: a quote inside an unquoted cell, or text after a closing quote: a quote in a cell is "
             "written as two quotes, in a quoted cell.");
    }
}

void CsvReader::finish()
{
    ended_ = true;
    if (input_.failure())
        fail(*input_.failure());
    else if (!tokenizer_.finish(*this))
        fail("Malformed CSV: a quoted cell is not closed.");
}

void CsvReader::cell(std::string_view text)
{
    bytes_.append(text);
    cellEnds_.push_back(bytes_.size());
    linesInCells_ += countLineBreaks(text);
}

void CsvReader::recordEnd(RecordEnd end)
{
    const std::size_t cellCount = cellEnds_.size() - openRecordFirstCell_;
    // The LF of a CR LF pair arrives as an empty record of its own.
    const bool secondHalfOfCrLf = end == RecordEnd::lineFeed && cellCount == 0 && afterCarriageReturn_;
    if (!secondHalfOfCrLf)
        records_.push_back({line_, openRecordFirstCell_, cellCount});
    openRecordFirstCell_ = cellEnds_.size();
    line_ += linesInCells_;
    linesInCells_ = 0;
    if (end != RecordEnd::endOfInput && !secondHalfOfCrLf)
        ++line_;
    afterCarriageReturn_ = end == RecordEnd::carriageReturn;
}

void CsvReader::fail(std::string message) { failure_ = CsvFailure{line_, std::move(message)}; }

} // namespace valdrek::fleet
