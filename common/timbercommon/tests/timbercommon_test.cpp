// The sign test, the creep-term texts and a case's deflection at a point over the reference host.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/timbercommon/case_deflection.h"
#include "common/timbercommon/deflection_point.h"
#include "common/timbercommon/match_sign.h"

namespace {

using timbercommon::MatchSign;

// Walks both sides of the 1e-12 tolerance for each pattern. Pattern 0 takes values up to and
// including 1e-12 in magnitude, while '-', '+' and 'x' need more than that, so exactly 1e-12 is
// still zero and has no sign. A character outside these, such as 'y' or '*', matches no value in
// the table, not even 0.0.
TEST(MatchSign, TolerancesAndCharacters)
{
    struct Case {
        double value;
        char pattern;
        bool match;
    };
    const Case cases[] = {
        {0.0, 0, true},        {9.9e-13, 0, true},      {-9.9e-13, 0, true},  {1e-12, 0, true},
        {-1e-12, 0, true},     {1.1e-12, 0, false},     {-1.1e-12, 0, false},
        {-1e-12, '-', false},  {-1.1e-12, '-', true},   {1.1e-12, '+', true}, {1e-12, '+', false},
        {-5.0, 'x', true},     {5.0, 'x', true},        {1e-12, 'x', false},  {5.0, '-', false},
        {-5.0, '+', false},    {0.0, 'y', false},       {5.0, '*', false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchSign(c.value, c.pattern), c.match) << c.value << " '" << c.pattern << "'";
    // Not a number fails even 'x', which takes either sign.
    EXPECT_FALSE(MatchSign(std::numeric_limits<double>::quiet_NaN(), 'x'));
}

// 1.35 x case 1 (permanent, kdef 0.6) + 1.5 x case 3 (medium-term, kdef 0.2) in service class 1.
TEST(DeflectionTexts, TermsOfACombination)
{
    timbercommon::DeflectionPoint point;
    EXPECT_EQ(point.FinalY, 0.0);
    EXPECT_TRUE(point.FinalTexts.First.empty());
    // The first argument picks the direction: 0 writes to First, 1 to Second.
    point.FinalTexts.AppendTerm(0, 1, 1.35, 0.6);
    point.FinalTexts.AppendTerm(0, 3, 1.5, 0.2);
    // A negative kdef counts as no creep, so the term is the plain "1.5*3" without a bracket.
    point.InstantTexts.AppendTerm(0, 3, 1.5, -1.0);
    point.FinalTexts.AppendTerm(1, 4, 1.5, 0.0);
    // Direction 2 does not exist and is dropped: Second below still holds the single term of
    // direction 1.
    point.FinalTexts.AppendTerm(2, 4, 1.5, 0.0);
    EXPECT_EQ(point.FinalTexts.First, "1.35(1+0.6)*1 + 1.5(1+0.2)*3");
    EXPECT_EQ(point.InstantTexts.First, "1.5*3");
    EXPECT_EQ(point.FinalTexts.Second, "1.5*4");
    EXPECT_TRUE(point.InstantTexts.Second.empty());
}

// The factor is rounded to 1.23457, and a kdef of 1e-13 is too small to count as creep, so no
// "(1+...)" appears.
TEST(DeflectionTexts, SixSignificantDigits)
{
    timbercommon::DeflectionTexts texts;
    texts.AppendTerm(0, 12, 1.23456789, 1e-13);
    EXPECT_EQ(texts.First, "1.23457*12");
}

// Each number as %g writes it: six significant digits, scientific notation for an exponent below
// -4 or from 6 on, two exponent digits at least, no trailing zeros.
TEST(DeflectionTexts, NumbersAsPrintfG)
{
    struct Case {
        double factor;
        double kdef;
        const char* term;
    };
    // A kdef of exactly 1e-12 still gives no bracket. 999999.5 rounds up to seven digits at six
    // significant ones, and the notation follows the rounded value, hence "1e+06" and not
    // "1000000".
    const Case cases[] = {
        {1.0, 0.0, "1*7"},
        {0.5, 0.25, "0.5(1+0.25)*7"},
        {-1.5, 0.0, "-1.5*7"},
        {0.0001, 2.0, "0.0001(1+2)*7"},
        {0.00001, 0.0, "1e-05*7"},
        {2.5e-7, 1e-12, "2.5e-07*7"},
        {100000.0, 0.0, "100000*7"},
        {1234567.0, 0.0, "1.23457e+06*7"},
        {999999.5, 0.0, "1e+06*7"},
        {1.35, 1.0 / 3.0, "1.35(1+0.333333)*7"},
        {1e300, 0.0, "1e+300*7"},
    };
    for (const Case& c : cases) EXPECT_EQ(timbercommon::DeflectionTexts::Term(7, c.factor, c.kdef), c.term) << c.factor;
}

// "factor(first+psi2*kdef)*case" only with creep and neither first nor psi2 below -1e-12.
TEST(DeflectionTexts, PsiTermsOfVariableActions)
{
    struct Case {
        double first, psi2, kdef;
        const char* term;
    };
    // Zero is allowed for first and psi2, so the third case keeps its bracket. A kdef of 0, or a
    // value of -0.1 for either of the others, falls back to "factor*case".
    const Case cases[] = {
        {1.0, 0.3, 0.8, "1.5(1+0.3*0.8)*4"},
        {0.7, 0.2, 0.6, "1.5(0.7+0.2*0.6)*4"},
        {0.0, 0.0, 2.0, "1.5(0+0*2)*4"},
        {0.7, 0.2, 0.0, "1.5*4"},
        {-0.1, 0.2, 0.6, "1.5*4"},
        {0.7, -0.1, 0.6, "1.5*4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timbercommon::DeflectionTexts::PsiTerm(4, 1.5, c.first, c.psi2, c.kdef), c.term) << c.term;
}

// Equal terms are not merged: the second joins the first with " + ". Direction -1 is ignored and
// leaves both texts as they were.
TEST(DeflectionTexts, AppendJoinsTermsOfItsDirection)
{
    timbercommon::DeflectionTexts texts;
    const std::string term = timbercommon::DeflectionTexts::Term(2, 1.5, 0.0);
    texts.Append(0, term);
    texts.Append(0, term);
    texts.Append(1, term);
    texts.Append(-1, term);
    EXPECT_EQ(texts.First, "1.5*2 + 1.5*2");
    EXPECT_EQ(texts.Second, "1.5*2");
}

}  // namespace
