// Plastic interaction of N and M about one axis, worked by hand. The test model's I at class 2:
// Nu = 669750 N, My,R = 51864500, Mz,R = 10483350 N·mm, aw = (2850 − 1700) / 2850 = 0.4035088,
// Vpl,z = 1197.6 τy = 162487.15 N, Vpl,y = 1700 τy = 230651.43 N.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/tests/point_check_fixture.h"

namespace {

using namespace nenlib;

enum PlasticShape { kPlasticI, kPlasticTube, kPlasticBox };

struct PlasticCase {
    const char* name;
    PlasticShape shape;
    int16_t axis;
    NLIB_PointForces forces;
    int16_t clause2, clause3;
    double ratio;
};

const PlasticCase kPlasticCases[] = {
    // n = 0.3 Nu = 200925 > 0.5 aw Nu = 135125; My = 0.5 My,R.
    // 0.5 + (0.3 − 0.2017544) / (1 − 0.2017544) = 0.5 + 0.1230769 = 0.6230769.
    {"I about y, low shear, axial term", kPlasticI, 1, {-200925.0f, 0, 0, 25932250.0f, 0, 0, 0}, 20007, 20807, 0.6230769},
    // n = 100000 <= 135125: the moment alone, 0.5. Fz just below 0.5 Vpl,z is low shear.
    {"I about y, low shear, no axial term", kPlasticI, 1, {-100000.0f, 0, 81243.57f, 25932250.0f, 0, 0, 0}, 20007, 20806,
     0.5},
    // Fz = 0.75 Vpl,z = 121865.36: ρ = (1.5 − 1)² = 0.25. MV = 51864500 − 0.25 × 235 × 1197.6² / 22.4
    // = 48102806.3; NV = 669750 − 0.25 × 235 × 1197.6 = 599391; ared = 0.75 aw = 0.3026316.
    // n = 200925 > 0.5 × 0.3026316 × 599391 = 90697.3:
    // 25932250 / 48102806.3 + (0.3352152 − 0.1513158) / 0.8486842 = 0.5391043 + 0.2166840 = 0.7557883.
    {"I about y, high shear", kPlasticI, 1, {-200925.0f, 0, 121865.36f, 25932250.0f, 0, 0, 0}, 20007, 20809, 0.7557883},
    // Same shear, n = 50000 <= 90697.3: 25932250 / 48102806.3 = 0.5391043.
    {"I about y, high shear, no axial term", kPlasticI, 1, {-50000.0f, 0, 121865.36f, 25932250.0f, 0, 0, 0}, 20007, 20808,
     0.5391043},
    // n = 0.5 Nu = 334875 > aw Nu = 270250; Mz = 0.4 Mz,R = 4193340.
    // 0.4 + ((0.5 − 0.4035088) / 0.5964912)² = 0.4 + 0.1617647² = 0.4261678.
    {"I about z, low shear", kPlasticI, 2, {334875.0f, 0, 0, 0, 4193340.0f, 0, 0}, 20007, 20811, 0.4261678},
    // n = 200000 <= 270250: 0.4.
    {"I about z, low shear, no axial term", kPlasticI, 2, {-200000.0f, 0, 0, 0, 4193340.0f, 0, 0}, 20007, 20810, 0.4},
    // Fy = 0.6 Vpl,y = 138390.86 > 0.25 Vpl,y: ρy = 1.03 √(1 − 0.36) = 0.824; MV,z = 0.824 Mz,R =
    // 8638280.4; NV,z = 669750 − 0.176 × 235 × 1700 = 599438. n = 334875 > aw NV,z = 241878.5:
    // 4193340 / 8638280.4 + ((0.5586486 − 0.4035088) / 0.5964912)² = 0.4854369 + 0.0676451 = 0.5530820.
    {"I about z, high shear", kPlasticI, 2, {-334875.0f, 138390.86f, 0, 0, 4193340.0f, 0, 0}, 20007, 20813, 0.5530820},
    // Same shear, n = 100000 <= 241878.5: 0.4854369.
    {"I about z, high shear, no axial term", kPlasticI, 2, {-100000.0f, 138390.86f, 0, 0, 4193340.0f, 0, 0}, 20007, 20812,
     0.4854369},
    // My = 3 My,R with n = 0.9 Nu: 3 + (0.9 − 0.2017544) / 0.7982456 = 3.8747, capped at 3.
    {"I capped at 3", kPlasticI, 1, {-602775.0f, 0, 0, 155593500.0f, 0, 0, 0}, 20007, 20807, 3.0},
    // Tube A = 3000: Nu = 705000, M = 47000000, Vpl = 2 × 3000 / π × τy = 259124.58.
    // n = 0.5 Nu, M = 0.5 M: 0.5^1.7 + 0.5 / 1.04 = 0.3077861 + 0.4807692 = 0.7885553.
    {"tube, low shear", kPlasticTube, 1, {-352500.0f, 0, 0, 23500000.0f, 0, 0, 0}, 20008, 20814, 0.7885553},
    // n = Nu: 1 + 0.5 / 1.04 = 1.4807692.
    {"tube at n = Nu", kPlasticTube, 2, {-705000.0f, 0, 0, 0, 23500000.0f, 0, 0}, 20008, 20814, 1.4807692},
    // n = Nu, M = 2.5 M: 1 + 2.5 / 1.04 = 3.40; capped at 3.
    {"tube at n = Nu, capped", kPlasticTube, 1, {705000.0f, 0, 0, 117500000.0f, 0, 0, 0}, 20008, 20814, 3.0},
    // Fz = 0.6 Vpl = 155474.75: ρ = 0.824, NV = 0.824 Nu, MV = 0.824 M:
    // (0.5 / 0.824)^1.7 + 0.5 / (1.04 × 0.824): 0.6067961^1.7 = exp(1.7 × −0.4995624) = exp(−0.8492561)
    // = 0.4277330, and 0.5834578; sum 1.0111908.
    {"tube, high shear", kPlasticTube, 1, {-352500.0f, 0, 155474.75f, 23500000.0f, 0, 0, 0}, 20008, 20815, 1.0111908},
    // Box 200 × 200 × 10, A = 7600: Nu = 1786000, M = 131600000, aw = (7600 − 4000) / 7600 =
    // 0.4736842, Vpl = 7600 τy × 200 / 400 = 515573.79. n = 0.5 Nu > 0.5 aw Nu = 423000:
    // 0.5 + (0.5 − 0.2368421) / 0.7631579 = 0.5 + 0.3448276 = 0.8448276.
    {"box, low shear", kPlasticBox, 1, {-893000.0f, 0, 0, 65800000.0f, 0, 0, 0}, 20009, 20817, 0.8448276},
    // n = 400000 <= 423000: 0.5.
    {"box, low shear, no axial term", kPlasticBox, 2, {-400000.0f, 0, 0, 0, 65800000.0f, 0, 0}, 20009, 20816, 0.5},
    // Fz = 0.6 Vpl = 309344.27: ρ = 0.824, ared = 0.824 aw = 0.3903158,
    // NV = 1786000 − 0.176 × 235 × 10 × 200 × 2 = 1620560, MV = 131600000 − 0.176 × 235 × 10 × 200² / 2 =
    // 123328000. n = 893000 > 0.5 × 0.3903158 × 1620560 = 316265.6:
    // 65800000 / 123328000 + (0.5510441 − 0.1951579) / 0.8048421 = 0.5335366 + 0.4421814 = 0.9757180.
    {"box, high shear", kPlasticBox, 1, {-893000.0f, 0, 309344.27f, 65800000.0f, 0, 0, 0}, 20009, 20819, 0.9757180},
    // Same about z with Fy: n = 200000 <= 316265.6: 0.5335366.
    {"box, high shear, no axial term", kPlasticBox, 2, {-200000.0f, 309344.27f, 0, 0, 65800000.0f, 0, 0}, 20009, 20818,
     0.5335366},
};

void SetPlasticShape(PointCheckModel& t, PlasticShape shape)
{
    if (shape == kPlasticTube) t.SetTube();
    if (shape == kPlasticBox) t.SetBox();
}

TEST(AxialAndBendingCheck, FormsByShapeAxisAndShear)
{
    for (const PlasticCase& c : kPlasticCases) {
        SCOPED_TRACE(c.name);
        PointCheckModel t(2);
        SetPlasticShape(t, c.shape);
        t.model.Activity.BendingY = c.axis == 1;
        t.model.Activity.BendingZ = c.axis == 2;
        t.Forces() = c.forces;
        CheckAxialAndBending(&t.context, &t.model, kCheckedPoint, c.axis);
        ASSERT_EQ(t.Count(), 1);
        EXPECT_TRUE(IsPointLine(t.FirstLine(), 26770, c.clause2, c.clause3));
        EXPECT_EQ(t.FirstLine()->Status, 0);
        EXPECT_TRUE(RatioNear(t.FirstLine()->Ratio, c.ratio));
    }
}

// The driver asks for the axis whose moment is large. A member that bends about y elsewhere must
// not turn a point with Mz alone into a check about y: n = 0.7 Nu, Mz = 0.9 Mz,R:
// 0.9 + ((0.7 − 0.4035088) / 0.5964912)² = 0.9 + 0.2470588 = 1.1470588 (fails), where the form
// about y would give (0.7 − 0.2017544) / 0.7982456 = 0.6241758 (passes).
TEST(AxialAndBendingCheck, ChecksTheAxisAskedFor)
{
    PointCheckModel t(2);
    t.model.Activity.BendingY = 1;
    t.model.Activity.BendingZ = 1;
    t.Forces() = {-468825.0f, 0, 0, 40000.0f, 9435015.0f, 0, 0};
    CheckAxialAndBending(&t.context, &t.model, kCheckedPoint, 2);
    ASSERT_TRUE(IsPointLine(t.FirstLine(), 26770, 20007, 20811));
    EXPECT_TRUE(RatioNear(t.FirstLine()->Ratio, 1.1470588));
}

// A slim-floor beam (type 18) checked about y while the member bends about z: message 72, then
// its line as an I.
TEST(AxialAndBendingCheck, WeakAxisMomentNotCoveredGivesMessage72)
{
    struct Case {
        int16_t axis;
        int16_t bendingZ;
        bool message;
    };
    for (const Case& c : {Case{1, 1, true}, Case{1, 0, false}, Case{2, 1, false}}) {
        PointCheckModel t(2);
        t.Section().Type = 18;
        t.model.Activity.BendingY = 1;
        t.model.Activity.BendingZ = c.bendingZ;
        t.Forces() = {-200925.0f, 0, 0, 25932250.0f, 4193340.0f, 0, 0};
        CheckAxialAndBending(&t.context, &t.model, kCheckedPoint, c.axis);
        EXPECT_EQ(t.HasMessage(72, 26770, 20007, 0), c.message) << c.axis << " " << c.bendingZ;
        EXPECT_EQ(t.VerificationLineCount(), 1);
    }
}

// An angle has no plastic interaction rule: message 5 and no line.
TEST(AxialAndBendingCheck, AngleGetsMessage5)
{
    PointCheckModel t(2);
    t.SetAngle();
    t.Forces() = {-100000.0f, 0, 0, 5e6f, 0, 0, 0};
    CheckAxialAndBending(&t.context, &t.model, kCheckedPoint, 1);
    ASSERT_EQ(t.Count(), 1);
    EXPECT_TRUE(t.HasMessage(5, 26770, 20006, 0));
}

}  // namespace
