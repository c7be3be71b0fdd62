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
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::string_view dropTrailingZeros(std::string_view digits)
{
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
}

} // namespace

ScaledCoordinate scaleCoordinate(std::string_view metres)
{
    std::string_view sign;
    std::string_view number = metres;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        sign = number.substr(0, 1);
        number.remove_prefix(1);
    }

    const auto point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    const bool isDecimal = point != std::string_view::npos && allDigits(whole) && allDigits(fraction)
        && whole.size() + fraction.size() > 0;
    if (!isDecimal)
        return {{metres, "00"}};

    // The point moves two places right: the first two fraction digits (padded
    // with zeros) join the whole part.
    std::string_view movedDigits = fraction.substr(0, 2);
    std::string_view padding = std::string_view{"00"}.substr(movedDigits.size());
    std::string_view newFraction = dropTrailingZeros(fraction.substr(movedDigits.size()));

    std::string_view newWhole = dropLeadingZeros(whole);
    if (newWhole.empty())
        movedDigits = dropLeadingZeros(movedDigits);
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

} // namespace valdrek
