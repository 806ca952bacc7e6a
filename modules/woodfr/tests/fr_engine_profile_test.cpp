// woodfr's engine profile, entry by entry: the size factors of the French annex worked by hand,
// the 0.3 slenderness thresholds, the checks of each force case in order, the ten governing
// ratios, kdef and the material values a run starts from.
#include "modules/woodfr/fr_engine_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodfr/calc/fr_final_deflection.h"
#include "modules/woodfr/calc/fr_kcrit_column.h"
#include "modules/woodfr/calc/fr_lateral_buckling.h"
#include "modules/woodfr/calc/fr_size_factors.h"
#include "modules/woodfr/calc/fr_tapered_beam.h"
#include "modules/woodfr/calc/fr_torsion.h"

namespace {

using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;
using timberfw::OwnCheck;
using woodfr::FrEngineProfile;

const timbercommon::SizeFactorRule& Rule(SHORT kind)
{
    return timbercommon::SizeFactorRuleOf(FrEngineProfile().sizeFactors, kind);
}

struct SizeCase {
    SHORT kind;
    double dimensionMm;
    double kh;
};

// kh = min((reference / d)^exponent, cap); solid and glulam only below the reference.
constexpr SizeCase kSizeCases[] = {
    {0, 100.0, 1.0844717711976986},  // (150/100)^0.2 = 1.5^0.2
    {0, 200.0, 1.0},                 // from 150 mm up
    {0, 150.0, 1.0},
    {0, 40.0, 1.3},                  // (150/40)^0.2 = 1.3026, capped at 1.3
    {1, 300.0, 1.0717734625362931},  // (600/300)^0.1 = 2^0.1
    {1, 600.0, 1.0},
    {1, 900.0, 1.0},
    {1, 200.0, 1.1},                 // 3^0.1 = 1.1161, capped at 1.1
    {2, 600.0, 0.9201876506248751},  // (300/600)^0.12 = 0.5^0.12: LVL's strength lowered
    {2, 200.0, 1.0498589407196788},  // 1.5^0.12
    {2, 300.0, 1.0},
    {2, 50.0, 1.2},                  // 6^0.12 = 1.2399, capped at 1.2
};

TEST(FrEngineProfile, SizeFactorsOfTheFrenchAnnex)
{
    for (const SizeCase& c : kSizeCases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.dimensionMm);
        EXPECT_NEAR(timbercommon::SizeFactor(Rule(c.kind), c.dimensionMm), c.kh, 1e-12);
    }
}

// Solid timber up to 700 kg/m3 at 9.81 m/s2 = 6867 N/m3; glulam and LVL whatever they weigh.
TEST(FrEngineProfile, SolidTimberIsSizedUpTo6867NewtonsPerCubicMetre)
{
    EXPECT_EQ(Rule(0).maxUnitWeight, 6867.0);
    EXPECT_TRUE(std::isinf(Rule(1).maxUnitWeight));
    EXPECT_TRUE(std::isinf(Rule(2).maxUnitWeight));
}

// Through the engine: a solid section 100 mm wide and 200 mm deep has KhZ = 1.5^0.2 = 1.08447,
// KhY = 1.0 (200 >= 150) and KhT = KhZ (the smaller dimension) at 6867 N/m3, all three 1.0 at
// 6868 N/m3.
TEST(FrEngineProfile, SolidTimberHeavierThan6867NewtonsPerCubicMetreKeeps1)
{
    for (double unitWeight : {6867.0, 6868.0}) {
        SCOPED_TRACE(unitWeight);
        EC5_CalcEngine engine(&FrEngineProfile());
        engine.SetMaterialKind(timberfw::kSolidTimber);
        engine.Material().rhok = unitWeight;
        engine.Section().hostBEnd = 0.1;
        engine.Section().hostHEnd = 0.2;
        engine.ComputeSizeFactorKh();
        const EC5_CalcRecord& r = engine.GetResultsRecord();
        const double khZ = unitWeight <= 6867.0 ? 1.0844717711976986 : 1.0;
        EXPECT_NEAR(r.KhZ, khZ, 1e-12);
        EXPECT_EQ(r.KhY, 1.0);
        EXPECT_NEAR(r.KhT, khZ, 1e-12);
    }
}

TEST(FrEngineProfile, KcAndTheColumnInteractionStartAbove0_3)
{
    EXPECT_EQ(FrEngineProfile().kcSlendernessStart, 0.3);
    EXPECT_EQ(FrEngineProfile().interactionSlenderness, 0.3);
}

// Glulam (betac 0.1) at lambda_rel = 0.4: E0,05 = 1e10 Pa and lambda = 100 give
// sigma_crit = pi^2 1e10 / 100^2 = 9.8696e6 Pa, and fc0k = 0.16 sigma_crit gives lambda_rel 0.4.
// k = 0.5 (1 + 0.1 (0.4 - 0.3) + 0.16) = 0.585; kc = 1 / (0.585 + sqrt(0.585^2 - 0.16))
// = 1 / (0.585 + 0.4268782) = 1 / 1.0118782 = 0.9882612 (from 0.5, as woodeu, it would be 1.0).
TEST(FrEngineProfile, KcOfGlulamAtARelativeSlendernessOf0_4)
{
    EC5_CalcEngine engine(&FrEngineProfile());
    engine.SetMaterialKind(timberfw::kGlulam);
    engine.Section().E005d = 1e10;
    const double sigmaCrit = 9.869604401089358 * 1e10 / 1e4;
    engine.Material().fc0k = 0.16 * sigmaCrit;
    EC5_CalcRecord& r = engine.GetResultsRecord();
    r.LambdaY = r.LambdaZ = 100.0;
    engine.ComputeBucklingFactors();
    EXPECT_NEAR(r.LamRelY, 0.4, 1e-12);
    EXPECT_NEAR(r.Ky, 0.585, 1e-12);
    EXPECT_NEAR(r.Kcy, 0.9882612, 1e-7);
    EXPECT_NEAR(r.Kc, 0.9882612, 1e-7);
}

