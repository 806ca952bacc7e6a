// The sign test, the creep-term texts and a case's deflection at a point over the reference host.
#include <gtest/gtest.h>

#include <limits>

#include "common/timbercommon/case_deflection.h"
#include "common/timbercommon/deflection_point.h"
#include "common/timbercommon/match_sign.h"

namespace {

using timbercommon::MatchSign;

TEST(MatchSign, TolerancesAndCharacters)
{
    struct Case {
        double value;
        char pattern;
        bool match;
    };
    const Case cases[] = {
        {0.0, 0, true},        {9.9e-13, 0, true},      {-9.9e-13, 0, true},  {1e-12, 0, false},
        {-1e-12, '-', false},  {-1.1e-12, '-', true},   {1.1e-12, '+', true}, {1e-12, '+', false},
        {-5.0, 'x', true},     {5.0, 'x', true},        {1e-12, 'x', false},  {5.0, '-', false},
        {-5.0, '+', false},    {0.0, 'y', false},       {5.0, '*', false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchSign(c.value, c.pattern), c.match) << c.value << " '" << c.pattern << "'";
    EXPECT_FALSE(MatchSign(std::numeric_limits<double>::quiet_NaN(), 'x'));
}

// 1.35 x case 1 (permanent, kdef 0.6) + 1.5 x case 3 (medium-term, kdef 0.2) in service class 1.
TEST(DeflectionTexts, TermsOfACombination)
{
    timbercommon::DeflectionPoint point;
    EXPECT_EQ(point.FinalY, 0.0);
    EXPECT_TRUE(point.FinalTexts.First.empty());
    point.FinalTexts.AppendTerm(0, 1, 1.35, 0.6);
    point.FinalTexts.AppendTerm(0, 3, 1.5, 0.2);
    point.InstantTexts.AppendTerm(0, 3, 1.5, -1.0);
    point.FinalTexts.AppendTerm(1, 4, 1.5, 0.0);
    point.FinalTexts.AppendTerm(2, 4, 1.5, 0.0);
    EXPECT_EQ(point.FinalTexts.First, "1.35(1+0.6)*1 + 1.5(1+0.2)*3");
    EXPECT_EQ(point.InstantTexts.First, "1.5*3");
    EXPECT_EQ(point.FinalTexts.Second, "1.5*4");
    EXPECT_TRUE(point.InstantTexts.Second.empty());
}

TEST(DeflectionTexts, SixSignificantDigits)
{
    timbercommon::DeflectionTexts texts;
    texts.AppendTerm(0, 12, 1.23456789, 1e-13);
    EXPECT_EQ(texts.First, "1.23457*12");
}

}  // namespace
