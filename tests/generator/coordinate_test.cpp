#include "coordinate.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek {
namespace {

std::string scaled(std::string_view metres)
{
    std::string text;
    for (std::string_view piece : scaleCoordinate(metres).pieces)
        text += piece;
    return text;
}

TEST(Coordinate, DecimalNumbersAreMultipliedByHundredExactly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3.5", "350"},
        {"-0.25", "-25"},
        {"3.125", "312.5"},
        {".5", "50"},
        {"3.", "300"},
        {"0.05", "5"},
        {"10.000", "1000"},
        {"-0.001", "-0.1"},
        {"+1.5", "+150"},
        {"0.0", "0"},
        {"-.5", "-50"},
        {"007.5", "750"},
        {"12.34", "1234"},
    };
    for (const auto& [metres, expected] : cases)
        EXPECT_EQ(scaled(metres), expected) << "metres: " << metres;
}

TEST(Coordinate, OtherTextsGetTwoZerosAppended)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "000"},
        {"12", "1200"},
        {"-20", "-2000"},
        {"007", "00700"},
        {"", "00"},
        {"abc", "abc00"},
        {" 3.5", " 3.500"},
        {"1.5e3", "1.5e300"},
        {".", ".00"},
        {"-", "-00"},
        {"1.2.3", "1.2.300"},
        {"3.5 ", "3.5 00"},
        {"+-1.5", "+-1.500"},
    };
    for (const auto& [metres, expected] : cases)
        EXPECT_EQ(scaled(metres), expected) << "metres: " << metres;
}

} // namespace
} // namespace valdrek
