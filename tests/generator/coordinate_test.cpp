/*
 * Checks how a coordinate in metres becomes script units and back. A plain decimal number is
 * multiplied by 100 by moving its point, and any other text gets "00" appended; metresFromScript
 * undoes either, and marks a reading inexact when scaling its metres would not write the same text
 * again.
 */
#include "coordinate.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek {
namespace {

// Joins the pieces scaleCoordinate gives into the text it writes.
std::string scaled(std::string_view metres)
{
    std::string text;
    for (std::string_view piece : scaleCoordinate(metres).pieces)
        text += piece;
    return text;
}

// The point moves two places and zeros are tidied: "3.125" gives "312.5", "0.05" drops its leading
// zeros to "5", "10.000" drops the trailing ones to "1000", and a + sign stays.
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

// Whole numbers count as other texts, so "007" keeps its zeros and becomes "00700"; a space, an
// exponent or a second point also stops a text being read as a decimal.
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

// Exact means scaling the metres read writes the script text again byte for byte.
struct ReadBackCase {
    const char* written;
    const char* metres;
    bool exact;
};

// "3.500" reads as 0.035, the decimal it holds, which scales to "3.5" rather than "3.500", so it
// is inexact; "0350" reads 3.5, which writes "350".
TEST(Coordinate, ScriptUnitsComeBackAsTheMetresThatWriteThem)
{
    const ReadBackCase cases[] = {
        {"1000", "10", true},
        {"350", "3.5", true},
        {"-2000", "-20", true},
        {"abc00", "abc", true},
        {"000", "0", true},
        {"00", "", true},
        {"-25", "-0.25", true},
        {"5", "0.05", true},
        {"312.5", "3.125", true},
        {"-0.1", "-0.001", true},
        {"0", "0.0", true},
        {"+150", "+1.5", true},
        {"1.5e300", "1.5e3", true},
        // Written by earlier versions, which appended 00 to a decimal number: the number comes back.
        {"3.500", "0.035", false},
        {"0350", "3.5", false},
        {"100.", "1.0", false},
    };
    for (const auto& [written, metres, exact] : cases) {
        const std::optional<MetresReading> reading = metresFromScript(written);
        ASSERT_TRUE(reading) << "written: " << written;
        EXPECT_EQ(reading->metres, metres) << "written: " << written;
        EXPECT_EQ(reading->exact, exact) << "written: " << written;
        // Only exact readings must round-trip through scaled.
        if (exact) {
            EXPECT_EQ(scaled(reading->metres), written);
        }
    }
}

// Each of these texts is expected to read as no metres at all.
TEST(Coordinate, TextThatNoMetresWriteComesBackAsNothing)
{
    for (const char* written : {"abc", "", "-", "1,5", "12 "})
        EXPECT_FALSE(metresFromScript(written)) << "written: " << written;
}

} // namespace
} // namespace valdrek
