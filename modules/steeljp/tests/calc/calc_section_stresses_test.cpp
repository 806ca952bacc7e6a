// Axial and bending stresses at the fibres, section moduli, shear areas and shear stresses.
#include <gtest/gtest.h>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::CODE_Result;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

// H-400 with A = 0.005 m², Iy = 1e-4 m⁴ and ez1 = ez2 = 0.15 m.
void SetSimpleSection(FakeCheckAccessors& a)
{
    steeljp::testing::SetH400(a);
    a.Sections({{23, 0.005}, {21, 1e-4}, {18, 0.15}, {19, 0.15}});
}

TEST(SectionStresses, TensionAloneFillsSigNt)
{
    FakeCheckAccessors a;
    SetSimpleSection(a);
    a.Value(0, -50e3);
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_TRUE(Near(calc.Result().sigNt, -1e7));  // -50e3 / 0.005
    EXPECT_EQ(calc.Result().sigN, 0.0);
    EXPECT_EQ(calc.Result().stressState, 0);
}

// Pattern 5 in compression and in tension: sigN = N/A = ±1e7, sigBy1 = My ez1 / Iy = 1.5e7.
TEST(SectionStresses, AxialForceWithMyFillsSigNAndTheYFibres)
{
    for (double N : {50e3, -50e3}) {
        SCOPED_TRACE(N);
        FakeCheckAccessors a;
        SetSimpleSection(a);
        a.Values({{0, N}, {2, 10e3}});
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_EQ(r.stressState, 5);
        EXPECT_TRUE(Near(r.sigN, N / 0.005));
        EXPECT_EQ(r.sigNt, 0.0);
        EXPECT_TRUE(Near(r.sigBy1, 1.5e7));
        EXPECT_TRUE(Near(r.sigBy2, -1.5e7));
        EXPECT_EQ(r.sigBz1, 0.0);
    }
}

// A positive Mz compresses fibre 2: sigBz1 = -Mz ey1 / Iz = -5e3 · 0.1 / 1.74e-5 = -28.7356 N/mm².
TEST(SectionStresses, PositiveMzGivesANegativeSigBz1)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(3, 5e3);
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_TRUE(Near(calc.Result().sigBz1, -28.7356e6));
    EXPECT_TRUE(Near(calc.Result().sigBz2, 28.7356e6));
    EXPECT_EQ(calc.Result().stressState, 2);
}

// Shapes 36, 46, 54, 57 also keep the stresses in the direction of the resultant moment:
// My = 3, Mz = 4 kN·m: dy = 0.6, dz = 0.8; sigBy1 = 3e3 · 0.2 / 2.35e-4 = 2.55319 N/mm²,
// sigBz1 = -4e3 · 0.1 / 1.74e-5 = -22.9885 N/mm².
TEST(SectionStresses, DirectionalStressesOfShapes36To57)
{
    for (SHORT shape : {36, 10}) {
        SCOPED_TRACE(shape);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = shape;
        a.Values({{2, 3e3}, {3, 4e3}});
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_TRUE(Near(r.sigBy1, 2.55319e6));
        EXPECT_TRUE(Near(r.sigBz1, -22.9885e6));
        if (shape == 36) {
            EXPECT_TRUE(Near(r.sigBy1Dir, 1.53191e6));
            EXPECT_TRUE(Near(r.sigBy2Dir, -1.53191e6));
            EXPECT_TRUE(Near(r.sigBz1Dir, -18.3908e6));
            EXPECT_TRUE(Near(r.sigBz2Dir, 18.3908e6));
        }
        else {
            EXPECT_EQ(r.sigBy1Dir, 0.0);
            EXPECT_EQ(r.sigBz1Dir, 0.0);
        }
    }
}

