/*
 * Checks a generated text by moving a cursor through it from the start. Each expect call compares
 * the bytes at the cursor with the next piece and moves past them. A mismatch goes to fail, which
 * prints the text's name, the byte offset and excerpts of what was expected and what was found,
 * then aborts so the fuzzer records a crash. Pieces must be given in text order, with expectEnd
 * called last.
 */
#include "expected_text.h"

#include "decimal_oracle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace valdrek::fuzz {
namespace {

void printExcerpt(const char* label, std::string_view text)
{
    // Excerpts stop after 80 bytes, and "..." marks the cut.
    constexpr std::size_t kShown = 80;
    std::fprintf(stderr, "  %s (%zu bytes): \"%.*s\"%s\n", label, text.size(),
        static_cast<int>(std::min(text.size(), kShown)), text.data(), text.size() > kShown ? "..." : "");
}

} // namespace

ExpectedText::ExpectedText(std::string_view name, std::string_view text)
    : name_(name)
    , text_(text)
{
}

void ExpectedText::expect(std::string_view piece)
{
    // substr clamps at the end, so a piece that runs past the end compares shorter and fails;
    // position_ only advances past matched bytes and never passes the size.
    if (text_.substr(position_, piece.size()) != piece)
        fail("expected", piece);
    position_ += piece.size();
}

void ExpectedText::expect(std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces)
        expect(piece);
}

void ExpectedText::expectCoordinate(std::string_view metres)
{
    // A metres text that is not plain is expected verbatim followed by "00"; for example "12" must
    // appear as "1200".
    if (!isPlainDecimal(metres)) {
        expect(metres);
        expect("00");
        return;
    }
    // With npos the subtraction is huge and substr clamps, so the number runs to the end of the
    // text.
    const std::size_t end = text_.find_first_not_of("+-.0123456789", position_);
    const std::string_view written = text_.substr(position_, end - position_);
    if (!isHundredTimes(metres, written))
        fail("100 times", metres);
    position_ += written.size();
}

void ExpectedText::expectEnd()
{
    if (position_ != text_.size())
        fail("expected the end of the text, not", text_.substr(position_));
}

void ExpectedText::fail(const char* label, std::string_view expected) const
{
    std::fprintf(stderr, "%.*s text is wrong at byte %zu\n", static_cast<int>(name_.size()), name_.data(), position_);
    printExcerpt(label, expected);
    printExcerpt("found", text_.substr(position_));
    std::abort();
}

} // namespace valdrek::fuzz
