// Lateral buckling over the member tests/data/stab_beam.json (a general section, the point at
// 0.25; upper-edge segment 0 to 1 with factor 0.8, lower-edge segments 0 to 0.5 with -1.0 and 0.5
// to 1 with 0.9), with the blocks set by hand. Expected values are worked from the formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/ec5_stability_fixture.h"

namespace {

using timberfw::kFlagDesignDataInvalid;
using timberfw::kFlagLatBuckIzNotBelowIy;
using timberfw::kFlagLatBuckRound;
using timberfw::kFlagNoLateralBuckling;
using timberfwtest::LoadTestMember;

constexpr double kPi = 3.141592653589793;

// L = pi, Iy = 1e-3, Iz = 1e-4, E0,05 = E0,mean = 1e10, G = 5e8, It = 1.8e-5, Wy = 1e-3:
// Mcrit = (pi / pi) sqrt(1e10 * 1e-4 * 5e8 * 1.8e-5 / (1 - 0.1)) = sqrt(1e10) = 1e5 N m,
// sigma_m,crit = 1e5 / 1e-3 = 1e8 Pa, so lambda_rel,m = sqrt(fmk / 1e8).
class LateralBucklingTest : public timberfwtest::StabilityFixture {
protected:
    void SetUp() override { BindBeam(10); }

    void BindBeam(LONG shapeIndex)
    {
        auto model = LoadTestMember("stab_beam.json");
        model->section.shapeIndex = shapeIndex;
        Bind(model);
        definition_.MemberLength = kPi;
        definition_.UppFlange = 1;
        definition_.LowFlange = 1;
        section_.IyEnd = 1.0e-3;
        section_.IzEnd = 1.0e-4;
        section_.E005d = 1.0e10;
        section_.Gd = 5.0e8;
        engine_.Material().E005 = 1.0e10;
        engine_.Material().E0mean = 1.0e10;
        engine_.Material().fmk = 1.0e8;
        engine_.SetMaterialKind(timberfw::kGlulam);
        record_.Wy = 1.0e-3;
        record_.Itor = 1.8e-5;
        record_.SigMyd1 = 10.0e6;  // the upper edge in compression
        record_.SigMyd2 = -10.0e6;
    }