// Wy1 = Iy / ez1 = 2.35e-4 / 0.15, Wy2 = 2.35e-4 / 0.25; Wz1 = Iz / ey1 = 1.74e-5 / 0.08,
// Wz2 = 1.74e-5 / 0.12. The compressed side: Wy1 for My > 0, Wz1 for Mz < 0.
TEST(SectionStresses, SectionModuliOfTheCompressedSides)
{
    struct Case {
        double My, Mz, Wy, Wz;
    };
    for (const Case& c :
         {Case{1e3, -1e3, 2.35e-4 / 0.15, 1.74e-5 / 0.08}, Case{-1e3, 1e3, 2.35e-4 / 0.25, 1.74e-5 / 0.12},
          Case{0, 0, 2.35e-4 / 0.25, 1.74e-5 / 0.12}}) {
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Sections({{18, 0.15}, {19, 0.25}, {16, 0.08}, {17, 0.12}});
        a.Values({{2, c.My}, {3, c.Mz}});
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_TRUE(Near(r.Wy1, 2.35e-4 / 0.15, 1e-12));
        EXPECT_TRUE(Near(r.Wy2, 2.35e-4 / 0.25, 1e-12));
        EXPECT_TRUE(Near(r.Wz1, 1.74e-5 / 0.08, 1e-12));
        EXPECT_TRUE(Near(r.Wz2, 1.74e-5 / 0.12, 1e-12));
        EXPECT_TRUE(Near(r.Wy, c.Wy, 1e-12));
        EXPECT_TRUE(Near(r.Wz, c.Wz, 1e-12));
    }
}

// Shape 10 has its own shear areas:
//   Sz = |b/2 - b8/2| · 2 tf b8 = 0.05 · 2 · 0.013 · 0.1 = 1.3e-4, A·y = 2 Iz tf / Sz = 3.48e-3 m²;
//   Sy = tw (ez1 - tf)² / 2 + b tf (ez1 - tf/2) + 2 r² · 0.2146 (h/2 - tf - r)
//      = 1.39876e-4 + 5.031e-4 + 1.87889e-5 = 6.61765e-4, A·z = Iy tw / Sy = 2.84089e-3 m².
//   Qy = 20 kN: tauY = 5.74713 N/mm² (tauYHost = Qy / Avy = 20e3 / 5.2e-3 = 3.84615 N/mm²);
//   Qz = 100 kN: tauZ = 35.2003 N/mm² (group 1: tauZHost = Qz / (tw hw) = 1e5 / (0.008 · 0.374)
//   = 33.4225 N/mm²).
TEST(SectionStresses, ShearAreasOfShape10)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{4, 20e3}, {5, 100e3}});
    CODE_Calc calc(a);
    calc.CheckMember();
    const CODE_Result& r = calc.Result();
    EXPECT_TRUE(Near(r.shearAreaY, 3.48e-3));
    EXPECT_TRUE(Near(r.shearAreaZ, 2.84089e-3));
    EXPECT_TRUE(Near(r.tauY, 5.74713e6));
    EXPECT_TRUE(Near(r.tauZ, 35.2003e6));
    EXPECT_TRUE(Near(r.tauYHost, 3.84615e6));
    EXPECT_TRUE(Near(r.tauZHost, 33.4225e6));
    // fs = 90.4515 N/mm²: ufsQz = 35.2003 / 90.4515 = 0.389162
    EXPECT_TRUE(Near(r.ufsQz, 0.389162));
    EXPECT_EQ(r.shearCase, 2);
}

