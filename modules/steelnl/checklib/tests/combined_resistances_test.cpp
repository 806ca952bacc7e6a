// The shear reduction factor, the resistances reduced for shear and the moment resistances
// reduced for axial force and shear, worked by hand. Rolled I (IPE 200-like, fy = 235):
// Nu = 669750 N, My,R = 5.18645e7, Mz,R = 1.048335e7 N·mm, Vpl,y = 1700 tau = 230651.43 N,
// Vpl,z = Av tau = 1401.6 tau = 190165.32 N, aw = (2850 - 1700) / 2850 = 0.4035088.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/tests/resistance_fixture.h"

namespace {

using namespace nenlib;

constexpr double kNu = 669750.0;
constexpr double kMyR = 5.18645e7;
constexpr double kMzR = 1.048335e7;
constexpr float kVplY = 230651.43f;
constexpr float kVplZ = 190165.32f;
constexpr double kAw = 0.40350877;

struct Reduced {
    float moment[2] = {-1.0f, -1.0f};
    float axial[2] = {-1.0f, -1.0f};
    float webRatio[2] = {-1.0f, -1.0f};
    float reducedWebRatio[2] = {-1.0f, -1.0f};
    int16_t status = -1;
};

struct Combined {
    float shearMoment[2] = {-1.0f, -1.0f};
    float shearAxial[2] = {-1.0f, -1.0f};
    float axialMoment[2] = {-1.0f, -1.0f};
    int16_t status = -1;
};

Reduced ShearReduced(ResistanceModel& t, int16_t point = 1)
{
    Reduced r;
    ShearReducedResistances(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, &t.model.Member,
                            &t.model.Results, point, r.moment, r.axial, r.webRatio, r.reducedWebRatio, &r.status);
    return r;
}

Combined Interaction(ResistanceModel& t, int16_t point = 1)
{
    Combined c;
    InteractionMomentResistances(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, &t.model.Member,
                                 &t.model.Results, point, c.shearMoment, c.shearAxial, c.axialMoment, &c.status);
    return c;
}

void SetForces(ResistanceModel& t, float fx, float fy, float fz)
{
    t.Forces(1) = NLIB_PointForces{fx, fy, fz, 0.0f, 0.0f, 0.0f, 0.0f};
}

TEST(ShearReductionFactor, FactorAndFlag)
{
    struct Case {
        float shear, plastic;
        double factor;
        int16_t flag;
    };
    const Case cases[] = {
        {0.0f, 100.0f, 1.0, 0},         // 1.03 x 1 capped at 1
        {20.0f, 100.0f, 1.0, 0},        // 1.03 sqrt(0.96) = 1.00919, capped
        {60.0f, 100.0f, 0.824, 0},      // 1.03 sqrt(1 - 0.36) = 1.03 x 0.8
        {-60.0f, 100.0f, 0.824, 0},     // the sign of the shear does not matter
        {100.0f, 100.0f, 1e-10, 1},     // |V| = Vpl
        {150.0f, 100.0f, 1e-10, 1},
        {50.0f, 0.0f, 1e-10, 1},        // a shear on no resistance cannot be carried
        {0.0f, 0.0f, 1.0, 0},           // no shear, no reduction
    };
    for (const Case& c : cases) {
        int16_t flag = -1;
        ExpectRelative(ShearReductionFactor(c.shear, c.plastic, &flag), c.factor);
        EXPECT_EQ(flag, c.flag) << c.shear << " on " << c.plastic;
    }
}

TEST(ShearReducedResistances, RolledIWithoutShearKeepsTheResistances)
{
    ResistanceModel t;
    SetForces(t, 0.0f, 0.0f, 0.0f);
    const Reduced r = ShearReduced(t);
    EXPECT_EQ(r.status, 0);
    // rho_z = 0 at V = 0 (2|V| / Vpl - 1 = -1 is not above 0), rho_y = 1.
    ExpectRelative(r.moment[0], kMyR);
    ExpectRelative(r.moment[1], kMzR);
    ExpectRelative(r.axial[0], kNu);
    ExpectRelative(r.axial[1], kNu);
    ExpectRelative(r.webRatio[0], kAw);
    ExpectRelative(r.webRatio[1], kAw);
    ExpectRelative(r.reducedWebRatio[0], kAw);
    EXPECT_EQ(r.reducedWebRatio[1], -1.0f);  // not written
}

// Fz = 0.75 Vpl,z: rho_z = (1.5 - 1)² = 0.25; Fy = 0.6 Vpl,y: rho_y = 0.824.
TEST(ShearReducedResistances, RolledIHighShear)
{
    ResistanceModel t;
    SetForces(t, 0.0f, 0.6f * kVplY, 0.75f * kVplZ);
    const Reduced r = ShearReduced(t);
    EXPECT_EQ(r.status, 0);
    // 5.18645e7 - 0.25 x 235 x 1401.6² / (4 x 5.6) = 5.18645e7 - 5152381.7
    ExpectRelative(r.moment[0], 46712118.0);
    ExpectRelative(r.moment[1], 8638280.4, "0.824 x 1.048335e7");
    ExpectRelative(r.axial[0], 587406.0, "669750 - 0.25 x 235 x 1401.6");
    ExpectRelative(r.axial[1], 599438.0, "669750 - 0.176 x 235 x 100 x 8.5 x 2");
    ExpectRelative(r.reducedWebRatio[0], 0.30263158, "0.4035088 x 0.75");
}

// At |Fz| = Vpl,z and beyond, 2|V| / Vpl - 1 is held at 0.999: rho_z = 0.998001.
TEST(ShearReducedResistances, RolledIWebReductionIsCapped)
{
    for (float share : {1.0f, 1.2f}) {
        ResistanceModel t;
        SetForces(t, 0.0f, 0.0f, share * kVplZ);
        const Reduced r = ShearReduced(t);
        ExpectRelative(r.moment[0], 31296172.0, "5.18645e7 - 0.998001 x 235 x 1401.6² / 22.4");
        ExpectRelative(r.axial[0], 341032.42, "669750 - 0.998001 x 235 x 1401.6");
        // 1 - 0.998001 keeps only about four digits in float32: its absolute error is some 1e-7.
        EXPECT_NEAR(r.reducedWebRatio[0], 0.40350877 * 0.001999, 1e-7) << "aw x (1 - 0.998001)";
    }
}

// The web keeps its strength up to |Fz| = Vpl,z / 2 and loses it gradually beyond: no jump.
TEST(ShearReducedResistances, RolledIWebReductionStartsAtHalfThePlasticShear)
{
    ResistanceModel t;
    SetForces(t, 0.0f, 0.0f, 0.5f * kVplZ);
    ExpectRelative(ShearReduced(t).moment[0], kMyR);
    SetForces(t, 0.0f, 0.0f, 0.55f * kVplZ);  // rho_z = 0.1² = 0.01: 5.18645e7 - 0.01 x 20609526.9
    ExpectRelative(ShearReduced(t).moment[0], 51658405.0);
}

// Tube A = 2000, Wpl = 1e5: Nu = 470000, M = 2.35e7, Vpl = 1273.24 tau = 172749.72.
TEST(ShearReducedResistances, TubeScalesByTheShearFactor)
{
    ResistanceModel t;
    t.MakeTube();
    SetForces(t, 0.0f, 0.0f, 0.6f * 172749.72f);  // rho = 0.824 about y, 1 about z
    const Reduced r = ShearReduced(t);
    EXPECT_EQ(r.status, 0);
    ExpectRelative(r.moment[0], 19364000.0, "0.824 x 2.35e7");
    ExpectRelative(r.moment[1], 2.35e7);
    ExpectRelative(r.axial[0], 387280.0, "0.824 x 470000");
    ExpectRelative(r.axial[1], 470000.0);
    EXPECT_EQ(r.webRatio[0], -1.0f);  // a tube has no web ratio
}

// Box 200 x 100 x 6, A = 3456: Nu = 812160, My = 235 x 2e5 = 4.7e7, Vpl,z = 2304 tau = 312600.53,
// aw = min(0.5, (3456 - 1200) / 3456) = 0.5.
TEST(ShearReducedResistances, BoxLosesPartOfItsWebs)
{
    ResistanceModel t;
    t.MakeBox();
    SetForces(t, 0.0f, 0.0f, 0.6f * 312600.53f);  // rho = 0.824 for y
    const Reduced r = ShearReduced(t);
    EXPECT_EQ(r.status, 0);
    ExpectRelative(r.axial[0], 712896.0, "812160 - 0.176 x 235 x 6 x 200 x 2");
    ExpectRelative(r.moment[0], 42036800.0, "4.7e7 - 0.176 x 235 x 6 x 200² x 0.5");
    ExpectRelative(r.axial[1], 812160.0);
    ExpectRelative(r.moment[1], 2.82e7, "235 x 1.2e5");
    ExpectRelative(r.webRatio[0], 0.5);
    ExpectRelative(r.webRatio[1], 0.5);
    ExpectRelative(r.reducedWebRatio[0], 0.412, "0.5 x 0.824");
    ExpectRelative(r.reducedWebRatio[1], 0.5);
}

// An I shape that is not doubly symmetric (type 18) has the shear reduction of the I shapes,
// with Av = 1401.6 as for a rolled one, but no interaction rule. Fz = 0.75 x 2/3 x 2850 tau:
// rho_z = 0.25 as in the rolled case, so the moment is the same 46712118.
TEST(CombinedResistances, AsymmetricIShape)
{
    ResistanceModel t;
    t.Section().Type = 18;
    SetForces(t, 0.0f, 0.0f, 0.75f * 257786.90f);
    const Reduced r = ShearReduced(t);
    EXPECT_EQ(r.status, 0);
    ExpectRelative(r.moment[0], 46712118.0);
    EXPECT_EQ(Interaction(t).status, 6);
}

TEST(CombinedResistances, FlatBarHasNoRule)
{
    ResistanceModel t;
    t.MakeFlatBar();
    SetForces(t, -1000.0f, 100.0f, 100.0f);
    const Reduced r = ShearReduced(t);
    EXPECT_EQ(r.status, 5);
    const Combined c = Interaction(t);
    EXPECT_EQ(c.status, 6);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(c.shearMoment[i], 1e-10f);
        EXPECT_EQ(c.shearAxial[i], 1e-10f);
        EXPECT_EQ(c.axialMoment[i], 1e-10f);
    }
}

