/*
 * Builds a random delimited fleet table from fuzzer bytes. makeTable picks a separator and a usual
 * line break, writes some leading blank lines and a header of column names, then up to eight rows
 * of cells. Cells are made from a fixed piece list plus the catalogue's list texts, and write
 * quotes them mostly as needed. The piece and name vectors are static and built on first use.
 * Every choice draws from the provider, so the same bytes give the same table.
 */
#include "fuzzed_table.h"

#include "catalogue.h"
#include "field_table.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace valdrek::fuzz {
namespace {

using namespace std::string_view_literals;

// Reached only by the one-in-32 branch for the header's column count.
constexpr std::size_t kMostColumns = 3000;
constexpr std::size_t kMostRows = 8;
// 2^19 bytes, the 512 KiB cap on a huge cell.
constexpr std::size_t kLongestCell = std::size_t{1} << 19;

// Pieces of cells beyond the list texts: values the columns take, and what a
// table must not hold or holds by mistake.
constexpr std::string_view kPieces[] = {"", "A", "Tug1", "Base1", "0", "1", "TRUE", "false", "yes", "1.5", "1,5",
    "-100", "007", " ", "\"", "\"\"", ",", ";", "\t", "\r", "\n", "\r\n", "\0"sv, "\x1b[31m", "\x7f",
    "\xC2\x85", // NEL
    "\xC2\x9B", // CSI, a C1 control
    "\xE2\x80\xA8", // LINE SEPARATOR
    "\xC3\xA9", "Se\xC3\xB1ora", "\xE2\x82\xAC", "\xE2\x80\x99", "\xF0\x9F\x9A\x80", "\xEF\xBB\xBF",
    "\xC3\xBF\xC3\xBE", // y with diaeresis and thorn: a UTF-16 LE mark, read as windows-1252
    "\xFF", "\xC3", "\xED\xA0\x80", "\xC0\x80", "\\psg", "sceneName"};

// Fixed pieces come first, then every ship type, allegiance and order text the catalogue lists, so
// cells can hit real drop-down values.
std::vector<std::string> cellPieces()
{
    std::vector<std::string> pieces(std::begin(kPieces), std::end(kPieces));
    for (const auto& type : catalogue::shipTypes())
        pieces.emplace_back(type.listText);
    for (const auto& allegiance : catalogue::allegiances())
        pieces.emplace_back(allegiance.listText);
    for (const std::string_view order : catalogue::orderList())
        pieces.emplace_back(order);
    return pieces;
}

template <class T> const T& pick(FuzzedDataProvider& in, const std::vector<T>& from)
{
    // `from` must not be empty, because with size zero the upper bound wraps.
    return from[in.ConsumeIntegralInRange<std::size_t>(0, from.size() - 1)];
}

std::string columnName(FuzzedDataProvider& in)
{
    static const std::vector<std::string> kNames = columnNames();
    // Values 0 to 12 give a known name, 13 an empty one, 14 up to 16 random bytes, and 15 a known
    // name with its first letter's case turned.
    switch (in.ConsumeIntegralInRange(0, 15)) {
    case 13:
        return {};
    case 14:
        return in.ConsumeRandomLengthString(16);
    case 15: {
        std::string name = pick(in, kNames);
        // Flipping bit 0x20 swaps the case of an ASCII letter, for example 'x' (0x78) becomes 'X'
        // (0x58).
        name[0] = static_cast<char>(name[0] ^ 0x20); // the case of its first letter turned
        return name;
    }
    default:
        return pick(in, kNames);
    }
}

// A cell's text; now and then, while `hugeCellsLeft` allows, one of up to 512 KiB.
std::string cell(FuzzedDataProvider& in, int& hugeCellsLeft)
{
    static const std::vector<std::string> kCellPieces = cellPieces();
    // Value 31 gives a huge cell while one is left, otherwise random text like 29 and 30. Values 0
    // to 28 join zero to three pieces, so empty cells are common.
    const int choice = in.ConsumeIntegralInRange(0, 31);
    if (choice == 31 && hugeCellsLeft > 0) {
        --hugeCellsLeft;
        const std::string& piece = pick(in, kCellPieces);
        const std::size_t times
            = in.ConsumeIntegralInRange<std::size_t>(1, kLongestCell / std::max<std::size_t>(piece.size(), 1));
        std::string huge;
        huge.reserve(piece.size() * times);
        for (std::size_t i = 0; i < times; ++i)
            huge += piece;
        return huge;
    }
    if (choice >= 29)
        return in.ConsumeRandomLengthString(32);
    std::string text;
    for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
        text += pick(in, kCellPieces);
    return text;
}

// Quoted mostly when it must be, now and then when it need not be.
void write(std::string& table, const std::string& text, char separator, FuzzedDataProvider& in)
{
    // The table's own separator joins the set, so whether a cell needs quotes depends on the
    // separator chosen.
    const bool needsQuotes = text.find_first_of(std::string("\"\r\n") + separator) != std::string::npos;
    // Seven times in eight a cell is quoted exactly when it needs it. On value 7 this flips: a
    // cell that needs quotes is written raw and makes a malformed row, and one that does not is
    // quoted anyway.
    if (in.ConsumeIntegralInRange(0, 7) == 7 ? needsQuotes : !needsQuotes) {
        table += text;
        return;
    }
    table += '"';
    for (const char c : text)
        table += c == '"' ? "\"\"" : std::string(1, c);
    table += '"';
}

void writeRow(std::string& table, const std::vector<std::string>& cells, char separator, FuzzedDataProvider& in)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0)
            table += separator;
        write(table, cells[i], separator, in);
    }
}

} // namespace

