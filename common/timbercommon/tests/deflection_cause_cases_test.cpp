// The cases behind the causes of deflection checks without a value, as a deflection search notes
// them.
#include "common/timbercommon/deflection_cause_cases.h"

#include <gtest/gtest.h>

namespace {

using timbercommon::CaseCause;
using timbercommon::CauseCase;
using timbercommon::CauseCases;

// The first case of a cause stands; each case takes the name of its own combination, once, as the
// host gives it.
TEST(DeflectionCauseCases, TheFirstCaseOfEachCauseWithItsCombinationsName)
{
    CauseCases cases;
    cases.Note(CaseCause::DurationClass, 3, 1);
    cases.Note(CaseCause::DurationClass, 5, 2);
    cases.Note(CaseCause::Nature, 7, 2);
    EXPECT_TRUE(cases.Unnamed(1));
    cases.Name(1, "CO1 G + Q");
    cases.Name(2, "CO2");
    cases.Name(2, "later");
    EXPECT_FALSE(cases.Unnamed(2));
    EXPECT_EQ(cases.Of(CaseCause::CombinationFactors), nullptr);

    const CauseCase* duration = cases.Of(CaseCause::DurationClass);
    ASSERT_NE(duration, nullptr);
    EXPECT_EQ(*duration, (CauseCase{3, 1, "CO1 G + Q"}));
    const CauseCase* nature = cases.Of(CaseCause::Nature);
    ASSERT_NE(nature, nullptr);
    EXPECT_EQ(*nature, (CauseCase{7, 2, "CO2"}));
}

// Another step of the same search adds the causes not yet kept and changes none that is.
TEST(DeflectionCauseCases, AMergeKeepsTheCasesAlreadyNoted)
{
    CauseCases cases;
    cases.Note(CaseCause::Nature, 2, 1);
    CauseCases step;
    step.Note(CaseCause::Nature, 4, 1);
    step.Note(CaseCause::CombinationFactors, 5, 1);
    cases.Merge(step);
    ASSERT_NE(cases.Of(CaseCause::Nature), nullptr);
    EXPECT_EQ(cases.Of(CaseCause::Nature)->caseNumber, 2);
    ASSERT_NE(cases.Of(CaseCause::CombinationFactors), nullptr);
    EXPECT_EQ(cases.Of(CaseCause::CombinationFactors)->caseNumber, 5);
    EXPECT_TRUE(CauseCases().Empty());
    EXPECT_FALSE(cases.Empty());
}

}  // namespace
