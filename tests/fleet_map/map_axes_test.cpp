/*
 * Tests roundStep, which picks a round step cutting a span into at most the given parts, and
 * metresText, which prints a value with the decimals its step needs.
 */
#include "map_axes.h"

#include <gtest/gtest.h>

namespace valdrek::fleet_map {
namespace {

TEST(RoundStep, CutsTheSpanIntoAtMostSoManyRoundParts)
{
    struct Case {
        double span;
        int parts;
        double step;
    };
    // 112 / 8 = 14 rounds up to 20, 41 / 8 = 5.125 to 10 and 39 / 8 = 4.875 to 5; a span of 8.01
    // just misses a step of 1 and takes 2.
    for (const Case& c : {Case{1000, 8, 200}, Case{112, 8, 20}, Case{8, 8, 1}, Case{8.01, 8, 2}, Case{0.3, 8, 0.05},
             Case{1e12, 8, 2e11}, Case{41, 8, 10}, Case{39, 8, 5}})
        EXPECT_DOUBLE_EQ(roundStep(c.span, c.parts), c.step) << c.span;
}

TEST(MetresText, ShowsAsManyDecimalsAsTheStepNeeds)
{
    struct Case {
        double value;
        double step;
        const char* text;
    };
    // A tiny negative shows as 0.0 without its sign, and 0.1 + 0.2 shows as 0.3.
    for (const Case& c :
        {Case{1500, 500, "1500"}, Case{-2.5, 0.5, "-2.5"}, Case{0.05, 0.05, "0.05"}, Case{-1e-17, 0.5, "0.0"},
            Case{0.1 + 0.2, 0.1, "0.3"}, Case{-200, 100, "-200"}, Case{4e11, 2e11, "400000000000"}})
        EXPECT_EQ(metresText(c.value, c.step), c.text);
}

} // namespace
} // namespace valdrek::fleet_map
