// woodfr's stability, shear and tapered or curved lines over a record filled by hand: which line
// each force case and design situation shows, the (6.35) interaction against lateral buckling,
// shear with torsion, and the tapered edge by km,alf.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodfr/results/fr_verification_lines.h"
#include "modules/woodfr/results/tests/fr_lines_fixture.h"

namespace {

using woodfr::ShearLines;
using woodfr::StabilityLines;
using woodfr::TaperedCurvedLines;

constexpr double kFrNaN = std::numeric_limits<double>::quiet_NaN();

class FrStabilityLine : public woodfrtest::FrLinesTest {};

// |σm,y,d| 12 MPa at fibre 1 (fire: governing 11), kcrit 0.9, fm,y,d 24; N/A 6, kc 0.6 (kc,z
// 0.6), fc,0,d 20, axial ratio 0.3. The lines show the stored ratios.
TEST_F(FrStabilityLine, LineByForceCaseDesignSituationAndRatios)
{
    struct FrStabilityCase {
        const char* name;
        SHORT forceCase;
        bool fire;
        double lateral;      // RatioLatBuck
        double interaction;  // RatioLatBuckComp
        SHORT flags;
        SHORT laterBuck;
        const char* expected;
    };
    constexpr SHORT kNoLat = timberfw::kFlagNoLateralBuckling;
    constexpr SHORT kNoBuck = timberfw::kFlagNoBuckling;
    constexpr const char* kInteraction06 =
        "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = 6/(0.6*20) + (12/(0.9*24))^2= 0.6 < 1   (6.35)";
    const FrStabilityCase cases[] = {
        {"My", 1, false, 0.55, 0.0, 0, 0, "T21147 = 12/(0.9*24) = 0.55 < 1   (6.33)"},
        {"My Mz", 3, false, 0.55, 0.0, 0, 0, "T21147 = 12/(0.9*24) = 0.55 < 1   (6.33)"},
        {"My, fire", 1, true, 0.55, 0.0, 0, 0, "T21445 = 11/(0.9*24) = 0.55 < 1   (6.33)"},
        {"My, lateral buckling not checked", 1, false, 0.55, 0.0, kNoLat, 0, ""},
        // A cantilever's lateral buckling enters its ratio: it shows the lines of any other beam.
        {"My, cantilever", 1, false, 0.55, 0.0, 0, 2, "T21147 = 12/(0.9*24) = 0.55 < 1   (6.33)"},
        {"N My, cantilever", 5, false, 0.4, 0.6, 0, 2, kInteraction06},
        {"N My Mz, cantilever, fire", 7, true, 0.55, 0.0, 0, 2, "T21445 = 11/(0.9*24) = 0.55 < 1   (6.33)"},
        // Compression with bending about y: the larger of the two.
        {"N My, interaction larger", 5, false, 0.4, 0.6, 0, 0, kInteraction06},
        {"N My, lateral larger", 5, false, 0.6, 0.4, 0, 0, "T21147 = 12/(0.9*24) = 0.6 < 1   (6.33)"},
        {"N My, equal", 5, false, 0.6, 0.6, 0, 0, kInteraction06},
        {"N My Mz, interaction larger", 7, false, 0.4, 0.6, 0, 0, kInteraction06},
        {"N My, only the interaction", 5, false, 0.0, 0.6, 0, 0, kInteraction06},
        {"N My, neither", 5, false, 0.0, 0.0, 0, 0, ""},
        {"N My, lateral buckling not checked", 5, false, 0.4, 0.6, kNoLat, 0, ""},
        // In fire design never the interaction.
        {"N My, fire", 5, true, 0.4, 0.6, 0, 0, "T21445 = 11/(0.9*24) = 0.4 < 1   (6.33)"},
        {"N My Mz, fire", 7, true, 0.4, 0.6, 0, 0, "T21445 = 11/(0.9*24) = 0.4 < 1   (6.33)"},
        {"compression", 4, false, 0.0, 0.0, 0, 0, "T21154 = 6/(0.6*20) = 0.3 < 1   (6.23-4)"},
        {"compression, fire", 4, true, 0.0, 0.0, 0, 0, "T21452 = 6/(0.6*20) = 0.3 < 1   (6.23-4)"},
        {"compression, cantilever", 4, false, 0.0, 0.0, 0, 2, "T21154 = 6/(0.6*20) = 0.3 < 1   (6.23-4)"},
        {"compression, column buckling not checked", 4, false, 0.0, 0.0, kNoBuck, 0, ""},
        {"tension", 0, false, 0.55, 0.6, 0, 0, ""},
        {"Mz", 2, false, 0.55, 0.6, 0, 0, ""},
        {"N Mz", 6, false, 0.55, 0.6, 0, 0, ""},
        {"no force", 8, false, 0.55, 0.6, 0, 0, ""},
        // The interaction at the ratio limit passes; one that is no number shows none and fails.
        {"N My, interaction at the limit", 5, false, 0.4, 1.0, 0, 0,
         "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = 6/(0.6*20) + (12/(0.9*24))^2= 1 < 1   (6.35)"},
        {"N My, interaction beyond the limit", 5, false, 0.4, 1.001, 0, 0,
         "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = 6/(0.6*20) + (12/(0.9*24))^2= 1.001 > 1   (6.35)"},
        {"N My, interaction no number", 5, false, 0.4, kFrNaN, 0, 0,
         "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2 = 6/(0.6*20) + (12/(0.9*24))^2=  > 1   (6.35)"},
        {"N My, lateral no number", 5, false, kFrNaN, 0.4, 0, 0, "T21147 = 12/(0.9*24) =  > 1   (6.33)"},
    };
    for (const FrStabilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        record_.ForceCase = c.forceCase;
        record_.IsFire = c.fire ? 1 : 0;
        record_.RatioLatBuck = c.lateral;
        record_.RatioLatBuckComp = c.interaction;
        record_.CheckFlags = c.flags;
        definition_.LaterBuck = c.laterBuck;
        EXPECT_EQ(Line(StabilityLines), c.expected);
    }
}

TEST_F(FrStabilityLine, StoppedRunIsNotCheckable)
{
    record_.ForceCase = 5;
    record_.RatioLatBuck = 0.4;
    record_.RatioLatBuckComp = 0.6;
    record_.CheckFlags = timberfw::kFlagDesignDataInvalid;
    EXPECT_EQ(Line(StabilityLines),
              "Sig_c,0,d/(kc,z*f c,0,d) + (Sig_m,y,d/(kcrit*f m,y,d))^2: not checkable (design data not valid)");
}

class FrShearLine : public woodfrtest::FrLinesTest {
protected:
    // τy,d 1.2 MPa (stored negative), τz,d 0.9, fv,d 2.7, ratios 0.25 and 0.35; the torsion
    // stresses 0.6 and 1.5 with kshape 1.5.
    void SetUp() override
    {
        FrLinesTest::SetUp();
        FillTorsionRecord();
    }
    void FillTorsionRecord()
    {
        FillRecord();
        record_.TauTorYd = 0.6e6;
        record_.TauTorZd = -1.5e6;
        record_.KShape = 1.5;
    }
};

TEST_F(FrShearLine, TorsionAndShearForcesChooseTheLine)
{
    struct FrShearCase {
        const char* name;
        host::ForceValues forces;
        bool fire;
        bool noY;  // τy,d and τtor,y,d 0
        bool noZ;
        const char* expected;
    };
    const FrShearCase cases[] = {
        {"torsion, both", {.torsion = 500.0}, false, false, false,
         "(Tau y,d+Tau tory,d/kshape)/f v,d = 0.25 < 1        (Tau z,d+Tau torz,d/kshape)/f v,d = 0.35 < 1   (6.13-4)"},
        {"torsion, both, fire", {.torsion = -500.0}, true, false, false,
         "(Tau y,d,fi+Tau tory,d,fi/kshape)/f v,d,fi = 0.25 < 1        "
         "(Tau z,d,fi+Tau torz,d,fi/kshape)/f v,d,fi = 0.35 < 1   (6.13-4)"},
        // (1.2 + 0.6/1.5)/2.7 as stored: 0.25; no clause.
        {"torsion, y only", {.shearY = 100.0, .torsion = 500.0}, false, false, true,
         "(Tau y,d+Tau tory,d/kshape)/f v,d = (1.2+0.6/1.5)/2.7 = 0.25 < 1        "},
        {"torsion, z only", {.torsion = 500.0}, false, true, false,
         "(Tau z,d+Tau torz,d/kshape)/f v,d = (0.9+1.5/1.5)/2.7 = 0.35 < 1        "},
        {"torsion, z only, fire", {.torsion = 500.0}, true, true, false,
         "(Tau z,d,fi+Tau torz,d,fi/kshape)/f v,d,fi = (0.9+1.5/1.5)/2.7 = 0.35 < 1        "},
        {"torsion, no stress", {.torsion = 500.0}, false, true, true, ""},
        // A torsional moment at the tolerance is none: the shear forces choose, and at the
        // tolerance they are none too; just above it they show.
        {"torsion at the tolerance", {.shearY = 1e-12, .shearZ = 1e-12, .torsion = 1e-12}, false, false, false, ""},
        {"shear above the tolerance", {.shearY = 1.1e-12, .shearZ = 1.1e-12, .torsion = 1e-12}, false, false, false,
         "Tau y,d/f v,d = 1.2/2.7 = 0.25 < 1        Tau z,d/f v,d = 0.9/2.7 = 0.35 < 1   (6.13)"},
        {"shear y only", {.shearY = -100.0}, false, false, false, "Tau y,d/f v,d = 1.2/2.7 = 0.25 < 1    (6.13)"},
        {"shear z only, fire", {.shearZ = 100.0}, true, false, false,
         "Tau z,d,fi/f v,d,fi = 0.9/2.7 = 0.35 < 1    (6.13)"},
        {"no shear, no torsion", {}, false, false, false, ""},
    };
    for (const FrShearCase& c : cases) {
        SCOPED_TRACE(c.name);
        FillTorsionRecord();
        record_.IsFire = c.fire ? 1 : 0;
        if (c.noY) record_.TauYd = record_.TauTorYd = 0.0;
        if (c.noZ) record_.TauZd = record_.TauTorZd = 0.0;
        SetForces(c.forces);
        EXPECT_EQ(Line(ShearLines), c.expected);
    }
}

// A negative ratio shows its sign and compares by magnitude; a kshape at zero under a torsion
// stress leaves the ratio empty and never passes.
TEST_F(FrShearLine, SignedRatioAndZeroKshape)
{
    SetForces({.torsion = 500.0});
    record_.TauZd = record_.TauTorZd = 0.0;
    record_.RatioShearY = -0.25;
    EXPECT_EQ(Line(ShearLines), "(Tau y,d+Tau tory,d/kshape)/f v,d = (1.2+0.6/1.5)/2.7 = -0.25 < 1        ");
    record_.KShape = 0.0;
    EXPECT_EQ(Line(ShearLines), "(Tau y,d+Tau tory,d/kshape)/f v,d = (1.2+0.6/0)/2.7 =  > 1        ");
}

// A run that stopped before its stresses: the torsion check is not checkable, not left out.
TEST_F(FrShearLine, StoppedRunWithoutStressesIsNotCheckable)
{
    SetForces({.torsion = 500.0});
    record_.TauYd = record_.TauTorYd = record_.TauZd = record_.TauTorZd = 0.0;
    EXPECT_EQ(Line(ShearLines), "");
    record_.CheckFlags = timberfw::kFlagHostDataFailed;
    EXPECT_EQ(Line(ShearLines), "(Tau y,d+Tau tory,d/kshape)/f v,d: not checkable (host data could not be read)");
}

class FrTaperedLine : public woodfrtest::FrLinesTest {
protected:
    // Option on, a moment about y at the point; σm,alf,d 9 MPa, km,alf 0.8, fm,y,d 24:
    // 9 / (0.8 * 24) = 0.46875. Apex: 18 / (0.9 * 24) = 0.8333; 0.5 / (1.4 * 0.5 * 0.5) = 1.4286.
    void SetUp() override
    {
        FrLinesTest::SetUp();
        definition_.CodeData.CurveInts = {1, 0};
        SetForces({.momentY = 1000.0});
        record_.SigMAlphad = 9e6;
        record_.KmAlf = 0.8;
        record_.RatioTaper = 0.46875;
        record_.SigMApexd = 18e6;
        record_.Kr = 0.9;
        record_.RatioApexBend = 0.83333;
        record_.SigT90d = 0.5e6;
        record_.Kdis = 1.4;
        record_.Kvol = 0.5;
        record_.Ft90d = 0.5e6;
        record_.RatioApexT90 = 1.4286;
    }
};

TEST_F(FrTaperedLine, TaperedEdgeOrApexZone)
{
    EXPECT_EQ(Line(TaperedCurvedLines), "Sig_m,alf,d/(km.alf*f m,y,d) = 9/(0.8*24)  = 0.4688 < 1     (6.38)");
    for (const LONG shape : {1, 2, 3}) {
        SCOPED_TRACE(shape);
        definition_.CodeData.CurveInts = {1, shape};
        EXPECT_EQ(Line(TaperedCurvedLines),
                  "Sig_m,d/(kr*f m,y,d) = 18/(0.9*24)  = 0.8333 < 1    "
                  "Sig_t,90,d/(kdis*kvol*f t,90,d) = 0.5/(1.4*0.5*0.5)  = 1.429 > 1   (6.41, 6.50)");
    }
}

TEST_F(FrTaperedLine, NoLineInFireWithoutTheOptionOrWithoutMoment)
{
    record_.IsFire = 1;
    EXPECT_EQ(Line(TaperedCurvedLines), "");
    record_.IsFire = 0;
    definition_.CodeData.CurveInts = {0, 0};
    EXPECT_EQ(Line(TaperedCurvedLines), "");
    definition_.CodeData.CurveInts = {1, 0};
    SetForces({.momentY = 1e-12});
    EXPECT_EQ(Line(TaperedCurvedLines), "");
}

}  // namespace
