/*
 * Decides whether a written coordinate is exactly 100 times a plain decimal without doing any
 * arithmetic. Both texts are reduced to a sign, their significant digits and a power of ten, and
 * the multiplication becomes adding two to the expected exponent. The written text must also pass
 * a canonical-form check first, so equal values in different spellings still fail.
 */
#include "decimal_oracle.h"

#include <algorithm>
#include <string>

namespace valdrek::fuzz {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as sign, significant digits and a power of ten: value =
// digits * 10^exponent. Zero has no digits.
struct Exact {
    std::string_view sign;
    std::string digits;
    long exponent = 0;
};

// `text` is known to be a plain decimal or a canonical output.
Exact parse(std::string_view text)
{
    Exact n;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        n.sign = text.substr(0, 1);
        text.remove_prefix(1);
    }
    long fractionDigits = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        n.digits += c;
        if (afterPoint)
            ++fractionDigits;
    }
    // Example: "-1.50" gives sign "-", digits "150" and exponent -2; trimming below turns that
    // into digits "15" and exponent -1.
    n.exponent = -fractionDigits;

    // For all zeros find_first_not_of returns npos, and the min clamps it to the size so every
    // digit is erased.
    n.digits.erase(0, std::min(n.digits.find_first_not_of('0'), n.digits.size()));
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
        ++n.exponent;
    }
    // Without this reset "0.00" would keep exponent -2 while "0" kept 0, and zeros would compare
    // unequal.
    if (n.digits.empty())
        n.exponent = 0;
    return n;
}

bool isCanonical(std::string_view text)
{
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Rejects "", ".5" and a bare sign by the empty check, and "05" by the leading zero, while "0"
    // passes.
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0'))
        return false;
    for (char c : whole)
        if (!isDigit(c))
            return false;
    if (point == std::string_view::npos)
        return true;
    const std::string_view fraction = text.substr(point + 1);
    // Rejects a bare trailing point as in "12." and a superfluous zero as in "1.50".
    if (fraction.empty() || fraction.back() == '0')
        return false;
    for (char c : fraction)
        if (!isDigit(c))
            return false;
    return true;
}

} // namespace

bool isPlainDecimal(std::string_view text)
{
    int points = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else if (!(i == 0 && (c == '+' || c == '-')))
            return false;
    }
    // Example: "+.5" passes with one point and one digit, while "5" fails for having no point.
    return points == 1 && digits > 0;
}

bool isHundredTimes(std::string_view metres, std::string_view written)
{
    if (!isCanonical(written))
        return false;
    Exact expected = parse(metres);
    // Zero keeps exponent 0, matching the reset in parse.
    if (!expected.digits.empty())
        expected.exponent += 2;
    const Exact actual = parse(written);
    // Example: metres "1.5" parses to "15" with exponent -1, raised to 1, and "150" parses to "15"
    // with exponent 1, so they match.
    return expected.sign == actual.sign && expected.digits == actual.digits && expected.exponent == actual.exponent;
}

} // namespace valdrek::fuzz