// A formula with a zero plate dimension gives no shear area, so the host's stress stands (H-400
// values, Qy = 20 kN, Qz = 100 kN); what is left of the formula would make an area of nothing:
// - shape 36 with b = 0: S = (0 − (−tw)³)·2/3 = 3.41333e-7, an area of 2 Iz tw / S = 0.815625 m²
//   for both forces (the section has 8.337e-3 m²);
// - shape 48 with b9 = 0: Sz = |b/2 − b8/2| tf b8 = 6.5e-5 of the first flange alone, an area
//   for Qy of 2 Iz tf / Sz = 6.96e-3 m²; the area for Qz stands: Sy = tw (ez1 − tf)²/2 +
//   b tf (ez1 − tf/2) = 6.42976e-4, Iy tw / Sy = 2.92390e-3 m², tauZ = 1e5 / 2.92390e-3.
// Host: tauY = Qy / Avy = 20e3 / 5.2e-3 = 3.84615 N/mm², tauZ = Qz / Avz = 1e5 / 2.99e-3 =
// 33.4448 N/mm².
TEST(SectionStresses, ZeroPlateDimensionGivesNoShearArea)
{
    const struct {
        SHORT shape;
        int zeroId;
        double areaZ, tauZ;
    } cases[] = {{36, 5, 0.0, 33.4448e6}, {48, 9, 2.92390e-3, 34.2009e6}};
    for (const auto& c : cases) {
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = c.shape;
        a.Sections({{7, 0.2}, {9, 0.1}, {13, 0.013}, {c.zeroId, 0.0}});
        a.Values({{4, 20e3}, {5, 100e3}});
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_EQ(r.shearAreaY, 0.0) << c.shape;
        EXPECT_TRUE(Near(r.shearAreaZ, c.areaZ)) << c.shape << " " << r.shearAreaZ;
        EXPECT_TRUE(Near(r.tauY, 3.84615e6)) << c.shape << " " << r.tauY;
        EXPECT_TRUE(Near(r.tauZ, c.tauZ)) << c.shape << " " << r.tauZ;
    }
}

// The welded I with unequal flanges (shape 48) of H-400's plates, its second flange 8 mm thick
// (b = b2 = 0.2, b8 = b9 = 0.1, Iz 1.74e-5 as H-400's): the flanges' first moments for Qy,
//   Sz = |b/2 - b8/2| tf b8 + |b2/2 - b9/2| tf2 b9 = 0.05 · 0.1 · (0.013 + 0.008) = 1.05e-4,
// over the thinner flange: A·y = 2 Iz · 0.008 / Sz = 2.651429e-3 m², tauY = 20e3 / A·y = 7.543103
// N/mm², whichever flange the file writes first (over tf as written, 4.308571e-3 m² one way up).
TEST(SectionStresses, ShearAlongYOfUnequalFlangesIsTheThinnerFlangesEitherWayUp)
{
    for (const bool turnedOver : {false, true}) {
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = 48;
        a.Sections({{7, 0.2}, {9, 0.1}, {11, turnedOver ? 0.008 : 0.013}, {13, turnedOver ? 0.013 : 0.008}});
        a.Values({{4, 20e3}});
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_TRUE(Near(r.shearAreaY, 2.651429e-3)) << turnedOver << " " << r.shearAreaY;
        EXPECT_TRUE(Near(r.tauY, 7.543103e6)) << turnedOver << " " << r.tauY;
    }
}

// A formula with a fibre distance of 0 gives no shear area either (H-400 values, Qy = 20 kN, Qz =
// 100 kN): what is left of shape 10's Sy with ez1 = 0, tw tf²/2 − b tf²/2 + 2 r² · 0.2146 (h/2 −
// tf − r) = 6.76e-7 − 1.69e-5 + 1.87898e-5 = 2.5658e-6, would make an area for Qz of Iy tw / Sy =
// 0.7327 m², nearly the whole shear stress lost. The host's stresses stand: of group 1 (shape 10)
// tauZ = Qz / (tw hw) = 1e5 / (0.008 · 0.374) = 33.4225 N/mm²; of shape 37 with ey1 = 0, tauY =
// Qy / Avy = 20e3 / 5.2e-3 = 3.84615 N/mm².
TEST(SectionStresses, ZeroFibreDistanceGivesNoShearArea)
{
    const struct {
        SHORT shape;
        int zeroId;
        bool alongY;  // the area for Qy, else for Qz
        double tau;
    } cases[] = {{10, 18, false, 33.4225e6}, {37, 16, true, 3.84615e6}};
    for (const auto& c : cases) {
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = c.shape;
        a.Sections({{c.zeroId, 0.0}});
        a.Values({{4, 20e3}, {5, 100e3}});
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_EQ(c.alongY ? r.shearAreaY : r.shearAreaZ, 0.0) << c.shape;
        EXPECT_TRUE(Near(c.alongY ? r.tauY : r.tauZ, c.tau)) << c.shape << " " << (c.alongY ? r.tauY : r.tauZ);
    }
}

