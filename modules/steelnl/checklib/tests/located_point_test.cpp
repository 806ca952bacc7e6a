// The one point locator, the force-record reader and the guarded ratios, and what each caller
// requires of the located records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steelnl/checklib/check_ratio.h"
#include "modules/steelnl/checklib/located_point.h"
#include "modules/steelnl/checklib/ltb_member.h"
#include "modules/steelnl/checklib/member_section.h"
#include "modules/steelnl/checklib/point_check_support.h"
#include "modules/steelnl/checklib/resistance_point.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

TEST(LocatePoint, APointAndTheMember)
{
    TestModel t;
    const LocatedPoint p = LocatePoint(t.model, 3);
    EXPECT_EQ(p.section, &t.model.Sections[0]);
    EXPECT_EQ(p.material, &t.model.Materials[0]);
    EXPECT_EQ(p.point, &t.model.Geometry.Points[2]);
    EXPECT_EQ(p.index, 2);
    EXPECT_EQ(p.number, 3);
    // Every point has class 1: the member is the first point.
    const LocatedPoint member = LocatePoint(t.model, 0);
    EXPECT_EQ(member.point, &t.model.Geometry.Points[0]);
    EXPECT_EQ(member.number, 1);
}

TEST(LocatePoint, EachPartIsCheckedAgainstItsArray)
{
    TestModel t;
    t.model.Geometry.Segments[0].MaterialNo = 2;  // one material record only
    LocatedPoint p = LocatePoint(t.model, 2);
    EXPECT_EQ(p.material, nullptr);
    EXPECT_NE(p.section, nullptr);
    EXPECT_NE(p.point, nullptr);

    t.model.Geometry.Segments[0].SectionNo = 2;
    p = LocatePoint(t.model, 2);
    EXPECT_EQ(p.section, nullptr);
    EXPECT_NE(p.point, nullptr);

    p = LocatePoint(t.model, 5);  // beyond the 4 points
    EXPECT_EQ(p.point, nullptr);
    EXPECT_EQ(p.index, -1);
    EXPECT_EQ(p.number, 0);

    p = LocatePoint(t.model.Sections, t.model.Materials, nullptr, 1);
    EXPECT_EQ(p.section, nullptr);
    EXPECT_EQ(p.point, nullptr);
}

// The callers differ in what they require: the resistances do without a material, the point
// checks and the lateral-buckling member do not.
TEST(LocatePoint, WhatEachCallerRequiresOfTheMaterial)
{
    TestModel t;
    t.model.Geometry.Segments[0].MaterialNo = 2;
    t.model.Geometry.Segments[0].EndMaterialNo = 2;

    ResistancePoint r;
    EXPECT_TRUE(LocateResistancePoint(t.model.Sections, t.model.Materials, &t.model.Geometry, 2, &r));
    EXPECT_EQ(r.material, nullptr);
    EXPECT_EQ(r.index, 1);

    EXPECT_FALSE(LocateCheckedPoint(&t.model, 2).Valid);

    LtbMember ltb{};
    EXPECT_FALSE(LocateLtbMember(t.model, &ltb));

    const MemberSection m = LocateMemberSection(t.model);
    EXPECT_NE(m.section, nullptr);
    EXPECT_EQ(m.material, nullptr);
    EXPECT_EQ(m.number, 1);
}

// A section number beyond the section records leaves the lateral-buckling member unlocated
// instead of pointing past the array.
TEST(LocatePoint, LtbMemberWithASectionBeyondTheRecords)
{
    TestModel t;
    LtbMember ltb{};
    ASSERT_TRUE(LocateLtbMember(t.model, &ltb));
    EXPECT_EQ(ltb.Section, &t.model.Sections[0]);
    EXPECT_EQ(ltb.Point, 1);
    t.model.Geometry.Segments[0].EndSectionNo = 2;
    EXPECT_FALSE(LocateLtbMember(t.model, &ltb));
}

