#include "common/modulecore/safe_format.h"

#include <gtest/gtest.h>

using modulecore::SafeFormat;
using modulecore::FormatExactly;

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

struct ExactCase {
    const char* pattern;
    const char* expected;
    const char* text;  // with the arguments "u", "cm", "<"
};

// A pattern whose conversions are not exactly the expected ones gives the empty text.
const ExactCase kExactCases[] = {
    {"%s %s %c", "ssc", "u cm <"},
    {"100%% %s%s%c", "ssc", "100% ucm<"},
    {"%s %s %ld", "ssd", "u cm <"},
    {"%s %s", "ssc", ""},          // one conversion short
    {"%s %s %c %s", "ssc", ""},    // one too many
    {"%s %c %s", "ssc", ""},       // another order
    {"%s %s %5c", "ssc", ""},      // a width
    {"%s %s %c %n", "ssc", ""},    // a conversion the formatter does not know
    {"%s %s %c %", "ssc", ""},     // a lone '%' at the end
    {"no conversion", "ssc", ""},
};

TEST(FormatExactly, TakesOnlyTheExpectedConversions)
{
    for (const ExactCase& c : kExactCases)
        EXPECT_EQ(FormatExactly(c.pattern, c.expected, {"u", "cm", "<"}), c.text) << c.pattern;
    // The arguments must match the expected conversions in number too.
    EXPECT_EQ(FormatExactly("%s %s", "ss", {"u"}), "");
}
