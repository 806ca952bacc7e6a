// The compressive strength of a rolled H column on its two strut curves, worked by hand, the
// curve table, the negative effective-length factor, and the made-up data that refuse the point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/codefw/not_checkable.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/bs_strut_curves.h"
#include "modules/steeluk/calc/tests/bs_step_point.h"

namespace {

using steeluk::BsPoint;
using steeluk::testing::BsStepPoint;

constexpr double kNaNColumn = std::numeric_limits<double>::quiet_NaN();

// A rolled H column (shape 10, family 4): A 58.7 cm2, Iy 4568 cm4, Iz 1548 cm4, T 11 mm, tw 7.2 mm;
// py 275 N/mm2, E 205000 N/mm2; N 500 kN over 4 m about both axes with factor 1.0.
void SetUpColumn(BsStepPoint& s)
{
    auto& in = s.in;
    in.shape = 10;
    in.Sections({{2, 0.2032}, {5, 0.2036}, {10, 0.0072}, {11, 0.011}, {21, 4.568e-5}, {22, 1.548e-5}, {23, 5.87e-3}});
    in.Values({{0, 500e3}, {53, 4.0}, {54, 4.0}});
    s.r.SectionFamily = 4;
    s.r.SectionClass = 1;
    s.r.Py = 275e6;
    s.r.ModulusE = 2.05e11;
    s.r.Pc = 5.87e-3 * 275e6;
}

class BsStrutTest : public ::testing::Test {
protected:
    BsStrutTest() { SetUpColumn(s); }

    BsPoint Run()
    {
        BsPoint p = s.Point();
        steeluk::CompressiveStrength(p);
        return p;
    }

    BsStepPoint s;
};

// ry = (4568 / 58.7)^0.5 = 8.8215 cm, lambdaY = 400 / 8.8215 = 45.344; rz = (1548 / 58.7)^0.5 =
// 5.1353 cm, lambdaZ = 77.892; lambda0 = 0.2 (pi^2 205000 / 275)^0.5 = 17.155.
// Curve b about y (a = 3.5): eta = 3.5 (45.344 - 17.155) / 1000 = 0.098660; pE = pi^2 205000 /
// 45.344^2 = 984.06; phi = (275 + 1.09866 984.06) / 2 = 678.07; pc = pE py / (phi + (phi^2 -
// pE py)^0.5) = 243.14 N/mm2 (the code's table for curve b: about 243 at lambda 45); Pcy = 58.7
// 243.14 / 10 = 1427.2 kN.
// Curve c about z (a = 5.5): eta = 5.5 (77.892 - 17.155) / 1000 = 0.33405; pE = 333.48; phi =
// 359.94; pc = 165.39 N/mm2; Pcz = 970.8 kN.
TEST_F(BsStrutTest, RolledHColumnOnCurvesBAndC)
{
    BsPoint p = Run();
    ASSERT_FALSE(p.Refused());
    const auto& r = s.r;
    EXPECT_NEAR(r.LambdaY, 45.344, 1e-3);
    EXPECT_NEAR(r.LambdaZ, 77.892, 1e-3);
    EXPECT_EQ(r.CurveY, 'b');
    EXPECT_EQ(r.CurveZ, 'c');
    EXPECT_EQ(r.RobertsonY, 3.5);
    EXPECT_EQ(r.RobertsonZ, 5.5);
    EXPECT_NEAR(r.EtaY, 0.098660, 1e-5);
    EXPECT_NEAR(r.PeY / 1e6, 984.06, 0.01);
    EXPECT_NEAR(r.PhiY / 1e6, 678.07, 0.01);
    EXPECT_NEAR(r.PcY / 1e6, 243.14, 0.01);
    EXPECT_NEAR(r.EtaZ, 0.33405, 1e-5);
    EXPECT_NEAR(r.PeZ / 1e6, 333.48, 0.01);
    EXPECT_NEAR(r.PhiZ / 1e6, 359.94, 0.01);
    EXPECT_NEAR(r.PcZ / 1e6, 165.39, 0.01);
    EXPECT_NEAR(r.PcyResistance / 1e3, 1427.2, 0.1);
    EXPECT_NEAR(r.PczResistance / 1e3, 970.8, 0.1);
}

// The same column as a rolled I (shape 20) takes curves a and b; a flange of 50 mm one curve
// further; the definition's curve 4 (d) about z replaces the section's.
TEST_F(BsStrutTest, CurvesBySectionThicknessAndChoice)
{
    struct Case {
        SHORT family, shape;
        double T, tw;
        SHORT curveY, curveZ;
        char y, z;
    };
    const Case cases[] = {
        {4, 10, 0.011, 0.007, 0, 0, 'b', 'c'}, {4, 10, 0.05, 0.03, 0, 0, 'c', 'd'},
        {4, 20, 0.011, 0.007, 0, 0, 'a', 'b'}, {4, 20, 0.05, 0.03, 0, 0, 'b', 'c'},
        {10, 30, 0.03, 0.01, 0, 0, 'b', 'c'},  {10, 30, 0.05, 0.01, 0, 0, 'b', 'd'},
        {14, 40, 0.03, 0.045, 0, 0, 'c', 'c'}, {15, 40, 0.03, 0.045, 0, 0, 'b', 'b'},
        {10, 30, 0.03, 0.01, 0, 4, 'b', 'd'},  {4, 20, 0.011, 0.007, 3, 1, 'c', 'a'},
        {6, 32, 0.011, 0.007, 0, 0, 'c', 'c'},
    };
    for (const Case& c : cases) {
        steelsect::SectionData sec;
        sec.tf = c.T;
        sec.tw = c.tw;
        steeluk::BS59_MembParams def;
        def.CurveY = c.curveY;
        def.CurveZ = c.curveZ;
        const steeluk::StrutCurvePair k = steeluk::StrutCurves(c.family, c.shape, sec, def);
        EXPECT_EQ(k.y.letter, c.y) << c.family << " " << c.shape << " " << c.T;
        EXPECT_EQ(k.z.letter, c.z) << c.family << " " << c.shape << " " << c.T;
    }
    steelsect::SectionData sec;
    steeluk::BS59_MembParams def;
    def.CurveZ = 4;
    EXPECT_EQ(steeluk::StrutCurves(10, 30, sec, def).z.robertson, 8.0);
    // Hollow sections: a when hot-finished, c when cold-formed.
    EXPECT_EQ(steeluk::StrutCurves(11, 50, sec, def).y.letter, 'a');
    def.Thermique = 0;
    EXPECT_EQ(steeluk::StrutCurves(11, 50, sec, def).y.letter, 'c');
}

// A negative effective-length factor (a length not yet found from the adjoining members) counts
// by its magnitude: the same lambda, imperfection and pc as with +1, never lambda below 0 with
// pc = min(pE, py) and no imperfection.
TEST_F(BsStrutTest, NegativeFactorCountsByMagnitude)
{
    BsPoint p = s.Point();
    p.BuckFactorY = -1.0;
    p.BuckFactorZ = -1.0;
    steeluk::CompressiveStrength(p);
    ASSERT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.LambdaY, 45.344, 1e-3);
    EXPECT_NEAR(s.r.EtaY, 0.098660, 1e-5);
    EXPECT_NEAR(s.r.PcY / 1e6, 243.14, 0.01);
    EXPECT_NEAR(s.r.PcZ / 1e6, 165.39, 0.01);
}

