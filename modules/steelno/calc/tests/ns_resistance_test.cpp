// Section resistances and the UFS rows: an IPE 300 of S235 in class 1 (fy/γM0 = 235/1.1 MPa),
// a circular and a rectangular hollow section; every expected value worked by hand.
#include <gtest/gtest.h>

#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/ns_resistance.h"
#include "modules/steelno/calc/tests/ns_step_point.h"

namespace {

using steelno::BiaxialExponentPair;
using steelno::testing::ExpectHandValue;
using steelno::testing::NsStepPoint;

// Wpl,y·fy/γM0 = 628.4e-6·235e6/1.1; Wpl,z: 125.2e-6·235e6/1.1; A·fy/γM0 = 53.81e-4·235e6/1.1.
constexpr double kIpeMplDY = 134249.091;
constexpr double kIpeMplDZ = 26747.2727;
constexpr double kIpeNplD = 1149577.27;

struct IpeResistancePoint : NsStepPoint {
    explicit IpeResistancePoint(SHORT forceCase)
    {
        steelno::testing::SetRolledIpe300(*this);
        r.ForceCase = forceCase;
    }
    double Check()
    {
        steelno::ComputeSectionResistances(p);
        return steelno::CheckSectionResistance(p);
    }
};

TEST(NsSectionResistance, IpeInBendingAndShearThroughTheUfsRows)
{
    IpeResistancePoint t(1);
    t.p.forces = {0.0, 100e3, 0.0, 0.0, 240e3};
    const double ufs = t.Check();
    const steelno::CODE_Result& r = t.r;
    // Av,z = A − 2b·tf + (tw + 2r)·tf = 53.81e-4 − 32.1e-4 + 0.0371·0.0107
    ExpectHandValue(r.AvZ, 2.56797e-3, "AvZ");
    // Vd,z = 235e6/√3 · 2.56797e-3/1.1
    ExpectHandValue(r.VdZ, 316741.155, "VdZ");
    ExpectHandValue(r.MdY, kIpeMplDY, "MdY");
    // e = 240e3/316741.155 = 0.757717, ρ = (2e − 1)² = 0.265671;
    // MVd,y = (628.4e-6 − ρ·Av,z²/(4·0.0071))·235e6/1.1 = (628.4e-6 − 0.265671·2.32200e-4)·213.636e6
    ExpectHandValue(r.MVdY, 121070.130, "MVdY");
    ExpectHandValue(r.UfsMy, 0.744884, "UFS[My] = 100e3/134249.091");
    ExpectHandValue(r.UfsVz, 0.757717, "UFS[Vz]");
    ExpectHandValue(r.UfsMyVz, 0.825968, "UFS[My_Vz] = 100e3/121070.130");
    EXPECT_EQ(r.UfsVy, 0.0);
    EXPECT_EQ(r.UfsN, 0.0);
    EXPECT_EQ(r.UfsGoverning, 2);
    EXPECT_EQ(r.UfsShearGoverning, 3);
    ExpectHandValue(ufs, 0.825968, "the larger group");
    EXPECT_FALSE(t.p.Refused());
}

TEST(NsSectionResistance, ShearReducesTheMomentOnlyAboveHalfItsResistance)
{
    const struct {
        double share;  // Vz/Vd,z
        double MVdY;
    } cases[] = {
        {0.5, 0.0},
        // ρ = 0.2² = 0.04: (628.4e-6 − 0.04·2.32200e-4)·235e6/1.1
        {0.6, 132264.839},
    };
    for (const auto& c : cases) {
        IpeResistancePoint t(1);
        t.Check();
        t.p.forces = {0.0, 50e3, 0.0, 0.0, c.share * t.r.VdZ};
        t.Check();
        ExpectHandValue(t.r.MVdY, c.MVdY, "MVdY");
        ExpectHandValue(t.r.UfsMyVz, c.MVdY > 0.0 ? 50e3 / c.MVdY : 0.0, "UFS[My_Vz]");
    }
}

// A shear at or beyond its resistance leaves no moment resistance: MVd is 0, never negative,
// and a moment on it exhausts the row (at least 1, as far as the shear is exceeded).
TEST(NsSectionResistance, ShearBeyondTheResistanceExhaustsTheReducedMomentRow)
{
    // CHS 168.3×8 (family 13, group 4): A = π(D − t)t = 4.02878e-3, Wpl = (D³ − (D − 2t)³)/6 =
    // 2.05739e-4; Av = 2A/π = 2.5648e-3, Vd = 235e6/√3·2.5648e-3/1.1 = 316350.157.
    const struct {
        double share;
        double ratio;
    } cases[] = {{1.0, 1.0}, {1.2, 1.2}};
    for (const auto& c : cases) {
        NsStepPoint t;
        steelno::testing::SetRolledIpe300(t);
        steelsect::SectionData s;
        s.h = s.b = 0.1683;
        s.tw = s.tf = 0.008;
        s.A = 4.02878e-3;
        t.Section(s);
        t.p.shape = 36;
        t.p.sectionGroup = 4;
        t.r.SectionFamily = 13;
        t.r.WplY = t.r.WplZ = 2.05739e-4;
        t.r.ForceCase = 3;
        steelno::ComputeSectionResistances(t.p);
        ExpectHandValue(t.r.VdZ, 316350.157, "Vd");
        t.p.forces = {0.0, 10e3, 10e3, c.share * t.r.VdY, c.share * t.r.VdZ};
        steelno::ComputeSectionResistances(t.p);
        steelno::CheckSectionResistance(t.p);
        EXPECT_EQ(t.r.MVdY, 0.0);
        EXPECT_EQ(t.r.MVdZ, 0.0);
        ExpectHandValue(t.r.UfsMyVz, c.ratio, "UFS[My_Vz]");
        ExpectHandValue(t.r.UfsMzVy, c.ratio, "UFS[Mz_Vy]");
        EXPECT_FALSE(t.p.Refused());
    }
}

TEST(NsSectionResistance, AxialForceReducesThePlasticMomentsOfAnIBeyondTheWebShare)
{
    // aw = (A − 2b·tf)/A = (53.81 − 32.1)/53.81 = 0.403457 = a
    const struct {
        double n;
        double MNdY;
        double MNdZ;
    } cases[] = {
        // n ≤ a: MNd,y = MplD,y(1 − n)/(1 − a/2) = 1.00202·MplD,y, capped at MplD,y; MNd,z = MplD,z(1 − n²)
        {0.2, kIpeMplDY, 25677.3818},
        // n just below a: MNd,y = MplD,y·0.596544/0.798272, MNd,z = MplD,z(1 − 0.403456²)
        {0.403456, 100323.599, 22393.4388},
        // just above a the z formula starts from MplD,z again (kept: the jump at n = a)
        {0.403458, 100323.263, 26747.2727},
        // n > a: MNd,y = MplD,y·0.4/0.798272; MNd,z = MplD,z(1 − ((0.6 − a)/(1 − a))²) = MplD,z·0.891449
        {0.6, 67269.8739, 23843.8363},
    };
    for (const auto& c : cases) {
        IpeResistancePoint t(5);
        t.p.forces = {c.n * kIpeNplD, 1e3, 0.0, 0.0, 0.0};
        t.Check();
        ExpectHandValue(t.r.NplD, kIpeNplD, "NplD");
        ExpectHandValue(t.r.MNdY, c.MNdY, "MNdY");
        ExpectHandValue(t.r.MNdZ, c.MNdZ, "MNdZ");
    }
}

TEST(NsSectionResistance, AxialForceAndBendingRowsOfAClassOneI)
{
    const struct {
        double N;
        double UfsNMy;
    } cases[] = {
        // n = 200e3/1149577.27 = 0.173977 below a: MNd,y = MplD,y; 100e3/134249.091
        {200e3, 0.744884},
        // |N| ≥ NR: n² + |My|/MplD,y = 1.44 + 0.744884
        {1.2 * kIpeNplD, 2.184884},
    };
    for (const auto& c : cases) {
        IpeResistancePoint t(5);
        t.p.forces = {c.N, 100e3, 0.0, 0.0, 0.0};
        t.Check();
        ExpectHandValue(t.r.UfsN, c.N / kIpeNplD, "UFS[N]");
        ExpectHandValue(t.r.UfsNMy, c.UfsNMy, "UFS[N_My]");
    }
}

TEST(NsSectionResistance, FlangesCarryTheMomentUnderHighShearWithAxialForce)
{
    IpeResistancePoint t(5);
    t.p.forces = {200e3, 100e3, 0.0, 0.0, 240e3};
    t.Check();
    // MdY,fl = b·tf·(h − tf)·fy/γM1 = 0.15·0.0107·0.2893·235e6/1.1 = 99197.025; MNd,y = MplD,y;
    // ρ = 0.265671: 100e3/(99197.025 + (134249.091 − 99197.025)·0.734329)
    ExpectHandValue(t.r.MdYfl, 99197.025, "MdYfl");
    ExpectHandValue(t.r.UfsNMyVz, 0.800405, "UFS[N_My_Vz]");
}

TEST(NsSectionResistance, TensionTakesTheNetSectionWhereItIsWeaker)
{
    const struct {
        double anetto;
        double NuD;
        double NtD;
    } cases[] = {
        // NuD = 0.9·k·A·fu/γM2 = 0.9·0.85·53.81e-4·360e6/1.25 > NplD
        {0.85, 1185541.92, kIpeNplD},
        {0.8, 1115804.16, 1115804.16},
    };
    for (const auto& c : cases) {
        IpeResistancePoint t(0);
        t.in.def.params.Anetto = c.anetto;
        t.p.forces = {-500e3, 0.0, 0.0, 0.0, 0.0};
        t.Check();
        ExpectHandValue(t.r.NuD, c.NuD, "NuD");
        ExpectHandValue(t.r.NtD, c.NtD, "NtD");
        ExpectHandValue(t.r.UfsN, 500e3 / c.NtD, "UFS[N]");
        EXPECT_EQ(t.r.UfsGoverning, 1);
    }
}

TEST(NsSectionResistance, BiaxialExponentsBySectionGroup)
{
    const struct {
        SHORT group;
        double n;
        double alpha;
        double beta;
    } cases[] = {
        {1, 0.1, 2.0, 1.0},
        {1, 0.2, 2.0, 1.0},  // β = 5n takes over above 0.2, continuously
        {1, 0.3, 2.0, 1.5},
        {8, 0.4, 2.0, 2.0},
        {9, 0.4, 2.0, 2.0},
        {2, 0.5, 2.31358885, 2.31358885},  // 1.66/(1 − 1.13·0.25)
        {3, 0.8, 5.99710983, 5.99710983},  // 1.66/(1 − 1.13·0.64)
        {3, 0.81, 6.0, 6.0},
        {4, 0.7, 2.0, 2.0},
        {6, 0.5, 1.955, 1.955},  // 1.73 + 1.8·0.125
        {5, 0.0, 1.73, 1.73},
    };
    for (const auto& c : cases) {
        NsStepPoint t;
        t.p.sectionGroup = c.group;
        const BiaxialExponentPair e = steelno::BiaxialExponents(t.p, c.n);
        ExpectHandValue(e.alpha, c.alpha, "alpha");
        ExpectHandValue(e.beta, c.beta, "beta");
    }
}

TEST(NsSectionResistance, RectangularHollowSectionInCompressionAndBiaxialBending)
{
    // RHS 200×100×8 of S355, shape 31 (family 11, group 3), sharp corners:
    // A = 2t(h + b) − 4t² = 4.544e-3; Wpl,y = b·t(h − t) + t(h − 2t)²/2 = 2.89024e-4;
    // Wpl,z = h·t(b − t) + t(b − 2t)²/2 = 1.75424e-4.
    NsStepPoint t;
    steelno::testing::SetRolledIpe300(t);
    steelsect::SectionData s;
    s.h = 0.2;
    s.b = 0.1;
    s.tw = s.tf = 0.008;
    s.A = 4.544e-3;
    t.Section(s);
    t.p.shape = 31;
    t.p.sectionGroup = 3;
    steelno::CODE_Result& r = t.r;
    r.SectionFamily = 11;
    r.Fy = 355e6;
    r.WplY = 2.89024e-4;
    r.WplZ = 1.75424e-4;
    r.ForceCase = 7;
    t.p.forces = {300e3, 40e3, 15e3, 0.0, 0.0};
    steelno::ComputeSectionResistances(t.p);
    const double ufs = steelno::CheckSectionResistance(t.p);
    // NplD = 4.544e-3·355e6/1.1 = 1466472.73, n = 0.204573; MplD,y = 93275.9273, MplD,z = 56614.1091
    ExpectHandValue(r.UfsN, 0.204573, "UFS[N]");
    // aw = (A − 2b·t)/A = 0.647887 → a = 0.5: MNd,y = MplD,y·0.795427/0.75, capped at MplD,y
    ExpectHandValue(r.MNdY, 93275.9273, "MNdY");
    // af = (A − 2h·t)/A = 0.295775: MNd,z = MplD,z·0.795427/0.852113
    ExpectHandValue(r.MNdZ, 52847.9627, "MNdZ");
    // α = β = 1.66/(1 − 1.13n²) = 1.742399; (40e3/93275.9273)^α + (15e3/52847.9627)^α
    ExpectHandValue(r.ExpAlpha, 1.742399, "alpha");
    ExpectHandValue(r.ExpBeta, 1.742399, "beta");
    ExpectHandValue(r.UfsBiax, 0.340154, "UFS[N_My_Mz]");
    ExpectHandValue(r.UfsMy, 0.428835, "UFS[My] = 40e3/93275.9273");
    ExpectHandValue(r.UfsMz, 0.264952, "UFS[Mz] = 15e3/56614.1091");
    EXPECT_EQ(r.UfsGoverning, 2);
    ExpectHandValue(ufs, 0.428835, "largest");
}

}  // namespace