TEST(CombinedResistances, PointNotFoundHasNoRule)
{
    ResistanceModel t;
    EXPECT_EQ(ShearReduced(t, 9).status, 5);
    EXPECT_EQ(Interaction(t, 9).status, 6);
}

// Rolled I without shear: MN,y = M up to n = aw Nu / 2 = 0.2017544 Nu, MN,z = M up to n = aw Nu.
TEST(InteractionMomentResistances, RolledIAxialForce)
{
    struct Case {
        double n;  // as a share of Nu
        double my, mz;
    };
    const Case cases[] = {
        {0.0, kMyR, kMzR},
        {0.2, kMyR, kMzR},
        // (1 - 0.5) x My,R / (1 - 0.2017544); (1 - ((0.5 - 0.4035088) / 0.5964912)²) x Mz,R
        {0.5, 32486555.0, 10209024.0},
        {1.0, 1e-10, 1e-10},
        {1.5, 1e-10, 1e-10},
    };
    for (const Case& c : cases) {
        ResistanceModel t;
        SetForces(t, static_cast<float>(-c.n * kNu), 0.0f, 0.0f);
        const Combined r = Interaction(t);
        SCOPED_TRACE(c.n);
        EXPECT_EQ(r.status, 0);
        ExpectRelative(r.axialMoment[0], c.my, "MN,y");
        ExpectRelative(r.axialMoment[1], c.mz, "MN,z");
        ExpectRelative(r.shearMoment[0], kMyR, "no shear, no reduction");
        ExpectRelative(r.shearAxial[0], kNu);
    }
}

