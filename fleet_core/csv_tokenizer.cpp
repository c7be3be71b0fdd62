/*
 * Splits CSV text, fed in pieces, into cells and record ends with a byte-by-byte state machine
 * whose state lasts between feed() calls. setSeparator rebuilds the table of bytes that stop an
 * unquoted cell, and the unquoted state scans with that table. A cell that lies in one run of one
 * piece goes to the sink as a view into that piece. A cell that spans pieces, or holds a doubled
 * quote, is gathered in carried_, and endCell sends that instead. feed() may be called any number
 * of times, then finish() closes the last record; once failed, both keep returning false.
 */
#include "csv_tokenizer.h"

#include <cstring>

namespace valdrek::fleet {
namespace {

constexpr char kQuote = '"';

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

RecordEnd recordEndOf(char lineBreak) { return lineBreak == '\r' ? RecordEnd::carriageReturn : RecordEnd::lineFeed; }

// Indexes endsUnquoted_: a plain char can be negative for bytes above 127, so the cast keeps the
// index in 0..255.
unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

std::string_view between(const char* from, const char* to) { return {from, static_cast<std::size_t>(to - from)}; }

} // namespace

CsvTokenizer::CsvTokenizer(char separator) { setSeparator(separator); }

void CsvTokenizer::setSeparator(char separator)
{
    separator_ = separator;
    // Clears the marks left by a previous separator before the new ones are set.
    endsUnquoted_ = {};
    // Marks the four bytes at which the unquoted scan in feed() stops.
    for (const char c : {separator, kQuote, '\r', '\n'})
        endsUnquoted_[byteOf(c)] = true;
}

// A cell that lies whole in one piece goes to the sink without a copy.
void CsvTokenizer::endCell(CsvSink& sink, std::string_view rest)
{
    if (carried_.empty()) {
        sink.cell(rest);
        return;
    }
    // The piece's part is appended to what earlier pieces or doubled quotes gathered. carried_ is
    // cleared only after the call, because the sink may use the text only during it.
    carried_.append(rest);
    sink.cell(carried_);
    carried_.clear();
}

bool CsvTokenizer::feed(std::string_view piece, CsvSink& sink)
{
    const char* p = piece.data();
    const char* const end = p + piece.size();
    // The cell's text in this piece not yet carried: [textBegin, textEnd) once
    // its closing quote is seen, [textBegin, p) before.
    const char* textBegin = p;
    const char* textEnd = p;
    while (p != end) {
        switch (state_) {
        // One byte decides what kind of cell begins. At record start a line break gives a record
        // end with no cell, which is how an empty line is reported.
        case State::recordStart:
        case State::cellStart: {
            const char c = *p++;
            if (isLineBreak(c)) {
                // After a separator, a line break still closes an empty cell: "a,\n" gives cells
                // "a" and "" before the record end.
                if (state_ == State::cellStart)
                    sink.cell({});
                sink.recordEnd(recordEndOf(c));
                state_ = State::recordStart;
            } else if (c == separator_) {
                sink.cell({});
                state_ = State::cellStart;
            } else if (c == kQuote) {
                // The opening quote is not part of the text, so the text begins after it.
                textBegin = p;
                state_ = State::quoted;
            } else {
                // The byte just read is the cell's first byte, hence p - 1.
                textBegin = p - 1;
                state_ = State::unquoted;
            }
            break;
        }
        case State::unquoted: {
            while (p != end && !endsUnquoted_[byteOf(*p)])
                ++p;
            // The piece ended mid-cell; the text from textBegin is carried over at the end of the
            // loop.
            if (p == end)
                break;
            const char c = *p;
            // A quote inside an unquoted cell fails the input, and the cell's text so far never
            // reaches the sink.
            if (c == kQuote) {
                state_ = State::failed;
                return false;
            }
            // The stopping byte, a separator or a line break here, is stepped over as the cell
            // ends.
            endCell(sink, between(textBegin, p++));
            if (c == separator_) {
                state_ = State::cellStart;
            } else {
                sink.recordEnd(recordEndOf(c));
                state_ = State::recordStart;
            }
            break;
        }
        case State::quoted: {
            // Inside quotes only a quote matters, because separators and line breaks are text, so
            // memchr jumps straight to the next quote.
            const void* quote = std::memchr(p, kQuote, static_cast<std::size_t>(end - p));
            if (!quote) {
                // There is no quote in the rest of the piece, so all of it is text and is carried
                // over below.
                p = end;
                break;
            }
            textEnd = static_cast<const char*>(quote);
            // Only the next byte tells whether this quote closes the cell or starts a doubled
            // quote, and that byte may arrive in the next piece. textEnd marks where the text
            // stops if the quote closes the cell.
            p = textEnd + 1;
            state_ = State::afterQuote;
            break;
        }
        case State::afterQuote: {
            const char c = *p++;
            if (c == kQuote) {
                // A doubled quote stands for one; the text around it is no longer in one run.
                carried_.append(textBegin, textEnd);
                carried_ += kQuote;
                textBegin = p;
                state_ = State::quoted;
            } else if (c == separator_) {
                endCell(sink, between(textBegin, textEnd));
                state_ = State::cellStart;
            } else if (isLineBreak(c)) {
                endCell(sink, between(textBegin, textEnd));
                sink.recordEnd(recordEndOf(c));
                state_ = State::recordStart;
            } else {
                // Any other byte after a closing quote fails, as in "a"b.
                state_ = State::failed;
                return false;
            }
            break;
        }
        case State::failed:
            return false;
        }
    }
    // An open cell's text in this piece is moved into carried_, the only state that outlives the
    // call. In afterQuote only the text up to the quote is kept, and the next piece's first byte
    // decides what the quote was.
    if (state_ == State::unquoted || state_ == State::quoted)
        carried_.append(textBegin, end);
    else if (state_ == State::afterQuote)
        carried_.append(textBegin, textEnd);
    return state_ != State::failed;
}

bool CsvTokenizer::finish(CsvSink& sink)
{
    // A record that has begun is closed here. Text pending in carried_ is flushed by endCell with
    // an empty rest.
    switch (state_) {
    case State::recordStart:
        return true;
    // cellStart means the input ended just after a separator, so the trailing empty cell is sent:
    // "a," gives "a" and "".
    case State::cellStart:
    case State::unquoted:
    case State::afterQuote:
        endCell(sink, {});
        sink.recordEnd(RecordEnd::endOfInput);
        state_ = State::recordStart;
        return true;
    // An unclosed quote, or an earlier failure, leaves the tokenizer failed, and carried_ is never
    // sent.
    case State::quoted:
    case State::failed:
        state_ = State::failed;
        return false;
    }
    return false;
}

} // namespace valdrek::fleet
