// Flexural buckling: an IPE 300 column of S235 (E 210 GPa) buckling about both axes on curves a
// and b, the reduction factor at its plateau, and the curve of each kind of section.
#include <gtest/gtest.h>

#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_buckling_reduction.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/tests/ns_step_point.h"

namespace {

using steelno::testing::ExpectHandValue;
using steelno::testing::NsStepPoint;

struct IpeColumn : NsStepPoint {
    // Lk,y = 6 m, Lk,z = 3 m; N = 500 kN.
    IpeColumn(double lengthY, double factorY, double lengthZ, double factorZ)
    {
        steelno::testing::SetRolledIpe300(*this);
        r.ForceCase = 4;
        p.forces.N = 500e3;
        in.Values({{29, lengthY}, {33, factorY}, {30, lengthZ}, {34, factorZ}});
    }
};

TEST(NsFlexuralBuckling, IpeColumnAboutBothAxesOnCurvesAAndB)
{
    // Any sign of a system length or factor gives the same slenderness.
    const struct {
        double lengthY, factorY, lengthZ, factorZ;
    } cases[] = {{6.0, 1.0, 3.0, 1.0}, {6.0, -1.0, 3.0, -1.0}, {-6.0, 1.0, 1.5, 2.0}};
    for (const auto& c : cases) {
        IpeColumn t(c.lengthY, c.factorY, c.lengthZ, c.factorZ);
        steelno::CheckFlexuralBuckling(t.p);
        const steelno::CODE_Result& r = t.r;
        // iy = √(8356e-8/53.81e-4) = 0.124614, iz = √(603.8e-8/53.81e-4) = 0.0334977
        ExpectHandValue(r.LambdaY, 48.1486, "λy = 6/0.124614");
        ExpectHandValue(r.LambdaZ, 89.5584, "λz = 3/0.0334977");
        // λ̄ = λ/π·√(235/210000) = λ·0.0106482
        ExpectHandValue(r.LambdaRelY, 0.512694, "λ̄y");
        ExpectHandValue(r.LambdaRelZ, 0.953632, "λ̄z");
        // h/b = 2 > 1.2, tf ≤ 40 mm: a about y, b about z
        EXPECT_EQ(r.CurveY, 1.0);
        EXPECT_EQ(r.CurveZ, 2.0);
        EXPECT_EQ(r.AlphaY, 0.21);
        EXPECT_EQ(r.AlphaZ, 0.34);
        // φy = 0.5(1 + 0.21·0.312694 + 0.262855) = 0.664260; χy = 1/(φ + √(φ² − λ̄²))
        ExpectHandValue(r.PhiY, 0.664260, "φy");
        ExpectHandValue(r.ChiY, 0.920286, "χy");
        // φz = 0.5(1 + 0.34·0.753632 + 0.909414) = 1.082824
        ExpectHandValue(r.PhiZ, 1.082824, "φz");
        ExpectHandValue(r.ChiZ, 0.626664, "χz");
        ExpectHandValue(r.ChiMin, 0.626664, "χmin");
        ExpectHandValue(r.LambdaRelMax, 0.953632, "λ̄max");
        // Nkd = A·χ·βA·fy/γM1 = 53.81e-4·χ·235e6/1.1
        ExpectHandValue(r.NkdY, 1057939.68, "Nkd,y");
        ExpectHandValue(r.NkdZ, 720398.756, "Nkd,z");
        ExpectHandValue(r.Nkd, 720398.756, "Nkd");
        EXPECT_FALSE(t.p.Refused());
    }
}

TEST(NsFlexuralBuckling, OnlyTheActiveAxesGovern)
{
    const struct {
        SHORT activeY, activeZ;
        double chiMin;
        double lambdaRelMax;
        double Nkd;
    } cases[] = {
        {1, 0, 0.920286, 0.512694, 1057939.68},
        {0, 1, 0.626664, 0.953632, 720398.756},
        // neither: χ 1.0 and the larger slenderness; Nkd = 53.81e-4·235e6/1.1
        {0, 0, 1.0, 0.953632, 1149577.27},
    };
    for (const auto& c : cases) {
        IpeColumn t(6.0, 1.0, 3.0, 1.0);
        t.r.BuckActiveY = c.activeY;
        t.r.BuckActiveZ = c.activeZ;
        steelno::CheckFlexuralBuckling(t.p);
        ExpectHandValue(t.r.ChiMin, c.chiMin, "χmin");
        ExpectHandValue(t.r.LambdaRelMax, c.lambdaRelMax, "λ̄max");
        ExpectHandValue(t.r.Nkd, c.Nkd, "Nkd");
    }
}

TEST(NsFlexuralBuckling, ReductionFactorAtAndAroundItsPlateau)
{
    const struct {
        double lambdaRel, alpha, plateau;
        double phi, chi;
    } cases[] = {
        // φ = 0.5(1 + 0 + 0.04) = 0.52; χ = 1/(0.52 + √(0.2704 − 0.04)) = 1/(0.52 + 0.48)
        {0.2, 0.34, steelno::kFlexuralPlateau, 0.52, 1.0},
        // below the plateau the formula passes 1 and is cut to it: 1/(0.467 + √(0.218089 − 0.01))
        {0.1, 0.76, steelno::kFlexuralPlateau, 0.467, 1.0},
        // φ = 0.5(1 + 0.21·0.8 + 1) = 1.084; χ = 1/(1.084 + √(1.175056 − 1))
        {1.0, 0.21, steelno::kFlexuralPlateau, 1.084, 0.665603},
        {-1.0, 0.21, steelno::kFlexuralPlateau, 1.084, 0.665603},
        // lateral plateau: φ = 0.5(1 + 0.16) = 0.58; χ = 1/(0.58 + 0.42)
        {0.4, 0.49, steelno::kLateralPlateau, 0.58, 1.0},
    };
    for (const auto& c : cases) {
        const steelno::BucklingReduction out = steelno::ReduceForBuckling(c.lambdaRel, c.alpha, c.plateau);
        ExpectHandValue(out.phi, c.phi, "φ");
        ExpectHandValue(out.chi, c.chi, "χ");
    }
}

TEST(NsFlexuralBuckling, CurveOfEachKindOfSection)
{
    const struct {
        const char* name;
        SHORT shape;
        double h, b, b2, tw, tf, tf2;
        LONG hotFinished;
        double curveY, alphaY, curveZ, alphaZ;
    } cases[] = {
        {"rolled I, h/b = 1.2, tf 100 mm", 10, 0.3, 0.25, 0.0, 0.05, 0.1, 0.0, 0, 2, 0.34, 3, 0.49},
        {"rolled I, h/b = 1.2, tf 101 mm", 10, 0.3, 0.25, 0.0, 0.05, 0.101, 0.0, 0, 4, 0.76, 4, 0.76},
        {"rolled I, h/b = 2, tf 40 mm", 77, 0.6, 0.3, 0.0, 0.02, 0.04, 0.0, 0, 1, 0.21, 2, 0.34},
        {"rolled I, h/b = 2, tf 41 mm", 25, 0.6, 0.3, 0.0, 0.02, 0.041, 0.0, 0, 2, 0.34, 3, 0.49},
        {"welded box, b2/tf = 30, h/tw = 29", 42, 0.29, 0.3, 0.3, 0.01, 0.01, 0.0, 0, 2, 0.34, 3, 0.49},
        {"welded box, b2/tf = 29, h/tw = 30", 42, 0.3, 0.3, 0.29, 0.01, 0.01, 0.0, 0, 3, 0.49, 2, 0.34},
        {"welded I, flanges 40 mm", 47, 0.6, 0.3, 0.3, 0.01, 0.04, 0.04, 0, 2, 0.34, 3, 0.49},
        {"welded I, second flange 50 mm", 48, 0.6, 0.3, 0.3, 0.01, 0.02, 0.05, 0, 3, 0.49, 4, 0.76},
        {"hot-finished hollow", 31, 0.2, 0.1, 0.0, 0.008, 0.008, 0.0, 1, 1, 0.21, 1, 0.21},
        {"cold-formed hollow", 46, 0.2, 0.2, 0.0, 0.008, 0.008, 0.0, 0, 2, 0.34, 2, 0.34},
        {"tee", 26, 0.2, 0.2, 0.0, 0.01, 0.01, 0.0, 0, 3, 0.49, 3, 0.49},
        {"channel", 37, 0.2, 0.08, 0.0, 0.01, 0.01, 0.0, 0, 3, 0.49, 3, 0.49},
    };
    for (const auto& c : cases) {
        NsStepPoint t;
        steelsect::SectionData s;
        s.h = c.h;
        s.b = c.b;
        s.b2 = c.b2;
        s.tw = c.tw;
        s.tf = c.tf;
        s.tf2 = c.tf2;
        t.Section(s);
        t.p.shape = c.shape;
        t.in.def.params.Thermique = c.hotFinished;
        steelno::BucklingCurves out;
        EXPECT_EQ(steelno::SelectBucklingCurves(t.p, out), 1) << c.name;
        EXPECT_EQ(out.curveY, c.curveY) << c.name;
        EXPECT_EQ(out.alphaY, c.alphaY) << c.name;
        EXPECT_EQ(out.curveZ, c.curveZ) << c.name;
        EXPECT_EQ(out.alphaZ, c.alphaZ) << c.name;
    }
}

TEST(NsFlexuralBuckling, ShapeWithoutACurveKeepsTheRecordsValues)
{
    NsStepPoint t;
    t.p.shape = 0;
    steelno::BucklingCurves out{2.0, 3.0, 0.34, 0.49};
    EXPECT_EQ(steelno::SelectBucklingCurves(t.p, out), 0);
    EXPECT_EQ(out.curveY, 2.0);
    EXPECT_EQ(out.alphaZ, 0.49);
}

// An axis that buckles under compression but has no radius of gyration cannot be checked; one
// that does not buckle, or a member in tension, has no slenderness to form.
TEST(NsFlexuralBuckling, CompressedAxisWithoutStiffnessRefusesThePoint)
{
    const struct {
        double N;
        SHORT activeY;
        LONG reason;
    } cases[] = {{500e3, 1, steelno::kReasonInvalidSection}, {500e3, 0, 0}, {-500e3, 1, 0}};
    for (const auto& c : cases) {
        IpeColumn t(6.0, 1.0, 3.0, 1.0);
        t.p.secFlagged.Iy = -8356e-8;
        t.p.forces.N = c.N;
        t.r.BuckActiveY = c.activeY;
        steelno::CheckFlexuralBuckling(t.p);
        EXPECT_EQ(t.p.reason, c.reason);
        EXPECT_EQ(t.r.LambdaY, 0.0);
    }
}

}  // namespace