// Axes that do not buckle take the section's Pc; no compression leaves the strengths 0.
TEST_F(BsStrutTest, AxesOffTakeTheSectionCapacity)
{
    s.r.BucklingY = 0;
    s.r.BucklingZ = 0;
    Run();
    EXPECT_EQ(s.r.PcyResistance, s.r.Pc);
    EXPECT_EQ(s.r.PczResistance, s.r.Pc);
    EXPECT_EQ(s.r.RobertsonY, 0.0);

    s.r = {};
    s.r.SectionFamily = 4;
    s.r.Py = 275e6;
    s.r.ModulusE = 2.05e11;
    s.r.Pc = 1.0e6;
    s.r.BucklingZ = 0;
    Run();
    EXPECT_NEAR(s.r.PcyResistance / 1e3, 1427.2, 0.1);
    EXPECT_EQ(s.r.PczResistance, 1.0e6);

    s.r = {};
    s.in.Value(0, -500e3);
    Run();
    EXPECT_NEAR(s.r.LambdaY, 45.344, 1e-3);
    EXPECT_EQ(s.r.PcY, 0.0);
    EXPECT_EQ(s.r.PcyResistance, 0.0);
}

// A slender section: lambda times (Aeff / Ag)^0.5. Aeff = Ag / 4 halves lambdaY to 22.672:
// eta = 3.5 (22.672 - 17.155) / 1000 = 0.019309, pE = 3936.2, phi = (275 + 1.019309 3936.2) / 2
// = 2143.6, pc = 269.42 N/mm2; Pcy = Aeff pc = 14.675 cm2 x 269.42 = 395.4 kN.
TEST_F(BsStrutTest, SlenderSectionScalesLambdaByRootOfAreaRatio)
{
    s.r.SectionClass = 4;
    s.r.Aeff = 5.87e-3 / 4.0;
    Run();
    EXPECT_NEAR(s.r.LambdaY, 22.672, 1e-3);
    EXPECT_NEAR(s.r.EtaY, 0.019309, 1e-5);
    EXPECT_NEAR(s.r.PcY / 1e6, 269.42, 0.01);
    EXPECT_NEAR(s.r.PcyResistance / 1e3, 395.4, 0.1);
}

// Welded families take py - 20 N/mm2; a py that leaves none is no strength.
TEST_F(BsStrutTest, MadeUpDataRefusesThePoint)
{
    struct Case {
        const char* what;
        void (*set)(BsStepPoint&);
        LONG reason;
    };
    const Case cases[] = {
        {"welded py 20", [](BsStepPoint& s) { s.r.SectionFamily = 10; s.r.Py = 20e6; }, steeluk::kReasonInvalidMaterial},
        {"E 0", [](BsStepPoint& s) { s.r.ModulusE = 0.0; }, steeluk::kReasonInvalidMaterial},
        {"area 0", [](BsStepPoint& s) { s.in.Section(23, 0.0); }, steeluk::kReasonInvalidSection},
        {"Aeff NaN", [](BsStepPoint& s) { s.r.SectionClass = 4; s.r.Aeff = kNaNColumn; }, steeluk::kReasonInvalidSection},
        {"Aeff 0", [](BsStepPoint& s) { s.r.SectionClass = 4; s.r.Aeff = 0.0; }, steeluk::kReasonInvalidSection},
        {"curve 7", [](BsStepPoint& s) { s.in.def.CurveZ = 7; }, codefw::kReasonStoredCode},
    };
    for (const Case& c : cases) {
        BsStepPoint fresh;
        SetUpColumn(fresh);
        c.set(fresh);
        BsPoint p = fresh.Point();
        steeluk::CompressiveStrength(p);
        EXPECT_EQ(p.reason, c.reason) << c.what;
    }
}

}  // namespace
