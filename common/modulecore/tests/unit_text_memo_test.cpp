#include "common/modulecore/unit_text_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using modulecore::UnitTextMemo;

// Three hundred values, enough to grow the table several times: each is found with its own
// text, at the address it was kept at, and a value is told apart from the same value of another
// kind or exponent and from its negative zero.
TEST(UnitTextMemo, EachValueKeepsItsTextAndItsPlaceAsTheTableGrows)
{
    UnitTextMemo memo;
    std::vector<const std::string*> kept;
    for (int i = 0; i < 300; ++i) kept.push_back(&memo.KeepValue(1, i * 0.25, 1.0, "text of value " + std::to_string(i)));
    for (int i = 0; i < 300; ++i) {
        const std::string* found = memo.FindValue(1, i * 0.25, 1.0);
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(found, kept[static_cast<std::size_t>(i)]);
        EXPECT_EQ(*found, "text of value " + std::to_string(i));
    }
    EXPECT_EQ(memo.FindValue(2, 0.25, 1.0), nullptr);  // another kind
    EXPECT_EQ(memo.FindValue(1, 0.25, 2.0), nullptr);  // another exponent
    EXPECT_EQ(memo.FindValue(1, -0.0, 1.0), nullptr);  // 0.0 was kept, not -0.0
    EXPECT_EQ(memo.FindValue(1, 300 * 0.25, 1.0), nullptr);

    // Kept again: the same place, the new text.
    EXPECT_EQ(&memo.KeepValue(1, 0.5, 1.0, "again"), kept[2]);
    EXPECT_EQ(*memo.FindValue(1, 0.5, 1.0), "again");

    memo.Clear();
    EXPECT_EQ(memo.FindValue(1, 0.5, 1.0), nullptr);
    EXPECT_EQ(memo.KeepValue(1, 0.5, 1.0, "after"), "after");
}

TEST(UnitTextMemo, NamesAreKeptByKind)
{
    UnitTextMemo memo;
    EXPECT_EQ(memo.FindName(7), nullptr);
    memo.KeepName(7, "kN");
    memo.KeepName(9, "MPa");
    memo.KeepName(7, "N");
    EXPECT_EQ(*memo.FindName(7), "N");
    EXPECT_EQ(*memo.FindName(9), "MPa");
    memo.Clear();
    EXPECT_EQ(memo.FindName(9), nullptr);
}

}  // namespace
