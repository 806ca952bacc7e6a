// Slenderness, built-up columns, kc and the stability combinations, over the members
// tests/data/stab_column.json (solid 100 x 200 mm, kind 43) with the blocks of a step set by hand.
// Expected values are worked from the formulas; the arithmetic is beside each.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_stop_reasons.h"
#include "common/timberfw/tests/ec5_stability_fixture.h"

namespace {

using timberfw::kFlagBuiltUpNotTwoPart;
using timberfw::kFlagDesignDataInvalid;
using timberfwtest::LoadTestMember;

class BucklingTest : public timberfwtest::StabilityFixture {
protected:
    void SetUp() override { BindColumn(43); }

    void BindColumn(LONG shapeIndex, LONG loadDuration = 2)
    {
        auto model = LoadTestMember("stab_column.json");
        model->section.shapeIndex = shapeIndex;
        model->pointInfo[8] = loadDuration;
        Bind(model);
    }

    void EndSection(double b, double h, double A, double Iy, double Iz, double gap = 0.0)
    {
        section_.bEnd = b;
        section_.hEnd = h;
        section_.AEnd = A;
        section_.IyEnd = Iy;
        section_.IzEnd = Iz;
        section_.c = gap;
    }
    // The end section of the column: A = 0.02, Iy = 0.1 * 0.2^3 / 12, Iz = 0.2 * 0.1^3 / 12.
    void SolidEndSection() { EndSection(0.1, 0.2, 0.02, 6.666666666666667e-5, 1.6666666666666667e-5); }
    // Two parts 50 x 200 mm with a gap of 50 mm: A = 2 * 0.05 * 0.2 = 0.02,
    // Iy = 2 * 0.05 * 0.2^3 / 12, Iz = 0.2 * (0.15^3 - 0.05^3) / 12 = 5.41667e-5.
    void TwoPartEndSection() { EndSection(0.05, 0.2, 0.02, 6.666666666666667e-5, 5.416666666666667e-5, 0.05); }

    // fc0k / E005d = pi^2 * 1e-4, so lambda_rel = sqrt(fc0k / (pi^2 E / lambda^2)) = lambda / 100.
    void MaterialForLambdaRelHundredth()
    {
        section_.E005d = 1.0e10;
        engine_.Material().fc0k = 9.869604401089358e6;
    }

