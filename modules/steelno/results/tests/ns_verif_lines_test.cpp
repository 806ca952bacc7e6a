// Verification lines 1 to 4 and the state getters over records filled by hand. Language string n
// reads "S<n>"; the admissible ratio is 1 unless a case says otherwise; formulas and clauses are
// those of the check rows 84 to 100.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/steelno/results/tests/ns_lines_fixture.h"

namespace ns_verif_lines_test {
namespace {

using steelno::CODE_Result;
using steelno::MembDefRecord;
using steelno::RES_Results;
using steelno_test::LineCase;
using steelno_test::NoFill;
using VerifLineTest = steelno_test::NsLinesTest;

// A ratio that is no number never reads as within the limit.
TEST_F(VerifLineTest, RatioThatIsNoNumberIsNeverBelowTheLimit)
{
    Rec().UfsGoverning = 2;
    Rec().UfsMy = std::nan("");
    const std::string line = Line(&RES_Results::GetVerifLine1);
    EXPECT_NE(line.find(" > 1   "), std::string::npos) << line;
    EXPECT_EQ(line.find('<'), std::string::npos) << line;
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

// A point not checkable says why in line 1 and shows no check in the others, whatever the
// selectors of its record say.
TEST_F(VerifLineTest, NotCheckablePointShowsItsReasonOnly)
{
    Rec().Status = steelno::kStatusNotCheckable;
    Rec().SetNotCheckableReason(21724);
    Rec().UfsGoverning = 2;
    Rec().UfsMy = 0.5;
    Rec().UfsShearGoverning = 1;
    Rec().UfbGoverning = 1;
    Rec().UfbLtActive = 1;
    EXPECT_EQ(Line(&RES_Results::GetVerifLine1), "Not checkable: S21724");
    for (auto op : {&RES_Results::GetVerifLine2, &RES_Results::GetVerifLine3, &RES_Results::GetVerifLine4})
        EXPECT_EQ(Line(op), "");
}

// The buckling and load types of each axis: N compared strictly, 1e-6 for the load type.
TEST_F(VerifLineTest, BucklingAndLoadTypesFollowTheAxialForce)
{
    struct Case {
        double N;
        SHORT activeY;
        SHORT buckY, loadY, buckZ, loadZ;
        LONG status = steelno::kStatusPassed;
    };
    // Definition: SuppCondY 3, LoadY 2, SuppCondZ 5, LoadZ 1; z always active.
    for (const Case& c : std::vector<Case>{{0.0, 1, 11, -1, 11, -1},
                                           {5e-7, 1, 3, -1, 5, -1},
                                           {100000.0, 1, 3, 2, 5, 1},
                                           {100000.0, 0, 11, -1, 5, 1},
                                           {-100000.0, 1, 11, -1, 11, -1},
                                           // No buckling check was made at a point not checkable.
                                           {100000.0, 1, 11, -1, 11, -1, steelno::kStatusNotCheckable}}) {
        Prepare({"", NoFill, "", c.N});
        Rec().Status = c.status;
        Def().params.SuppCondY = 3;
        Def().params.LoadY = 2;
        Def().params.SuppCondZ = 5;
        Def().params.LoadZ = 1;
        Rec().BuckActiveY = c.activeY;
        SHORT buckY = 0, loadY = 0, buckZ = 0, loadZ = 0;
        results.GetBuckTypeY(buckY);
        results.GetLoadTypeY(loadY);
        results.GetBuckTypeZ(buckZ);
        results.GetLoadTypeZ(loadZ);
        EXPECT_EQ(buckY, c.buckY) << c.N << " " << c.activeY;
        EXPECT_EQ(loadY, c.loadY) << c.N << " " << c.activeY;
        EXPECT_EQ(buckZ, c.buckZ) << c.N << " " << c.activeY;
        EXPECT_EQ(loadZ, c.loadZ) << c.N << " " << c.activeY;
    }
}

TEST_F(VerifLineTest, LateralBucklingIsOnWhenAskedAndChecked)
{
    struct Case {
        SHORT laterBuck;
        LONG flags;
        LONG status;
        SHORT on;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 1, 0},
                                           {1, 0, 1, 1},
                                           {3, 0, 0, 1},
                                           {1, steelno::kFlagNoLateralBuckling, 1, 0},
                                           // No check was made at a point not checkable.
                                           {1, 0, steelno::kStatusNotCheckable, 0}}) {
        Def().params.LaterBuck = c.laterBuck;
        Rec().CheckFlags = c.flags;
        Rec().Status = c.status;
        SHORT on = -5;
        results.IsLatBuckOn(on);
        EXPECT_EQ(on, c.on) << c.laterBuck << " " << c.flags << " " << c.status;
    }
}

}  // namespace
}  // namespace ns_verif_lines_test