std::vector<std::string> columnNames()
{
    std::vector<std::string> names;
    for (const FieldDefinition& field : kFieldTable)
        names.emplace_back(field.column);
    return names;
}

std::string makeTable(FuzzedDataProvider& in)
{
    const char separator = in.PickValueInArray({',', ';', '\t'});
    const std::string_view lineBreaks[] = {"\n", "\r\n", "\r"};
    const std::string_view tableBreak = in.PickValueInArray(lineBreaks);
    const auto lineBreak
        = [&] { return in.ConsumeIntegralInRange(0, 15) == 15 ? in.PickValueInArray(lineBreaks) : tableBreak; };

    std::string table;
    // Values 0 to 5 give no blank line, 6 gives one and 7 gives two.
    for (int blank = in.ConsumeIntegralInRange(0, 7) - 5; blank > 0; --blank)
        table += lineBreak();

    // One table in 32 may get up to 3000 columns; the rest get one to eight.
    const std::size_t columnCount = in.ConsumeIntegralInRange(0, 31) == 31
        ? in.ConsumeIntegralInRange<std::size_t>(1, kMostColumns)
        : in.ConsumeIntegralInRange<std::size_t>(1, 8);
    std::vector<std::string> header;
    for (std::size_t i = 0; i < columnCount; ++i)
        header.push_back(columnName(in));
    writeRow(table, header, separator, in);

    // At most one huge cell per table, and then only in one table in eight.
    int hugeCellsLeft = in.ConsumeIntegralInRange(0, 7) == 7 ? 1 : 0;
    for (std::size_t rows = in.ConsumeIntegralInRange<std::size_t>(0, kMostRows); rows > 0; --rows) {
        table += lineBreak();
        // The line break is already written, so the row stays empty.
        if (in.ConsumeIntegralInRange(0, 7) == 7)
            continue; // a blank row
        std::size_t width = columnCount;
        if (in.ConsumeIntegralInRange(0, 15) == 15)
            width = in.ConsumeBool() ? width + 1 : width - 1;
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < width; ++i)
            cells.push_back(cell(in, hugeCellsLeft));
        writeRow(table, cells, separator, in);
    }
    // Half the tables also end with a line break.
    if (in.ConsumeBool())
        table += lineBreak();
    return table;
}

} // namespace valdrek::fuzz
