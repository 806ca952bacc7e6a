// The force activity: each flag at its threshold, a moment's on a light section, the end moments
// of force mode 64, the loaded points and the largest compression.
#include <gtest/gtest.h>

#include <functional>

#include "modules/steelnl/checklib/force_activity.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

void DetermineActivity(TestModel& t, int16_t point = 0)
{
    NLIB_Model& m = t.model;
    DetermineForceActivity(&t.context, m.Header, m.Sections, m.InitialSections, m.Materials, &m.Geometry, &m.Member,
                           point, &m.Activity);
}

using Flags = std::array<int16_t, kActivityFlagCount>;

struct ThresholdCase {
    const char* name;
    std::function<void(TestModel&)> load;  // on point 3, the calculation point
    Flags flags;  // Compression, Compression2, Tension, ShearY, ShearZ, BendingY, BendingZ,
                  // EndBendingY, EndBendingZ, Torsion, BendingOrShearY, BendingOrShearZ
};

class ForceActivity : public testing::TestWithParam<ThresholdCase> {};

// A round bar 10 mm in S235 in place of the I section: Wel = pi 10³/32 = 98.174770 mm³ about
// either axis, Wel fy = 23 071.07 N·mm, so a moment counts from 1 % of it, 230.71 N·mm.
void RoundBar10(TestModel& t)
{
    t.Section().Props[kPropWelY1] = t.Section().Props[kPropWelZ1] = 98.17477f;
}

TEST_P(ForceActivity, FlagsAboveTheirThresholds)
{
    TestModel t;
    GetParam().load(t);
    DetermineActivity(t);
    EXPECT_EQ(ActivityFlags(t.model.Activity), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceActivity, testing::Values(
    ThresholdCase{"no_forces", [](TestModel&) {}, {}},
    ThresholdCase{"fx_minus_50", [](TestModel& t) { t.Forces(3).Fx = -50.0f; }, {}},
    ThresholdCase{"fx_minus_50_01", [](TestModel& t) { t.Forces(3).Fx = -50.01f; }, {1, 1}},
    ThresholdCase{"fx_50", [](TestModel& t) { t.Forces(3).Fx = 50.0f; }, {}},
    ThresholdCase{"fx_50_01", [](TestModel& t) { t.Forces(3).Fx = 50.01f; }, {0, 0, 1}},
    ThresholdCase{"fy_50_01_negative", [](TestModel& t) { t.Forces(3).Fy = -50.01f; },
                  {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
    ThresholdCase{"fz_50", [](TestModel& t) { t.Forces(3).Fz = 50.0f; }, {}},
    ThresholdCase{"fz_50_01", [](TestModel& t) { t.Forces(3).Fz = 50.01f; }, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
    ThresholdCase{"my_5e4", [](TestModel& t) { t.Forces(3).My = 5e4f; }, {}},
    ThresholdCase{"my_50001", [](TestModel& t) { t.Forces(3).My = -50001.0f; }, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
    ThresholdCase{"mz_50001", [](TestModel& t) { t.Forces(3).Mz = 50001.0f; }, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
    ThresholdCase{"mx_5000", [](TestModel& t) { t.Forces(3).Mx = 5000.0f; }, {}},
    ThresholdCase{"mx_5001", [](TestModel& t) { t.Forces(3).Mx = -5001.0f; }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    // 30000 at end A plus an end moment of 30000 there: 60000 > 5e4, and the end moment alone is not
    ThresholdCase{"end_moment_adds_at_end_a",
                  [](TestModel& t) {
                      t.Forces(1).My = 30000.0f;
                      t.model.Member.EndMoment[0][0] = -30000.0f;
                  },
                  {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
    ThresholdCase{"end_moment_b_about_z",
                  [](TestModel& t) { t.model.Member.EndMoment[1][1] = 60000.0f; },
                  {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}},
    ThresholdCase{"bar_my_230", [](TestModel& t) { RoundBar10(t); t.Forces(3).My = 230.0f; }, {}},
    ThresholdCase{"bar_my_232", [](TestModel& t) { RoundBar10(t); t.Forces(3).My = 232.0f; },
                  {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
    ThresholdCase{"bar_mz_232_negative", [](TestModel& t) { RoundBar10(t); t.Forces(3).Mz = -232.0f; },
                  {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
    ThresholdCase{"bar_end_moment_b_about_z",
                  [](TestModel& t) { RoundBar10(t); t.model.Member.EndMoment[1][1] = 300.0f; },
                  {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1}},
    ThresholdCase{"end_moments_apart_from_mode_64",
                  [](TestModel& t) {
                      t.model.Geometry.Flags[kFlagForceMode] = 0;
                      t.model.Member.EndMoment[1][1] = 60000.0f;
                  },
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForceActivityPoint, OnePointReadsOnlyItsForces)
{
    TestModel t;
    t.Forces(1).Fx = -100.0f;
    t.Forces(2).Fx = 100.0f;
    DetermineActivity(t, 2);
    EXPECT_EQ(t.model.Activity.Compression, 0);
    EXPECT_EQ(t.model.Activity.Tension, 1);
    DetermineActivity(t, 0);
    EXPECT_EQ(t.model.Activity.Compression, 1);
}

TEST(ForceActivityPoint, LoadedPointsSumTheirMagnitudesAbove50)
{
    TestModel t;
    t.Forces(1).Fx = 20.0f;   // 20 + |-20| + 10 = 50: not loaded
    t.Forces(1).Fy = -20.0f;
    t.Forces(1).Mx = 10.0f;
    t.Forces(2).Fz = 50.5f;   // loaded
    t.Forces(3).My = 30.0f;   // the calculation point counts its My twice: 60
    t.Forces(4).Mz = 40.0f;   // point 4 is not the point of Mz (that is 3): 40
    t.model.Geometry.Points[3].SegmentNo = 2;  // and it lies on no segment
    t.Forces(4).Mz = 400.0f;
    DetermineActivity(t);
    const NLIB_PointFlag* loaded = t.model.Activity.PointLoaded;
    EXPECT_EQ(loaded[0].Loaded, 0);
    EXPECT_EQ(loaded[1].Loaded, 1);
    EXPECT_EQ(loaded[2].Loaded, 1);
    EXPECT_EQ(loaded[3].Loaded, 0);
}

TEST(ForceActivityPoint, LargestCompressionIsTheSmallestFxOfTheLoadedPointsAndNeverAbove0)
{
    TestModel t;
    NLIB_Model& m = t.model;
    DetermineActivity(t);
    EXPECT_EQ(LargestCompression(&t.context, m.Header, &m.Geometry, &m.Member, &m.Activity), 0.0f);
    t.Forces(1).Fx = 300.0f;
    t.Forces(2).Fx = -200.0f;
    t.Forces(3).Fx = -400.0f;
    DetermineActivity(t);
    m.Activity.PointLoaded[2].Loaded = 0;
    EXPECT_EQ(LargestCompression(&t.context, m.Header, &m.Geometry, &m.Member, &m.Activity), -200.0f);
}

}  // namespace
