#include "csv_reader.h"

#include <algorithm>
#include <cstring>

namespace valdrek::batch {
namespace {

// CR LF, LF and a lone CR each end one line.
std::size_t countLineBreaks(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    }
    return count;
}

int noSpaceCharacters(unsigned char) { return 0; }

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

// The parser grows its cell buffer by this much at a time (its own default is
// 128 bytes, which copies a long cell over and over).
constexpr std::size_t kCellGrowth = std::size_t{1} << 16;

} // namespace

bool CsvRecord::blank() const
{
    return std::all_of(cells.begin(), cells.end(), [](std::string_view cell) { return cell.empty(); });
}

CsvReader::CsvReader(TableInput& input, SeparatorChoice chooseSeparator)
    : input_(input)
    , chooseSeparator_(std::move(chooseSeparator))
{
    // Every line ending is reported so that rows can be numbered by line.
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_space_func(&parser_, noSpaceCharacters);
    csv_set_blk_size(&parser_, kCellGrowth);
}

CsvReader::~CsvReader() { csv_free(&parser_); }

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
    csv_set_delim(&parser_, static_cast<unsigned char>(chooseSeparator_(start_)));
    parse(start_);
    start_ = std::string();
}

void CsvReader::parse(std::string_view text)
{
    if (ended_ || text.empty())
        return;
    if (csv_parse(&parser_, text.data(), text.size(), onCell, onRecordEnd, this) != text.size()) {
        ended_ = true;
        failMalformed("a quote inside an unquoted cell, or text after a closing quote: a quote in a cell is written "
                      "as two quotes, in a quoted cell");
    }
}

void CsvReader::finish()
{
    ended_ = true;
    if (input_.failure())
        fail(*input_.failure());
    else if (csv_fini(&parser_, onCell, onRecordEnd, this) != 0)
        failMalformed("a quoted cell is not closed");
}

void CsvReader::onCell(void* data, std::size_t size, void* self)
{
    static_cast<CsvReader*>(self)->addCell({static_cast<const char*>(data), size});
}

void CsvReader::onRecordEnd(int terminator, void* self) { static_cast<CsvReader*>(self)->endRecord(terminator); }

void CsvReader::addCell(std::string_view text)
{
    bytes_.append(text);
    cellEnds_.push_back(bytes_.size());
    linesInCells_ += countLineBreaks(text);
}

void CsvReader::endRecord(int terminator)
{
    const std::size_t cellCount = cellEnds_.size() - openRecordFirstCell_;
    // The LF of a CR LF pair arrives as an empty record of its own.
    const bool secondHalfOfCrLf = terminator == CSV_LF && cellCount == 0 && lastTerminator_ == CSV_CR;
    // So does the end of a file whose last line has its line break.
    const bool endOfInput = terminator == -1 && cellCount == 0;
    if (!secondHalfOfCrLf && !endOfInput)
        records_.push_back({line_, openRecordFirstCell_, cellCount});
    openRecordFirstCell_ = cellEnds_.size();
    line_ += linesInCells_;
    linesInCells_ = 0;
    if ((terminator == CSV_CR || terminator == CSV_LF) && !secondHalfOfCrLf)
        ++line_;
    lastTerminator_ = secondHalfOfCrLf ? -1 : terminator;
}

void CsvReader::fail(std::string message) { failure_ = CsvFailure{line_, std::move(message)}; }

void CsvReader::failMalformed(std::string_view parseError)
{
    const int error = csv_error(&parser_);
    fail("Malformed CSV: " + std::string(error == CSV_EPARSE ? parseError : csv_strerror(error)) + '.');
}

} // namespace valdrek::batch
