// The residual section of the timber engine in fire: widths, depths and areas at the point and
// at the end section, rounded corners, the two-part section, second moments, extreme fibres,
// perimeter, and the section block made from them. Members: tests/data/fire_*.json.
#include "common/timberfw/ec5_fire_section.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/fire_fixture.h"

namespace {

using timberfw::EC5_CalcRecord;
using timberfwtest::FireOptions;

constexpr double kLength = 1e-12;  // m
constexpr double kArea = 1e-14;    // m2
constexpr double kInertia = 1e-15;  // m4
constexpr SHORT kUserRate = 0x1, kRoundCorners = 0x2, kReducedProps = 0x4;
constexpr SHORT kStopFlags = timberfw::kFlagFireSectionGone | timberfw::kFlagFireCornerTooLarge;
// Rounded corner of r = 30 mm: A_c = 0.2146 * 0.03^2 = 1.9314e-4 m2.
constexpr double kCorner30 = 1.9314e-4;

class EC5FireSectionTest : public timberfwtest::FireFixture {
protected:
    // The member with its host width at the point and the end section replaced (0 keeps it).
    void BindWidth(const std::string& file, double width, const FireOptions& options)
    {
        auto model = Load(file);
        if (width > 0.0)
            for (auto& [mode, properties] : model->section.properties) properties[4] = width;
        Bind(model, options);
    }
};

// One residual section of a prismatic member: the end section is the same.
struct ResidualCase {
    std::string name;
    std::string file;
    double width;  // host width in place of the file's; 0 keeps it
    FireOptions options;
    double B, H, A;
    SHORT flags;
};

void PrintTo(const ResidualCase& c, std::ostream* os) { *os << c.name; }

class EC5FireResidualTest : public EC5FireSectionTest, public ::testing::WithParamInterface<ResidualCase> {};

TEST_P(EC5FireResidualTest, WidthDepthAreaAndStop)
{
    const ResidualCase& c = GetParam();
    BindWidth(c.file, c.width, c.options);
    engine_.CheckFire();
    const EC5_CalcRecord& r = Record();
    EXPECT_NEAR(r.FireB1, c.B, kLength);
    EXPECT_NEAR(r.FireH1, c.H, kLength);
    EXPECT_NEAR(r.FireA1, c.A, kArea);
    EXPECT_NEAR(r.FireB2, c.B, kLength);
    EXPECT_NEAR(r.FireH2, c.H, kLength);
    EXPECT_NEAR(r.FireA2, c.A, kArea);
    EXPECT_NEAR(r.FireAv1b, 2.0 / 3.0 * c.A, kArea);
    EXPECT_EQ(r.FireAv1a, r.FireAv1b);
    EXPECT_EQ(r.CheckFlags & kStopFlags, c.flags);
}

// Solid 100 x 200, reduced cross-section, 30 min: d_ef = 31 mm. Glulam with rounded corners,
// 60 min: d = 38.4 mm, r = 30 mm. Two-part 2 x 100 + gap 40, depth 240, user rate 0.5 mm/min.
INSTANTIATE_TEST_SUITE_P(
    Cases, EC5FireResidualTest,
    ::testing::Values(
        // 100 - 62 = 38, 200 - 62 = 138, 0.038 * 0.138 = 0.005244
        ResidualCase{"AllFaces30Min", "fire_solid_beam.json", 0, {0, 0, 0, 0.5, 0, 0}, 0.038, 0.138, 0.005244, 0},
        // bottom protected: 200 - 31 = 169, 0.038 * 0.169 = 0.006422
        ResidualCase{"BottomProtected", "fire_solid_beam.json", 0, {0, 0x8, 0, 0.5, 0, 0}, 0.038, 0.169, 0.006422, 0},
        ResidualCase{"AllProtected", "fire_solid_beam.json", 0, {0, 0xF, 0, 0.5, 0, 0}, 0.1, 0.2, 0.02, 0},
        // 120 min: d_ef = 96 + 7 = 103 mm: 100 - 206 < 0 and 200 - 206 < 0, though their product
        // 0.000636 is positive
        ResidualCase{"BurntThrough", "fire_solid_beam.json", 0, {0, 0, 0, 2.0, 0, 0}, -0.106, -0.006, 0.000636,
                     timberfw::kFlagFireSectionGone},
        // width 62 charring 31 mm on faces 0 and 2: 62 - 2 * 31 = 0 exactly; the rule's "below
        // zero" lets it through to divide by the area 0
        ResidualCase{"WidthCharsToZero", "fire_solid_beam.json", 0.062, {0, 0xA, 0, 0.5, 0, 0}, 0.0, 0.2, 0.0,
                     timberfw::kFlagFireSectionGone},
        // both parts 62 - 31 - 31 = 0 (face and gap), gap 40 + 62, depth 240 - 62
        ResidualCase{"TwoPartPartsCharToZero", "fire_two_part_column.json", 0.062, {0, 0, 0, 0.5, 0, 0}, 0.102,
                     0.178, 0.0, timberfw::kFlagFireSectionGone},
        // glulam 120 wide: 120 - 76.8 = 43.2; 43.2 / 2 = 21.6 < r = 30 with four corners: does not
        // fit. Depth 360 - 76.8 = 283.2; A = 0.0432 * 0.2832 - 4 * A_c = 0.01146168
        ResidualCase{"CornerRadiusDoesNotFit", "fire_glulam_beam.json", 0.12,
                     {kReducedProps | kRoundCorners, 0, 0, 1.0, 0, 0},
                     0.0432, 0.2832, 0.01146168, timberfw::kFlagFireCornerTooLarge},
        // the same width charring on the sides only: no corner rounds, nothing to fit
        ResidualCase{"NarrowWithoutCorners", "fire_glulam_beam.json", 0.12,
                     {kReducedProps | kRoundCorners, 0xA, 0, 1.0, 0, 0}, 0.0432, 0.36, 0.015552, 0},
        // two-part with rounded corners, 0.5 mm/min for 60 min: d = 30, r = 30, all faces. Not
        // fully moist: the gap chars, parts 100 - 60 = 40, gap 40 + 60 = 100, B = 180, H = 180,
        // A = 0.08 * 0.18 - 8 * A_c = 0.01285488
        ResidualCase{"TwoPartRoundedGapChars", "fire_two_part_column.json", 0,
                     {kUserRate | kReducedProps | kRoundCorners, 0, 0.5, 1.0, 0, 0}, 0.18, 0.18, 0.01285488, 0},
        // fully moist: the gap does not char, parts 70, gap 40, four corners: 0.14 * 0.18 - 4 * A_c
        ResidualCase{"TwoPartRoundedMoist", "fire_two_part_column.json", 0,
                     {kUserRate | kReducedProps | kRoundCorners, 0, 0.5, 1.0, 0, 1}, 0.18, 0.18, 0.02442744, 0}),
    [](const ::testing::TestParamInfo<ResidualCase>& info) { return info.param.name; });

// Second moments, extreme fibres, perimeter and kmod,fi of a residual section at the point; the
// end section of a prismatic member has the same.
struct PropertiesCase {
    std::string name;
    std::string file;
    FireOptions options;
    double A, Iy, Iz;
    double EyA, EyB, EzA, EzB;  // from the top, the bottom, face 2 and face 0
    double perimeter, kmodC, kmodT, kmodM;
};

void PrintTo(const PropertiesCase& c, std::ostream* os) { *os << c.name; }

class EC5FirePropertiesTest : public EC5FireSectionTest, public ::testing::WithParamInterface<PropertiesCase> {};

TEST_P(EC5FirePropertiesTest, SecondMomentsFibresPerimeterAndKmodFi)
{
    const PropertiesCase& c = GetParam();
    Bind(c.file, c.options);
    engine_.CheckFire();
    const EC5_CalcRecord& r = Record();
    ASSERT_EQ(r.CheckFlags, 0);
    EXPECT_NEAR(r.FireA1, c.A, kArea);
    EXPECT_NEAR(r.FireIy1, c.Iy, kInertia);
    EXPECT_NEAR(r.FireIz1, c.Iz, kInertia);
    EXPECT_NEAR(r.FireEy1a, c.EyA, 1e-10);
    EXPECT_NEAR(r.FireEy1b, c.EyB, 1e-10);
    EXPECT_NEAR(r.FireEz1a, c.EzA, 1e-10);
    EXPECT_NEAR(r.FireEz1b, c.EzB, 1e-10);
    EXPECT_EQ(r.FireIy2, r.FireIy1);
    EXPECT_EQ(r.FireIz2, r.FireIz1);
    EXPECT_EQ(r.FireEy2a, r.FireEy1a);
    EXPECT_EQ(r.FireEz2b, r.FireEz1b);
    EXPECT_NEAR(r.FirePerimeter, c.perimeter, 1e-10);
    EXPECT_NEAR(r.KmodFiC, c.kmodC, 1e-9);
    EXPECT_NEAR(r.KmodFiT, c.kmodT, 1e-9);
    EXPECT_NEAR(r.KmodFiM, c.kmodM, 1e-9);
    if (c.perimeter == 0.0) {  // nothing chars: no perimeter at all, factors of exactly 1
        EXPECT_EQ(r.FirePerimeter, 0.0);
        EXPECT_EQ((std::array<double, 3>{r.KmodFiC, r.KmodFiT, r.KmodFiM}), (std::array<double, 3>{1.0, 1.0, 1.0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EC5FirePropertiesTest,
    ::testing::Values(
        // Glulam 160 x 360, 0.5 mm/min for 60 min, rounded corners, bottom face protected: d = r =
        // 30 mm, b = 100, h = 330; corners a1 and a3 on the top face. A_c = 1.9314e-4, e = 0.2234 *
        // 0.03 = 6.702e-3, I_c = 0.00755 * 0.03^4 = 6.1155e-9; A = 0.033 - 2 A_c = 0.03261372.
        // v = (0.1 * 0.33^2 / 2 - 2 A_c (0.33 - e)) / A = 0.16312510344;
        // Iy = 0.1 * 0.33^3 / 3 - 2 (A_c (0.33 - e)^2 + I_c) - A v^2 = 2.896686206029e-4 (the same
        // from the rectangle's b h^3 / 12 with the parallel-axis terms of both pieces about v).
        // w = b / 2 by symmetry; Iz = 0.33 * 0.1^3 / 12 - 2 (I_c + A_c (0.05 - e)^2) = 2.676360339295e-5.
        // Perimeter: 0.1 + 2 * 0.33 + 2 * (pi/2 - 2) * 0.03 = 0.73424777961; kmod,fi = 1 - p / (k A):
        // 0.81989229573 (125), 0.93177738475 (330), 0.88743268483 (200).
        PropertiesCase{"RoundedCornersOnThreeFaces", "fire_glulam_beam.json",
                       {kUserRate | kReducedProps | kRoundCorners, 0x8, 0.5, 1.0, 0, 0}, 0.033 - 2 * kCorner30,
                       2.896686206029e-4, 2.676360339295e-5, 0.33 - 0.16312510344, 0.16312510344, 0.05, 0.05,
                       0.73424777961, 0.81989229573, 0.93177738475, 0.88743268483},
        // Two-part 2 x 100 + gap 40, depth 240, 0.5 mm/min for 30 min (d = 15 mm, reduced
        // properties, square corners), face 0 protected, not fully moist so the gap chars:
        // p1 = 100 - 15 = 85, p2 = 100 - 15 - 15 = 70, gap 40 + 30 = 70, B = 225, H = 240 - 30 =
        // 210, A = 0.155 * 0.21 = 0.03255. Part centroids from face 0 at 0.0425 and 0.085 + 0.07 +
        // 0.035 = 0.19: w = (0.085 * 0.0425 + 0.07 * 0.19) / 0.155 = 0.10911290323;
        // Iz = 0.21 (0.085^3 + 0.07^3) / 12 + 0.21 (0.085 (0.0425 - w)^2 + 0.07 (0.19 - w)^2)
        //    = 1.921331350806e-4; Iy = 0.155 * 0.21^3 / 12 = 1.1962125e-4.
        // Perimeter: top and bottom 2 * 0.155, face 2 0.21, the gap's two faces 2 * 0.21: 0.94;
        // kmod,fi: 1 - 0.94 / (125 * 0.03255) = 0.76897081413, 330: 0.91248894475, 200: 0.85560675883.
        PropertiesCase{"TwoPartWithGapCharring", "fire_two_part_column.json",
                       {kUserRate | kReducedProps, 0x1, 0.5, 0.5, 0, 0}, 0.03255, 1.1962125e-4, 1.921331350806e-4,
                       0.105, 0.105, 0.225 - 0.10911290323, 0.10911290323, 0.94, 0.76897081413, 0.91248894475,
                       0.85560675883},
        // Every face protected: nothing chars; the residual section is the host's 100 x 200 with
        // Iy = 0.1 * 0.2^3 / 12, Iz = 0.2 * 0.1^3 / 12, no heated perimeter and kmod,fi 1.0.
        PropertiesCase{"AllFacesProtected", "fire_solid_beam.json", {kReducedProps | kRoundCorners, 0xF, 0, 1.0, 0, 0},
                       0.02, 0.1 * 0.008 / 12.0, 0.2 * 0.001 / 12.0, 0.1, 0.1, 0.05, 0.05, 0.0, 1.0, 1.0, 1.0}),
    [](const ::testing::TestParamInfo<PropertiesCase>& info) { return info.param.name; });

// The parts and the gap of the two-part section above; the end section takes the point's gap.
TEST_F(EC5FireSectionTest, TwoPartResidualParts)
{
    Bind("fire_two_part_column.json", {kUserRate | kReducedProps, 0x1, 0.5, 0.5, 0, 0});
    engine_.CheckFire();
    const EC5_CalcRecord& r = Record();
    EXPECT_NEAR(r.FirePartB1a, 0.085, kLength);
    EXPECT_NEAR(r.FirePartB1b, 0.07, kLength);
    EXPECT_NEAR(r.FireGap1, 0.07, kLength);
    EXPECT_NEAR(r.FireB1, 0.225, kLength);
    EXPECT_NEAR(r.FireH1, 0.21, kLength);
    EXPECT_NEAR(r.FirePartB2a, 0.085, kLength);
    EXPECT_NEAR(r.FirePartB2b, 0.07, kLength);
    EXPECT_NEAR(r.FireGap2, 0.07, kLength);
}

// Kept as the rule has it: with the end section narrower, the width the corner radius must fit
// is half the point's residual width, not the end section's. Glulam, rounded corners, 60 min:
// d = 38.4, r = 30; point 190 wide: 190 - 76.8 = 113.2.
struct EndWidthCase {
    double endWidth;
    double B2;
    SHORT flags;
};

TEST_F(EC5FireSectionTest, CornerFitUsesHalfThePointWidthWhenTheEndIsNarrower)
{
    const EndWidthCase cases[] = {
        // end 180: 103.2 < 113.2, so 113.2 / 2 = 56.6 and 56.6 / 2 = 28.3 < 30: does not fit,
        // though the end's own 103.2 / 2 = 51.6 would leave room
        {0.18, 0.1032, timberfw::kFlagFireCornerTooLarge},
        // end as wide: 113.2 / 2 = 56.6 >= 30
        {0.19, 0.1132, 0},
        // end wider: the point's width, 56.6 >= 30
        {0.20, 0.1232, 0},
    };
    for (const EndWidthCase& c : cases) {
        auto model = Load("fire_tapered_beam.json");
        model->section.properties[3][4] = c.endWidth;
        Bind(model, {kReducedProps | kRoundCorners, 0, 0, 1.0, 0, 0});
        Record().Reset();
        engine_.CheckFire();
        const EC5_CalcRecord& r = Record();
        EXPECT_NEAR(r.FireB1, 0.1132, kLength) << c.endWidth;
        EXPECT_NEAR(r.FireB2, c.B2, kLength) << c.endWidth;
        EXPECT_NEAR(r.FireH2, 0.3232, kLength) << c.endWidth;
        EXPECT_EQ(r.CheckFlags & kStopFlags, c.flags) << c.endWidth;
    }
}

// A section the host could not give is not charred from stand-in zeros: no residual section, no
// fire flag; the host failure stops the run.
TEST_F(EC5FireSectionTest, FailedSectionReadLeavesNoResidualSection)
{
    Bind("fire_solid_beam.json", {0, 0, 0, 0.5, 0, 0});
    objects_.section->Log().FailCall(host::SectionData::SlotGetProperty, 0, E_FAIL);
    engine_.CheckFire();
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ(engine_.GetError(), 1);
    EXPECT_EQ(engine_.GetErrorKind(), timberfw::kErrSectionProperty);
    EXPECT_EQ(r.CheckFlags, 0);
    EXPECT_EQ(r.FireB1, 0.0);
    EXPECT_EQ(r.FireA1, 0.0);
}

// The second moments divide by the residual area; one of zero leaves finite values.
TEST_F(EC5FireSectionTest, PropertiesOfAVanishedSectionStayFinite)
{
    Bind("fire_solid_beam.json", {kReducedProps | kRoundCorners, 0, 0, 1.0, 0, 0});
    EC5_CalcRecord& r = Record();
    r.FireB1 = 0.05, r.FireH1 = 0.1, r.FireA1 = 0.0, r.FireCornerR = 0.03;
    engine_.FireSectionProperties(timberfw::kFireSectionPoint, {1, 0, 1, 0, 1, 0, 1, 0});
    for (double value : {r.FireIy1, r.FireIz1, r.FireEy1a, r.FireEy1b, r.FireEz1a, r.FireEz1b})
        EXPECT_TRUE(std::isfinite(value)) << value;
}

// The section block takes the residual section: the width side to bending about z, the depth
// side to bending about y, the point's values and the end section's apart.
TEST_F(EC5FireSectionTest, SectionBlockFromTheResidualSections)
{
    EC5_CalcRecord r;
    r.FireB1 = 1, r.FireH1 = 2, r.FireA1 = 3, r.FireAv1a = 4, r.FireAv1b = 5, r.FireIy1 = 6, r.FireIz1 = 7;
    r.FireEz1a = 8, r.FireEz1b = 9, r.FireEy1a = 10, r.FireEy1b = 11, r.FireGap1 = 12;
    r.FireB2 = 13, r.FireH2 = 14, r.FireA2 = 15, r.FireIy2 = 16, r.FireIz2 = 17;
    r.FireEz2a = 18, r.FireEz2b = 19, r.FireEy2a = 20, r.FireEy2b = 21;
    timberfw::EC5_SectionBlock s;
    timberfw::FireSectionToBlock(r, s);
    EXPECT_EQ((std::array<double, 12>{s.b, s.h, s.A, s.Avy, s.Avz, s.Iy, s.Iz, s.vz1, s.vz2, s.vy1, s.vy2, s.c}),
              (std::array<double, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ((std::array<double, 9>{s.bEnd, s.hEnd, s.AEnd, s.IyEnd, s.IzEnd, s.vz1End, s.vz2End, s.vy1End, s.vy2End}),
              (std::array<double, 9>{13, 14, 15, 16, 17, 18, 19, 20, 21}));
}

// Corners round between two charring faces, and on a two-part section that is not fully moist
// also at the gap's inner faces of a charring top or bottom.
struct CornerCase {
    std::string name;
    timberfw::EC5_FireFaces faces;
    bool round, twoPart, moist;
    timberfw::EC5_FireCorners corners;
};

TEST(EC5FireCornerTest, CornerFlags)
{
    const CornerCase cases[] = {
        {"square corners asked", {1, 1, 1, 1}, false, false, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"all faces", {1, 1, 1, 1}, true, false, false, {1, 0, 1, 0, 1, 0, 1, 0}},
        {"bottom protected", {1, 1, 1, 0}, true, false, false, {1, 0, 1, 0, 0, 0, 0, 0}},
        {"face 0 protected", {0, 1, 1, 1}, true, false, false, {1, 0, 0, 0, 1, 0, 0, 0}},
        {"face 2 protected", {1, 1, 0, 1}, true, false, false, {0, 0, 1, 0, 0, 0, 1, 0}},
        {"two-part, top only", {0, 1, 0, 0}, true, true, false, {0, 1, 0, 1, 0, 0, 0, 0}},
        {"two-part, all faces", {1, 1, 1, 1}, true, true, false, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"two-part, fully moist", {1, 1, 1, 1}, true, true, true, {1, 0, 1, 0, 1, 0, 1, 0}},
        {"rectangle, moisture ignored", {1, 1, 1, 1}, true, false, true, {1, 0, 1, 0, 1, 0, 1, 0}},
    };
    for (const CornerCase& c : cases)
        EXPECT_EQ(timberfw::FireCornerFlags(c.faces, c.round, c.twoPart, c.moist), c.corners) << c.name;
}

}  // namespace
