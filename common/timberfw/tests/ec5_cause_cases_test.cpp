// The cases behind the causes of deflection checks without a value, through the record's text.
#include "common/timberfw/ec5_cause_cases.h"

#include <gtest/gtest.h>

#include "common/timberfw/ec5_deflection_states.h"

namespace {

using timberfw::EC5_CauseCase;
using timberfw::EC5_CauseCases;
using timberfw::kCauseCombinationFactors;
using timberfw::kCauseDurationClass;
using timberfw::kCauseHostRead;
using timberfw::kCauseNature;

// The first case of a cause stands; a cause that lies in no case is not kept; each case takes the
// name of its own combination, once; the record's text gives back what was kept, a name that holds
// the text's marks included.
TEST(EC5CauseCases, TheFirstCaseOfEachCauseThroughTheRecordText)
{
    EC5_CauseCases cases;
    cases.Note(kCauseDurationClass, 3, 1);
    cases.Note(kCauseDurationClass, 5, 2);
    cases.Note(kCauseNature, 7, 2);
    cases.Note(kCauseHostRead, 9, 1);
    EXPECT_TRUE(cases.Unnamed(1));
    cases.Name(1, "CO1\x1f" "G +\x1e" "Q");
    cases.Name(2, "CO2");
    cases.Name(2, "later");
    EXPECT_FALSE(cases.Unnamed(2));
    EXPECT_EQ(cases.Of(kCauseHostRead), nullptr);
    EXPECT_EQ(cases.Of(kCauseCombinationFactors), nullptr);

    const EC5_CauseCases read = EC5_CauseCases::FromRecordText(cases.RecordText());
    const EC5_CauseCase* duration = read.Of(kCauseDurationClass);
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(duration->caseNumber, 3);
    EXPECT_EQ(duration->combination, 1);
    EXPECT_EQ(duration->combinationName, "CO1 G + Q");
    const EC5_CauseCase* nature = read.Of(kCauseNature);
    ASSERT_NE(nature, nullptr);
    EXPECT_EQ(nature->caseNumber, 7);
    EXPECT_EQ(nature->combinationName, "CO2");
    EXPECT_EQ(read.Of(kCauseCombinationFactors), nullptr);
}

// A governing case's text, a text cut short or one of numbers that are none reads as no case.
TEST(EC5CauseCases, AnotherTextReadsAsNone)
{
    for (const char* text : {"", "1.35(1+0.6)*1 + 1.5*3", "\x1f" "4\x1e" "3\x1e" "2", "\x1f" "4\x1e" "x\x1e" "2\x1e" "CO2",
                             "\x1f" "1\x1e" "3\x1e" "2\x1e" "CO2", "\x1f" "4\x1e" "3\x1e" "2\x1e" "CO2\x1f"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(EC5_CauseCases::FromRecordText(text).Empty());
    }
    EXPECT_EQ(EC5_CauseCases().RecordText(), "");
}

}  // namespace
