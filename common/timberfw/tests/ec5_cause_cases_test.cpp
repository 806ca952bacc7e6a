// The cases behind the causes of deflection checks without a value, as the engine notes them.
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
// name of its own combination, once, as the host gives it.
TEST(EC5CauseCases, TheFirstCaseOfEachCauseWithItsCombinationsName)
{
    EC5_CauseCases cases;
    cases.Note(kCauseDurationClass, 3, 1);
    cases.Note(kCauseDurationClass, 5, 2);
    cases.Note(kCauseNature, 7, 2);
    cases.Note(kCauseHostRead, 9, 1);
    EXPECT_TRUE(cases.Unnamed(1));
    cases.Name(1, "CO1 G + Q");
    cases.Name(2, "CO2");
    cases.Name(2, "later");
    EXPECT_FALSE(cases.Unnamed(2));
    EXPECT_EQ(cases.Of(kCauseHostRead), nullptr);
    EXPECT_EQ(cases.Of(kCauseCombinationFactors), nullptr);

    const EC5_CauseCase* duration = cases.Of(kCauseDurationClass);
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(*duration, (EC5_CauseCase{3, 1, "CO1 G + Q"}));
    const EC5_CauseCase* nature = cases.Of(kCauseNature);
    ASSERT_NE(nature, nullptr);
    EXPECT_EQ(*nature, (EC5_CauseCase{7, 2, "CO2"}));
}

// Another step of the same combination adds the causes not yet kept and changes none that is.
TEST(EC5CauseCases, AMergeKeepsTheCasesAlreadyNoted)
{
    EC5_CauseCases cases;
    cases.Note(kCauseNature, 2, 1);
    EC5_CauseCases step;
    step.Note(kCauseNature, 4, 1);
    step.Note(kCauseCombinationFactors, 5, 1);
    cases.Merge(step);
    ASSERT_NE(cases.Of(kCauseNature), nullptr);
    EXPECT_EQ(cases.Of(kCauseNature)->caseNumber, 2);
    ASSERT_NE(cases.Of(kCauseCombinationFactors), nullptr);
    EXPECT_EQ(cases.Of(kCauseCombinationFactors)->caseNumber, 5);
    EXPECT_TRUE(EC5_CauseCases().Empty());
    EXPECT_FALSE(cases.Empty());
}

}  // namespace
