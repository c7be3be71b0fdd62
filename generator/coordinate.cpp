/*
 * Converts coordinates between the metres the author types and the form written into scripts,
 * which is a hundred times larger. scaleCoordinate moves the point two places right by rearranging
 * views into the input text. Anything that is not a number with a point gets "00" appended
 * instead. metresFromScript inverts this and reports whether scaling its answer back gives exactly
 * the written text.
 */
#include "coordinate.h"

#include <algorithm>

namespace valdrek {
namespace {

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view dropLeadingZeros(std::string_view digits)
{
    const auto first = digits.find_first_not_of('0');
    // A string of zeros, or an empty string, gives an empty view.
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::string_view dropTrailingZeros(std::string_view digits)
{
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
}

struct SplitNumber {
    std::string_view sign;
    std::string_view whole;
    std::string_view fraction;
    bool hasPoint;
    bool isNumber; // sign, digits, and an optional point with more digits
};

SplitNumber splitNumber(std::string_view text)
{
    SplitNumber split{};
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        split.sign = text.substr(0, 1);
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    split.whole = text.substr(0, point);
    split.hasPoint = point != std::string_view::npos;
    split.fraction = split.hasPoint ? text.substr(point + 1) : std::string_view{};
    // At least one digit is needed on either side of the point: "5." and ".5" count as numbers,
    // but "." and "-" do not.
    split.isNumber
        = allDigits(split.whole) && allDigits(split.fraction) && split.whole.size() + split.fraction.size() > 0;
    return split;
}

std::string joined(const ScaledCoordinate& scaled)
{
    std::string text;
    for (std::string_view piece : scaled.pieces)
        text += piece;
    return text;
}

// The number divided by 100, written with a point so that it scales back as
// a number: 350 gives 3.5, 0 gives 0.0.
std::string hundredth(const SplitNumber& number)
{
    const std::string_view digits = dropLeadingZeros(number.whole);
    // For whole "350", wholeSize is 1, the fraction gets no padding and becomes "50", and after
    // trimming the result is "3.5". For "7", wholeSize is 0 and one pad zero gives "0.07".
    const std::size_t wholeSize = digits.size() > 2 ? digits.size() - 2 : 0;
    std::string whole(digits.substr(0, wholeSize));
    std::string fraction = std::string(2 - (digits.size() - wholeSize), '0');
    fraction += digits.substr(wholeSize);
    fraction += number.fraction;
    // On all zeros, find_last_not_of returns npos, and npos + 1 wraps to 0. The erase then clears
    // everything, and the empty fraction is written as "0" below.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return std::string(number.sign) + (whole.empty() ? "0" : whole) + '.' + (fraction.empty() ? "0" : fraction);
}

} // namespace

ScaledCoordinate scaleCoordinate(std::string_view metres)
{
    const SplitNumber number = splitNumber(metres);
    // Integers and non-numbers keep their text and gain "00": "12" gives "1200" and "abc" gives
    // "abc00".
    if (!number.hasPoint || !number.isNumber)
        return {{metres, "00"}};
    const std::string_view sign = number.sign;
    const std::string_view whole = number.whole;
    const std::string_view fraction = number.fraction;

    // The point moves two places right: the first two fraction digits (padded
    // with zeros) join the whole part.
    std::string_view movedDigits = fraction.substr(0, 2);
    std::string_view padding = std::string_view{"00"}.substr(movedDigits.size());
    std::string_view newFraction = dropTrailingZeros(fraction.substr(movedDigits.size()));

    std::string_view newWhole = dropLeadingZeros(whole);
    // With no whole digits, the moved digits lose their leading zeros too. So "0.05" moves "05",
    // pads nothing, and gives "5".
    if (newWhole.empty())
        movedDigits = dropLeadingZeros(movedDigits);
    // When nothing but zeros is left, the result is "0" with its sign kept: "-0.00" gives "-0".
    if (newWhole.empty() && movedDigits.empty()) {
        newWhole = "0"; // nothing but zeros before the point
        padding = {};
    }

    return {{
        sign,
        newWhole,
        movedDigits,
        padding,
        newFraction.empty() ? std::string_view{} : std::string_view{"."},
        newFraction,
    }};
}

std::optional<MetresReading> metresFromScript(std::string_view written)
{
    // Text with two zeros appended, unless the text before them is a decimal
    // number, which would have been multiplied instead.
    if (written.ends_with("00")) {
        const std::string_view typed = written.substr(0, written.size() - 2);
        const SplitNumber number = splitNumber(typed);
        if (!number.hasPoint || !number.isNumber)
            return MetresReading{std::string(typed), true};
    }
    const SplitNumber number = splitNumber(written);
    if (!number.isNumber)
        return std::nullopt;
    // For "3.500" this gives "0.035", which scales back to "3.5" rather than "3.500", so the
    // reading is marked not exact.
    std::string metres = hundredth(number);
    const bool exact = joined(scaleCoordinate(metres)) == written;
    return MetresReading{std::move(metres), exact};
}

} // namespace valdrek
