/*
 * Checks DSN_MsgText over the whole SHORT range: a known number gives its text, another one
 * "[T<number>]", the answer is not null or empty, and the pointer stays the same however many
 * other numbers are asked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "hostapi/fwc/dsn_texts.h"

namespace {

struct TextCase {
    SHORT number;
    const char* text;
};

class MsgText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MsgText, TextOrPlaceholder)
{
    const TextCase& c = GetParam();
    const char* text = DSN_MsgText(c.number);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.text);
}

// 22122 is a gap between known numbers, 0 and -5 lie below them and 32767 is the largest SHORT.
INSTANTIATE_TEST_SUITE_P(Numbers, MsgText,
                         ::testing::Values(TextCase{21066, "Quantity"},
                                           // message 44: 22115 + 44
                                           TextCase{22159, "The section is not valid: it has no section type or no area"},
                                           TextCase{22237, "NEN 6771"},
                                           TextCase{22122, "[T22122]"},
                                           TextCase{0, "[T0]"},
                                           TextCase{-5, "[T-5]"},
                                           TextCase{32767, "[T32767]"}));

TEST(MsgText, SameTextAtTheSameAddressWhateverIsAskedBetween)
{
    const char* known = DSN_MsgText(21067);
    const char* missing = DSN_MsgText(22122);
    std::vector<const char*> all;
    // Counts in int: a SHORT could not pass 32767, so the loop would not end.
    for (int number = std::numeric_limits<SHORT>::min(); number <= std::numeric_limits<SHORT>::max(); ++number) {
        all.push_back(DSN_MsgText(static_cast<SHORT>(number)));
        ASSERT_NE(all.back(), nullptr) << number;
        ASSERT_NE(all.back()[0], '\0') << number;
    }
    // Compares addresses, not texts: a buffer shared between calls would fail here or in the text
    // checks below.
    EXPECT_EQ(DSN_MsgText(21067), known);
    EXPECT_EQ(DSN_MsgText(22122), missing);
    EXPECT_STREQ(known, "Value");
    EXPECT_STREQ(missing, "[T22122]");
    EXPECT_EQ(all.front(), DSN_MsgText(std::numeric_limits<SHORT>::min()));
}

}  // namespace
