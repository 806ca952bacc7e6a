/*
 * Checks the objects that serve one member's forces, section, material and calculation parameters
 * out of a shared MemberModel. An object gets its model through SetModel, or from
 * CreateMemberHostObjects, which binds it and leaves out the parameters when the model has none.
 * The forces object also keeps a selected point: it fixes the forces answered and, through the
 * point's place along the member, the segment that holds it for a subject. Moments about an axis
 * are then derived from that segment, and missing ones are noted. Calls can be logged by slot and
 * made to fail on purpose.
 */
#include "host/objects/member_host_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/objects/call_log.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_json.h"
#include "host/tests/host_test_support.h"

namespace {

using host::Call;
using host::CalcParams;
using host::ForcesData;
using host::MemberData;
using host::MemberModel;
using host::SectionData;

// Leaves momentsGiven and the moments between the ends at their defaults; a test that needs
// derived moments sets them itself.
host::SegmentValues Segment(double from, double to, double factor = 0.0, double start = 0.0, double end = 0.0)
{
    host::SegmentValues segment;
    segment.from = from;
    segment.to = to;
    segment.factor = factor;
    segment.startMoment = start;
    segment.endMoment = end;
    return segment;
}

// Three points on a 6 m member; buckling about z braced at 0.5, the upper flange with a gap
// after 0.6.
std::shared_ptr<const MemberModel> HostModel()
{
    // Built anew on each call, so a test may alter its model without touching another's.
    auto m = std::make_shared<MemberModel>();
    m->memberNumber = 12;
    m->itemNumber = 40;
    m->pointInfo = {{8, 2}};
    m->section.shapeIndex = 61;
    m->section.kind = 1;
    // Keyed by mode, then by code: mode 1, code 23 is 0.01.
    m->section.properties = {{1, {{23, 0.01}}}, {3, {{1, 0.5}}}};
    m->material.name = "SN490B";
    m->material.reals = {{4, 3.25e8}};
    m->material.integers = {{3, 2}};
    // The two segments meet at 0.5, exactly where the second point lies, which makes the choice
    // between them visible. The key is the subject that GetSegment takes.
    m->subjects[2] = {Segment(0.0, 0.5, 1.0, 10.0, 20.0), Segment(0.5, 1.0, 0.7, 30.0, 40.0)};
    m->subjects[3] = {Segment(0.0, 0.6)};
    // Each point is a position and its forces in the order N, Vy, Vz, Mx, My, Mz; the later points
    // name only N.
    m->points = {{0.0, {100.0, 1.0, 2.0, 3.0, 4.0, 5.0}},
                 {0.5, {200.0}},
                 {0.9, {300.0}}};
    return m;
}

class ForcesDataTest : public ::testing::Test {
protected:
    platform::ComPtr<ForcesData> forces_ = host::CreateHostObject<ForcesData>();
};

TEST_F(ForcesDataTest, AnswersTheForcesOfTheSelectedPoint)
{
    forces_->Log().StartLogging();
    forces_->SetModel(HostModel());
    double n = 0, vy = 0, vz = 0, mx = 0, my = 0, mz = 0;
    // No point has been selected yet: after SetModel the first one answers.
    ASSERT_EQ(forces_->GetAxialForce(&n), S_OK);
    forces_->GetShearForceY(&vy);
    forces_->GetShearForceZ(&vz);
    forces_->GetTorsionMoment(&mx);
    forces_->GetMomentY(&my);
    forces_->GetMomentZ(&mz);
    EXPECT_EQ((std::vector<double>{n, vy, vz, mx, my, mz}), (std::vector<double>{100, 1, 2, 3, 4, 5}));
    // Points are selected from 0 here, so 1 is the middle point with N = 200.
    ASSERT_TRUE(forces_->SelectPoint(1));
    forces_->GetAxialForce(&n);
    EXPECT_EQ(n, 200.0);
    // Index 3 is one past the last point. The refusal leaves the earlier selection in place.
    EXPECT_FALSE(forces_->SelectPoint(3));
    EXPECT_EQ(forces_->SelectedPoint(), 1u);
    // Slots 7 to 12 are the six getters in call order, then 7 again for the second point. SetModel
    // and SelectPoint leave no entry.
    EXPECT_EQ(forces_->Log().Calls(),
              (std::vector<Call>{{7, ""}, {8, ""}, {9, ""}, {10, ""}, {11, ""}, {12, ""}, {7, ""}}));
}

TEST_F(ForcesDataTest, PointItemsCountPointsAndTheFileWins)
{
    forces_->Log().StartLogging();
    forces_->SetModel(HostModel());
    forces_->SelectPoint(2);
    struct {
        LONG item;
        LONG value;
    } const cases[] = {{3, 12}, {6, 3}, {7, 3}, {9, 40}, {8, 2}, {5, 0}};
    // Items 3 and 9 are the member and item numbers of the model and 8 is its pointInfo entry; 6
    // and 7 both read 3 with the last of three points selected. Item 5 is given nowhere and reads
    // 0 with S_OK.
    for (const auto& c : cases) {
        LONG value = -1;
        ASSERT_EQ(forces_->GetPointInfo(c.item, &value), S_OK) << c.item;
        EXPECT_EQ(value, c.value) << c.item;
    }
    LONG value = 0;
    // Item 0 is outside the valid range and refused, yet the call still appears in the log.
    EXPECT_EQ(forces_->GetPointInfo(0, &value), E_INVALIDARG);
    EXPECT_EQ(forces_->Log().ArgsOf(ForcesData::SlotGetPointInfo),
              (std::vector<std::string>{"3", "6", "7", "9", "8", "5", "0"}));
}

TEST_F(ForcesDataTest, SegmentsAreThoseThatHoldThePoint)
{
    forces_->SetModel(HostModel());
    // Point 2 lies at 0.9, past the end of subject 3's only segment at 0.6, hence E_FAIL. Subjects
    // 0 and 7 don't exist at all and are refused as arguments. A factor of -1 stands for none
    // given.
    struct {
        std::size_t point;
        LONG subject;
        HRESULT hr;
        double from, to, factor;
    } const cases[] = {
        {0, 2, S_OK, 0.0, 0.5, 1.0},  {1, 2, S_OK, 0.0, 0.5, 1.0},  // on the brace: the first segment
        {2, 2, S_OK, 0.5, 1.0, 0.7},  {2, 1, S_OK, 0.0, 1.0, -1.0},  // no segments: the whole member, no factor
        {2, 3, E_FAIL, 0, 0, 0},      {0, 7, E_INVALIDARG, 0, 0, 0}, {0, 0, E_INVALIDARG, 0, 0, 0},
    };
    for (const auto& c : cases) {
        forces_->SelectPoint(c.point);
        double from = 0, to = 0, factor = 0;
        ASSERT_EQ(forces_->GetSegment(c.subject, &from, &to, &factor), c.hr) << c.point << " " << c.subject;
        if (c.hr != S_OK) continue;
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
        EXPECT_EQ(factor, c.factor);
    }
    forces_->SelectPoint(2);
    double start = 0, end = 0;
    // The end moments come from the same segment that GetSegment finds: at 0.9 the second one,
    // with 30 and 40.
    forces_->GetSegmentStartMoment(2, &start);
    forces_->GetSegmentEndMoment(2, &end);
    EXPECT_EQ((std::vector<double>{start, end}), (std::vector<double>{30.0, 40.0}));
}

// The segments of a point are looked up once and kept: asked again, after another point and
// after another model, each answer is the one of the point selected then.
TEST_F(ForcesDataTest, ASegmentAskedAgainFollowsTheSelectedPointAndModel)
{
    forces_->SetModel(HostModel());
    // Returns the segment's end, which is enough to tell the two segments of subject 2 apart: 0.5
    // or 1.0.
    auto segmentTo = [&](LONG subject) {
        double from = -1, to = -1, factor = -1;
        EXPECT_EQ(forces_->GetSegment(subject, &from, &to, &factor), S_OK);
        return to;
    };
    // The order covers the same point selected twice, a change to another segment and the way
    // back. Each is asked twice in the loop, so the kept answer is read as well as the first
    // lookup.
    const std::size_t points[] = {2, 2, 0, 2, 1, 2};
    const double ends[] = {1.0, 1.0, 0.5, 1.0, 0.5, 1.0};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        forces_->SelectPoint(points[i]);
        EXPECT_EQ(segmentTo(2), ends[i]) << i;
        EXPECT_EQ(segmentTo(2), ends[i]) << i;
    }
    // Point 2 stays selected index-wise, but the new model has one segment over the member.
    auto other = std::make_shared<MemberModel>(*HostModel());
    other->subjects[2] = {Segment(0.0, 1.0, 0.9)};
    // A new model must drop the kept segments even though the point index stays 2; otherwise the
    // old 0.5 to 1.0 would still be answered.
    forces_->SetModel(other);
    forces_->SelectPoint(2);
    EXPECT_EQ(segmentTo(2), 1.0);
    // The end is 1.0 in both models, so only the start, 0.5 before and 0.0 now, and the factor,
    // 0.7 before and 0.9 now, prove that the new model is used.
    double from = -1, to = -1, factor = -1;
    ASSERT_EQ(forces_->GetSegment(2, &from, &to, &factor), S_OK);
    EXPECT_EQ(from, 0.0);
    EXPECT_EQ(factor, 0.9);
    // A point with no segment of a subject fails each time it is asked.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(forces_->GetSegment(3, &from, &to, &factor), E_FAIL);
}

