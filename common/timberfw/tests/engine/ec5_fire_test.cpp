// Fire design of the timber engine: fire options, charring depths and corner radius, the fire
// modification factors and the fire design values. Members: tests/data/fire_*.json.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/fire_fixture.h"

namespace {

using timberfw::EC5_CalcRecord;
using timberfwtest::FireFixture;
using timberfwtest::FireOptions;

constexpr double kFireLength = 1e-12;  // m
constexpr SHORT kFireUserRate = 0x1, kFireRoundCorners = 0x2, kFireReducedProps = 0x4;

class EC5FireTest : public FireFixture {};

// A charring case over the solid beam, with its wood type, material kind and unit weight.
struct CharringCase {
    std::string name;
    LONG woodType;
    SHORT materialKind;
    double rhok;  // N/m3
    FireOptions options;
    double betaN, beta0, dchar, def, radius;  // m/min, m
    SHORT flags;
};

void PrintTo(const CharringCase& c, std::ostream* os) { *os << c.name; }

class EC5FireCharringTest : public FireFixture, public ::testing::WithParamInterface<CharringCase> {};

TEST_P(EC5FireCharringTest, RatesDepthsAndCornerRadius)
{
    const CharringCase& c = GetParam();
    auto model = Load("fire_solid_beam.json");
    model->material.integers[3] = c.woodType;
    Bind(model, c.options);
    engine_.SetMaterialKind(c.materialKind);
    engine_.Material().rhok = c.rhok;
    engine_.CheckFire();

    const EC5_CalcRecord& r = Record();
    EXPECT_NEAR(r.FireBetaN, c.betaN, 1e-15);
    EXPECT_NEAR(r.FireBeta0, c.beta0, 1e-15);
    EXPECT_NEAR(r.FireDchar, c.dchar, kFireLength);
    EXPECT_NEAR(r.FireDef, c.def, kFireLength);
    EXPECT_NEAR(r.FireCornerR, c.radius, kFireLength);
    EXPECT_EQ(r.CheckFlags & (timberfw::kFlagFireCornerLimited | timberfw::kFlagFireHardwood), c.flags);
}

// t = 60 * hours - protection (minutes). Reduced cross-section: d_char = t * beta_n, d_ef = d_char
// + k0 * 7 mm with k0 = t/20 below 20 minutes, else 1. Reduced properties: d_ef = d_char; with
// rounded corners beta_0 and r = 2t/3 mm up to 30 min, t/3 + 10 mm up to 120 min, then 50 mm.
// Softwood 350 kg/m3 = 3433.5 N/m3.
INSTANTIATE_TEST_SUITE_P(
    Cases, EC5FireCharringTest,
    ::testing::Values(
        // 30 * 0.8 = 24 mm; 24 + 7 = 31 mm
        CharringCase{"Solid30Min", 1, 0, 3433.5, {0, 0, 0, 0.5, 0, 0}, 0.0008, 0, 0.024, 0.031, 0, 0},
        // t = 30 - 20 = 10: 8 mm + 0.5 * 7 = 11.5 mm
        CharringCase{"Solid10MinHalfZeroLayer", 1, 0, 3433.5, {0, 0, 0, 0.5, 20, 0}, 0.0008, 0, 0.008, 0.0115, 0, 0},
        // t = 19: 15.2 mm + 0.95 * 7 = 21.85 mm
        CharringCase{"Solid19Min", 1, 0, 3433.5, {0, 0, 0, 0.5, 11, 0}, 0.0008, 0, 0.0152, 0.02185, 0, 0},
        // t = 20: k0 = 1: 16 + 7 = 23 mm
        CharringCase{"Solid20MinFullZeroLayer", 1, 0, 3433.5, {0, 0, 0, 0.5, 10, 0}, 0.0008, 0, 0.016, 0.023, 0, 0},
        // protection 45 min outlasts the 30 min fire: t = 0, k0 = 0
        CharringCase{"ProtectionOutlastsFire", 1, 0, 3433.5, {0, 0, 0, 0.5, 45, 0}, 0.0008, 0, 0, 0, 0, 0},
        // 30 * 0.7 = 21 mm; 21 + 7 = 28 mm
        CharringCase{"Glulam30Min", 1, 1, 3727.8, {0, 0, 0, 0.5, 0, 0}, 0.0007, 0, 0.021, 0.028, 0, 0},
        CharringCase{"OtherMaterial30Min", 1, 2, 3727.8, {0, 0, 0, 0.5, 0, 0}, 0.0007, 0, 0.021, 0.028, 0, 0},
        // hardwood of 450 kg/m3 = 4414.5 N/m3 and more: 0.5 mm/min: 15 + 7 = 22 mm
        CharringCase{"DenseHardwood", 2, 0, 4414.5, {0, 0, 0, 0.5, 0, 0}, 0.0005, 0, 0.015, 0.022, 0, 0},
        CharringCase{"LightHardwood", 2, 0, 4414.4, {0, 0, 0, 0.5, 0, 0}, 0.0007, 0, 0.021, 0.028, 0, 0},
        // 0.9 mm/min: 27 + 7 = 34 mm
        CharringCase{"UserRate", 1, 0, 3433.5, {kFireUserRate, 0, 0.9, 0.5, 0, 0}, 0.0009, 0, 0.027, 0.034, 0, 0},
        CharringCase{"ReducedPropsSquareCorners", 1, 0, 3433.5, {kFireReducedProps, 0, 0, 0.5, 0, 0}, 0.0008, 0, 0.024,
                     0.024, 0, 0},
        // 60 * 0.64 = 38.4 mm; r = 60/3 + 10 = 30 mm
        CharringCase{"GlulamRounded60Min", 1, 1, 3727.8, {kFireReducedProps | kFireRoundCorners, 0, 0, 1.0, 0, 0}, 0.0007,
                     0.00064, 0.0384, 0.0384, 0.030, 0},
        // t = 30: r = 2 * 30 / 3 = 20 mm; 30 * 0.64 = 19.2 mm
        CharringCase{"GlulamRounded30Min", 1, 1, 3727.8, {kFireReducedProps | kFireRoundCorners, 0, 0, 0.5, 0, 0}, 0.0007,
                     0.00064, 0.0192, 0.0192, 0.020, 0},
        // t = 45: r = 15 + 10 = 25 mm; 45 * 0.64 = 28.8 mm
        CharringCase{"GlulamRounded45Min", 1, 1, 3727.8, {kFireReducedProps | kFireRoundCorners, 0, 0, 0.75, 0, 0}, 0.0007,
                     0.00064, 0.0288, 0.0288, 0.025, 0},
        // t = 120: r = 40 + 10 = 50 mm, not yet limited; 120 * 0.64 = 76.8 mm
        CharringCase{"GlulamRounded120Min", 1, 1, 3727.8, {kFireReducedProps | kFireRoundCorners, 0, 0, 2.0, 0, 0}, 0.0007,
                     0.00064, 0.0768, 0.0768, 0.050, 0},
        // t = 150 - 29 = 121: r limited to 50 mm; 121 * 0.64 = 77.44 mm
        CharringCase{"GlulamRounded121Min", 1, 1, 3727.8, {kFireReducedProps | kFireRoundCorners, 0, 0, 2.5, 29, 0}, 0.0007,
                     0.00064, 0.07744, 0.07744, 0.050, timberfw::kFlagFireCornerLimited},
        // t = 150: 150 * 0.64 = 96 mm, r 50 mm
        CharringCase{"GlulamRounded150Min", 1, 1, 3727.8, {kFireReducedProps | kFireRoundCorners, 0, 0, 2.5, 0, 0}, 0.0007,
                     0.00064, 0.096, 0.096, 0.050, timberfw::kFlagFireCornerLimited},
        // 60 * 0.67 = 40.2 mm
        CharringCase{"SolidRounded60Min", 1, 0, 3433.5, {kFireReducedProps | kFireRoundCorners, 0, 0, 1.0, 0, 0}, 0.0008,
                     0.00067, 0.0402, 0.0402, 0.030, 0},
        // hardwood keeps its rates and is reported: 30 * 0.5 = 15 mm; rounded 60 * 0.54 = 32.4 mm
        CharringCase{"HardwoodReducedProps", 2, 0, 5395.5, {kFireReducedProps, 0, 0, 0.5, 0, 0}, 0.0005, 0, 0.015, 0.015,
                     0, timberfw::kFlagFireHardwood},
        CharringCase{"HardwoodRounded", 2, 0, 5395.5, {kFireReducedProps | kFireRoundCorners, 0, 0, 1.0, 0, 0}, 0.0005,
                     0.00054, 0.0324, 0.0324, 0.030, timberfw::kFlagFireHardwood},
        // the hardwood rule belongs to the reduced-properties method only
        CharringCase{"HardwoodReducedSection", 2, 0, 5395.5, {0, 0, 0, 0.5, 0, 0}, 0.0005, 0, 0.015, 0.022, 0, 0},
        // the user's 0.5 mm/min for both rates: 60 * 0.5 = 30 mm
        CharringCase{"UserRateRounded", 1, 1, 3727.8, {kFireUserRate | kFireReducedProps | kFireRoundCorners, 0, 0.5, 1.0, 0, 0},
                     0.0005, 0.0005, 0.030, 0.030, 0.030, 0}),
    [](const ::testing::TestParamInfo<CharringCase>& info) { return info.param.name; });

// The definition's fire options and protected faces reach the record bit by bit; kfi by material.
TEST_F(EC5FireTest, OptionsAndKfiFromTheDefinition)
{
    Bind("fire_solid_beam.json", {kFireUserRate | kFireReducedProps, 0x2 | 0x8, 0.65, 0.75, 5.0, 1});
    engine_.CheckFire();
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ((std::array<SHORT, 4>{r.FireSideProt0, r.FireSideProt1, r.FireSideProt2, r.FireSideProt3}),
              (std::array<SHORT, 4>{0, 1, 0, 1}));
    EXPECT_EQ((std::array<SHORT, 4>{r.FireUserRate, r.FireRoundCorners, r.FireReducedProps, r.MoisFull}),
              (std::array<SHORT, 4>{1, 0, 1, 1}));
    EXPECT_EQ(r.FireRateInput, 0.65);
    EXPECT_EQ(r.FireTime, 0.75);
    EXPECT_EQ(r.Kfi, 1.25);  // solid timber

    Bind("fire_glulam_beam.json", {});
    engine_.CheckFire();
    EXPECT_EQ(Record().Kfi, 1.15);
}

// Reduced properties on the solid beam, 100 x 200, all faces, t = 30, d = 24 mm: 52 x 152,
// A = 0.007904, p = 2 * (0.052 + 0.152) = 0.408; kmod,fi = 1 - p / (k * A):
// k = 125: 1 - 0.408 / 0.988 = 0.587045; 330: 1 - 0.408 / 2.60832 = 0.843577; 200: 1 - 0.408 /
// 1.5808 = 0.741903.
TEST_F(EC5FireTest, ReducedPropertiesModificationFactors)
{
    Bind("fire_solid_beam.json", {kFireReducedProps, 0, 0, 0.5, 0, 0});
    engine_.CheckFire();
    const EC5_CalcRecord& r = Record();
    EXPECT_NEAR(r.FirePerimeter, 0.408, kFireLength);
    EXPECT_NEAR(r.KmodFiC, 0.5870445344, 1e-9);
    EXPECT_NEAR(r.KmodFiT, 0.8435774752, 1e-9);
    EXPECT_NEAR(r.KmodFiM, 0.7419028340, 1e-9);
}

// The reduced cross-section method does not modify the strengths: all three stay 1.0 whatever
// the perimeter.
TEST_F(EC5FireTest, ReducedCrossSectionKeepsModificationFactorsAtOne)
{
    Bind("fire_solid_beam.json", {0, 0, 0, 0.5, 0, 0});
    engine_.CheckFire();
    const EC5_CalcRecord& r = Record();
    EXPECT_NEAR(r.FirePerimeter, 0.352, kFireLength);  // 2 * (0.038 + 0.138)
    EXPECT_EQ(r.KmodFiC, 1.0);
    EXPECT_EQ(r.KmodFiT, 1.0);
    EXPECT_EQ(r.KmodFiM, 1.0);
}

// kmod,fi divides by the residual area: one of zero gives no factor of infinity; the section
// is gone and the run stops.
TEST_F(EC5FireTest, ModificationFactorsOfAVanishedSectionStayFinite)
{
    Bind("fire_solid_beam.json", {kFireReducedProps, 0, 0, 0.5, 0, 0});
    engine_.CheckFire();
    EC5_CalcRecord& r = Record();
    r.FireA1 = 0.0;
    r.CheckFlags = 0;
    engine_.ComputeFireKmod(0.408);
    EXPECT_TRUE(std::isfinite(r.KmodFiC) && std::isfinite(r.KmodFiT) && std::isfinite(r.KmodFiM));
    EXPECT_EQ(r.KmodFiC, 1.0);
    EXPECT_EQ(r.CheckFlags, timberfw::kFlagFireSectionGone);
}

// Fire design values: the smaller of the characteristic value and kfi * kmod,fi * that value,
// with no kmod, kh, k_ls or gammaM.
struct FireStrengthCase {
    std::string name;
    double kfi, kmodC, kmodT, kmodM;
    // fractions of the characteristic values: Ft0d, Fc0d, FmYd and FmZd, Fvd, E005d and Gd
    double ft, fc, fm, fv, moduli;
};

void PrintTo(const FireStrengthCase& c, std::ostream* os) { *os << c.name; }

class EC5FireStrengthTest : public FireFixture, public ::testing::WithParamInterface<FireStrengthCase> {};

TEST_P(EC5FireStrengthTest, SmallerOfCharacteristicAndModifiedValue)
{
    const FireStrengthCase& c = GetParam();
    Bind("fire_solid_beam.json", {});
    definition_.gammaM0 = 1.3;
    definition_.CodeData.CurveValues.assign(6, 1.0);
    timberfw::EC5_MaterialBlock& m = engine_.Material();
    m = {24.0e6, 14.0e6, 21.0e6, 2.5e6, 11.0e9, 7.4e9, 0.69e9, 0.5e6, 2.5e6, 3433.5};
    EC5_CalcRecord& r = Record();
    r.Kfi = c.kfi, r.KmodFiC = c.kmodC, r.KmodFiT = c.kmodT, r.KmodFiM = c.kmodM;
    engine_.ComputeFireDesignValues();

    EXPECT_NEAR(r.Ft0d, c.ft * 14.0e6, 1e-3);
    EXPECT_NEAR(r.Fc0d, c.fc * 21.0e6, 1e-3);
    EXPECT_NEAR(r.FmYd, c.fm * 24.0e6, 1e-3);
    EXPECT_NEAR(r.FmZd, c.fm * 24.0e6, 1e-3);
    EXPECT_NEAR(r.Fvd, c.fv * 2.5e6, 1e-3);
    EXPECT_NEAR(engine_.Section().E005d, c.moduli * 7.4e9, 1e-1);
    EXPECT_NEAR(engine_.Section().Gd, c.moduli * 0.69e9, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EC5FireStrengthTest,
    ::testing::Values(
        // reduced cross-section: 1.25 * 1.0 exceeds 1, every value is the characteristic one
        FireStrengthCase{"ReducedCrossSection", 1.25, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
        // 1.15 * 0.8 = 0.92 (tension, moduli), 1.15 * 0.6 = 0.69 (compression), 1.15 * 0.7 = 0.805
        FireStrengthCase{"ReducedProperties", 1.15, 0.6, 0.8, 0.7, 0.92, 0.69, 0.805, 0.805, 0.92},
        // 1.25 * 0.9 = 1.125 keeps tension and the moduli characteristic; 1.25 * 0.7 = 0.875
        FireStrengthCase{"OnlySomeBelowOne", 1.25, 0.7, 0.9, 0.7, 1.0, 0.875, 0.875, 0.875, 1.0}),
    [](const ::testing::TestParamInfo<FireStrengthCase>& info) { return info.param.name; });

}  // namespace
