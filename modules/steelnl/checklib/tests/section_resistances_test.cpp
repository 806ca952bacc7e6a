// Axial, bending, shear and torsion resistances at a point, worked by hand. The rolled I is the
// test model's IPE 200-like section: H = 200, B = 100, tw = 5.6, tf = 8.5, r = 12 mm,
// A = 2850 mm², Wel = 1.943e5 / 2.848e4 mm³, Wpl = 2.207e5 / 4.461e4 mm³, fy = 235 N/mm².
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/section_resistances.h"
#include "modules/steelnl/checklib/tests/resistance_fixture.h"

namespace {

using namespace nenlib;

struct Pair {
    float y;
    float z;
};

Pair BendingPair(ResistanceModel& t, int16_t point)
{
    float m[2] = {-1.0f, -1.0f};
    BendingResistances(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, point, m);
    return {m[0], m[1]};
}

struct ShearPair {
    float elastic[2] = {-1.0f, -1.0f};
    float plastic[2] = {-1.0f, -1.0f};
    float area = -1.0f;  // stays -1 when the shape has no shear area
};

ShearPair ShearOf(ResistanceModel& t, int16_t point)
{
    ShearPair s;
    ShearResistances(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, point, s.elastic, s.plastic,
                     &s.area);
    return s;
}

TEST(AxialResistance, YieldOrReducedYieldTimesArea)
{
    ResistanceModel t;
    t.MakeClassFour(2, 200.0f, 100.0f);
    const auto plastic = [&](int16_t p) {
        return PlasticAxialResistance(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, p);
    };
    const auto axial = [&](int16_t p) {
        return AxialResistance(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, p);
    };
    ExpectRelative(plastic(1), 669750.0);  // 235 x 2850
    ExpectRelative(axial(1), 669750.0);
    ExpectRelative(plastic(2), 669750.0);  // the plastic resistance ignores the class
    ExpectRelative(axial(2), 570000.0);    // class 4: 200 x 2850
    EXPECT_EQ(axial(9), 0.0f);             // no such point
    t.Point(3).Fy = 215.0f;                // the point's own strength, not the material's
    ExpectRelative(plastic(3), 612750.0);  // 215 x 2850
    ExpectRelative(axial(3), 612750.0);
    ExpectRelative(axial(0), 570000.0);    // the member: its point of the highest class, point 2
}

TEST(BendingResistances, ByClass)
{
    struct Case {
        int16_t pointClass;
        double y;
        double z;
    };
    const Case cases[] = {
        {1, 5.18645e7, 1.048335e7},  // 235 x 2.207e5, 235 x 4.461e4
        {2, 5.18645e7, 1.048335e7},
        {3, 4.56605e7, 6.6928e6},    // 235 x 1.943e5, 235 x 2.848e4
        {4, 3.886e7, 5.696e6},       // 200 x 1.943e5, 200 x 2.848e4
        {0, 0.001, 0.001},
        {5, 0.001, 0.001},
    };
    for (const Case& c : cases) {
        ResistanceModel t;
        t.MakeClassFour(1, 200.0f, 100.0f);
        t.Point(1).Class = c.pointClass;
        const Pair m = BendingPair(t, 1);
        ExpectRelative(m.y, c.y, "about y");
        ExpectRelative(m.z, c.z, "about z");
    }
}

TEST(BendingResistances, PointNotFoundHasTheNoClassValue)
{
    ResistanceModel t;
    const Pair m = BendingPair(t, 9);
    EXPECT_EQ(m.y, 0.001f);
    EXPECT_EQ(m.z, 0.001f);
}

// Rolled I: Av = 2850 - 2 x 100 x 8.5 + (5.6 + 2 x 12) x 8.5 = 1401.6 mm²; tau = 135.6773.
TEST(ShearResistances, RolledIShape)
{
    ResistanceModel t;
    const ShearPair s = ShearOf(t, 1);
    ExpectRelative(s.elastic[0], 153767.62, "4/3 x 100 x 8.5 x tau");
    ExpectRelative(s.elastic[1], 139042.11, "(200 - 17) x 5.6 x tau");
    ExpectRelative(s.plastic[0], 230651.43, "2 x 100 x 8.5 x tau");
    ExpectRelative(s.plastic[1], 190165.32, "1401.6 x tau");
    ExpectRelative(s.area, 1401.6);
}

// Class 3 keeps the plastic pair; only class 4 replaces it.
TEST(ShearResistances, ClassThreeKeepsThePlasticPair)
{
    ResistanceModel t;
    t.Point(1).Class = 3;
    const ShearPair s = ShearOf(t, 1);
    ExpectRelative(s.plastic[0], 230651.43);
    ExpectRelative(s.plastic[1], 190165.32);
}

// An I shape without the rolled rule (welded IFB, not doubly symmetric) takes 2/3 A tau and
// has no shear area: 2/3 x 2850 x tau.
TEST(ShearResistances, AsymmetricIShapeTakesTheGeneralRule)
{
    ResistanceModel t;
    t.Section().Type = 18;
    const ShearPair s = ShearOf(t, 1);
    ExpectRelative(s.plastic[0], 257786.90);
    ExpectRelative(s.plastic[1], 257786.90);
    EXPECT_EQ(s.area, -1.0f);
}

// Class 4 takes ShearYield = 100 for tau, and the plastic pair is the elastic one.
TEST(ShearResistances, ClassFourTakesTheElasticPairAtTheReducedShearYield)
{
    ResistanceModel t;
    t.MakeClassFour(1, 200.0f, 100.0f);
    const ShearPair s = ShearOf(t, 1);
    ExpectRelative(s.elastic[0], 113333.33, "1133.33 x 100");
    ExpectRelative(s.elastic[1], 102480.0, "1024.8 x 100");
    ExpectRelative(s.plastic[0], 113333.33);
    ExpectRelative(s.plastic[1], 102480.0);
}

TEST(ShearResistances, ByShape)
{
    struct Case {
        const char* shape;
        void (*make)(ResistanceModel&);
        double elasticY, elasticZ, plasticY, plasticZ, area;
    };
    const Case cases[] = {
        // Tee H = B = 100, tw = tf = 10: flange (100 - 10) x 10 = 900, web 100 x 10 = 1000.
        {"tee",
         [](ResistanceModel& t) {
             NLIB_Section& s = t.Section();
             s.Type = kTypeTee1;
             s.H = s.B = 100.0f;
             s.T1 = s.T2 = 10.0f;
         },
         81406.388, 90451.542, 122109.58, 135677.31, 1000.0},  // 2/3 x 900 tau, 2/3 x 1000 tau, 900 tau, 1000 tau
        // Channel H = 200, B = 75, tw = 8.5, tf = 11.5: flange 66.5 x 11.5 = 764.75, web 200 x 8.5 = 1700.
        {"channel",
         [](ResistanceModel& t) {
             NLIB_Section& s = t.Section();
             s.Type = kTypeChannel;
             s.H = 200.0f;
             s.B = 75.0f;
             s.T1 = 8.5f;
             s.T2 = 11.5f;
         },
         138345.63, 204126.52, 207518.45, 230651.43, 1700.0},  // 4/3 x 764.75 tau, 177 x 8.5 tau, 1529.5 tau, 1700 tau
        // Box A = 3456: A tau B / (B + H) = 1152 tau, A tau H / (H + B) = 2304 tau; plastic the same.
        {"box", [](ResistanceModel& t) { t.MakeBox(); }, 156300.26, 312600.53, 156300.26, 312600.53, -1.0},
        // Tube A = 2000: A tau / 2 = 1000 tau, 2 A / pi tau = 1273.24 tau.
        {"tube", [](ResistanceModel& t) { t.MakeTube(); }, 135677.31, 135677.31, 172749.72, 172749.72, -1.0},
        // Flat bar A = 1000: 2/3 A tau every way.
        {"flat bar", [](ResistanceModel& t) { t.MakeFlatBar(); }, 90451.542, 90451.542, 90451.542, 90451.542, -1.0},
    };
    for (const Case& c : cases) {
        ResistanceModel t;
        c.make(t);
        const ShearPair s = ShearOf(t, 1);
        SCOPED_TRACE(c.shape);
        ExpectRelative(s.elastic[0], c.elasticY, "elastic y");
        ExpectRelative(s.elastic[1], c.elasticZ, "elastic z");
        ExpectRelative(s.plastic[0], c.plasticY, "plastic y");
        ExpectRelative(s.plastic[1], c.plasticZ, "plastic z");
        ExpectRelative(s.area, c.area, "shear area");
    }
}

// IPE 200-like: It = 6.98e4 mm⁴, Iw = 1.299e10 mm⁶, E = 210000, G = 81000:
// c = L sqrt(81000 x 6.98e4 / (210000 x 1.299e10)) = L x 1.439647e-3.
class TorsionResistancesTest : public ::testing::Test {
protected:
    ResistanceModel t;
    NLIB_MemberResults& r = t.model.Results;