TEST_F(ForcesDataTest, AnUnknownPositionPlacesThePointAmongEquallySpacedOnes)
{
    auto model = std::make_shared<MemberModel>(*HostModel());
    // A position of -1 means unknown. The place is then taken from the index: of three points, 1
    // lies at 1/2 and 2 at the end of the member.
    for (auto& point : model->points) point.position = -1.0;
    forces_->SetModel(model);
    forces_->SelectPoint(1);  // place 0.5: on the brace, so the first segment
    double position = 0, from = 0, to = 0, factor = 0;
    forces_->GetPointPosition(&position);
    // The position is still answered as given; the assumed place serves only to find the segment.
    EXPECT_EQ(position, -1.0);
    forces_->GetSegment(2, &from, &to, &factor);
    EXPECT_EQ(to, 0.5);
    forces_->SelectPoint(2);
    forces_->GetSegment(2, &from, &to, &factor);
    EXPECT_EQ(from, 0.5);
}

// The moments about an axis: the single moment is the point's; the end moments, the moment a
// third along and the middle-third extremes come from the segment's moments, linear between the
// held ones; the extremes out of the plane from subject 6 (My) and 5 (Mz).
//   in plane about z (subject 2, second segment, the point at 0.9): 0, 8, 20, -4, -10 at 0, 1/4, 1/2, 3/4, 1
//     a third along: 8 + (20 - 8) (1/3 - 1/4) / (1/4) = 12
//     middle third 1/3..2/3: at 2/3, 20 + (-4 - 20) (2/3 - 1/2) / (1/4) = 4; largest 20 (mid), smallest 4
//   out of plane of Mz (subject 5): -6, 2, 3, 1, 5: smallest -6, largest 5
TEST_F(ForcesDataTest, MomentsOfTheAxesComeFromTheForcesAndTheSegments)
{
    // Casting const away is valid because HostModel creates a non-const object and nobody else
    // holds it.
    auto m = std::const_pointer_cast<MemberModel>(HostModel());
    m->points[2].forces.momentZ = 7.5;
    // The second segment, since the point selected below lies at 0.9.
    auto& inPlane = m->subjects[2][1];
    inPlane.startMoment = 0.0;
    inPlane.quarterMoment = 8.0;
    inPlane.midMoment = 20.0;
    inPlane.threeQuarterMoment = -4.0;
    inPlane.endMoment = -10.0;
    // Marks the five moments as real values. Zero alone can't say so: the start moment here is a
    // genuine 0.
    inPlane.momentsGiven = true;
    host::SegmentValues outOfPlane = Segment(0.0, 1.0, -1.0, -6.0, 5.0);
    outOfPlane.quarterMoment = 2.0;
    outOfPlane.midMoment = 3.0;
    outOfPlane.threeQuarterMoment = 1.0;
    outOfPlane.momentsGiven = true;
    m->subjects[5] = {outOfPlane};
    m->calcParams = host::CaseValues{};
    // Kind 2 is a combination, the case in which missing moments are noted, so the empty NotGiven
    // below means that each one was found.
    m->calcParams->kind = 2;
    forces_->Log().StartLogging();
    forces_->SetModel(m);
    forces_->SelectPoint(2);
    double v[8] = {};
    forces_->GetSingleMoment(2, &v[0]);
    forces_->GetAxisStartMoment(2, &v[1]);
    forces_->GetAxisEndMoment(2, &v[2]);
    // Code 0 asks for the moment a third along, traced above as 12.
    forces_->GetAxisMomentByCode(2, 0, &v[3]);
    // Code 4 is the largest and 5 the smallest moment of the middle third. The smallest, 4, lies
    // at the edge 2/3 and not at a held moment, so the edges have to be interpolated too.
    forces_->GetSegmentMiddleThirdMoment(2, 4, &v[4]);
    forces_->GetSegmentMiddleThirdMoment(2, 5, &v[5]);
    // Unlike the middle third, these extremes include the ends of the segment: -6 is its start
    // moment and 5 its end moment.
    forces_->GetOutOfPlaneSmallestMoment(2, &v[6]);
    forces_->GetOutOfPlaneLargestMoment(2, &v[7]);
    const std::vector<double> expected{7.5, 0.0, -10.0, 12.0, 20.0, 4.0, -6.0, 5.0};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(v[i], expected[i], 1e-12) << i;
    EXPECT_TRUE(forces_->NotGiven().empty());
    double y = -1;
    // The bad code is refused but logged all the same, as the last check shows.
    EXPECT_EQ(forces_->GetAxisMomentByCode(1, 7, &y), E_INVALIDARG);
    EXPECT_EQ(forces_->GetSegmentMiddleThirdMoment(1, 3, &y), E_INVALIDARG);
    EXPECT_EQ(forces_->GetSingleMoment(3, &y), E_INVALIDARG);
    EXPECT_EQ(forces_->Log().ArgsOf(ForcesData::SlotGetAxisMomentByCode), (std::vector<std::string>{"2, 0", "1, 7"}));
}

