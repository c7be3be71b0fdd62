#pragma once

#include <array>
#include <string>
#include <string_view>

namespace valdrek::fleet {

// What ended a record: a CR or an LF outside quotes (a CR LF pair arrives as
// two), or the end of the input.
enum class RecordEnd { carriageReturn, lineFeed, endOfInput };

// Receives what the tokenizer finds, in order.
class CsvSink {
public:
    // The text is valid only during the call.
    virtual void cell(std::string_view text) = 0;
    // An empty line is a record end with no cell before it.
    virtual void recordEnd(RecordEnd end) = 0;

protected:
    ~CsvSink() = default;
};

// Splits RFC 4180 CSV into cells and record ends, strictly, taking the input
// in pieces of any size. Cells are kept exactly as written, of any length.
class CsvTokenizer {
public:
    // Any byte but a quote, CR or LF may separate cells.
    explicit CsvTokenizer(char separator = ',');
    void setSeparator(char separator);

    // False at a quote inside an unquoted cell or anything but a separator,
    // a quote or a line break after a closing quote; everything before that
    // byte has reached the sink, nothing after it does, now or later.
    bool feed(std::string_view piece, CsvSink& sink);

    // Ends the last record, if it holds anything. False when a quoted cell
    // is left open, or when feed() failed before.
    bool finish(CsvSink& sink);

private:
    enum class State { recordStart, cellStart, unquoted, quoted, afterQuote, failed };

    void endCell(CsvSink& sink, std::string_view rest);

    char separator_ = ',';
    std::array<bool, 256> endsUnquoted_{}; // the separator, a quote, CR and LF
    State state_ = State::recordStart;
    std::string carried_; // the cell's text so far, when it began in an earlier piece or holds a doubled quote
};

} // namespace valdrek::fleet