// A formula whose area is above the section's gives no area, and the host's stress stands:
// - L-100x100x7 (shape 1) with hw 0.001 in place of 0.1: Sy = |ez1 - hw/2| tw hw = 0.0712 ·
//   0.007 · 0.001 = 4.984e-7, Iy tw / Sy = 1.29e-6 · 0.007 / 4.984e-7 = 0.0181 m² against A =
//   1.362e-3 m²; Qz = 50 kN over the host's Avz = 7e-4 m²: tauZ = 71.4286 N/mm² (with hw 0.1,
//   Sy = 1.519e-5 and 5.94470e-4 m²: 84.1085 N/mm²);
// - H-400 (shape 10) with b8 0.001 in place of 0.1: Sz = |b/2 - b8/2| 2 tf b8 = 2.587e-6, 2 Iz tf
//   / Sz = 0.1749 m² against 8.337e-3 m²; Qy = 20 kN over Avy = 5.2e-3 m²: tauY = 3.84615 N/mm².
TEST(SectionStresses, FormulaAreaAboveTheSectionsGivesNoShearArea)
{
    const struct {
        void (*section)(FakeCheckAccessors&);
        int id;
        double plate;
        bool alongY;  // the area for Qy, else for Qz
        double area, tau;
    } cases[] = {{steeljp::testing::SetAngle100, 3, 0.1, false, 5.94470e-4, 84.1085e6},
                 {steeljp::testing::SetAngle100, 3, 0.001, false, 0.0, 71.4286e6},
                 {steeljp::testing::SetH400, 8, 0.001, true, 0.0, 3.84615e6}};
    for (const auto& c : cases) {
        FakeCheckAccessors a;
        c.section(a);
        a.Sections({{25, 7e-4}, {c.id, c.plate}});
        a.Values({{4, c.alongY ? 20e3 : 0.0}, {5, c.alongY ? 0.0 : 50e3}});
        CODE_Calc calc(a);
        calc.CheckMember();
        const CODE_Result& r = calc.Result();
        EXPECT_TRUE(Near(c.alongY ? r.shearAreaY : r.shearAreaZ, c.area)) << c.id << " " << c.plate;
        EXPECT_TRUE(Near(c.alongY ? r.tauY : r.tauZ, c.tau)) << c.id << " " << c.plate << " "
                                                             << (c.alongY ? r.tauY : r.tauZ);
    }
}

// A shape without its own formula keeps the host's shear areas.
TEST(SectionStresses, OtherShapesUseTheHostShearAreas)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 0;
    a.Values({{4, 26e3}});
    CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().shearAreaY, 5.2e-3);
    EXPECT_TRUE(Near(calc.Result().tauY, 5e6));  // 26e3 / 5.2e-3
    EXPECT_EQ(calc.Result().tauY, calc.Result().tauYHost);
}

TEST(SectionStresses, NoShearAreaAndNoShearGivesZero)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 0;
    a.Sections({{24, 0.0}});
    a.Value(0, 10e3);
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().tauYHost, 0.0);
    EXPECT_EQ(calc.Result().tauY, 0.0);
}

// A shear force with no shear area at all cannot be checked (it would read as no shear).
TEST(SectionStresses, ShearForceWithoutShearAreaIsNotCheckable)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 0;
    a.Sections({{24, 0.0}});
    a.Value(4, 10e3);
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::ShearArea);
}

TEST(SectionStresses, NoForcesGivePattern8AndNoStress)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    const CODE_Result& r = calc.Result();
    EXPECT_EQ(r.stressState, 8);
    for (double v : {r.sigN, r.sigNt, r.sigBy1, r.sigBy2, r.sigBz1, r.sigBz2, r.tauY, r.tauZ, r.tauYHost, r.tauZHost})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.governingRatio, 0.0);
}

}  // namespace