// A compressed column with lambda_rel 0.3 about both axes makes no column interaction; 0.31
// about y does: sigma_c / (kc,z fc,0,d) = 1.0 / (1.0 x 2.0) = 0.5 with no bending.
TEST(FrEngineProfile, TheColumnInteractionFromARelativeSlendernessAbove0_3)
{
    for (double lamRelY : {0.3, 0.31}) {
        SCOPED_TRACE(lamRelY);
        EC5_CalcEngine engine(&FrEngineProfile());
        engine.SetPointForces({.N = 1000.0});
        EC5_CalcRecord& r = engine.GetResultsRecord();
        r.LamRelY = lamRelY;
        r.LamRelZ = 0.3;
        r.SigN0d = 1.0;
        r.Fc0d = 2.0;
        engine.CheckStabilityY();
        EXPECT_NEAR(r.RatioCombinedBuck, lamRelY > 0.3 ? 0.5 : 0.0, 1e-12);
    }
}

using E = EC5_CalcEngine;
using Row = std::vector<timberfw::EngineCheck>;

Row RowOf(int forceCase)
{
    Row row;
    for (timberfw::EngineCheck check : FrEngineProfile().caseChecks[forceCase]) {
        if (check == nullptr) break;
        row.push_back(check);
    }
    return row;
}

// Bending about y always with kcrit (the engine's CheckBendingY), lateral buckling with
// compression after the column check of case 5 and after kcrit in case 7.
TEST(FrEngineProfile, ChecksOfEachForceCaseInOrder)
{
    const timberfw::EngineCheck kcritColumn = woodfr::FrCheckKcritColumn;
    const std::vector<Row> expected = {
        {OwnCheck<&E::CheckTension>},
        {OwnCheck<&E::CheckBendingY>},
        {OwnCheck<&E::CheckBendingZ>},
        {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckBiaxialBending>},
        {OwnCheck<&E::CheckCompression>},
        {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckAxialBendingY>, OwnCheck<&E::CheckStabilityY>, kcritColumn},
        {OwnCheck<&E::CheckAxialBendingZ>, OwnCheck<&E::CheckStabilityZ>},
        {OwnCheck<&E::CheckBendingY>, kcritColumn, OwnCheck<&E::CheckAxialBiaxialBending>,
         OwnCheck<&E::CheckStabilityBiaxial>},
        {},
    };
    for (int forceCase = 0; forceCase < timberfw::kForceCaseRows; ++forceCase) {
        SCOPED_TRACE(forceCase);
        EXPECT_EQ(RowOf(forceCase), expected[forceCase]);
    }
}

// woodfr's own steps, the final deflections with the host's psi factors among them.
TEST(FrEngineProfile, WoodfrsOwnSteps)
{
    const timberfw::EngineSteps& steps = FrEngineProfile().steps;
    EXPECT_EQ(steps.lateralBuckling, &woodfr::FrComputeKcrit);
    EXPECT_EQ(steps.sizeFactors, &woodfr::FrSizeFactors);
    EXPECT_EQ(steps.shear, &woodfr::FrShearWithTorsion);
    EXPECT_EQ(steps.taperedBeam, &woodfr::FrTaperedBeam);
    EXPECT_EQ(steps.finalDeflection, &woodfr::FrHostFinalDeflection);
}

TEST(FrEngineProfile, TheTenGoverningRatiosInOrder)
{
    using R = EC5_CalcRecord;
    const std::vector<double R::*> expected = {
        &R::RatioAxial,       &R::RatioCombined, &R::RatioCombinedBuck, &R::RatioLatBuck, &R::RatioLatBuckComp,
        &R::RatioShearZ,      &R::RatioShearY,   &R::RatioTaper,        &R::RatioApexBend, &R::RatioApexT90,
    };
    const auto ratios = FrEngineProfile().governingRatios;
    EXPECT_EQ(std::vector<double R::*>(ratios.begin(), ratios.end()), expected);
}

// 0.6, 0.8 and 2.0 by service class, whatever the load-duration class.
TEST(FrEngineProfile, KdefByServiceClassAlone)
{
    const double byClass[] = {0.6, 0.8, 2.0};
    for (LONG serviceClass = 1; serviceClass <= 3; ++serviceClass)
        for (LONG duration = 1; duration <= 5; ++duration)
            EXPECT_EQ(timberfw::KdefOf(FrEngineProfile().kdef, serviceClass, duration), byClass[serviceClass - 1])
                << serviceClass << " " << duration;
}

// In SI: 14, 8, 16, 1.7, 7000, 4700, 440, 0.3 and 4.3 MPa; 290 kg/m3 x 9.81 = 2844.9 N/m3.
TEST(FrEngineProfile, MaterialDefaultsInSI)
{
    const timberfw::EC5_MaterialBlock& m = FrEngineProfile().materialDefaults;
    EXPECT_EQ(m.fmk, 14e6);
    EXPECT_EQ(m.ft0k, 8e6);
    EXPECT_EQ(m.fc0k, 16e6);
    EXPECT_EQ(m.fvk, 1.7e6);
    EXPECT_EQ(m.E0mean, 7000e6);
    EXPECT_EQ(m.E005, 4700e6);
    EXPECT_EQ(m.Gmean, 440e6);
    EXPECT_EQ(m.ft90k, 0.3e6);
    EXPECT_EQ(m.fc90k, 4.3e6);
    EXPECT_EQ(m.rhok, 2844.9);
}

}  // namespace