namespace {

// No ratio stands on a vanished resistance: a demand on it makes the point not checkable, and
// no demand gives 0.
TEST(NsSectionResistance, VanishedResistanceUnderDemandRefusesThePoint)
{
    const struct {
        const char* name;
        SHORT forceCase;
        steelno::NsForces forces;
        double WplY;
        double anetto;
        LONG reason;
    } cases[] = {
        {"My on no plastic modulus", 1, {0.0, 10e3, 0.0, 0.0, 0.0}, 0.0, 1.0, steelno::kReasonNotEvaluable},
        {"no My on no plastic modulus", 4, {10e3, 0.0, 0.0, 0.0, 0.0}, 0.0, 1.0, 0},
        {"tension without a net area", 0, {-10e3, 0.0, 0.0, 0.0, 0.0}, 628.4e-6, 0.0, steelno::kReasonInvalidFactor},
        {"compression without a net area", 4, {10e3, 0.0, 0.0, 0.0, 0.0}, 628.4e-6, 0.0, 0},
    };
    for (const auto& c : cases) {
        IpeResistancePoint t(c.forceCase);
        t.r.WplY = c.WplY;
        t.in.def.params.Anetto = c.anetto;
        t.p.forces = c.forces;
        t.Check();
        EXPECT_EQ(t.p.reason, c.reason) << c.name;
        EXPECT_EQ(t.r.UfsMy, 0.0) << c.name;
    }
}

TEST(NsSectionResistance, ShearOnASectionWithoutShearAreaRefusesThePoint)
{
    // Shape 0 (family 0, group 5) takes its shear areas from the host, which gives none here.
    const double shears[] = {0.0, 5e3};
    for (const double Vz : shears) {
        IpeResistancePoint t(8);
        t.p.shape = 0;
        t.p.sectionGroup = 5;
        t.r.SectionFamily = 0;
        t.p.forces = {0.0, 0.0, 0.0, 0.0, Vz};
        EXPECT_EQ(t.Check(), 0.0);
        EXPECT_EQ(t.p.reason, Vz > 0.0 ? steelno::kReasonNotEvaluable : 0) << Vz;
    }
}

}  // namespace
