// kcrit of a C24 beam 75 x 300 mm, 8 m long, bent about y, by beam type, load type and load
// position, and the cases whose data allow no lateral-buckling check.
//
// C24: fm,k 24 MPa, E0,mean 11000 MPa, E0,05 7400 MPa, G_mean 690 MPa.
// Iy = 0.075 * 0.3^3 / 12 = 1.6875e-4 m4, Iz = 0.3 * 0.075^3 / 12 = 1.0546875e-5 m4,
// Wy = Iy / 0.15 = 1.125e-3 m3, It = 0.3 * 0.075^3 (1 - 0.63 * 0.25) / 3 = 3.5542969e-5 m4,
// G0,05 = 690 * 7400 / 11000 = 464.18182 MPa.
// sqrt(G0,05 E0,05 Iz It) = sqrt(4.6418182e8 * 7.4e9 * 1.0546875e-5 * 3.5542969e-5) = 35883.820 N m2
// sigma_m,crit = pi * 35883.820 / (l_ef Wy) = 1.0020653e8 / l_ef Pa (l_ef in m);
// lambda_rel,m = sqrt(24e6 / sigma_m,crit); kcrit = 1.56 - 0.75 lambda for 0.75 < lambda <= 1.4.
#include "modules/woodfr/calc/fr_lateral_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodfr/calc/tests/fr_engine_fixture.h"