    void Run()
    {
        record_.CheckFlags = 0;
        record_.KCrit = 0.5;
        engine_.ComputeLateralBuckling();
    }
};

// kcrit: 1.0 up to lambda_rel,m 0.75, 1.56 - 0.75 lambda up to 1.4, 1 / lambda^2 beyond. The
// published formula itself steps by 1.56 - 0.75 * 0.75 = 0.9975 at 0.75 and by 0.51 against
// 1 / 1.96 = 0.5102 at 1.4: either side the values stay within that step.
TEST_F(LateralBucklingTest, KcritAcrossItsBranches)
{
    const struct {
        double fmk;  // lambda^2 * 1e8
        double lamRel, kcrit;
    } cases[] = {
        {0.5625e8, 0.75, 1.0},
        {0.56235001e8, 0.7499, 1.0},
        {0.56265001e8, 0.7501, 0.997425},    // 1.56 - 0.75 * 0.7501
        {1.0e8, 1.0, 0.81},                  // 1.56 - 0.75
        {1.95972001e8, 1.3999, 0.510075},    // 1.56 - 0.75 * 1.3999
        {1.96e8, 1.4, 0.51},                 // 1.56 - 1.05
        {1.96028001e8, 1.4001, 0.5101312},   // 1 / 1.4001^2
        {4.0e8, 2.0, 0.25},                  // 1 / 4
        {0.25e8, 0.5, 1.0},
    };
    for (const auto& c : cases) {
        engine_.Material().fmk = c.fmk;
        Run();
        EXPECT_EQ(record_.CheckFlags, 0);
        EXPECT_NEAR(record_.LatLef, kPi, 1e-12);
        EXPECT_NEAR(record_.LatMcrit, 1.0e5, 1e-6);
        EXPECT_NEAR(record_.LatSigMcrit, 1.0e8, 1e-3);
        EXPECT_NEAR(record_.LatLambdaRel, c.lamRel, 1e-9);
        EXPECT_NEAR(record_.KCrit, c.kcrit, 1e-7) << c.lamRel;
    }
}

// G0,05 = G E0,05 / E0,mean of the material, or 4e8 Pa for the third family; E0,05 of the
// section block enters Mcrit. With G0,05 = 4e8: sqrt(1e10 * 1e-4 * 4e8 * 1.8e-5 / 0.9) =
// sqrt(8e9) = 89442.72.
TEST_F(LateralBucklingTest, ShearModulusOfLateralBucklingByMaterial)
{
    const struct {
        SHORT kind;
        double E005, E0mean;
        double mcrit;
    } cases[] = {
        {timberfw::kSolidTimber, 1.0e10, 1.0e10, 1.0e5},
        {timberfw::kGlulam, 8.0e9, 1.0e10, 89442.719},   // 5e8 * 0.8
        {timberfw::kOtherMaterial, 1.0e10, 1.0e10, 89442.719},
        {timberfw::kOtherMaterial, 8.0e9, 0.0, 89442.719},  // the material's moduli not used
    };
    for (const auto& c : cases) {
        engine_.SetMaterialKind(c.kind);
        engine_.Material().E005 = c.E005;
        engine_.Material().E0mean = c.E0mean;
        Run();
        EXPECT_NEAR(record_.LatMcrit, c.mcrit, 1e-3) << c.kind;
        EXPECT_EQ(record_.CheckFlags, 0);
    }
}

// The compressed edge (upper when sigma_m,y,d at fibre 1 is above 1e-12, lower when below
// -1e-12) and its type, member length 4 m.
TEST_F(LateralBucklingTest, EffectiveLengthByTheTypeOfTheCompressedEdge)
{
    const struct {
        double sigma1;
        SHORT upp;
        double uppCoef;
        SHORT low;
        double lowCoef;
        double latLef;
    } cases[] = {
        {10e6, 0, 0.0, 1, 0.0, 8.0},    // 2 L
        {10e6, 1, 0.0, 0, 0.0, 4.0},    // L
        {10e6, 2, 0.0, 0, 0.0, 2.0},    // 0.5 L, the lower edge's type unused
        {10e6, 3, 0.6, 0, 2.0, 2.4},    // 0.6 L
        {10e6, 3, -0.6, 0, 2.0, 2.4},   // a length is a magnitude
        {10e6, 5, 0.3, 0, 0.0, 3.2},    // upper segment (1 - 0) * 0.8 * 4
        {-10e6, 2, 0.0, 0, 0.0, 8.0},   // lower edge: 2 L
        {-10e6, 0, 0.6, 3, 1.5, 6.0},   // lower edge: 1.5 L
        {-10e6, 0, 0.0, 5, 0.0, 2.0},   // lower segment (0.5 - 0) * 1.0 (for -1.0) * 4
    };
    for (const auto& c : cases) {
        definition_.MemberLength = 4.0;
        definition_.UppFlange = c.upp;
        definition_.UppFlangeCoef = c.uppCoef;
        definition_.LowFlange = c.low;
        definition_.LowFlangeCoef = c.lowCoef;
        record_.SigMyd1 = c.sigma1;
        Run();
        EXPECT_NEAR(record_.LatLef, c.latLef, 1e-12) << c.sigma1 << " " << c.upp << " " << c.low;
        EXPECT_EQ(record_.CheckFlags, 0);
    }
}

TEST_F(LateralBucklingTest, NotCheckedWithoutACompressedEdgeForARoundSectionOrWithIzNotBelowIy)
{
    const struct {
        LONG shapeIndex;
        double sigma1;
        SHORT upp, low;
        double izEnd;
        SHORT flags;
    } cases[] = {
        {54, 10e6, 1, 1, 1e-4, kFlagNoLateralBuckling | kFlagLatBuckRound},
        {56, 10e6, 1, 1, 1e-4, kFlagNoLateralBuckling | kFlagLatBuckRound},
        {60, -10e6, 1, 1, 1e-4, kFlagNoLateralBuckling | kFlagLatBuckRound},
        {10, 10e6, 4, 1, 1e-4, kFlagNoLateralBuckling},   // upper edge held: the lower is not asked
        {10, -10e6, 1, 4, 1e-4, kFlagNoLateralBuckling},
        {10, 1e-12, 1, 1, 1e-4, kFlagNoLateralBuckling},  // no fibre compressed by bending
        {10, -1e-12, 1, 1, 1e-4, kFlagNoLateralBuckling},
        {10, 10e6, 1, 1, 1e-3, kFlagNoLateralBuckling | kFlagLatBuckIzNotBelowIy},
        {10, 10e6, 1, 1, 2e-3, kFlagNoLateralBuckling | kFlagLatBuckIzNotBelowIy},
    };
    for (const auto& c : cases) {
        BindBeam(c.shapeIndex);
        definition_.UppFlange = c.upp;
        definition_.LowFlange = c.low;
        section_.IzEnd = c.izEnd;
        record_.SigMyd1 = c.sigma1;
        Run();
        EXPECT_EQ(record_.CheckFlags, c.flags) << c.shapeIndex << " " << c.sigma1 << " " << c.upp;
        EXPECT_EQ(record_.KCrit, 1.0);
    }
}

// A type outside 0 to 5 that arrives from an old record does not drop the check silently: the
// point is not checkable.
TEST_F(LateralBucklingTest, StoredEdgeTypeOutsideItsCodesMakesThePointNotCheckable)
{
    for (const SHORT type : {SHORT{6}, SHORT{-1}, SHORT{100}}) {
        definition_.UppFlange = type;
        Run();
        EXPECT_EQ(record_.CheckFlags, kFlagNoLateralBuckling | kFlagDesignDataInvalid) << type;
        EXPECT_TRUE(timberfw::RunStopped(record_.CheckFlags));
        EXPECT_EQ(record_.KCrit, 1.0);
    }
}

// Lateral buckling asked of a member without a length (the effective length is a multiple of
// it), or of an end section without a section modulus or second moment: not checkable (the run
// stops with its bit, kcrit 1.0), and no infinity of pi / 0, M / 0 or Iz / 0 reaches the record.
TEST_F(LateralBucklingTest, NoLengthSectionModulusOrSecondMomentIsNotCheckable)
{
    constexpr SHORT kNoLength = kFlagNoLateralBuckling | timberfw::kFlagDefinitionInvalid;
    constexpr SHORT kNoSection = kFlagNoLateralBuckling | kFlagDesignDataInvalid;
    const struct {
        double memberLength, wy, iyEnd;
        SHORT flags;
    } cases[] = {
        {0.0, 1e-3, 1e-3, kNoLength},    {1e-13, 1e-3, 1e-3, kNoLength}, {kPi, 0.0, 1e-3, kNoSection},
        {kPi, 1e-12, 1e-3, kNoSection},  {kPi, 1e-3, 0.0, kNoSection},   {kPi, 1e-3, 1e-12, kNoSection},
        {kPi, 1e308, 1e-3, kNoSection},
    };
    for (const auto& c : cases) {
        record_.Reset();
        record_.Itor = 1.8e-5;
        record_.SigMyd1 = 10.0e6;
        definition_.MemberLength = c.memberLength;
        record_.Wy = c.wy;
        section_.IyEnd = c.iyEnd;
        Run();
        EXPECT_EQ(record_.CheckFlags, c.flags) << c.memberLength << " " << c.wy << " " << c.iyEnd;
        EXPECT_TRUE(timberfw::RunStopped(record_.CheckFlags));
        EXPECT_EQ(record_.KCrit, 1.0);
        EXPECT_EQ(record_.LatMcrit, 0.0);
        EXPECT_EQ(record_.LatSigMcrit, 0.0);
    }
}

// A second moment about z or y beyond the physical range is made up: not checkable, never read as
// a section whose Iz is not below Iy and left without lateral buckling.
TEST_F(LateralBucklingTest, MadeUpSecondMomentIsNotCheckableBeforeIzNotBelowIy)
{
    const struct {
        double iyEnd, izEnd;
    } cases[] = {{1e-3, 1e39}, {1e-3, 1e308}, {1e39, 1e39}, {1e308, 1e-4}};
    for (const auto& c : cases) {
        record_.Reset();
        record_.Itor = 1.8e-5;
        record_.SigMyd1 = 10.0e6;
        section_.IyEnd = c.iyEnd;
        section_.IzEnd = c.izEnd;
        Run();
        EXPECT_EQ(record_.CheckFlags, kFlagNoLateralBuckling | kFlagDesignDataInvalid) << c.iyEnd << " " << c.izEnd;
        EXPECT_TRUE(timberfw::RunStopped(record_.CheckFlags));
        EXPECT_EQ(record_.KCrit, 1.0);
    }
}

// Iz not below Iy says so (bit 0x8) before the length and the section modulus are asked for: a
// member of length 0 or an end section without Wy still gets the note.
TEST_F(LateralBucklingTest, IzNotBelowIyComesBeforeTheLengthAndModulus)
{
    const struct {
        double memberLength, wy;
    } cases[] = {{0.0, 1e-3}, {kPi, 0.0}};
    for (const auto& c : cases) {
        record_.Reset();
        record_.SigMyd1 = 10.0e6;
        definition_.MemberLength = c.memberLength;
        record_.Wy = c.wy;
        section_.IyEnd = 1.0e-4;
        section_.IzEnd = 2.0e-4;
        Run();
        EXPECT_EQ(record_.CheckFlags, kFlagNoLateralBuckling | kFlagLatBuckIzNotBelowIy) << c.memberLength << " " << c.wy;
        EXPECT_EQ(record_.KCrit, 1.0);
    }
}

// b = 0.1, h = 0.4 at the end section, gap 0.05:
// one rectangle 0.4 * 0.1^3 * (1 - 0.63 * 0.25) / 3 = 1.123333e-4; two parts twice that;
// glued solid with B = 2 * 0.1 + 0.05 = 0.25: 0.4 * 0.25^3 * (1 - 0.63 * 0.625) / 3
// - 0.4 * 0.05^3 * (1 - 0.63 * 0.125) / 3 = 1.263021e-3 - 1.535417e-5 = 1.247667e-3.
TEST_F(LateralBucklingTest, TorsionConstantOfRectangularAndTwoPartSections)
{
    const struct {
        LONG shapeIndex;
        SHORT solid;
        double itor;
        double mcrit;  // sqrt(1e10 * 1e-4 * 5e8 * It / 0.9)
    } cases[] = {
        {43, 0, 1.1233333e-4, 249814.746},
        {43, 1, 1.1233333e-4, 249814.746},
        {44, 0, 2.2466667e-4, 353291.402},
        {44, 1, 1.2476667e-3, 832555.19},
        {10, 1, 1.8e-5, 1.0e5},  // the host's value
    };
    for (const auto& c : cases) {
        BindBeam(c.shapeIndex);
        section_.bEnd = 0.1;
        section_.hEnd = 0.4;
        section_.c = 0.05;
        definition_.CodeData.IsDrectSolid = c.solid;
        Run();
        EXPECT_NEAR(record_.Itor, c.itor, 1e-10) << c.shapeIndex << " " << c.solid;
        EXPECT_NEAR(record_.LatMcrit, c.mcrit, 0.1);
    }
}

// No torsional stiffness from the host under bending: sigma_m,crit 0 below fmk is design data
// that are not valid, never lambda_rel,m of fmk / 0.
TEST_F(LateralBucklingTest, ZeroTorsionConstantUnderBendingMakesTheDesignDataInvalid)
{
    record_.Itor = 0.0;
    Run();
    EXPECT_EQ(record_.CheckFlags, kFlagDesignDataInvalid);
    EXPECT_TRUE(std::isfinite(record_.LatLambdaRel));
    EXPECT_TRUE(std::isfinite(record_.KCrit));
}

}  // namespace
