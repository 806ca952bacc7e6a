/*
 * Tests the two decisions around the slenderness limit separately, without running a member.
 * SlendernessLimitReached compares the slendernesses stored in the results with the limit, and
 * ResultOnLimit then combines the provisional result with the host's wish to stop. The flag and
 * the result are thus independent: a reached limit alone does not change a verdict.
 */
#include <gtest/gtest.h>

#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/nen_data.h"
#include "modules/steelnl/slenderness_limit.h"

namespace {

struct LimitCase {
    const char* name;
    double axialForce;
    double limit;
    SHORT checkedY;
    double lambdaY;
    SHORT checkedZ;
    double lambdaZ;
    bool reached;
};

class SlendernessLimit : public ::testing::TestWithParam<LimitCase> {};

// The comparison with the limit includes equality, so 200.0 against 200.0 is reached and 199.9 is
// not. The force must lie strictly above 1e-12, and a limit of 0 or less means there is none.
TEST_P(SlendernessLimit, ReachedOnlyByACheckedAxisOfACompressedMember)
{
    const LimitCase& c = GetParam();
    NEN_Data results;
    // An unchecked axis keeps its slenderness in the results, so the checked flag has to be
    // consulted before the value is compared.
    results.BucklingYChecked = c.checkedY;
    results.LambdaRelY = c.lambdaY;
    results.BucklingZChecked = c.checkedZ;
    results.LambdaRelZ = c.lambdaZ;
    EXPECT_EQ(SlendernessLimitReached(c.axialForce, c.limit, results), c.reached);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlendernessLimit, ::testing::Values(
    LimitCase{"y_above", 100.0, 200.0, 1, 250.0, 1, 100.0, true},
    LimitCase{"y_equal", 100.0, 200.0, 1, 200.0, 1, 100.0, true},
    LimitCase{"z_above", 100.0, 200.0, 1, 150.0, 1, 201.0, true},
    LimitCase{"both_below", 100.0, 200.0, 1, 199.9, 1, 150.0, false},
    LimitCase{"y_unchecked", 100.0, 200.0, 0, 250.0, 1, 100.0, false},
    LimitCase{"z_unchecked", 100.0, 200.0, 1, 100.0, 0, 250.0, false},
    LimitCase{"no_limit", 100.0, 0.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"negative_limit", 100.0, -200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"tension", -100.0, 200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"force_at_1e_12", 1e-12, 200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"force_above_1e_12", 2e-12, 200.0, 1, 250.0, 1, 250.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The host's stop turns a verdict into -1; a member without one keeps its own result, so a
// check at the ratio cap stays not checkable beside the flag of the limit.
TEST(SlendernessLimitResult, StopTurnsOnlyAVerdictIntoTheLimitResult)
{
    // Only kPasses and kFails count as verdicts. Without a stop the provisional result passes
    // through unchanged.
    const struct {
        SHORT provisional;
        bool stop;
        SHORT result;
    } cases[] = {
        {NEN_Calc::kPasses, true, NEN_Calc::kSlendernessLimit},
        {NEN_Calc::kFails, true, NEN_Calc::kSlendernessLimit},
        {NEN_Calc::kNotCheckable, true, NEN_Calc::kNotCheckable},
        {NEN_Calc::kSectionNotChecked, true, NEN_Calc::kSectionNotChecked},
        {NEN_Calc::kPasses, false, NEN_Calc::kPasses},
        {NEN_Calc::kNotCheckable, false, NEN_Calc::kNotCheckable},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultOnLimit(c.provisional, c.stop), c.result) << c.provisional << " " << c.stop;
}

}  // namespace