// Fz = 0.75 Vpl,z (above Vpl,z / 2): D = 0.25, N = 587406, a = 0.75 aw = 0.3026316,
// M = 46712118; n = 334875: MN,y = (1 - 334875 / 587406) x 46712118 / (1 - 0.1513158).
TEST(InteractionMomentResistances, RolledIHighShearZ)
{
    ResistanceModel t;
    SetForces(t, static_cast<float>(-0.5 * kNu), 0.0f, 0.75f * kVplZ);
    const Combined r = Interaction(t);
    EXPECT_EQ(r.status, 0);
    ExpectRelative(r.shearMoment[0], 46712118.0);
    ExpectRelative(r.shearAxial[0], 587406.0);
    ExpectRelative(r.axialMoment[0], 23662453.0);
    ExpectRelative(r.axialMoment[1], 10209024.0, "Fy = 0: as without shear");
}

// Fy = 0.6 Vpl,y (above Vpl,y / 4): rho_y = 0.824, N = 599438, M = 8638280.4, a = aw;
// n = 334875: n / N = 0.5586489, ((0.5586489 - 0.4035088) / 0.5964912)² = 0.0676458,
// MN,z = 0.9323542 x 8638280.4.
TEST(InteractionMomentResistances, RolledIHighShearY)
{
    ResistanceModel t;
    SetForces(t, static_cast<float>(-0.5 * kNu), 0.6f * kVplY, 0.0f);
    const Combined r = Interaction(t);
    EXPECT_EQ(r.status, 0);
    ExpectRelative(r.shearMoment[1], 8638280.4);
    ExpectRelative(r.shearAxial[1], 599438.0);
    ExpectRelative(r.axialMoment[1], 8053942.7);
    ExpectRelative(r.axialMoment[0], 32486555.0, "Fz = 0: as without shear");
}