// A moment derived from a segment the file gives no moments for reads 0 and is noted, once, in
// a combination; in a simple load case the checks take the single moment and nothing is noted.
TEST_F(ForcesDataTest, DerivedMomentWithoutSegmentMomentsIsNotedInACombination)
{
    // Both kinds run on the same object: the combination first, then the simple case, which must
    // start without the notes of the first.
    for (const LONG kind : {2, 1}) {
        auto m = std::const_pointer_cast<MemberModel>(HostModel());
        m->calcParams = host::CaseValues{};
        m->calcParams->kind = kind;
        forces_->SetModel(m);
        double v = -1;
        ASSERT_EQ(forces_->GetAxisEndMoment(1, &v), S_OK);
        EXPECT_EQ(v, 0.0);
        // A second request for the same missing moment must not add a second note.
        forces_->GetAxisEndMoment(1, &v);
        forces_->GetSegmentMiddleThirdMoment(6, 4, &v);
        const std::vector<std::string> notes =
            kind == 1 ? std::vector<std::string>{}
                      : std::vector<std::string>{
                            "no moments given for the segment of buckling about y: the end moment Mb taken as 0",
                            "no moments given for the segment held out of the plane of My: the largest moment in "
                            "its middle third taken as 0"};
        EXPECT_EQ(forces_->NotGiven(), notes) << kind;
        // The notes belong to the selected point, so selecting another clears them.
        forces_->SelectPoint(1);
        EXPECT_TRUE(forces_->NotGiven().empty());
    }
}

