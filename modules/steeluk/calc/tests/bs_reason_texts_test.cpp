// The texts of the module's reasons: one for each reason, each fit to follow "Not checkable: ",
// and none for a number that is not the module's.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "modules/steeluk/calc/bs_reason_texts.h"
#include "modules/steeluk/calc/bs_reasons.h"

namespace {

constexpr LONG kFirstReason = codefw::kFirstModuleReason + 1;
constexpr LONG kLastReason = codefw::kFirstModuleReason + 13;

TEST(BsReasonTextsTest, EveryReasonHasItsOwnText)
{
    std::set<std::string> seen;
    LONG expected = kFirstReason;
    for (const steeluk::BsReasonText& entry : steeluk::BsReasonTexts()) {
        EXPECT_EQ(entry.reason, expected);
        ++expected;
        const std::string text(entry.text);
        ASSERT_FALSE(text.empty()) << entry.reason;
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(text.front()))) << text;
        EXPECT_NE(text.back(), '.') << text;
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
        EXPECT_TRUE(seen.insert(text).second) << text;
        EXPECT_EQ(steeluk::BsReasonTextOf(entry.reason), entry.text);
    }
    EXPECT_EQ(expected, kLastReason + 1);
    EXPECT_EQ(steeluk::BsReasonTextOf(steeluk::kReasonNoEffectiveSection),
              "the section is slender and the BS 5950 checks have no effective section for its shape or its "
              "proportions");
}

TEST(BsReasonTextsTest, OtherNumbersHaveNoText)
{
    const LONG others[] = {0, codefw::kFirstModuleReason, kLastReason + 1, codefw::kReasonUnreadForces, -1};
    for (const LONG reason : others)
        EXPECT_TRUE(steeluk::BsReasonTextOf(reason).empty()) << reason;
}

}  // namespace