    void SetUp() override
    {
        NLIB_Section& s = t.Section();
        s.Props[kPropIt] = 6.98e4f;
        s.Props[kPropIw] = 1.299e10f;
        const float moduli[kTorsionModulusCount] = {1000.0f, 2000.0f, 3000.0f, 400.0f, 500.0f, 600.0f};
        for (int i = 0; i < kTorsionModulusCount; ++i) s.TorsionModuli[i] = moduli[i];
        r.TorsionParameter = r.StVenantShare = -7.0f;
        r.TorsionResistanceSv = r.TorsionResistanceW = r.TorsionResistanceF = -7.0f;
    }

    void Run(float length, int16_t point = 1)
    {
        t.model.Member.Length = length;
        TorsionResistances(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, &t.model.Member, &r,
                           point);
    }
};

TEST_F(TorsionResistancesTest, StVenantShareAlongTheTorsionParameter)
{
    Run(4000.0f);  // c = 5.758588, share = (5.758588 - 0.7) x 0.06993007
    ExpectRelative(r.TorsionParameter, 5.758588);
    ExpectRelative(r.StVenantShare, 0.3537474);
    Run(400.0f);  // c = 0.5759 < 0.7
    EXPECT_EQ(r.StVenantShare, 0.0f);
    Run(20000.0f);  // c = 28.79 >= 15
    EXPECT_EQ(r.StVenantShare, 1.0f);
}

TEST_F(TorsionResistancesTest, ResistancesByClass)
{
    Run(4000.0f);  // class 1: plastic moduli
    ExpectRelative(r.TorsionResistanceSv, 135677.31, "tau x 1000");
    ExpectRelative(r.TorsionResistanceW, 271354.63, "tau x 2000");
    ExpectRelative(r.TorsionResistanceF, 705000.0, "235 x 3000");
    t.Point(1).Class = 3;
    Run(4000.0f);
    ExpectRelative(r.TorsionResistanceSv, 54270.925, "tau x 400");
    ExpectRelative(r.TorsionResistanceW, 67838.657, "tau x 500");
    ExpectRelative(r.TorsionResistanceF, 141000.0, "235 x 600");
    t.MakeClassFour(1, 200.0f, 100.0f);
    Run(4000.0f);
    ExpectRelative(r.TorsionResistanceSv, 40000.0, "100 x 400");
    ExpectRelative(r.TorsionResistanceW, 50000.0, "100 x 500");
    ExpectRelative(r.TorsionResistanceF, 120000.0, "200 x 600");
}

TEST_F(TorsionResistancesTest, OtherClassLeavesTheResistances)
{
    t.Point(1).Class = 0;
    Run(4000.0f);
    ExpectRelative(r.StVenantShare, 0.3537474);
    EXPECT_EQ(r.TorsionResistanceSv, -7.0f);
    EXPECT_EQ(r.TorsionResistanceW, -7.0f);
    EXPECT_EQ(r.TorsionResistanceF, -7.0f);
}

TEST_F(TorsionResistancesTest, ShapesInStVenantTorsionAlone)
{
    for (int16_t type : {kTypeAngle1, kTypeAngle2, kTypeTee1, kTypeTee2, kTypeBox, kTypeTube}) {
        t.Section().Type = type;
        r.TorsionParameter = r.StVenantShare = -7.0f;
        Run(400.0f);  // would be c < 0.7 for an I
        EXPECT_EQ(r.StVenantShare, 1.0f) << type;
        EXPECT_EQ(r.TorsionParameter, -7.0f) << type;
    }
    t.Section().Type = kTypeChannel;  // a channel warps
    Run(400.0f);
    EXPECT_EQ(r.StVenantShare, 0.0f);
}

// Iw = 0 with It > 0: the parameter is unbounded, a finite stand-in, and the share is 1.
TEST_F(TorsionResistancesTest, NoWarpingConstantGivesStVenantShareOne)
{
    t.MakeFlatBar();
    Run(400.0f);
    EXPECT_EQ(r.StVenantShare, 1.0f);
    EXPECT_TRUE(std::isfinite(r.TorsionParameter));
    t.Section().Props[kPropIt] = 0.0f;  // no torsion constants at all: no St Venant share, no NaN
    Run(400.0f);
    EXPECT_EQ(r.StVenantShare, 0.0f);
    EXPECT_EQ(r.TorsionParameter, 0.0f);
}

TEST(VonMisesStress, PlaneStress)
{
    EXPECT_FLOAT_EQ(VonMisesStress(100.0f, 0.0f, 0.0f), 100.0f);
    ExpectRelative(VonMisesStress(100.0f, -100.0f, 0.0f), 173.20508, "sqrt(3 x 100²)");
    ExpectRelative(VonMisesStress(0.0f, 0.0f, 100.0f), 173.20508, "sqrt(3) x 100");
    ExpectRelative(VonMisesStress(200.0f, 100.0f, 50.0f), 193.64917, "sqrt(40000 + 10000 - 20000 + 7500)");
}

}  // namespace