TEST_F(ForcesDataTest, FailuresWithoutModelNullPointersAndInjectedFaults)
{
    double value = 0;
    EXPECT_EQ(forces_->GetAxialForce(&value), E_FAIL);
    EXPECT_EQ(forces_->GetSegmentEndMomentRatio(1, &value), E_FAIL);
    forces_->SetModel(HostModel());
    EXPECT_EQ(forces_->GetMomentY(nullptr), E_POINTER);
    EXPECT_EQ(forces_->GetSegment(1, &value, nullptr, &value), E_POINTER);
    EXPECT_EQ(forces_->Reserved35(), E_NOTIMPL);
    // After Clear the count starts with the next call. The first passes, the second fails, and the
    // third answers again, so the fault strikes once.
    forces_->Log().Clear();
    forces_->Log().FailCall(ForcesData::SlotGetAxialForce, 2, E_UNEXPECTED);
    EXPECT_EQ(forces_->GetAxialForce(&value), S_OK);
    EXPECT_EQ(forces_->GetAxialForce(&value), E_UNEXPECTED);
    EXPECT_EQ(forces_->GetAxialForce(&value), S_OK);
}

TEST(SectionDataTest, PropertiesByModeAndCode)
{
    const host::CallLogging logging;
    auto section = host::CreateHostObject<SectionData>();
    LONG index = 0;
    EXPECT_EQ(section->GetShapeIndex(&index), E_FAIL);
    section->SetModel(HostModel());
    LONG kind = 0;
    ASSERT_EQ(section->GetShapeIndex(&index), S_OK);
    section->GetSectionKind(&kind);
    EXPECT_EQ(index, 61);
    EXPECT_EQ(kind, 1);
    double a = 0, h3 = 0, none = -1, spare = 0;
    section->GetProperty(1, 23, &a);
    section->GetProperty(3, 1, &h3);
    // Mode 5 is valid but absent from the model, so the property reads 0.
    section->GetProperty(5, 23, &none);
    EXPECT_EQ((std::vector<double>{a, h3, none}), (std::vector<double>{0.01, 0.5, 0.0}));
    // Mode 8 and code 0 lie outside the valid ranges, which is an error and not a missing value.
    // Refused calls are logged too, as the list below shows.
    EXPECT_EQ(section->GetProperty(8, 1, &spare), E_INVALIDARG);
    EXPECT_EQ(section->GetProperty(1, 0, &spare), E_INVALIDARG);
    EXPECT_EQ(section->GetProperty(1, 1, nullptr), E_POINTER);
    EXPECT_EQ(section->Log().ArgsOf(SectionData::SlotGetProperty),
              (std::vector<std::string>{"1, 23", "3, 1", "5, 23", "8, 1", "1, 0", "1, 1"}));
}

