#include <gtest/gtest.h>

#include "modules/steelnl/nen_data.h"
#include "modules/steelnl/slenderness_limit.h"

namespace {

struct LimitCase {
    const char* name;
    SHORT provisional;
    double axialForce;
    double limit;
    SHORT checkedY;
    double lambdaY;
    SHORT checkedZ;
    double lambdaZ;
    bool reached;
};

class SlendernessLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SlendernessLimit, ReachedOnlyByACheckedAxisOfACompressedMemberWithAVerdict)
{
    const LimitCase& c = GetParam();
    NEN_Data results;
    results.BucklingYChecked = c.checkedY;
    results.LambdaRelY = c.lambdaY;
    results.BucklingZChecked = c.checkedZ;
    results.LambdaRelZ = c.lambdaZ;
    EXPECT_EQ(SlendernessLimitReached(c.provisional, c.axialForce, c.limit, results), c.reached);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlendernessLimit, ::testing::Values(
    LimitCase{"y_above", 1, 100.0, 200.0, 1, 250.0, 1, 100.0, true},
    LimitCase{"y_equal", 0, 100.0, 200.0, 1, 200.0, 1, 100.0, true},
    LimitCase{"z_above", 1, 100.0, 200.0, 1, 150.0, 1, 201.0, true},
    LimitCase{"both_below", 1, 100.0, 200.0, 1, 199.9, 1, 150.0, false},
    LimitCase{"y_unchecked", 1, 100.0, 200.0, 0, 250.0, 1, 100.0, false},
    LimitCase{"z_unchecked", 1, 100.0, 200.0, 1, 100.0, 0, 250.0, false},
    LimitCase{"section_not_checked", -3, 100.0, 200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"not_checkable", -2, 100.0, 200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"no_limit", 1, 100.0, 0.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"negative_limit", 1, 100.0, -200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"tension", 1, -100.0, 200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"force_at_1e_12", 1, 1e-12, 200.0, 1, 250.0, 1, 250.0, false},
    LimitCase{"force_above_1e_12", 1, 2e-12, 200.0, 1, 250.0, 1, 250.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
