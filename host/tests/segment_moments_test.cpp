// The eight moments the forces data answers of a segment, five as the member file gives them and
// three derived from them, and the member file's refusal of the old largest-moment field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/objects/call_log.h"
#include "host/objects/forces_data.h"
#include "host/objects/host_object.h"
#include "host/objects/member_json.h"
#include "host/tests/member_json_test_support.h"

namespace {

using host::ForcesData;

struct FiveMoments {
    double start, quarter, mid, threeQuarter, end;
};

// One point at mid-length of a member whose upper flange (subject 3) is one segment with moments.
std::shared_ptr<const host::MemberModel> FlangeWith(const FiveMoments& m)
{
    auto model = std::make_shared<host::MemberModel>();
    host::SegmentValues segment;
    segment.startMoment = m.start;
    segment.quarterMoment = m.quarter;
    segment.midMoment = m.mid;
    segment.threeQuarterMoment = m.threeQuarter;
    segment.endMoment = m.end;
    model->subjects[3] = {segment};
    model->points = {{0.5, {}}};
    return model;
}

// Slots 32, 33, 34, 36, 37, 38, 39, 40 in that order, each asked for subject 3.
std::vector<double> SegmentAnswers(ForcesData& forces)
{
    std::vector<double> values(8, -1.0);
    EXPECT_EQ(forces.GetSegmentStartMoment(3, &values[0]), S_OK);
    EXPECT_EQ(forces.GetSegmentEndMoment(3, &values[1]), S_OK);
    EXPECT_EQ(forces.GetSegmentEndMomentRatio(3, &values[2]), S_OK);
    EXPECT_EQ(forces.GetSegmentLargestMoment(3, &values[3]), S_OK);
    EXPECT_EQ(forces.GetSegmentSmallestMoment(3, &values[4]), S_OK);
    EXPECT_EQ(forces.GetSegmentMidMoment(3, &values[5]), S_OK);
    EXPECT_EQ(forces.GetSegmentQuarterMoment(3, &values[6]), S_OK);
    EXPECT_EQ(forces.GetSegmentThreeQuarterMoment(3, &values[7]), S_OK);
    return values;
}

// A linear diagram from +20 at the start to -40 at the end: the largest moment is the start's,
// the smallest the end's, ψ = 20/-40 = -0.5 (the end is the larger in magnitude).
TEST(SegmentMoments, EachSlotAnswersItsOneMeaning)
{
    platform::ComPtr<ForcesData> forces = host::CreateHostObject<ForcesData>();
    forces->SetModel(FlangeWith({20.0, 5.0, -10.0, -25.0, -40.0}));
    forces->Log().StartLogging();
    EXPECT_EQ(SegmentAnswers(*forces.Get()), (std::vector<double>{20.0, -40.0, -0.5, 20.0, -40.0, -10.0, 5.0, -25.0}));
    std::vector<int> slots;
    for (const host::Call& call : forces->Log().Calls()) slots.push_back(call.slot);
    EXPECT_EQ(slots, (std::vector<int>{32, 33, 34, 36, 37, 38, 39, 40}));
}

// The extremes are signed and taken over all five places; ψ is the smaller end over the larger,
// with their signs, and 1 (the uniform moment) when neither end carries a moment.
TEST(SegmentMoments, ExtremesAndEndMomentRatioAreDerivedFromTheFiveMoments)
{
    const struct {
        const char* name;
        FiveMoments moments;
        double largest, smallest, psi;
    } cases[] = {
        {"uniform +70 kN·m", {7e4, 7e4, 7e4, 7e4, 7e4}, 7e4, 7e4, 1.0},
        {"uniform -70 kN·m", {-7e4, -7e4, -7e4, -7e4, -7e4}, -7e4, -7e4, 1.0},
        {"sagging span without end moments", {0.0, 30.0, 40.0, 30.0, 0.0}, 40.0, 0.0, 1.0},
        {"one end free of moment", {0.0, 25.0, 50.0, 75.0, 100.0}, 100.0, 0.0, 0.0},
        {"equal ends of opposite sign: end over start", {-50.0, -25.0, 0.0, 25.0, 50.0}, 50.0, -50.0, -1.0},
        {"start the larger: end over start", {60.0, 50.0, 40.0, 30.0, 15.0}, 60.0, 15.0, 0.25},
        {"hogging ends, sagging span", {-30.0, 10.0, 25.0, 10.0, -60.0}, 25.0, -60.0, 0.5},
        {"ends within 1e-6 N·m of nothing", {1e-7, 5.0, 8.0, 5.0, -1e-7}, 8.0, -1e-7, 1.0},
    };
    for (const auto& c : cases) {
        platform::ComPtr<ForcesData> forces = host::CreateHostObject<ForcesData>();
        forces->SetModel(FlangeWith(c.moments));
        const std::vector<double> values = SegmentAnswers(*forces.Get());
        EXPECT_EQ(values[3], c.largest) << c.name;
        EXPECT_EQ(values[4], c.smallest) << c.name;
        EXPECT_DOUBLE_EQ(values[2], c.psi) << c.name;
    }
}

TEST(SegmentMoments, MemberFileRefusesTheOldLargestMomentAndSaysWhatToWrite)
{
    const std::string head = R"({"definition": {"name": "M", "memberLength": 6.0}, "section": {"shapeIndex": 10},
        "material": {"name": "S"}, "points": [{"position": 0.5, "forces": {}}],
        "subjects": {"upperFlange": [{"from": 0.0, "to": 1.0, "moments": )";
    EXPECT_EQ(hosttest::ErrorOf(head + R"({"start": 1.0, "end": 2.0, "max": 2.0}}]}})"),
              "bad.json: subjects.upperFlange[0].moments.max: no longer read: the host derives the largest and "
              "smallest moment and the end-moment ratio from \"start\", \"quarter\", \"mid\", \"threeQuarter\" "
              "and \"end\"; write those instead");
    const host::MemberModel model = host::ParseMemberJson(
        head + R"({"start": 1.0, "quarter": 2.0, "mid": 3.0, "threeQuarter": 4.0, "end": 5.0}}]}})", "good.json");
    const host::SegmentValues& s = model.subjects.at(3).front();
    EXPECT_EQ((std::vector<double>{s.startMoment, s.quarterMoment, s.midMoment, s.threeQuarterMoment, s.endMoment}),
              (std::vector<double>{1.0, 2.0, 3.0, 4.0, 5.0}));
}

}  // namespace