    void Slenderness(double Ly, double Lz, double muY, double muZ)
    {
        double lambdaY = -1.0, lambdaZ = -1.0;
        engine_.ComputeSlenderness(Ly, Lz, muY, muZ, lambdaY, lambdaZ);
        EXPECT_EQ(lambdaY, record_.LambdaY);
        EXPECT_EQ(lambdaZ, record_.LambdaZ);
    }
};

TEST_F(BucklingTest, SlendernessIsTheMagnitudeOfMuLOverTheRadiusOfGyration)
{
    SolidEndSection();
    const struct {
        double Ly, Lz, muY, muZ, lambdaY, lambdaZ;
    } cases[] = {
        // 3 / sqrt(6.6667e-5 / 0.02) = 3 / 0.057735 = 51.9615; 3 / sqrt(8.3333e-4) = 103.9230
        {3.0, 3.0, 1.0, 1.0, 51.96152, 103.92305},
        // y and z lengths kept apart: 1.5 * 2 about y, 0.5 * 3 about z
        {2.0, 3.0, 1.5, 0.5, 51.96152, 51.96152},
        // a negative coefficient counts by its magnitude
        {3.0, 3.0, -1.0, -1.0, 51.96152, 103.92305},
    };
    for (const auto& c : cases) {
        Slenderness(c.Ly, c.Lz, c.muY, c.muZ);
        EXPECT_NEAR(record_.LambdaY, c.lambdaY, 1e-4);
        EXPECT_NEAR(record_.LambdaZ, c.lambdaZ, 1e-4);
    }
    EXPECT_EQ(record_.CheckFlags, 0);
}

TEST_F(BucklingTest, NoSecondMomentGivesNoSlenderness)
{
    SolidEndSection();
    section_.IyEnd = 1e-12;
    section_.IzEnd = 0.0;
    Slenderness(3.0, 3.0, 1.0, 1.0);
    EXPECT_EQ(record_.LambdaY, 0.0);
    EXPECT_EQ(record_.LambdaZ, 0.0);
}

// Two parts about z, l = 4 m, connections at 0.25, 0.5 and 0.75 of it, the point at 0.6: the bay
// is (0.75 - 0.5) * 4 = 1 m, lambda1 = sqrt(12) * 1 / 0.05 = 69.282 (lambda1^2 = 4800), lambda_z
// = 4 / sqrt(5.41667e-5 / 0.02) = 76.8615 (lambda_z^2 = 5907.692), lambda_ef = sqrt(eta * 4800 +
// 5907.692). Load-duration data 0 to 2 read the long-term column, 3 to 5 the short-term one.
TEST_F(BucklingTest, BuiltUpColumnAboutZTakesEtaFromTheLoadDurationColumn)
{
    const struct {
        SHORT fourrTypeBits, lEffectBits;
        LONG duration;
        double lambdaZ;  // sqrt(eta * 4800 + 5907.692)
    } cases[] = {
        {0x0, 0x0, 1, 103.47798},  // packs, glued: eta 1.0
        {0x0, 0x2, 0, 158.45407},  // packs, nailed, permanent: 4.0
        {0x0, 0x2, 2, 158.45407},  // long-term: 4.0
        {0x0, 0x2, 3, 142.50506},  // medium-term: 3.0
        {0x0, 0x8, 2, 150.69072},  // packs, bolted: 3.5
        {0x0, 0x8, 4, 133.81963},  // 2.5
        {0x2, 0x0, 1, 142.50506},  // gussets, glued: 3.0
        {0x2, 0x0, 5, 124.52989},  // 2.0
        {0x2, 0x2, 1, 186.30001},  // gussets, nailed: 6.0
        {0x2, 0x8, 3, 165.85443},  // gussets, bolted: 4.5
        {0x2, 0x8, 7, 165.85443},  // beyond instantaneous: the short-term column
        {0x2, 0x8, -1, 186.30001}, // below permanent: the long-term column
    };
    for (const auto& c : cases) {
        BindColumn(44, c.duration);
        SelectPoint(1);  // at 0.6
        TwoPartEndSection();
        definition_.FireBits = 0x10;
        definition_.FourrTypeBits = c.fourrTypeBits;
        definition_.LEffectBits = c.lEffectBits;
        definition_.LengthFactor[1] = 4.0;
        definition_.CodeData.IntBracesBits = 0x2;
        definition_.CodeData.IntBracesZ = {0.25, 0.5, 0.75};
        record_.BuckLaz = 0.0;
        Slenderness(4.0, 4.0, 1.0, 1.0);
        EXPECT_NEAR(record_.LambdaZ, c.lambdaZ, 1e-4) << c.fourrTypeBits << " " << c.lEffectBits << " " << c.duration;
        EXPECT_DOUBLE_EQ(record_.BuckLaz, 1.0);
        EXPECT_EQ(record_.BuckLay, 0.0);
        EXPECT_EQ(record_.CheckFlags, 0);
    }
}

// In fire the part width is the smaller residual part, 30 mm: lambda1 = sqrt(12) / 0.03,
// lambda1^2 = 13333.33; with eta 1.0 lambda_ef = sqrt(13333.33 + 5907.692) = 138.712.
TEST_F(BucklingTest, BuiltUpColumnInFireTakesTheNarrowerResidualPart)
{
    BindColumn(44);
    SelectPoint(1);
    TwoPartEndSection();
    record_.IsFire = 1;
    record_.FirePartB2a = 0.04;
    record_.FirePartB2b = 0.03;
    definition_.FireBits = 0x10;
    definition_.LengthFactor[1] = 4.0;
    definition_.CodeData.IntBracesBits = 0x2;
    definition_.CodeData.IntBracesZ = {0.25, 0.5, 0.75};
    Slenderness(4.0, 4.0, 1.0, 1.0);
    EXPECT_NEAR(record_.LambdaZ, 138.71202, 1e-4);
}

// About y one part governs only when its bay is long: mu 0.25 of 4 m gives lambda_y = 1 /
// 0.057735 = 17.3205; the bay of 0.5 * 4 = 2 m gives sqrt(12) * 2 / 0.2 = 34.641, which governs.
TEST_F(BucklingTest, BuiltUpColumnAboutYTakesTheSinglePartWhenItIsMoreSlender)
{
    BindColumn(44);  // point at 0.25
    TwoPartEndSection();
    definition_.FireBits = 0x8;
    definition_.LengthFactor[0] = 4.0;
    definition_.CodeData.IntBracesBits = 0x1;
    definition_.CodeData.IntBracesY = {0.5};
    Slenderness(4.0, 4.0, 0.25, 1.0);
    EXPECT_NEAR(record_.LambdaY, 34.64102, 1e-4);
    EXPECT_DOUBLE_EQ(record_.BuckLay, 2.0);

    record_.BuckLay = 0.0;
    Slenderness(4.0, 4.0, 1.0, 1.0);  // 4 / 0.057735 = 69.282 stays
    EXPECT_NEAR(record_.LambdaY, 69.28203, 1e-4);
    EXPECT_EQ(record_.BuckLay, 0.0);
}

TEST_F(BucklingTest, BuiltUpSettingsOnASectionThatIsNotTwoPartOnlySetTheirBit)
{
    const struct {
        LONG shapeIndex;
        SHORT fireBits;
        SHORT flags;
    } cases[] = {
        {43, 0x8, kFlagBuiltUpNotTwoPart},
        {43, 0x10, kFlagBuiltUpNotTwoPart},
        {10, 0x18, kFlagBuiltUpNotTwoPart},
        {43, 0x0, 0},
        {44, 0x0, 0},
    };
    for (const auto& c : cases) {
        BindColumn(c.shapeIndex);
        SolidEndSection();
        definition_.FireBits = c.fireBits;
        definition_.LengthFactor = {3.0, 3.0, 0.0, 0.0};
        definition_.CodeData.IntBracesBits = 0x3;
        definition_.CodeData.IntBracesY = {0.5};
        definition_.CodeData.IntBracesZ = {0.5};
        record_.CheckFlags = 0;
        Slenderness(3.0, 3.0, 1.0, 1.0);
        EXPECT_EQ(record_.CheckFlags, c.flags) << c.shapeIndex << " " << c.fireBits;
        EXPECT_NEAR(record_.LambdaY, 51.96152, 1e-4);
        EXPECT_NEAR(record_.LambdaZ, 103.92305, 1e-4);
    }
}

// The bay that holds the point, over the column's points at 0.25, 0.6, 0.9, 0.2, 0.95, 0.75.
TEST_F(BucklingTest, BayOfTheConnectionsThatHoldsThePoint)
{
    const struct {
        std::vector<double> positions;
        bool relative;
        double memberLength;
        LONG point;
        double bay;
    } cases[] = {
        {{0.25, 0.5, 0.75}, true, 8.0, 1, 0.75},  // x 0.6: (0.75 - 0.5) * 3
        {{0.25, 0.5, 0.75}, true, 8.0, 2, 0.75},  // x 0.9: (1 - 0.75) * 3
        {{0.25, 0.5, 0.75}, true, 8.0, 0, 0.75},  // x 0.25: (0.25 - 0) * 3, a point on a connection
        {{0.2, 0.5, 0.9}, true, 8.0, 1, 1.2},     // x 0.6: (0.9 - 0.5) * 3
        {{0.2, 0.5, 0.9}, true, 8.0, 0, 0.9},     // x 0.25: (0.5 - 0.2) * 3
        {{0.2, 0.5, 0.9}, true, 8.0, 3, 0.6},     // x 0.2: (0.2 - 0) * 3
        {{0.2, 0.5, 0.9}, true, 8.0, 4, 0.3},     // x 0.95: (1 - 0.9) * 3
        {{2.0, 4.0, 6.0}, false, 8.0, 1, 0.75},   // in m of 8 m: 0.25, 0.5, 0.75
        {{1.6, 4.0, 7.2}, false, 8.0, 4, 0.3},    // 0.2, 0.5, 0.9; x 0.95: (1 - 0.9) * 3
        {{0.0, 0.5, 1.0}, true, 8.0, 0, 1.5},     // ends passed over; x 0.25: (0.5 - 0) * 3
        {{0.0, 0.5, 1.0}, true, 8.0, 5, 1.5},     // x 0.75: (1 - 0.5) * 3
        {{}, true, 8.0, 0, 3.0},                  // no connections: the whole length
    };
    for (const auto& c : cases) {
        SelectPoint(c.point);
        definition_.MemberLength = c.memberLength;
        EXPECT_NEAR(engine_.IntBraceBay(c.positions, 3.0, true, c.relative), c.bay, 1e-12) << c.point;
    }
    SelectPoint(1);
    EXPECT_EQ(engine_.IntBraceBay({0.25, 0.5, 0.75}, 3.0, false, true), 3.0);  // not a built-up column
}

TEST_F(BucklingTest, BayAboutEachAxisTakesItsOwnListLengthAndFlags)
{
    SelectPoint(1);  // x 0.6
    definition_.MemberLength = 8.0;
    definition_.LengthFactor = {3.0, 5.0, 0.0, 0.0};
    definition_.FireBits = 0x18;
    definition_.CodeData.IntBracesBits = 0x2;  // y in m, z relative
    definition_.CodeData.IntBracesY = {4.0};   // 0.5 of 8 m: (1 - 0.5) * 3
    definition_.CodeData.IntBracesZ = {0.2, 0.7};  // (0.7 - 0.2) * 5
    EXPECT_NEAR(engine_.IntBraceBayY(), 1.5, 1e-12);
    EXPECT_NEAR(engine_.IntBraceBayZ(), 2.5, 1e-12);
    definition_.FireBits = 0x8;
    EXPECT_EQ(engine_.IntBraceBayZ(), 5.0);
}

// A list in m needs the member length to place it: with none, the bay is the length given. On
// the list divided by the length 1e-13, 5e-14 would sit at 0.5 and make the bay 0.5 * 3.
TEST_F(BucklingTest, AbsoluteListWithoutMemberLengthIsOneBay)
{
    for (const double memberLength : {0.0, 1e-13, -2.0}) {
        definition_.MemberLength = memberLength;
        const double bay = engine_.IntBraceBay({0.0, 5e-14, 2.0}, 3.0, true, false);
        EXPECT_EQ(bay, 3.0) << memberLength;
    }
}

// Solid timber betac 0.2, glued laminated 0.1; k = 0.5 (1 + betac (lr - 0.5) + lr^2), kc = 1 /
// (k + sqrt(k^2 - lr^2)), at most 1.0.
TEST_F(BucklingTest, BucklingFactorsAtTheEdgesOfTheCurve)
{
    const struct {
        SHORT kind;
        double lambda, lamRel, betaC, k, kc;
    } cases[] = {
        {0, 50.0, 0.5, 0.2, 0.625, 1.0},         // 1 / (0.625 + sqrt(0.390625 - 0.25))
        {0, 100.0, 1.0, 0.2, 1.05, 0.7298438},   // 1 / (1.05 + sqrt(1.1025 - 1))
        {0, 200.0, 2.0, 0.2, 2.65, 0.2278665},   // 1 / (2.65 + sqrt(7.0225 - 4))
        {1, 100.0, 1.0, 0.1, 1.025, 0.8},        // 1 / (1.025 + sqrt(1.050625 - 1))
        {2, 100.0, 1.0, 0.1, 1.025, 0.8},        // the third family as glulam
        {0, 30.0, 0.3, 0.2, 0.525, 1.0},         // 1 / (0.525 + sqrt(0.275625 - 0.09)) = 1.0462
    };
    for (const auto& c : cases) {
        MaterialForLambdaRelHundredth();
        engine_.SetMaterialKind(c.kind);
        record_.LambdaY = c.lambda;
        record_.LambdaZ = 50.0;  // lambda_rel 0.5: kc,z = 1.0
        engine_.ComputeBucklingFactors();
        EXPECT_NEAR(record_.SigCrY, 9.869604401089358e10 / (c.lambda * c.lambda), 1e-3);  // pi^2 E / lambda^2
        EXPECT_NEAR(record_.LamRelY, c.lamRel, 1e-12);
        EXPECT_DOUBLE_EQ(record_.BetaC, c.betaC);
        EXPECT_NEAR(record_.Ky, c.k, 1e-12);
        EXPECT_NEAR(record_.Kcy, c.kc, 1e-7) << c.kind << " " << c.lambda;
        EXPECT_NEAR(record_.Kcz, 1.0, 1e-12);
        EXPECT_NEAR(record_.Kc, c.kc, 1e-7);
    }
}

TEST_F(BucklingTest, KcOfEachAxisAndTheSmallerGoverns)
{
    MaterialForLambdaRelHundredth();
    record_.LambdaY = 200.0;  // 0.2278665
    record_.LambdaZ = 100.0;  // 0.7298438
    engine_.ComputeBucklingFactors();
    EXPECT_NEAR(record_.Kcy, 0.2278665, 1e-7);
    EXPECT_NEAR(record_.Kz, 1.05, 1e-12);
    EXPECT_NEAR(record_.Kcz, 0.7298438, 1e-7);
    EXPECT_NEAR(record_.Kc, 0.2278665, 1e-7);

    record_.BuckYActive = 0;  // no buckling about y: kc,y 1.0, z governs
    engine_.ComputeBucklingFactors();
    EXPECT_EQ(record_.Kcy, 1.0);
    EXPECT_NEAR(record_.Kc, 0.7298438, 1e-7);
}

// A slenderness of zero keeps sigma_cr at the record's 1.0 with lambda_rel 0: pi^2 E / 0 never
// reaches the record.
TEST_F(BucklingTest, ZeroSlendernessKeepsTheResetCriticalStress)
{
    MaterialForLambdaRelHundredth();
    for (const double lambda : {0.0, 1e-12}) {
        record_.Reset();
        record_.LambdaY = lambda;
        record_.LambdaZ = lambda;
        engine_.ComputeBucklingFactors();
        EXPECT_EQ(record_.SigCrY, 1.0);
        EXPECT_EQ(record_.SigCrZ, 1.0);
        EXPECT_EQ(record_.LamRelY, 0.0);
        EXPECT_EQ(record_.LamRelZ, 0.0);
        EXPECT_EQ(record_.Kc, 1.0);  // k = 0.5 (1 - 0.1) = 0.45, 1 / 0.9 limited to 1.0
        EXPECT_EQ(record_.CheckFlags, 0);
    }
}

// No stiffness under a slender column: sigma_cr 0 below fc0k is design data that are not valid.
TEST_F(BucklingTest, ZeroModulusUnderASlenderColumnMakesTheDesignDataInvalid)
{
    engine_.Material().fc0k = 21.0e6;
    section_.E005d = 0.0;
    record_.LambdaY = 100.0;
    record_.LambdaZ = 100.0;
    engine_.ComputeBucklingFactors();
    EXPECT_EQ(record_.CheckFlags, kFlagDesignDataInvalid);
    EXPECT_TRUE(std::isfinite(record_.LamRelY));
    EXPECT_TRUE(std::isfinite(record_.Kc));
}

// The stability combinations over hand-set stresses: fmy = fmz = 20 MPa, fc0d = 15 MPa,
// sigma_N = 3 MPa, km 0.7. With kc,y 0.8 and kc,z 0.5: dy = 3 / (0.8 * 15) = 0.25,
// dz = 3 / (0.5 * 15) = 0.4; swapped, dy = 0.4 and dz = 0.25.
class StabilityCombinationTest : public BucklingTest {
protected:
    void SetUp() override
    {
        BindColumn(43);  // N = 100 kN
        engine_.SetKm(0.7);
        record_.FmYd = 20.0e6;
        record_.FmZd = 20.0e6;
        record_.Fc0d = 15.0e6;
        record_.SigN0d = 3.0e6;
        record_.LamRelY = 1.2;
        record_.LamRelZ = 1.5;
    }

