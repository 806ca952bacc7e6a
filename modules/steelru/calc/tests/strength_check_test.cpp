// The section check at one point: which checks each stress state runs, the governing ratio, and
// hand-worked members. Steel 240 (R1 = 240 MPa, Rs1 = 139.2 MPa, k = 0.0341328).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steelru/calc/strength_check.h"
#include "modules/steelru/calc/testing/strength_samples.h"

namespace {

using namespace steelru;
using namespace steelru::strength_testing;

enum Element {
    kNc = 0, kNt = 1, kMy = 2, kMz = 3, kMyMz = 4, kNMy = 5, kNMz = 6, kNMyMz = 7, kMises = 8, kMisesLocY = 9,
    kLocWeb = 11, kLocFlange = 12, kQypl = 13, kQzpl = 14, kMypl = 15, kMzpl = 16, kMyMzpl = 17, kNMypl = 18,
    kNMzpl = 19, kNMyMzpl = 20, kMyplLoc = 21,
};

TEST(SectionResistance, RolledBeamInBendingWithShearElastic)
{
    StrengthInput in = RolledBeamInBending();
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = RunSectionChecks(in, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // UFS[My] = 200 / 240 at corner 1 (the equal corner 2 does not replace it).
    EXPECT_NEAR(r.StrengthRatios[kMy], 0.833333333, 1e-8);
    EXPECT_EQ(r.GoverningFibreY, 1);
    EXPECT_EQ(r.GoverningFibreZ, 1);
    // UFS[Qz] = 60 / 139.2 at mid-height; the elastic branch leaves the mean shear ratios 0.
    EXPECT_NEAR(r.StrengthAux[1], 0.431034483, 1e-8);
    EXPECT_EQ(r.StrengthAux[0], 0.0);
    EXPECT_EQ(r.StrengthRatios[kQzpl], 0.0);
    EXPECT_EQ(r.StrengthRatios[kMypl], 0.0);
    // Mises, shape 10: ky = (0.15 - 0.01)/0.15; s1 = 200·ky = 186.667 MPa with tau_z,mid 60:
    // sqrt(186.667² + 3·60²) = 213.6456 MPa; / (1.15·240) = 0.774078; point 0.
    EXPECT_NEAR(r.StrengthRatios[kMises], 0.774078278, 1e-8);
    EXPECT_EQ(r.MisesPoint, 0);
    EXPECT_NEAR(r.MisesSigma, 1.866666667e8, 1.0);
    // The web panel is not checked at lambda_w = 40·k = 1.365 <= 3.2, but sets the limit 3.2;
    // the beam web ratio is 40 / (3.2/k) = 0.426660, the flange 6 / (0.5/k) = 0.409594 (a = L).
    EXPECT_EQ(r.StrengthRatios[kMisesLocY], 0.0);
    EXPECT_NEAR(r.StrengthRatios[kLocWeb], 0.426660093, 1e-8);
    EXPECT_NEAR(r.StrengthRatios[kLocFlange], 0.409593689, 1e-8);
    EXPECT_EQ(r.Flags, 0);
    // UFS[My] governs (index 3) over the shear ratio UFS[Qz] (index 2).
    EXPECT_EQ(r.StrengthIndex, 3);
    EXPECT_EQ(r.StrengthCase, 2);
    EXPECT_NEAR(out.ratio, 0.833333333, 1e-8);
}

TEST(SectionResistance, RolledBeamInBendingWithShearPlastic)
{
    StrengthInput in = RolledBeamInBending();
    in.plastic.allowed = true;
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = RunSectionChecks(in, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // tau_z,m 50 <= 0.5·139.2: c1 = c = 1.12; 80e3 / (1.12·4e-4·240e6) = 0.744048.
    EXPECT_NEAR(r.StrengthRatios[kMypl], 0.744047619, 1e-8);
    EXPECT_EQ(r.FibreFactors[0], 1.12);
    EXPECT_EQ(r.StrengthRatios[kMy], 0.0);
    // The plastic branch takes the mean shear: 50 / 139.2.
    EXPECT_NEAR(r.StrengthRatios[kQzpl], 0.359195402, 1e-8);
    EXPECT_EQ(r.StrengthAux[1], 0.0);
    // The web is stocky (lambda_w 1.365 < 2.2): no plastic web check.
    EXPECT_EQ(r.StrengthRatios[kMyplLoc], 0.0);
    // Mises (0.774078) now governs, index 9; shear index 4 (UFS[Qzpl]).
    EXPECT_EQ(r.StrengthIndex, 9);
    EXPECT_EQ(r.StrengthCase, 4);
    EXPECT_NEAR(out.ratio, 0.774078278, 1e-8);
}

TEST(SectionResistance, TensionUsesNetAreaCompressionGrossArea)
{
    StrengthInput in = RolledBeamInBending();
    in.stresses = {};
    in.section.netAreaFactor = 0.85;
    in.forces = {-1.0e5, 0.0, 0.0, 0.0, 0.0};
    in.member.stressState = 0;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(CheckSectionResistance(in, r).fault, StrengthFault::None);
    // 1e5 / (0.85·5e-3) = 23.5294 MPa; / 240 = 0.0980392.
    EXPECT_NEAR(r.StrengthRatios[kNt], 0.0980392157, 1e-9);
    EXPECT_EQ(r.StrengthRatios[kNc], 0.0);
    EXPECT_EQ(r.StrengthIndex, 1);

    in.forces.N = 1.0e5;
    in.member.stressState = 4;
    r = PreparedRecord(in);
    ASSERT_EQ(CheckSectionResistance(in, r).fault, StrengthFault::None);
    // 1e5 / 5e-3 = 20 MPa; / 240.
    EXPECT_NEAR(r.StrengthRatios[kNc], 0.0833333333, 1e-9);
    EXPECT_EQ(r.StrengthRatios[kNt], 0.0);
    EXPECT_EQ(r.StrengthIndex, 2);
}

TEST(SectionResistance, ShearOnlyGivesTheMeanShearRatios)
{
    StrengthInput in = RolledBeamInBending();
    in.forces = {0.0, 0.0, 0.0, 2.0e4, 1.0e5};
    in.stresses = {};
    in.stresses.tauYMean = 1.0e7;
    in.stresses.tauZMean = 5.0e7;
    in.stresses.tauZMid = 6.0e7;
    in.member.stressState = 8;
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = CheckSectionResistance(in, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // 10 / 139.2 and 50 / 139.2; nothing else.
    EXPECT_NEAR(r.StrengthRatios[kQypl], 0.0718390805, 1e-9);
    EXPECT_NEAR(r.StrengthRatios[kQzpl], 0.359195402, 1e-8);
    EXPECT_EQ(r.StrengthAux[1], 0.0);
    EXPECT_EQ(r.StrengthRatios[kMises], 0.0);
    EXPECT_EQ(r.StrengthIndex, 0);
    EXPECT_EQ(r.StrengthCase, 4);
    EXPECT_NEAR(out.ratio, 0.359195402, 1e-8);
}

TEST(SectionResistance, EqualRatiosKeepTheLowerIndex)
{
    // Compression of 20 MPa (UFS[Nc] = 20/240) and a mean shear stress with the same ratio: both
    // governing indices are kept, and the result is that common value.
    StrengthInput in = RolledBeamInBending();
    in.forces = {1.0e5, 0.0, 0.0, 0.0, 1.0};
    in.stresses = {};
    in.stresses.sigmaN = 2.0e7;
    in.stresses.tauZMean = 2.0e7 * kRs / kRy;  // the same ratio as the axial one
    in.member.stressState = 4;
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = CheckSectionResistance(in, r);
    EXPECT_NEAR(r.StrengthRatios[kNc], r.StrengthRatios[kQzpl], 1e-15);
    EXPECT_EQ(r.StrengthIndex, 2);
    EXPECT_EQ(r.StrengthCase, 4);
    EXPECT_NEAR(out.ratio, 0.0833333333, 1e-9);
}

// TableArgs keep the areas of the point's last table lookup: a plastic check looks up c (table
// 66) and leaves its Af and Aw over what an earlier lookup left; the elastic branch looks up
// nothing and leaves them.
TEST(SectionResistance, PlasticChecksLeaveTheAreasOfTheirLookup)
{
    const struct {
        const char* what;
        bool plastic;
        int state;
        double flangeArea, webArea;
    } cases[] = {
        {"elastic My", false, 1, 7.0, 8.0},
        {"plastic My", true, 1, 2.0e-3, 3.0e-3},
        {"plastic My and Mz", true, 3, 2.0e-3, 3.0e-3},
    };
    for (const auto& c : cases) {
        StrengthInput in = RolledBeamInBending();
        in.plastic.allowed = c.plastic;
        in.plastic.webArea = 3.0e-3;
        in.forces.Mz = 1.0e3;
        in.member.stressState = c.state;
        CODE_Result r = PreparedRecord(in);
        r.TableArgs = {7.0, 8.0};  // as an earlier lookup left them
        ASSERT_EQ(RunSectionChecks(in, r).fault, StrengthFault::None) << c.what;
        EXPECT_EQ(r.TableArgs[0], c.flangeArea) << c.what;
        EXPECT_EQ(r.TableArgs[1], c.webArea) << c.what;
    }
}

TEST(SectionResistance, TubeInCompressionAndBendingPlastic)
{
    StrengthInput in = Tube();
    in.forces = {3.0e5, 2.0e4, 0.0, 0.0, 1.2e5};
    in.stresses.sigmaN = 5.0e7;
    in.stresses.sigmaY1 = 8.0e7;
    in.stresses.sigmaY2 = -8.0e7;
    in.stresses.tauZMean = 2.0e7;
    in.stresses.tauZMid = 3.0e7;
    in.member.stressState = 5;
    CODE_Result r = PreparedRecord(in);
    const StrengthOutcome out = RunSectionChecks(in, r);
    ASSERT_EQ(out.fault, StrengthFault::None);
    // |N|/(A·Ry) = 3e5/(6e-3·240e6) = 0.208 >= 0.1 and tau 20 <= 0.5·139.2: plastic.
    // e = 50/240 = 0.208333, d = e² = 0.0434028; b = 80/(1.26·240) = 0.264550;
    // corner 1: 0.0434028 + 0.264550 = 0.307953.
    EXPECT_NEAR(r.StrengthRatios[kNMypl], 0.307953042, 1e-8);
    EXPECT_EQ(r.StrengthRatios[kNMy], 0.0);
    EXPECT_EQ(r.GoverningFibreY, 1);
    EXPECT_EQ(r.PlasticN, 2.0);
    EXPECT_EQ(r.PlasticCx, 1.26);
    // Tubes (family 12) take no combined-stress check; the mean shear 20 / 139.2.
    EXPECT_EQ(r.StrengthRatios[kMises], 0.0);
    EXPECT_NEAR(r.StrengthRatios[kQzpl], 0.143678161, 1e-8);
    EXPECT_EQ(r.StrengthIndex, 13);
    EXPECT_NEAR(out.ratio, 0.307953042, 1e-8);
}

TEST(SectionResistance, TubeElasticAboveRy530)
{
    StrengthInput in = Tube();
    in.material.Ry = 5.4e8;
    in.material.Rs = 0.58 * 5.4e8;
    in.forces = {3.0e5, 2.0e4, 0.0, 0.0, 0.0};
    in.stresses.sigmaN = 5.0e7;
    in.stresses.sigmaY1 = 8.0e7;
    in.stresses.sigmaY2 = -8.0e7;
    in.member.stressState = 5;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(CheckSectionResistance(in, r).fault, StrengthFault::None);
    // (50 + 80) / 540 = 0.240741 at corner 1.
    EXPECT_NEAR(r.StrengthRatios[kNMy], 0.240740741, 1e-8);
    EXPECT_EQ(r.StrengthRatios[kNMypl], 0.0);
}

// Which branch each stress state takes at the boundaries of its gates. Ry 256 MPa and A 2^-7 m²
// make |N|/(A·Ry) exact; Rs 150 MPa makes 0.5 Rs = 75 and 0.9 Rs = 135 MPa exact.
struct GateCase {
    const char* name;
    int state;
    double n;
    double tauY;
    double tauZ;
    double ry;
    bool allowed;
    int expected;   // element that must be above 0
    int otherwise;  // element of the other branch, which must stay 0
};

class PlasticGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(PlasticGates, TakeTheirBranch)
{
    const GateCase& c = GetParam();
    StrengthInput in = RolledBeamInBending();
    in.material = {c.ry, 1.5e8, kE, 1.0, 1.0};
    in.section.area = 0.0078125;
    const bool y = c.state == 1 || c.state == 3 || c.state == 5 || c.state == 7;
    const bool z = c.state == 2 || c.state == 3 || c.state == 6 || c.state == 7;
    in.forces = {c.n, y ? 1.0e4 : 0.0, z ? 1.0e3 : 0.0, c.tauY == 0.0 ? 0.0 : 1.0e4, c.tauZ == 0.0 ? 0.0 : 1.0e4};
    in.stresses = {};
    in.stresses.sigmaN = c.n / in.section.area;
    in.stresses.sigmaY1 = y ? 2.5e7 : 0.0;
    in.stresses.sigmaY2 = y ? -2.5e7 : 0.0;
    in.stresses.sigmaZ1 = z ? 1.3e7 : 0.0;
    in.stresses.sigmaZ2 = z ? -1.3e7 : 0.0;
    in.stresses.tauYMean = c.tauY;
    in.stresses.tauZMean = c.tauZ;
    in.plastic.allowed = c.allowed;
    in.member.stressState = c.state;
    CODE_Result r = PreparedRecord(in);
    ASSERT_EQ(CheckSectionResistance(in, r).fault, StrengthFault::None);
    EXPECT_GT(r.StrengthRatios[c.expected], 0.0) << c.name;
    EXPECT_EQ(r.StrengthRatios[c.otherwise], 0.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    StateTable, PlasticGates,
    ::testing::Values(
        GateCase{"bending y, allowed", 1, 0.0, 0.0, 1.0e7, 2.56e8, true, kMypl, kMy},
        GateCase{"bending y, not allowed", 1, 0.0, 0.0, 1.0e7, 2.56e8, false, kMy, kMypl},
        GateCase{"bending y, tau_z at 0.9 Rs", 1, 0.0, 0.0, 1.35e8, 2.56e8, true, kMypl, kMy},
        GateCase{"bending y, tau_z above 0.9 Rs", 1, 0.0, 0.0, 1.3500001e8, 2.56e8, true, kMy, kMypl},
        GateCase{"bending y, tau_y does not gate", 1, 0.0, 1.4e8, 1.0e7, 2.56e8, true, kMypl, kMy},
        GateCase{"bending z, tau_y at 0.9 Rs", 2, 0.0, -1.35e8, 0.0, 2.56e8, true, kMzpl, kMz},
        GateCase{"bending z, tau_y above 0.9 Rs", 2, 0.0, -1.3500001e8, 0.0, 2.56e8, true, kMz, kMzpl},
        GateCase{"bending y, Ry 530 MPa", 1, 0.0, 0.0, 0.0, 5.3e8, true, kMypl, kMy},
        GateCase{"bending y, Ry 540 MPa", 1, 0.0, 0.0, 0.0, 5.4e8, true, kMy, kMypl},
        GateCase{"biaxial, tau at 0.5 Rs", 3, 0.0, 7.5e7, -7.5e7, 2.56e8, true, kMyMzpl, kMyMz},
        GateCase{"biaxial, tau_y 0.6 Rs", 3, 0.0, 9.0e7, 0.0, 2.56e8, true, kMyMz, kMyMzpl},
        GateCase{"biaxial, tau_z -0.6 Rs", 3, 0.0, 0.0, -9.0e7, 2.56e8, true, kMyMz, kMyMzpl},
        GateCase{"biaxial, not allowed", 3, 0.0, 0.0, 0.0, 2.56e8, false, kMyMz, kMyMzpl},
        GateCase{"N My, axial 0.05", 5, 1.0e5, 0.0, 0.0, 2.56e8, false, kNMy, kNMypl},
        GateCase{"N My, axial 0.1", 5, 2.0e5, 0.0, 0.0, 2.56e8, false, kNMypl, kNMy},
        GateCase{"N My, tension axial 0.1", 5, -2.0e5, 0.0, 0.0, 2.56e8, false, kNMypl, kNMy},
        GateCase{"N My, tau_z 0.6 Rs", 5, 2.0e5, 0.0, 9.0e7, 2.56e8, false, kNMy, kNMypl},
        GateCase{"N My, Ry 540 MPa", 5, 4.3e5, 0.0, 0.0, 5.4e8, false, kNMy, kNMypl},
        GateCase{"N Mz, tau_y 0.5 Rs", 6, 2.0e5, 7.5e7, 0.0, 2.56e8, false, kNMzpl, kNMz},
        GateCase{"N Mz, tau_y 0.6 Rs", 6, 2.0e5, 9.0e7, 0.0, 2.56e8, false, kNMz, kNMzpl},
        GateCase{"N My Mz, axial 0.1", 7, 2.0e5, 0.0, 0.0, 2.56e8, false, kNMyMzpl, kNMyMz},
        GateCase{"N My Mz, tau_z 0.6 Rs", 7, 2.0e5, 0.0, 9.0e7, 2.56e8, false, kNMyMz, kNMyMzpl}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return "Case" + std::to_string(info.index); });

// A check with demand and a divisor that is not positive makes the point not checkable.
TEST(SectionResistance, UnusableDataIsAFaultNeverARatio)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        void (*mutate)(StrengthInput&);
        StrengthFault fault;
    } cases[] = {
        {"Ry 0", [](StrengthInput& in) { in.material.Ry = 0.0; }, StrengthFault::DesignStrength},
        {"Rs negative", [](StrengthInput& in) { in.material.Rs = -1.0; }, StrengthFault::DesignStrength},
        {"gammaN 0", [](StrengthInput& in) { in.material.gammaN = 0.0; }, StrengthFault::DesignStrength},
        {"gammaC1 NaN", [](StrengthInput& in) { in.material.gammaC1 = nan; }, StrengthFault::DesignStrength},
        {"E 0 for the plate limits", [](StrengthInput& in) { in.material.E = 0.0; }, StrengthFault::DesignStrength},
        {"plastic modulus 0",
         [](StrengthInput& in) {
             in.plastic.allowed = true;
             in.section.modulusY2 = 0.0;
         },
         StrengthFault::SectionValue},
        {"fibre 0 of the equivalent stress", [](StrengthInput& in) { in.section.fibreY2 = 0.0; },
         StrengthFault::SectionValue},
        {"stress not finite", [](StrengthInput& in) { in.stresses.sigmaY1 = nan; }, StrengthFault::SectionValue},
    };
    for (const auto& c : cases) {
        StrengthInput in = RolledBeamInBending();
        c.mutate(in);
        CODE_Result r = PreparedRecord(in);
        const StrengthOutcome out = RunSectionChecks(in, r);
        EXPECT_EQ(out.fault, c.fault) << c.name;
        EXPECT_EQ(out.ratio, 0.0) << c.name;
        for (double v : r.StrengthRatios) EXPECT_TRUE(std::isfinite(v)) << c.name;
    }
}

TEST(SectionResistance, AxialForceWithoutAreaIsAFault)
{
    StrengthInput in = Tube();
    in.forces = {3.0e5, 0.0, 0.0, 0.0, 0.0};
    in.stresses.sigmaN = 5.0e7;
    in.section.area = 0.0;
    in.member.stressState = 4;
    CODE_Result r;
    EXPECT_EQ(CheckSectionResistance(in, r).fault, StrengthFault::SectionValue);

    // In tension it is the net area that divides.
    in = Tube();
    in.forces = {-3.0e5, 0.0, 0.0, 0.0, 0.0};
    in.section.netAreaFactor = 0.0;
    in.member.stressState = 0;
    r = CODE_Result{};
    EXPECT_EQ(CheckSectionResistance(in, r).fault, StrengthFault::SectionValue);
}

TEST(SectionResistance, NoForcesNoRatioAndNoFault)
{
    StrengthInput in = Tube();
    in.material = {};  // nothing divides when there is no demand
    CODE_Result r;
    const StrengthOutcome out = CheckSectionResistance(in, r);
    EXPECT_EQ(out.fault, StrengthFault::None);
    EXPECT_EQ(out.ratio, 0.0);
    EXPECT_EQ(r.StrengthIndex, 0);
    EXPECT_EQ(r.StrengthCase, 0);
}

}  // namespace