TEST(MemberDataTest, MaterialNameRealsAndIntegers)
{
    const host::CallLogging logging;
    auto member = host::CreateHostObject<MemberData>();
    BSTR name = nullptr;
    // Without a model the call fails and leaves the name null, so there is no string to free.
    EXPECT_EQ(member->GetMaterialName(&name), E_FAIL);
    EXPECT_EQ(name, nullptr);
    member->SetModel(HostModel());
    ASSERT_EQ(member->GetMaterialName(&name), S_OK);
    EXPECT_EQ(hosttest::TakeText(name), "SN490B");
    double fy = 0, absent = -1;
    LONG grade = 0;
    member->GetMaterialReal(4, &fy);
    // The model has no real with code 2: it reads 0, and the start value -1 proves that it was
    // written.
    member->GetMaterialReal(2, &absent);
    member->GetMaterialInt(3, &grade);
    EXPECT_EQ((std::vector<double>{fy, absent, double(grade)}), (std::vector<double>{3.25e8, 0.0, 2.0}));
    EXPECT_EQ(member->GetMaterialInt(0, &grade), E_INVALIDARG);
    // Slot 9 appears twice because the failed request before SetModel is logged as well.
    EXPECT_EQ(member->Log().Calls(), (std::vector<Call>{{9, ""}, {9, ""}, {13, "4"}, {13, "2"}, {15, "3"}, {15, "0"}}));
}