// D has no cap: at Fz = 1.2 Vpl,z it is 1.4² = 1.96 (235 x 1401.6² / 22.4 = 20609526.9,
// 235 x 1401.6 = 329376): 5.18645e7 - 1.96 x 20609526.9 and 669750 - 1.96 x 329376.
TEST(InteractionMomentResistances, RolledIWebReductionUncapped)
{
    ResistanceModel t;
    SetForces(t, 0.0f, 0.0f, 1.2f * kVplZ);
    const Combined r = Interaction(t);
    ExpectRelative(r.shearMoment[0], 11469827.0);
    ExpectRelative(r.shearAxial[0], 24173.04);
    ExpectRelative(r.axialMoment[0], 11469827.0, "n = 0 keeps the shear-reduced moment");
}

TEST(InteractionMomentResistances, StatusIsTheShearFlagOfFy)
{
    ResistanceModel t;
    SetForces(t, 0.0f, 1.05f * kVplY, 0.0f);  // beyond Vpl,y (|V| = Vpl itself: ShearReductionFactor)
    const Combined r = Interaction(t);
    EXPECT_EQ(r.status, 1);
    ExpectRelative(r.shearMoment[1], 1.048335e-3, "Mz,R x 1e-10");
    ExpectRelative(r.shearAxial[1], 270250.0, "669750 - (1 - 1e-10) x 235 x 100 x 8.5 x 2");
    ExpectRelative(r.axialMoment[1], 1.048335e-3, "n = 0 keeps the shear-reduced moment");
}

