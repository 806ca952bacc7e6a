#include "common/modulecore/safe_format.h"

#include <gtest/gtest.h>

using modulecore::SafeFormat;

TEST(SafeFormat, SubstitutesInOrderAndCopiesTheRest)
{
    EXPECT_EQ(SafeFormat("Points %s checked", {"3, 4"}), "Points 3, 4 checked");
    EXPECT_EQ(SafeFormat("%s = %s %c %s", {"a", "1", "<", "2"}), "a = 1 < 2");
    EXPECT_EQ(SafeFormat("%ld of %d", {"7", "9"}), "7 of 9");
    EXPECT_EQ(SafeFormat("100%% used", {}), "100% used");
}

TEST(SafeFormat, HostileFormatsStayLiteral)
{
    // Conversions that would read memory or write through a pointer under printf.
    EXPECT_EQ(SafeFormat("%n%x%p%f", {"a"}), "%n%x%p%f");
    EXPECT_EQ(SafeFormat("%s and %s", {"one"}), "one and ");
    EXPECT_EQ(SafeFormat("trailing %", {}), "trailing %");
}

struct FormatCase {
    const char* pattern;
    const char* text;
};

// Each pattern with the arguments "A" and "B": which letters after '%' take an argument.
const FormatCase kConversionCases[] = {
    {"%i|%u", "A|B"},     {"%l", "%l"},         {"%lu", "%lu"},  {"%%s%s", "%sA"},
    {"%ldx%cy", "AxBy"},  {"%", "%"},           {"%%", "%"},     {"x%%%", "x%%"},
    {"%s%s%s", "AB"},     {"no conversion", "no conversion"},    {"%5s", "%5s"},
    {"%ld", "A"},         {"a%", "a%"},
};

TEST(SafeFormat, ConversionLettersTakeTheNextArgument)
{
    for (const FormatCase& c : kConversionCases) EXPECT_EQ(SafeFormat(c.pattern, {"A", "B"}), c.text) << c.pattern;
}
