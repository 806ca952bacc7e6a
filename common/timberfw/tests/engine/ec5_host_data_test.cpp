// EC5_HostData over a tapered glulam beam of the reference host (tests/data/tapered_beam.json).
#include "common/timberfw/ec5_host_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/timberfw/tests/host_data_fixture.h"

namespace {

using timberfw::EC5_HostData;
using timberfwtest::HostDataFixture;

// The tests start with data_ already bound to the host objects in objects_. A test that needs a
// changed member loads its own copy and binds that instead.
class EC5HostDataTest : public HostDataFixture {};

TEST_F(EC5HostDataTest, ForcesOfTheSelectedPoint)
{
    EXPECT_EQ((std::vector<double>{data_.GetForceFX(), data_.GetForceFY(), data_.GetForceFZ(), data_.GetForceMY(),
                                   data_.GetForceMZ()}),
              (std::vector<double>{10.0e3, 1.0e3, 42.5e3, 0.0, 500.0}));
    // SelectPoint counts from zero, so 1 is the second point. The selection is made on the host
    // object alone, and data_ follows it on its next read.
    ASSERT_TRUE(objects_.forces->SelectPoint(1));
    EXPECT_EQ(data_.GetForceMY(), 79.6875e3);
    EXPECT_EQ(data_.GetMemberNumber(), 7);  // item 9, not the member number 3 of item 3
    EXPECT_EQ(data_.GetForcesInfo(8), 3);   // the load-duration class
    EXPECT_EQ(data_.GetError(), 0);
}

// The host's position when it has one; else (index - 1) / (count - 1) of the point's index and
// the point count, 3 points and point 1 when the host leaves them unset.
TEST_F(EC5HostDataTest, PointPositionFromTheHostOrFromThePointCount)
{
    EXPECT_EQ(data_.GetPointPosition(), 0.0);
    objects_.forces->SelectPoint(1);
    EXPECT_EQ(data_.GetPointPosition(), 0.25);
    objects_.forces->SelectPoint(2);  // the host does not know its position: point 3 of 3
    EXPECT_EQ(data_.GetPointPosition(), 1.0);
    EXPECT_EQ(data_.GetError(), 0);

    // All five points are copies of the third, which has no host position, so the result can only
    // come from index and count: (3 - 1) / (5 - 1) = 0.5.
    auto five = timberfwtest::LoadTestMember("tapered_beam.json");
    five->points.assign(5, five->points[2]);
    Bind(five);
    objects_.forces->SelectPoint(2);  // point 3 of 5
    EXPECT_EQ(data_.GetPointPosition(), 0.5);
    // A call number of 0 fails every call of the slot, so index and count both fall back to their
    // defaults. The error kept is that of the first read to fail.
    objects_.forces->Log().FailCall(host::ForcesData::SlotGetPointInfo, 0, E_FAIL);
    EXPECT_EQ(data_.GetPointPosition(), 0.0);  // (1 - 1) / (3 - 1)
    EXPECT_EQ(data_.GetError(), 1);
    EXPECT_EQ(data_.GetErrorKind(), timberfw::kErrForcesInfo);
    EXPECT_EQ(data_.GetErrorId(), 6);
}

// One point and no position of the host: no spacing to divide by, the point is at the start.
TEST_F(EC5HostDataTest, OnePointWithoutPositionIsAtTheStart)
{
    // Erasing the first two points leaves the one without a host position. Index and count are
    // then both 1, and the formula would give 0 / 0.
    auto one = timberfwtest::LoadTestMember("tapered_beam.json");
    one->points.erase(one->points.begin(), one->points.begin() + 2);
    Bind(one);
    EXPECT_EQ(data_.GetPointPosition(), 0.0);
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(EC5HostDataTest, ForceSetsAreTheSegmentsOfTheFourSubjectsAtThePoint)
{
    // 0.25 is also where the first segment of the fourth set ends, so this point tests which side
    // of a shared boundary is taken.
    objects_.forces->SelectPoint(1);  // at 0.25
    const struct {
        HRESULT (EC5_HostData::*set)(double&, double&, double&);
        double start, end, coefficient;
    } cases[] = {
        {&EC5_HostData::GetForceSet1, 0.0, 1.0, 1.0},
        {&EC5_HostData::GetForceSet2, 0.0, 0.5, 0.8},
        {&EC5_HostData::GetForceSet3, 0.0, 1.0, 0.7},
        {&EC5_HostData::GetForceSet4, 0.0, 0.25, 1.1},  // a point on a support takes the first segment
    };
    for (const auto& c : cases) {
        // The outputs start at -1 because 0.0 is a valid segment start; a getter that left them
        // unwritten would otherwise pass.
        double start = -1.0, end = -1.0, coefficient = -1.0;
        ASSERT_EQ((data_.*c.set)(start, end, coefficient), S_OK);
        EXPECT_EQ((std::vector<double>{start, end, coefficient}), (std::vector<double>{c.start, c.end, c.coefficient}));
    }
}

TEST_F(EC5HostDataTest, MaterialDatumsByNumber)
{
    EXPECT_EQ(data_.GetMemberDouble(15), 24.0e6);  // fm,k
    EXPECT_EQ(data_.GetMemberDouble(19), 2.7e6);   // fv,k
    EXPECT_EQ(data_.GetMemberDouble(2), 11.6e9);   // E0,mean
    // 380 * 9.81 = 3727.8 N/m3.
    EXPECT_EQ(data_.GetMemberDouble(9), 3727.8);   // unit weight of 380 kg/m³
    // A datum the host does not give reads as 0 with the error flag still clear. A failed read
    // also answers 0, so only GetError tells the two apart.
    EXPECT_EQ(data_.GetMemberDouble(16), 0.0);     // not given
    EXPECT_EQ(data_.GetMemberInt(1), 1);           // glued laminated timber
    EXPECT_EQ(data_.GetMaterialName(), "GL24h");
    EXPECT_EQ(data_.GetError(), 0);
}

TEST_F(EC5HostDataTest, CalculationParameters)
{
    EXPECT_EQ(data_.GetParamInt(), 1);
    EXPECT_EQ(data_.GetParamIntOf(3), 1);
    EXPECT_EQ(data_.GetParamY(), 200.0);
    EXPECT_EQ(data_.GetParamZ(), 0.95);
    // Logging starts after the reads above, so the list holds the calls of one GetParamZ: a single
    // host call for real parameter 2.
    objects_.calcParams->Log().StartLogging();
    data_.GetParamZ();
    EXPECT_EQ(objects_.calcParams->Log().Calls(), (std::vector<host::Call>{{host::CalcParams::SlotGetCaseReal, "2"}}));
}

// End sections h = 0.5 (direction 4), mid-span h = 0.9 (direction 3), at the point 0.7.
TEST_F(EC5HostDataTest, TaperedPropertiesAlongTheMember)
{
    EXPECT_EQ(data_.GetSectionKind(), 43);
    EXPECT_EQ(data_.GetMemberProperty(3, 1), 0.9);
    EXPECT_EQ(data_.GetMemberProperty(4, 1), 0.5);
    EXPECT_EQ(data_.GetMemberProperty(1, 1), 0.7);
    const struct {
        double x, depth;
    } cases[] = {
        {0.0, 0.5}, {0.25, 0.7}, {0.5, 0.9}, {0.75, 0.7}, {1.0, 0.5},  // x = 1 is the end section, not 2 * 0.9 - 0.5
        {0.1, 0.58},
    };
    // Depth runs linearly from the end section to mid-span and is mirrored beyond it: at x = 0.1,
    // 0.5 + 2 * 0.1 * (0.9 - 0.5) = 0.58, and x = 0.75 gives the same 0.7 as x = 0.25.
    for (const auto& c : cases) EXPECT_NEAR(data_.GetTaperedProperty(c.x, 1), c.depth, 1e-15) << c.x;
    EXPECT_EQ(data_.GetTaperedProperty(0.3, 4), 0.14);  // the width does not vary
}

TEST_F(EC5HostDataTest, APrismaticMemberAnswersItsSectionAtThePointEverywhere)
{
    auto prismatic = timberfwtest::LoadTestMember("tapered_beam.json");
    // Only the kind changes. The model still holds the 0.5 and 0.9 depths of the taper, so an
    // answer of 0.7 for direction 3 shows that they are ignored.
    prismatic->section.kind = 0;
    Bind(prismatic);
    EXPECT_EQ(data_.GetMemberProperty(3, 1), 0.7);
    for (double x : {0.0, 0.25, 0.5, 1.0}) EXPECT_EQ(data_.GetTaperedProperty(x, 1), 0.7) << x;
    objects_.section->Log().StartLogging();
    data_.GetTaperedProperty(0.25, 1);
    // The section kind is asked again on each query, not remembered from the reads above, and the
    // property is then read once, in direction 1.
    const std::vector<host::Call> expected = {{host::SectionData::SlotGetSectionKind, ""},
                                              {host::SectionData::SlotGetProperty, "1, 1"}};
    EXPECT_EQ(objects_.section->Log().Calls(), expected);
}

// Nothing bound: every value is 0, empty or false, the units are the module's own, and nothing
// counts as a failed host call.
TEST(EC5HostDataUnboundTest, AnswersNothingWithoutAFailure)
{
    EC5_HostData data;
    double start = -1.0, end = -1.0, coefficient = -1.0;
    EXPECT_EQ(data.GetForceFX(), 0.0);
    EXPECT_EQ(data.GetForceMZ(), 0.0);
    EXPECT_EQ(data.GetMemberNumber(), 0);
    EXPECT_EQ(data.GetPointPosition(), 0.0);
    // Without a forces object the getter returns E_FAIL, yet it still zeroes its outputs and does
    // not raise the error flag checked at the end.
    EXPECT_EQ(data.GetForceSet2(start, end, coefficient), E_FAIL);
    EXPECT_EQ((std::vector<double>{start, end, coefficient}), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(data.GetMemberDouble(15), 0.0);
    EXPECT_EQ(data.GetMemberInt(1), 0);
    EXPECT_EQ(data.GetMaterialName(), "");
    EXPECT_EQ(data.GetSectionKind(), 0);
    EXPECT_EQ(data.GetMemberProperty(3, 1), 0.0);
    EXPECT_EQ(data.GetTaperedProperty(0.5, 1), 0.0);
    EXPECT_EQ(data.GetParamIntOf(3), 0);
    EXPECT_EQ(data.GetParamZ(), 0.0);
    EXPECT_EQ(data.GetCaseSet(), 0);
    EXPECT_FALSE(data.IsSimpleCase());
    EXPECT_EQ(data.GetCaseName(1000, 1, 1), "");
    EXPECT_EQ(data.GetCaseNature(2001), 0);
    EXPECT_EQ(data.GetCaseDeflection(2001, 1), 0.0);
    EXPECT_TRUE(data.UseBuiltinUnits());
    EXPECT_EQ(data.GetUnitFactor(1), 0.0);
    EXPECT_EQ(data.UnitLabelText(1), "");
    EXPECT_EQ(data.GetForces(), nullptr);
    EXPECT_EQ(data.GetError(), 0);
}

// A failed host call answers 0 and sets the flag; the first failure is the one kept.
TEST_F(EC5HostDataTest, AFailedHostCallIsKeptByKindAndId)
{
    // Call number 2 lets the first material read succeed and fails the second, while the 0 below
    // fails every property read.
    objects_.member->Log().FailCall(host::MemberData::SlotGetMaterialReal, 2, E_FAIL);
    objects_.section->Log().FailCall(host::SectionData::SlotGetProperty, 0, E_FAIL);
    EXPECT_EQ(data_.GetMemberDouble(15), 24.0e6);
    EXPECT_EQ(data_.GetError(), 0);
    EXPECT_EQ(data_.GetMemberDouble(19), 0.0);
    EXPECT_EQ(data_.GetError(), 1);
    // This read fails too, but the kind and id stay those of datum 19, because a later failure
    // does not replace the first.
    EXPECT_EQ(data_.GetTaperedProperty(0.5, 1), 0.0);
    EXPECT_EQ(data_.GetErrorKind(), timberfw::kErrMemberDouble);
    EXPECT_EQ(data_.GetErrorId(), 19);
    // Clear drops the kept failure but neither the bindings nor the injected fault, so the next
    // property read fails again and is now the one recorded.
    data_.Clear();
    EXPECT_EQ(data_.GetTaperedProperty(0.5, 4), 0.0);
    EXPECT_EQ(data_.GetErrorKind(), timberfw::kErrSectionProperty);
    EXPECT_EQ(data_.GetErrorId(), 4);
}

TEST_F(EC5HostDataTest, FailedCallsOfEachInterfaceNameTheirKind)
{
    const struct {
        // A reference, so that the fault is set in the log of the bound host object and not in a
        // copy.
        host::CallLog& log;
        int slot;
        void (*read)(EC5_HostData&);
        int kind;
        int id;
    } cases[] = {
        {objects_.forces->Log(), host::ForcesData::SlotGetMomentY, [](EC5_HostData& d) { d.GetForceMY(); },
         timberfw::kErrForces, 11},
        {objects_.forces->Log(), host::ForcesData::SlotGetSegment,
         [](EC5_HostData& d) {
             double s, e, c;
             d.GetForceSet3(s, e, c);
         },
         timberfw::kErrForceSet, 3},
        {objects_.member->Log(), host::MemberData::SlotGetMaterialName, [](EC5_HostData& d) { d.GetMaterialName(); },
         timberfw::kErrMaterialName, 9},
        {objects_.section->Log(), host::SectionData::SlotGetSectionKind,
         [](EC5_HostData& d) { d.GetMemberProperty(3, 1); }, timberfw::kErrSectionKind, 11},
        {objects_.calcParams->Log(), host::CalcParams::SlotGetCaseInt, [](EC5_HostData& d) { d.GetParamIntOf(3); },
         timberfw::kErrParamInt, 3},
        {objects_.loadCases->Log(), host::LoadCases::SlotGetCaseNature, [](EC5_HostData& d) { d.GetCaseNature(2001); },
         timberfw::kErrLoadCases, 13},
        {units_->Log(), host::UnitService::SlotGetUnitMode, [](EC5_HostData& d) { d.UseBuiltinUnits(); },
         timberfw::kErrUnits, 8},
    };
    for (const auto& c : cases) {
        // Since the first failure is kept, every case after the first would report that one's kind
        // and id without this Clear.
        data_.Clear();
        c.log.FailCall(c.slot, 0, E_FAIL);
        // The section case asks for a property but fails on the kind, which is read first, so it
        // reports kErrSectionKind and not kErrSectionProperty.
        c.read(data_);
        // The fault lasts until it is removed; left in place, it could fail a later case that
        // passes through the same slot.
        c.log.ClearFaults();
        EXPECT_EQ(data_.GetError(), 1) << c.kind;
        EXPECT_EQ(data_.GetErrorKind(), c.kind);
        EXPECT_EQ(data_.GetErrorId(), c.id) << c.kind;
    }
}

// The object holds its own reference on what is bound to it.
TEST(EC5HostDataBindingTest, KeepsWhatIsBoundAlive)
{
    // Declared outside the block so that it outlives objects. Once the block ends, only the
    // references taken by the Bind calls keep the member and forces objects alive.
    EC5_HostData data;
    {
        auto objects = host::CreateMemberHostObjects(timberfwtest::LoadTestMember("tapered_beam.json"));
        data.BindMember(objects.member.Get());
        data.BindForces(objects.forces.Get());
    }
    EXPECT_EQ(data.GetMemberDouble(15), 24.0e6);
    EXPECT_NE(data.GetForces(), nullptr);
    // Binding null takes the forces object away again; its values then read as 0, as if never
    // bound, and no error is raised.
    data.BindForces(nullptr);
    EXPECT_EQ(data.GetForceFZ(), 0.0);
    EXPECT_EQ(data.GetError(), 0);
}

}  // namespace