// Tube at n = 0.5 Nu and no shear: MN = 1.04 x (1 - 0.5^1.7) x M = 0.7199025 x 2.35e7.
TEST(InteractionMomentResistances, TubeAtHalfTheAxialResistance)
{
    ResistanceModel t;
    t.MakeTube();
    SetForces(t, -235000.0f, 0.0f, 0.0f);
    const Combined r = Interaction(t);
    EXPECT_EQ(r.status, 0);
    ExpectRelative(r.axialMoment[0], 16917708.0);
    ExpectRelative(r.axialMoment[1], 16917708.0);
    SetForces(t, 0.0f, 0.0f, 0.0f);  // n = 0: 1.04 M is held at M
    ExpectRelative(Interaction(t).axialMoment[0], 2.35e7);
}

// Tube, Fz = 0.6 Vpl: rho = 0.824, N = 387280, M = 19364000; n / N = 0.5 / 0.824 = 0.6067961,
// ^1.7 = 0.4277233: MN,y = 1.04 x 0.5722767 x 19364000.
TEST(InteractionMomentResistances, TubeHighShear)
{
    ResistanceModel t;
    t.MakeTube();
    SetForces(t, -235000.0f, 0.0f, 0.6f * 172749.72f);
    const Combined r = Interaction(t);
    ExpectRelative(r.shearMoment[0], 19364000.0);
    ExpectRelative(r.shearAxial[0], 387280.0);
    ExpectRelative(r.axialMoment[0], 11524634.0);
    ExpectRelative(r.axialMoment[1], 16917708.0, "Fy = 0");
}

// Box: aw = 0.5, n = 0.5 Nu > aw Nu / 2: MN = (1 - 0.5) / (1 - 0.25) x M.
TEST(InteractionMomentResistances, BoxAxialForce)
{
    ResistanceModel t;
    t.MakeBox();
    SetForces(t, -406080.0f, 0.0f, 0.0f);
    const Combined r = Interaction(t);
    EXPECT_EQ(r.status, 0);
    ExpectRelative(r.axialMoment[0], 31333333.0, "2/3 x 4.7e7");
    ExpectRelative(r.axialMoment[1], 18800000.0, "2/3 x 2.82e7");
    SetForces(t, -0.25f * 812160.0f, 0.0f, 0.0f);  // at aw Nu / 2 the moment is kept
    ExpectRelative(Interaction(t).axialMoment[0], 4.7e7);
}

// Box, Fz = 0.6 Vpl,z: rho = 0.824, N = 712896, a = 0.412, M = 42036800; n = 406080:
// MN,y = (1 - 406080 / 712896) / (1 - 0.206) x 42036800 = 0.4303825 / 0.794 x 42036800.
TEST(InteractionMomentResistances, BoxHighShear)
{
    ResistanceModel t;
    t.MakeBox();
    SetForces(t, -406080.0f, 0.0f, 0.6f * 312600.53f);
    const Combined r = Interaction(t);
    ExpectRelative(r.shearAxial[0], 712896.0);
    ExpectRelative(r.shearMoment[0], 42036800.0);
    ExpectRelative(r.axialMoment[0], 22785626.0);
}

// A section without dimensions under load: every resistance defined, none NaN or infinite.
TEST(CombinedResistances, DegenerateSectionGivesNoNaN)
{
    for (void (*make)(ResistanceModel&) :
         {+[](ResistanceModel&) {}, +[](ResistanceModel& t) { t.MakeBox(); }, +[](ResistanceModel& t) { t.MakeTube(); }}) {
        ResistanceModel t;
        make(t);
        NLIB_Section& s = t.Section();
        s.H = s.B = s.T1 = s.T2 = s.R1 = s.Area = 0.0f;
        SetForces(t, -1000.0f, 1000.0f, 1000.0f);
        const Reduced r = ShearReduced(t);
        const Combined c = Interaction(t);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(std::isfinite(r.moment[i]) && std::isfinite(r.axial[i]));
            EXPECT_TRUE(std::isfinite(c.shearMoment[i]) && std::isfinite(c.shearAxial[i]));
            EXPECT_TRUE(std::isfinite(c.axialMoment[i]));
            EXPECT_GE(c.axialMoment[i], 1e-10f);
        }
        EXPECT_EQ(c.status, 1);  // Fy on no shear resistance
    }
}

}  // namespace
