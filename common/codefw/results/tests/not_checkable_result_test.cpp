// What a point not checkable shows where a result would stand, on the variant module's record
// (its governing ratio is `ratio`, its reason `reason`): no ratio, and the reason in place of a
// verdict, whatever the reset or stale record holds; a checked point keeps its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/codefw/not_checkable.h"
#include "common/codefw/results/not_checkable_result.h"
#include "common/codefw/results/report_keys.h"
#include "common/codefw/results/tests/variant_results_host.h"
#include "common/codefw/testing/variant_module/variant_results.h"

namespace {

using variantmodule::kTwoTablesResults;
using variantresults_test::VariantResultsHost;

constexpr const char* kWhy = "Not checkable: the forces could not be read";

struct PointCase {
    const char* name;
    LONG status;
    double ratio;
    const char* shownRatio;  // the governing ratio cell
    const char* verdict;     // item 3's verdict column, the ratio judged
    const char* member;      // the member's verdict of the report
};

// Status 1 passes up to 1.0; 0 and -1 fail whatever the ratio; -2 shows no ratio and says why.
constexpr PointCase kPoints[] = {
    {"passed", 1, 0.8, "0.8", "passed", "The member satisfies the checks"},
    {"passed at 1.0", 1, 1.0, "1", "passed", "The member satisfies the checks"},
    {"ratio above 1.0", 1, 1.2, "1.2", "failed", "The member does not satisfy the checks"},
    {"failed, small ratio", 0, 0.5, "0.5", "passed", "The member does not satisfy the checks"},
    {"limit slenderness", -1, 0.5, "0.5", "passed", "The member does not satisfy the checks"},
    {"not checkable, reset record", -2, 0.0, "", kWhy, kWhy},
    {"not checkable, a ratio left in the record", -2, 0.936516, "", kWhy, kWhy},
};

TEST(NotCheckableResultTest, RatioVerdictAndMemberVerdictFollowTheStatus)
{
    VariantResultsHost<codefw::RTF_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    for (const PointCase& c : kPoints) {
        SCOPED_TRACE(c.name);
        host.Record().status = c.status;
        host.Record().ratio = c.ratio;
        host.Record().reason = c.status == -2 ? codefw::kReasonUnreadForces : codefw::kReasonNone;
        EXPECT_EQ(codefw::PointNotCheckable(host.results), c.status == -2);
        EXPECT_EQ(codefw::CellText(codefw::GoverningRatioCell(), host.results), c.shownRatio);
        EXPECT_EQ(host.results.GetItemText(3, 3), c.verdict);
        EXPECT_EQ(codefw::MemberPassOrFail(host.results), c.member);
    }
}

// A record from outside may hold status -2 without a reason: still not checkable, never a pass.
TEST(NotCheckableResultTest, WithoutAReasonThePointStillSaysItWasNotChecked)
{
    VariantResultsHost<codefw::RTF_Results> host(kTwoTablesResults);
    ASSERT_TRUE(host.Loaded());
    host.Record().status = -2;
    host.Record().ratio = 0.5;
    EXPECT_EQ(codefw::NotCheckableResult(host.results), "Not checkable: ");
    EXPECT_EQ(codefw::MemberPassOrFail(host.results), "Not checkable: ");
    EXPECT_EQ(host.results.GetItemText(3, 3), "Not checkable: ");
}

}  // namespace