TEST(CalcParamsTest, CaseValuesAndTheModuleDataInAStream)
{
    auto model = std::make_shared<MemberModel>();
    auto params = host::CreateHostObject<CalcParams>();
    params->SetModel(model);
    LONG kind = 0;
    EXPECT_EQ(params->GetCaseKind(&kind), E_FAIL);  // a model without parameters
    // The object shares the model instead of copying it, so parameters added after SetModel are
    // seen. The values are the kind, the integers and the reals by code, then the longs and
    // doubles of the module data.
    model->calcParams = host::CaseValues{2, {{1, 1}}, {{2, 0.9}}, {{7, 8}, {0.25}}};
    double ratio = 0, unset = -1;
    LONG check = 0;
    ASSERT_EQ(params->GetCaseKind(&kind), S_OK);
    params->GetCaseReal(2, &ratio);
    params->GetCaseReal(1, &unset);
    params->GetCaseInt(1, &check);
    EXPECT_EQ((std::vector<double>{double(kind), ratio, unset, double(check)}), (std::vector<double>{2, 0.9, 0, 1}));

    auto stream = host::CreateHostObject<host::DataStream>();
    // A leftover value that must disappear: GetModuleData replaces the stream's content, so two
    // longs are counted and the first read is 7, not 99.
    stream->WriteLong(99);
    ASSERT_EQ(params->GetModuleData(stream.Get()), S_OK);
    LONG longs = 0, doubles = 0, first = 0;
    stream->GetCount(STREAM_CHANNEL_LONGS, &longs);
    stream->GetCount(STREAM_CHANNEL_DOUBLES, &doubles);
    stream->ReadLong(&first);
    EXPECT_EQ((std::vector<LONG>{longs, doubles, first}), (std::vector<LONG>{2, 1, 7}));
    EXPECT_EQ(params->GetModuleData(nullptr), E_POINTER);
    // A failed write to the stream comes back as the result of GetModuleData itself.
    stream->Log().FailCall(host::DataStream::SlotWriteLong, 0, E_OUTOFMEMORY);
    EXPECT_EQ(params->GetModuleData(stream.Get()), E_OUTOFMEMORY);
}

TEST(MemberHostObjectsTest, ParametersOnlyWhenTheModelHasThem)
{
    auto with = std::make_shared<MemberModel>(*HostModel());
    // Empty parameters are enough: the factory goes by whether the model has them, not by what
    // they contain.
    with->calcParams.emplace();
    const host::MemberHostObjects both = host::CreateMemberHostObjects(with);
    EXPECT_TRUE(both.forces && both.section && both.member && both.calcParams);
    const host::MemberHostObjects without = host::CreateMemberHostObjects(HostModel());
    EXPECT_FALSE(without.calcParams);
    LONG index = 0;
    // Succeeds without a SetModel call, so the factory has already bound the model.
    EXPECT_EQ(without.section->GetShapeIndex(&index), S_OK);
}

// What a member file without case values binds: the host's calculation parameters, a simple
// load case with no slenderness check, checked to a ratio of 1.
TEST(MemberHostObjectsTest, AMemberFileWithoutCaseValuesBindsTheDefaultParameters)
{
    auto model = std::make_shared<const MemberModel>(host::ParseMemberJson(R"({
        "definition": {"name": "M", "memberLength": 5.0},
        "section": {"shapeIndex": 10},
        "material": {"name": "S"},
        "points": [{"position": 0.0, "forces": {"N": 1.0}}]
    })", "m.json"));
    const host::MemberHostObjects objects = host::CreateMemberHostObjects(model);
    ASSERT_TRUE(objects.calcParams);
    // The start values differ from the expected 1, 0, 0 and 1.0, so a getter that wrote nothing
    // would be caught.
    LONG kind = 0, check = -1;
    double ratio = 0.0, limit = -1.0;
    ASSERT_EQ(objects.calcParams->GetCaseKind(&kind), S_OK);
    ASSERT_EQ(objects.calcParams->GetCaseInt(1, &check), S_OK);
    ASSERT_EQ(objects.calcParams->GetCaseReal(1, &limit), S_OK);
    ASSERT_EQ(objects.calcParams->GetCaseReal(2, &ratio), S_OK);
    EXPECT_EQ((std::vector<double>{double(kind), double(check), limit, ratio}), (std::vector<double>{1, 0, 0, 1.0}));
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(objects.calcParams->GetModuleData(stream.Get()), S_OK);
    LONG longs = -1;
    stream->GetCount(STREAM_CHANNEL_LONGS, &longs);
    // The default parameters carry no module data: the stream is filled successfully, but with no
    // longs.
    EXPECT_EQ(longs, 0);
}

}  // namespace