namespace {

using timberfw::kFlagDefinitionInvalid;
using timberfw::kFlagDesignDataInvalid;
using timberfw::kFlagLatBuckIzNotBelowIy;
using timberfw::kFlagNoLateralBuckling;
using woodfr::FrEffectiveLength;
using woodfr::FrLateralLength;

constexpr double kC24Iy = 1.6875e-4;
constexpr double kC24Iz = 1.0546875e-5;
constexpr double kC24Wy = 1.125e-3;
constexpr double kC24It = 3.5542969e-5;

TEST(FrLoadTypeFactor, BeamAndLoadTypes)
{
    struct Row {
        SHORT beamType, loadType;
        double factor;
    };
    const Row rows[] = {
        {0, 0, 1.0}, {0, 1, 0.9}, {0, 2, 0.8}, {2, 0, 1.0}, {2, 1, 0.5}, {2, 2, 0.8},
        // Pairs the table does not hold take no factor.
        {1, 1, 1.0}, {0, 3, 1.0}, {2, -1, 1.0}, {5, 2, 1.0},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(woodfr::FrLoadTypeFactor(row.beamType, row.loadType), row.factor)
            << row.beamType << "/" << row.loadType;
}

// L = 4 m, h = 0.2 m: +2h = 0.4 m with the load on the compressed edge, -0.5h = 0.1 m on the
// stretched one.
TEST(FrEffectiveLength, RestraintBeamTypeLoadTypeAndLoadPosition)
{
    struct Row {
        const char* name;
        SHORT restraint;
        double coefficient, segment;
        SHORT beamType, loadType, loadLevel;
        bool upper;
        double lef;
    };
    const Row rows[] = {
        {"simply supported, UDL, load at the centroid: 0.9 L", 1, 0.0, 0.0, 0, 1, 1, true, 3.6},
        {"upper edge loaded and compressed: 0.9 L + 2h", 1, 0.0, 0.0, 0, 1, 0, true, 4.0},
        {"lower edge loaded, upper compressed: 0.9 L - 0.5h", 1, 0.0, 0.0, 0, 1, 2, true, 3.5},
        {"upper edge loaded, lower compressed: 0.9 L - 0.5h", 1, 0.0, 0.0, 0, 1, 0, false, 3.5},
        {"lower edge loaded and compressed: 0.9 L + 2h", 1, 0.0, 0.0, 0, 1, 2, false, 4.0},
        {"cantilever, UDL on the compressed edge: 0.5 L + 2h", 1, 0.0, 0.0, 2, 1, 0, true, 2.4},
        {"restraint 0: 2 L, concentrated force 0.8", 0, 0.0, 0.0, 0, 2, 1, true, 6.4},
        {"restraint 2: 0.5 L, constant moment", 2, 0.0, 0.0, 0, 0, 1, true, 2.0},
        {"restraint 3: 1.5 L times 0.9", 3, 1.5, 0.0, 0, 1, 1, true, 5.4},
        {"restraint 3, negative coefficient: a magnitude", 3, -1.5, 0.0, 0, 1, 1, true, 5.4},
        {"restraint 5: the host's segment 0.5 times 0.8", 5, 0.0, 0.5, 2, 2, 1, true, 1.6},
    };
    for (const Row& row : rows) {
        const FrLateralLength in{.memberLength = 4.0,
                                 .restraint = row.restraint,
                                 .coefficient = row.coefficient,
                                 .segment = row.segment,
                                 .beamType = row.beamType,
                                 .loadType = row.loadType,
                                 .loadLevel = row.loadLevel,
                                 .upperCompressed = row.upper,
                                 .depth = 0.2};
        const std::optional<double> lef = FrEffectiveLength(in);
        ASSERT_TRUE(lef.has_value()) << row.name;
        EXPECT_NEAR(*lef, row.lef, 1e-12) << row.name;
    }
    for (SHORT restraint : {SHORT{-1}, SHORT{6}, SHORT{99}})
        EXPECT_FALSE(FrEffectiveLength({.memberLength = 4.0, .restraint = restraint}).has_value()) << restraint;
}

// b 0.1, h 0.3: h b^3 (1 - 0.63 b/h) / 3 = 0.3e-3 * 0.79 / 3 = 7.9e-5.
// Glued twin, gap 0.05: l = 0.25: 0.3 * 0.015625 * (1 - 0.525) / 3 = 7.421875e-4, less the gap
// 0.3 * 1.25e-4 * (1 - 0.105) / 3 = 1.11875e-5: 7.31e-4.
// A wide glued twin (b 0.2, gap 0.1, l 0.5 > h / 0.63): 0.3 * 0.125 * (1 - 1.05) / 3 = -6.25e-4,
// less 0.3 * 1e-3 * 0.79 / 3 = 7.9e-5: -7.04e-4.
TEST(FrTorsionConstant, RectanglesAndTwinSections)
{
    EXPECT_NEAR(woodfr::FrTorsionConstant(43, 0.1, 0.3, 0.0, false, 1.0), 7.9e-5, 1e-15);
    EXPECT_NEAR(woodfr::FrTorsionConstant(44, 0.1, 0.3, 0.05, false, 1.0), 1.58e-4, 1e-15);
    EXPECT_NEAR(woodfr::FrTorsionConstant(44, 0.1, 0.3, 0.05, true, 1.0), 7.31e-4, 1e-15);
    EXPECT_NEAR(woodfr::FrTorsionConstant(44, 0.2, 0.3, 0.1, true, 1.0), -7.04e-4, 1e-15);
    // Other kinds keep the host's value; a rectangle without depth has none.
    EXPECT_EQ(woodfr::FrTorsionConstant(31, 0.1, 0.3, 0.0, false, 2.5e-5), 2.5e-5);
    EXPECT_EQ(woodfr::FrTorsionConstant(43, 0.1, 0.0, 0.0, false, 2.5e-5), 0.0);
}

TEST(FrCriticalMoment, NeverTakesTheRootOfANegativeProduct)
{
    // pi / 2 * sqrt(4 * 1 * 1 * 1) = pi.
    EXPECT_DOUBLE_EQ(woodfr::FrCriticalMoment(2.0, 4.0, 1.0, 1.0, 1.0), std::numbers::pi);
    EXPECT_EQ(woodfr::FrCriticalMoment(2.0, 4.0e8, 7.4e9, 1e-5, -7.04e-4), 0.0);
    EXPECT_EQ(woodfr::FrCriticalMoment(0.0, 4.0e8, 7.4e9, 1e-5, 1e-5), 0.0);
}

TEST(FrKcritOf, ThreeRanges)
{
    EXPECT_DOUBLE_EQ(woodfr::FrKcritOf(0.5), 1.0);
    EXPECT_DOUBLE_EQ(woodfr::FrKcritOf(0.75), 1.0);
    EXPECT_NEAR(woodfr::FrKcritOf(1.0), 0.81, 1e-15);
    EXPECT_NEAR(woodfr::FrKcritOf(1.4), 0.51, 1e-15);
    EXPECT_DOUBLE_EQ(woodfr::FrKcritOf(2.0), 0.25);
}

class FrKcritTest : public woodfrtest::FrEngineFixture {
protected:
    void SetUp() override
    {
        FrEngineFixture::SetUp();
        Record() = timberfw::EC5_CalcRecord{};
        definition_.MemberLength = 8.0;
        definition_.UppFlange = 1;
        definition_.LowFlange = 1;
        timberfw::EC5_SectionBlock& s = engine_.Section();
        s.bEnd = 0.075;
        s.hEnd = 0.3;
        s.IyEnd = kC24Iy;
        s.IzEnd = kC24Iz;
        s.E005d = 7.4e9;
        s.Gd = 0.69e9;
        timberfw::EC5_MaterialBlock& m = engine_.Material();
        m.fmk = 24e6;
        m.E0mean = 11e9;
        m.E005 = 7.4e9;
        engine_.SetMaterialKind(timberfw::kSolidTimber);
        // No host section bound: the kind reads 0, whose torsion constant is the record's.
        Record().Wy = kC24Wy;
        Record().Itor = kC24It;
        Record().SigMyd1 = 8e6;
        Record().SigMyd2 = -8e6;
    }

    void Define(SHORT beamType, SHORT loadType, SHORT loadLevel)
    {
        definition_.LaterBuck = beamType;
        definition_.LoadY = loadType;
        definition_.AuxShortB = loadLevel;
    }
};

// Restraint 1 (l_ef from L = 8 m). kcrit = 1.56 - 0.75 sqrt(24e6 l_ef / 1.0020653e8):
//   8.0 -> lambda 1.384212, 0.521841    7.2 -> 1.313179, 0.575116    6.4 -> 1.238077, 0.631442
//   4.0 -> 0.978786, 0.825911           7.8 -> 1.366800, 0.534900    7.05 -> 1.299428, 0.585429
//   4.6 -> 1.049631, 0.772777           3.85 -> 0.960258, 0.839806
TEST_F(FrKcritTest, C24BeamByBeamTypeLoadTypeAndLoadLevel)
{
    struct Row {
        SHORT beamType, loadType, loadLevel;
        bool upperCompressed;
        double lef, kcrit;
    };
    const Row rows[] = {
        {0, 0, 1, true, 8.0, 0.521841},   {0, 1, 1, true, 7.2, 0.575116},  {0, 2, 1, true, 6.4, 0.631442},
        {2, 0, 1, true, 8.0, 0.521841},   {2, 1, 1, true, 4.0, 0.825911},  {2, 2, 1, true, 6.4, 0.631442},
        {0, 1, 0, true, 7.8, 0.534900},   {0, 1, 2, true, 7.05, 0.585429}, {2, 1, 0, true, 4.6, 0.772777},
        {2, 1, 2, true, 3.85, 0.839806},  {0, 1, 2, false, 7.8, 0.534900}, {0, 1, 0, false, 7.05, 0.585429},
    };
    for (const Row& row : rows) {
        Record() = timberfw::EC5_CalcRecord{};
        Record().Wy = kC24Wy;
        Record().Itor = kC24It;
        Record().SigMyd1 = row.upperCompressed ? 8e6 : -8e6;
        Define(row.beamType, row.loadType, row.loadLevel);
        woodfr::FrComputeKcrit(engine_);
        const timberfw::EC5_CalcRecord& r = Record();
        const std::string name = std::to_string(row.beamType) + "/" + std::to_string(row.loadType) + "/" +
                                 std::to_string(row.loadLevel);
        EXPECT_NEAR(r.LatLef, row.lef, 1e-12) << name;
        EXPECT_NEAR(r.LatSigMcrit, 1.0020653e8 / row.lef, 1e-6 * 1.0020653e8 / row.lef) << name;
        EXPECT_NEAR(r.KCrit, row.kcrit, 2e-6) << name;
        EXPECT_EQ(r.CheckFlags, 0) << name;
    }
}

// LVL takes G0,05 = 400 MPa whatever G_mean: sqrt(4e8 * 7.4e9 * 1.0546875e-5 * 3.5542969e-5)
// = 33310.765 N m2; Mcrit = pi * 33310.765 / 8 = 13081.11 N m.
TEST_F(FrKcritTest, LvlTakesTheFixedShearModulus)
{
    engine_.SetMaterialKind(timberfw::kOtherMaterial);
    Define(0, 0, 1);
    woodfr::FrComputeKcrit(engine_);
    const double expected = std::numbers::pi / 8.0 * std::sqrt(4e8 * 7.4e9 * kC24Iz * kC24It);
    EXPECT_NEAR(Record().LatMcrit, expected, 1e-9 * expected);
    EXPECT_NEAR(Record().LatMcrit, 13081.11, 0.05);
}

// The cases whose data allow no lateral-buckling check: kcrit 1.0 and bit 0x2, with the bit that
// says why; the run stops (0x400, 0x1) where the data are not usable, never a pass on them.
TEST_F(FrKcritTest, NoCheckWhereTheDataAllowNone)
{
    struct Row {
        const char* name;
        void (*change)(MEMB_Definition&, timberfw::EC5_SectionBlock&, timberfw::EC5_CalcRecord&);
        SHORT flags;
    };
    const Row rows[] = {
        {"restraint type 7", [](MEMB_Definition& d, auto&, auto&) { d.UppFlange = 7; },
         kFlagNoLateralBuckling | kFlagDesignDataInvalid},
        {"restraint type -1", [](MEMB_Definition& d, auto&, auto&) { d.UppFlange = -1; },
         kFlagNoLateralBuckling | kFlagDesignDataInvalid},
        {"compressed edge held (type 4)", [](MEMB_Definition& d, auto&, auto&) { d.UppFlange = 4; },
         kFlagNoLateralBuckling},
        {"no compressed edge", [](MEMB_Definition&, auto&, timberfw::EC5_CalcRecord& r) { r.SigMyd1 = 0.0; },
         kFlagNoLateralBuckling},
        // A coefficient of 0 where the edge type takes one is no length: not checkable.
        {"coefficient 0",
         [](MEMB_Definition& d, auto&, auto&) {
             d.UppFlange = 3;
             d.UppFlangeCoef = 0.0;
         },
         kFlagNoLateralBuckling | kFlagDefinitionInvalid},
        {"l_ef below 0 (0.1 L - 0.5 h)",
         [](MEMB_Definition& d, timberfw::EC5_SectionBlock& s, auto&) {
             d.UppFlange = 3;
             d.UppFlangeCoef = 0.001;
             d.AuxShortB = 2;
             s.hEnd = 0.3;
         },
         kFlagNoLateralBuckling},
        // Made-up section values under a bending demand: not checkable, never left out.
        {"Iy 0", [](MEMB_Definition&, timberfw::EC5_SectionBlock& s, auto&) { s.IyEnd = 0.0; },
         kFlagNoLateralBuckling | kFlagDesignDataInvalid},
        {"Wy 1e-13", [](MEMB_Definition&, auto&, timberfw::EC5_CalcRecord& r) { r.Wy = 1e-13; },
         kFlagNoLateralBuckling | kFlagDesignDataInvalid},
        {"Iz 1e39", [](MEMB_Definition&, timberfw::EC5_SectionBlock& s, auto&) { s.IzEnd = 1e39; },
         kFlagNoLateralBuckling | kFlagDesignDataInvalid},
        {"Iz = Iy", [](MEMB_Definition&, timberfw::EC5_SectionBlock& s, auto&) { s.IzEnd = s.IyEnd; },
         kFlagNoLateralBuckling | kFlagLatBuckIzNotBelowIy},
        {"no member length", [](MEMB_Definition& d, auto&, auto&) { d.MemberLength = 0.0; },
         kFlagNoLateralBuckling | kFlagDefinitionInvalid},
    };
    for (const Row& row : rows) {
        SetUp();
        Define(0, 1, 1);
        row.change(definition_, engine_.Section(), Record());
        woodfr::FrComputeKcrit(engine_);
        EXPECT_EQ(Record().KCrit, 1.0) << row.name;
        EXPECT_EQ(Record().CheckFlags, row.flags) << row.name;
    }
}

// A torsion constant below 0 (a wide glued twin) gives no Mcrit: fm,k over a zero sigma_m,crit
// stops the run; nothing that is not a number reaches the record.
TEST_F(FrKcritTest, NegativeTorsionConstantStopsTheRun)
{
    Define(0, 1, 1);
    Record().Itor = -7.04e-4;
    woodfr::FrComputeKcrit(engine_);
    const timberfw::EC5_CalcRecord& r = Record();
    EXPECT_EQ(r.LatMcrit, 0.0);
    EXPECT_TRUE(std::isfinite(r.LatLambdaRel));
    EXPECT_EQ(r.KCrit, 1.0);
    EXPECT_TRUE(timberfw::HasFlag(r.CheckFlags, kFlagDesignDataInvalid));
}

}  // namespace