    void Stresses(double y1, double y2, double z1, double z2)
    {
        section_.SigMyd1 = record_.SigMyd1 = y1;
        section_.SigMyd2 = record_.SigMyd2 = y2;
        section_.SigMzd1 = record_.SigMzd1 = z1;
        section_.SigMzd2 = record_.SigMzd2 = z2;
        engine_.FillCombinationStresses();
    }

    // sigma_y1 = 8 MPa, kc,y 0.8 and kc,z 0.5: about y, candidate 0 governs with 0.28 + 0.4 = 0.68.
    void FibreOneGoverns()
    {
        Stresses(8e6, -8e6, 0, 0);
        record_.Kcy = 0.8;
        record_.Kcz = 0.5;
    }

    struct Case {
        double y1, y2, z1, z2, kcy, kcz;
        double ratio;
        SHORT index;
        double sigMyGov, sigMzGov;
    };

    void Check(void (timberfw::EC5_CalcEngine::*check)(), const Case& c)
    {
        Stresses(c.y1, c.y2, c.z1, c.z2);
        record_.Kcy = c.kcy;
        record_.Kcz = c.kcz;
        record_.SigMyGov = record_.SigMzGov = 0.0;
        (engine_.*check)();
        EXPECT_NEAR(record_.RatioCombinedBuck, c.ratio, 1e-12);
        EXPECT_EQ(record_.CombinedBuckIndex, c.index);
        EXPECT_EQ(record_.GovernIndex, c.index);
        EXPECT_EQ(record_.SigMyGov, c.sigMyGov);
        EXPECT_EQ(record_.SigMzGov, c.sigMzGov);
        EXPECT_EQ(record_.RatioCombined, 0.0);  // the strength candidates are not touched
    }
};

// |sigma_y / fmy| = 8 / 20 = 0.4 at the tensioned-or-compressed fibre, km 0.4 = 0.28.
TEST_F(StabilityCombinationTest, AxialForceAndBendingAboutY)
{
    const Case cases[] = {
        {8e6, -8e6, 0, 0, 0.8, 0.5, 0.68, 0, 8e6, 0},   // 0: 0.28 + 0.4 (2 equals it, 1: 0.4 + 0.25)
        {8e6, -8e6, 0, 0, 0.5, 0.8, 0.8, 1, 8e6, 0},    // 1: 0.4 + 0.4 (0: 0.28 + 0.25)
        {-6e6, 8e6, 0, 0, 0.8, 0.5, 0.68, 4, 8e6, 0},   // 4: 0.28 + 0.4 (0: |-0.21 + 0.4|)
        {-6e6, 8e6, 0, 0, 0.5, 0.8, 0.8, 5, 8e6, 0},    // 5: 0.4 + 0.4
        {-9e6, -8e6, 0, 0, 0.8, 0.5, 0.2, 1, -9e6, 0},  // 1: |-0.45 + 0.25| (0: |-0.315 + 0.4|)
    };
    for (const Case& c : cases) Check(&timberfw::EC5_CalcEngine::CheckStabilityY, c);
}

TEST_F(StabilityCombinationTest, AxialForceAndBendingAboutZ)
{
    const Case cases[] = {
        {0, 0, 8e6, -6e6, 0.8, 0.5, 0.8, 0, 0, 8e6},   // 0: 0.4 + 0.4 (1: 0.28 + 0.25)
        {0, 0, 8e6, -6e6, 0.5, 0.8, 0.68, 1, 0, 8e6},  // 1: 0.28 + 0.4 (0: 0.4 + 0.25)
        {0, 0, -6e6, 8e6, 0.8, 0.5, 0.8, 2, 0, 8e6},   // 2: 0.4 + 0.4 (0: |-0.3 + 0.4|)
        {0, 0, -6e6, 8e6, 0.5, 0.8, 0.68, 3, 0, 8e6},  // 3: 0.28 + 0.4
    };
    for (const Case& c : cases) Check(&timberfw::EC5_CalcEngine::CheckStabilityZ, c);
}

// |sigma_y / fmy| = 4 / 20 = 0.2, |sigma_z / fmz| = 6 / 20 = 0.3; the fibre of each axis in
// compression by bending and the larger buckling term govern: with dz 0.4, z + 0.7 y + dz =
// 0.3 + 0.14 + 0.4 = 0.84; with dy 0.4, 0.7 z + y + dy = 0.21 + 0.2 + 0.4 = 0.81.
TEST_F(StabilityCombinationTest, AxialForceAndBiaxialBending)
{
    const Case cases[] = {
        {4e6, -4e6, 6e6, -6e6, 0.8, 0.5, 0.84, 0, 4e6, 6e6},
        {4e6, -4e6, 6e6, -6e6, 0.5, 0.8, 0.81, 1, 4e6, 6e6},
        {4e6, -4e6, -6e6, 6e6, 0.8, 0.5, 0.84, 2, 4e6, 6e6},
        {4e6, -4e6, -6e6, 6e6, 0.5, 0.8, 0.81, 3, 4e6, 6e6},
        {-4e6, 4e6, 6e6, -6e6, 0.8, 0.5, 0.84, 4, 4e6, 6e6},
        {-4e6, 4e6, 6e6, -6e6, 0.5, 0.8, 0.81, 5, 4e6, 6e6},
        {-4e6, 4e6, -6e6, 6e6, 0.8, 0.5, 0.84, 6, 4e6, 6e6},
        {-4e6, 4e6, -6e6, 6e6, 0.5, 0.8, 0.81, 7, 4e6, 6e6},
    };
    for (const Case& c : cases) Check(&timberfw::EC5_CalcEngine::CheckStabilityBiaxial, c);
}

// Made only above lambda_rel 0.5 about one axis; 0.5 itself is not above.
TEST_F(StabilityCombinationTest, NoCandidateUntilARelativeSlendernessIsAbove0_5)
{
    const struct {
        double lamRelY, lamRelZ;
        bool made;
    } cases[] = {
        {0.5, 0.5, false}, {0.3, 0.5, false}, {0.5000001, 0.5, true}, {0.5, 0.5000001, true},
    };
    for (const auto& c : cases) {
        FibreOneGoverns();
        record_.LamRelY = c.lamRelY;
        record_.LamRelZ = c.lamRelZ;
        record_.RatioCombinedBuck = 0.0;
        engine_.CheckStabilityY();
        EXPECT_NEAR(record_.RatioCombinedBuck, c.made ? 0.68 : 0.0, 1e-12) << c.lamRelY << " " << c.lamRelZ;
    }
}

TEST_F(StabilityCombinationTest, NoCandidateWithoutBucklingAboutEitherAxis)
{
    FibreOneGoverns();
    record_.BuckYActive = 0;
    record_.BuckZActive = 0;
    engine_.CheckStabilityY();
    EXPECT_EQ(record_.RatioCombinedBuck, 0.0);
    record_.BuckZActive = 1;
    engine_.CheckStabilityY();
    EXPECT_NEAR(record_.RatioCombinedBuck, 0.68, 1e-12);
}

// Compression is N above 1e-12, the one tolerance for the sign of N: on "N > 0", an axial force
// of 1e-12 N would make the combinations.
TEST_F(StabilityCombinationTest, CompressionIsNAboveTheZeroTolerance)
{
    const struct {
        double N;
        double ratio;
    } cases[] = {{1e-12, 0.0}, {5e-13, 0.0}, {0.0, 0.0}, {-10.0e3, 0.0}, {2e-12, 0.68}};
    for (const auto& c : cases) {
        auto model = LoadTestMember("stab_column.json");
        model->points[0].forces.axial = c.N;
        Bind(model);
        FibreOneGoverns();
        record_.RatioCombinedBuck = 0.0;
        engine_.CheckStabilityY();
        EXPECT_NEAR(record_.RatioCombinedBuck, c.ratio, 1e-12) << c.N;
    }
}

TEST_F(StabilityCombinationTest, ZeroCompressionStrengthUnderAnAxialStressMakesTheDesignDataInvalid)
{
    FibreOneGoverns();
    record_.Fc0d = 0.0;
    engine_.CheckStabilityY();
    EXPECT_EQ(record_.CheckFlags, kFlagDesignDataInvalid);
    EXPECT_TRUE(std::isfinite(record_.RatioCombinedBuck));
}

// A piece of no depth (about y) or width (about z) would lose lambda1 = sqrt(12) l1 / piece: in
// compression about an axis that buckles the run stops naming the piece; where the axis is not
// used (tension, no buckling about it) the slenderness of the whole section stays, 51.96152
// about y and 103.92305 about z over 3 m (as the solid 100 x 200 end section gives).
TEST_F(BucklingTest, BuiltUpPieceOfNoWidthStopsTheRunWhereBucklingUsesIt)
{
    using timberfw::EC5_StopReason;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        SHORT fireBits;  // 0x8 about y, 0x10 about z
        double piece;    // h about y, b about z
        double N;
        SHORT active;
        bool stops;
        EC5_StopReason reason;
    } cases[] = {
        {"width 0", 0x10, 0.0, 1e5, 1, true, EC5_StopReason::kBuiltUpPieceWidth},
        {"width -0.05", 0x10, -0.05, 1e5, 1, true, EC5_StopReason::kBuiltUpPieceWidth},
        {"width 1e-13", 0x10, 1e-13, 1e5, 1, true, EC5_StopReason::kBuiltUpPieceWidth},
        {"width NaN", 0x10, kNaN, 1e5, 1, true, EC5_StopReason::kBuiltUpPieceWidth},
        {"depth 0", 0x8, 0.0, 1e5, 1, true, EC5_StopReason::kBuiltUpPieceDepth},
        {"depth -0.2", 0x8, -0.2, 1e5, 1, true, EC5_StopReason::kBuiltUpPieceDepth},
        {"width 0 in tension", 0x10, 0.0, -1e5, 1, false, EC5_StopReason::kNone},
        {"width 0, no buckling about z", 0x10, 0.0, 1e5, 0, false, EC5_StopReason::kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BindColumn(44);
        SolidEndSection();
        (c.fireBits == 0x8 ? section_.hEnd : section_.bEnd) = c.piece;
        engine_.SetPointForces({c.N, 0.0, 0.0});
        definition_.FireBits = c.fireBits;
        definition_.LengthFactor = {3.0, 3.0, 0.0, 0.0};
        definition_.CodeData.IntBracesBits = 0x3;
        definition_.CodeData.IntBracesY = {0.5};
        definition_.CodeData.IntBracesZ = {0.5};
        record_.CheckFlags = 0;
        timberfw::SetStopCode(record_, 0);
        record_.BuckYActive = record_.BuckZActive = c.active;
        Slenderness(3.0, 3.0, 1.0, 1.0);
        EXPECT_EQ(record_.CheckFlags, c.stops ? kFlagDesignDataInvalid : 0);
        EXPECT_EQ(timberfw::StopCode(record_), static_cast<unsigned>(c.reason));
        EXPECT_NEAR(record_.LambdaY, 51.96152, 1e-4);
        EXPECT_NEAR(record_.LambdaZ, 103.92305, 1e-4);
    }
}

}  // namespace