TEST(LocatePoint, ResistancePointWithoutSectionOrPointFails)
{
    TestModel t;
    ResistancePoint r;
    EXPECT_FALSE(LocateResistancePoint(t.model.Sections, t.model.Materials, &t.model.Geometry, 5, &r));
    EXPECT_EQ(r.section, nullptr);
    EXPECT_EQ(r.index, -1);
    t.model.Geometry.Segments[0].SectionNo = 2;
    EXPECT_FALSE(LocateResistancePoint(t.model.Sections, t.model.Materials, &t.model.Geometry, 2, &r));
    EXPECT_EQ(r.point, nullptr);
}

// The member's point lies within the geometry's point count; the resistances only need the array.
TEST(LocatePoint, MemberSectionWithinThePointCount)
{
    TestModel t;
    t.model.Geometry.PointCount = 0;
    EXPECT_EQ(LocateMemberSection(t.model).point, nullptr);
    EXPECT_EQ(LocateMemberSection(t.model).number, 0);
    EXPECT_NE(LocateMemberSection(t.model).section, nullptr);
    ResistancePoint r;
    EXPECT_TRUE(LocateResistancePoint(t.model.Sections, t.model.Materials, &t.model.Geometry, 0, &r));
    EXPECT_EQ(r.index, 0);
}

TEST(PointForcesOf, ARecordOrZeros)
{
    TestModel t;
    ResizeForceArray(2, &t.model.Member.Forces);  // fewer force records than points
    t.Forces(2).My = 7.0f;
    EXPECT_EQ(PointForcesOf(t.model, 2).My, 7.0f);
    EXPECT_EQ(PointForcesOf(t.model, 3).My, 0.0f);
    EXPECT_EQ(PointForcesOf(t.model, 0).My, 0.0f);
    EXPECT_EQ(PointForcesOf(nullptr, 2).My, 0.0f);
    EXPECT_FALSE(LocateCheckedPoint(&t.model, 3).Valid);
    const CheckedPoint at = LocateCheckedPoint(&t.model, 2);
    ASSERT_TRUE(at.Valid);
    EXPECT_EQ(at.Forces, &t.model.Member.Forces[1]);

    t.model.Header[kEndPointA] = 2;
    t.model.Header[kOtherEndPoint] = 0;
    EXPECT_EQ(HeaderForces(t.model, kEndPointA).My, 7.0f);
    EXPECT_EQ(HeaderForces(t.model, kOtherEndPoint).My, 0.0f);
}

TEST(CheckRatios, DemandRatioFailsWhatCannotBeEvaluated)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float demand, resistance, ratio;
    };
    const Case cases[] = {
        {-50.0f, 100.0f, 0.5f},       // |-50| / 100
        {0.0f, 0.0f, 0.0f},           // no demand
        {0.0f, nan, 0.0f},
        {50.0f, 0.0f, 999.0f},        // no resistance
        {50.0f, -1.0f, 999.0f},
        {50.0f, 1e-13f, 999.0f},      // not above 1e-12
        {3e38f, 1e-3f, 999.0f},       // 3e41 overflows float
        {nan, 100.0f, 999.0f},
        {50.0f, nan, 999.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DemandRatio(c.demand, c.resistance), c.ratio) << c.demand << " / " << c.resistance;
    }
}

TEST(CheckRatios, FormulaQuotientsKeepSignAndBound)
{
    EXPECT_FLOAT_EQ(QuotientOrInfinity(-50.0f, 100.0f), -0.5f);
    EXPECT_EQ(QuotientOrInfinity(0.0f, 0.0f), 0.0f);
    EXPECT_TRUE(std::isinf(QuotientOrInfinity(5.0f, 1e-13f)));
    EXPECT_FLOAT_EQ(GuardedRatio(-50.0f, 100.0f), 0.5f);
    EXPECT_EQ(GuardedRatio(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(GuardedRatio(5.0f, 0.0f), 1e10f);
    EXPECT_FLOAT_EQ(GuardedRatio(5.0f, 1e-13f), 5e13f);  // any positive divisor divides
}

}  // namespace
