// The causes of framework B's deflection checks that lie in one load case, by their bits.
#include "common/timberfw/ec5_cause_cases.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/timberfw/ec5_deflection_states.h"

namespace {

using timbercommon::CaseCause;

// A nature, a load-duration class and missing psi factors lie in one case and keep it; a simple
// case and a failed read lie in none and keep nothing.
TEST(EC5CauseCases, OnlyACauseOfOneCaseKeepsIt)
{
    const struct {
        unsigned cause;
        std::optional<CaseCause> kept;
    } cases[] = {
        {timberfw::kCauseNature, CaseCause::Nature},
        {timberfw::kCauseDurationClass, CaseCause::DurationClass},
        {timberfw::kCauseCombinationFactors, CaseCause::CombinationFactors},
        {timberfw::kCauseSimpleCase, std::nullopt},
        {timberfw::kCauseHostRead, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        timberfw::EC5_CauseCases kept;
        timberfw::NoteCauseCase(kept, c.cause, 3, 2);
        EXPECT_EQ(timberfw::CaseCauseOf(c.cause), c.kept);
        EXPECT_EQ(kept.Empty(), !c.kept);
        if (c.kept) {
            EXPECT_EQ(*kept.Of(*c.kept), (timberfw::EC5_CauseCase{3, 2, ""}));
        }
    }
}

}  // namespace
