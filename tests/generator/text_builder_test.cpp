/*
 * Checks that TextBuilder joins pieces in order for counts around its kRoom capacity: none, one,
 * exactly kRoom, one past it and several times past, with two alternating two-byte pieces.
 */
#include "text_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace valdrek {
namespace {

TEST(TextBuilder, HoldsAnyNumberOfPieces)
{
    for (const std::size_t pieces :
        {std::size_t{0}, std::size_t{1}, TextBuilder::kRoom, TextBuilder::kRoom + 1, 3 * TextBuilder::kRoom + 7}) {
        TextBuilder text;
        std::string expected;
        for (std::size_t i = 0; i < pieces; ++i) {
            text << (i % 2 ? "ab" : "\r\n");
            expected += i % 2 ? "ab" : "\r\n";
        }
        EXPECT_EQ(text.build(), expected) << pieces << " pieces";
    }
}

} // namespace
} // namespace valdrek
