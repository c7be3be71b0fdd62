#include "csv_reader.h"

#include <csv.h>

#include <array>
#include <string_view>
#include <vector>

namespace valdrek::batch {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

class Reader {
public:
    explicit Reader(const CsvRecordHandler& onRecord)
        : onRecord_(onRecord)
    {
        // Every line ending is reported so that rows can be numbered by line.
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
        csv_set_space_func(&parser_, noSpaceCharacters);
    }
    ~Reader() { csv_free(&parser_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::optional<CsvFailure> read(std::istream& in)
    {
        std::array<char, 1 << 16> chunk;
        bool first = true;
        while (!stopped_ && in) {
            in.read(chunk.data(), chunk.size());
            std::string_view bytes(chunk.data(), static_cast<std::size_t>(in.gcount()));
            if (first && bytes.starts_with(kByteOrderMark))
                bytes.remove_prefix(kByteOrderMark.size());
            first = false;
            if (csv_parse(&parser_, bytes.data(), bytes.size(), onCell, onRecordEnd, this) != bytes.size())
                return malformed("a quote inside an unquoted cell, or text after a closing quote"
                                 " (a quote in a cell is written as two quotes, in a quoted cell)");
        }
        if (in.bad())
            return CsvFailure{line_, "the input could not be read to its end"};
        if (stopped_)
            return std::nullopt;
        if (csv_fini(&parser_, onCell, onRecordEnd, this) != 0)
            return malformed("a quoted cell is not closed");
        return std::nullopt;
    }

private:
    static void onCell(void* data, std::size_t size, void* self)
    {
        static_cast<Reader*>(self)->addCell({static_cast<const char*>(data), size});
    }

    static void onRecordEnd(int terminator, void* self) { static_cast<Reader*>(self)->endRecord(terminator); }

    void addCell(std::string_view text)
    {
        if (stopped_)
            return;
        if (cellCount_ == cells_.size())
            cells_.emplace_back();
        cells_[cellCount_++].assign(text);
        linesInCells_ += countLineBreaks(text);
    }

    void endRecord(int terminator)
    {
        if (stopped_)
            return;
        const bool blank = cellCount_ == 0;
        if (!blank)
            stopped_ = !onRecord_({line_, std::span(cells_).first(cellCount_)});
        line_ += linesInCells_;
        cellCount_ = 0;
        linesInCells_ = 0;

        // The LF of a CR LF pair arrives as a blank record of its own.
        const bool secondHalfOfCrLf = terminator == CSV_LF && blank && lastTerminator_ == CSV_CR;
        if ((terminator == CSV_CR || terminator == CSV_LF) && !secondHalfOfCrLf)
            ++line_;
        lastTerminator_ = secondHalfOfCrLf ? -1 : terminator;
    }

    CsvFailure malformed(std::string_view parseError)
    {
        const int error = csv_error(&parser_);
        return {line_, "malformed CSV: " + std::string(error == CSV_EPARSE ? parseError : csv_strerror(error))};
    }

    const CsvRecordHandler& onRecord_;
    csv_parser parser_;
    std::vector<std::string> cells_;
    std::size_t cellCount_ = 0;
    std::size_t linesInCells_ = 0;
    std::size_t line_ = 1;
    int lastTerminator_ = -1;
    bool stopped_ = false;
};

} // namespace

std::optional<CsvFailure> readCsv(std::istream& in, const CsvRecordHandler& onRecord)
{
    return Reader(onRecord).read(in);
}

} // namespace valdrek::batch
