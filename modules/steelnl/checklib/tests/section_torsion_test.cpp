// Warping constants and torsion moduli of sections worked by hand from their formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/steelnl/checklib/section_torsion.h"

namespace {

using namespace nenlib;

NLIB_Section TorsionSection(int16_t type, float H, float B, float T1, float T2)
{
    NLIB_Section s{};
    s.Type = type;
    s.H = H;
    s.H2 = H;
    s.B = B;
    s.T1 = T1;
    s.T2 = T2;
    return s;
}

void ExpectRelative(double expected, double actual, const std::string& what)
{
    EXPECT_NEAR(expected, actual, std::fabs(expected) * 2e-6 + 1e-6) << what;
}

struct TorsionCase {
    std::string name;
    NLIB_Section section;
    double warping;
    double moduli[kTorsionModulusCount];  // plastic St Venant, warping shear, flange; then elastic
};

// The case, checked through both routines.
void ExpectTorsionConstants(const TorsionCase& c)
{
    NLIB_Section s = c.section;
    ExpectRelative(c.warping, SectionWarpingConstant(&s), c.name + " Iw");
    for (float& m : s.TorsionModuli) {
        m = 7.0f;  // cleared first
    }
    ComputeTorsionModuli(&s);
    for (int i = 0; i < kTorsionModulusCount; ++i) {
        ExpectRelative(c.moduli[i], s.TorsionModuli[i], c.name + " modulus " + std::to_string(i));
    }
}

TEST(SectionTorsion, SectionsWorkedByHand)
{
    const TorsionCase cases[] = {
        // IPE-type I 200 x 100 x 6 x 10: Iw = 10 * 100³ * 190² / 24 = 1.5041667e10;
        // plastic St Venant 100 * 10² + 6² * 180 / 2 = 13240;
        // elastic 1.3 (2/3 * 100 * 10³ + 1/3 * 6³ * 180) / 10 = 1.3 * 79626.667 / 10 = 10351.467;
        // warping shear 100 * 10 * 190 = 190000, elastic 2/3 of it = 126666.67;
        // flange 100² * 10 * 190 / 4 = 4750000, elastic / 6 = 3166666.7
        {"I", TorsionSection(2, 200, 100, 6, 10), 1.5041667e10, {13240, 190000, 4750000, 10351.467, 126666.67, 3166666.7}},
        // HD is an I shape as well
        {"HD", TorsionSection(17, 200, 100, 6, 10), 1.5041667e10, {13240, 190000, 4750000, 10351.467, 126666.67, 3166666.7}},
        // channel 200 x 80, t = 8: B/H = 0.4, (3 * 0.4 + 2) / (6 * 0.4 + 1) = 3.2 / 3.4;
        // 8 * 80³ * 200² / 12 = 1.3653333e10; Iw = 1.2850196e10; no torsion moduli
        {"channel", TorsionSection(8, 200, 80, 8, 8), 1.2850196e10, {0, 0, 0, 0, 0, 0}},
        // tube D = 100, t = 5: pi / 2 * 5 * 95² = 70882.184, St Venant only
        {"tube", TorsionSection(12, 100, 100, 5, 5), 0, {70882.184, 0, 0, 70882.184, 0, 0}},
        // box 200 x 100, t = 10: 2 * 10 * 90 * 190 = 342000
        {"box", TorsionSection(11, 200, 100, 10, 10), 0, {342000, 0, 0, 342000, 0, 0}},
        // angle 100 x 100 x 10: (95³ + 95³) * 10³ / 36 = 47631944
        {"angle", TorsionSection(6, 100, 100, 10, 10), 47631944.4, {0, 0, 0, 0, 0, 0}},
        // tee 100 deep, 120 wide, t = 10: 10³ (95³ / 36 + 120³ / 144) = 1000 (23815.972 + 12000)
        {"tee", TorsionSection(9, 100, 120, 10, 15), 35815972.2, {0, 0, 0, 0, 0, 0}},
        // castellated beam: neither
        {"castellated", TorsionSection(22, 200, 100, 6, 10), 0, {0, 0, 0, 0, 0, 0}},
        {"unsupported", TorsionSection(0, 200, 100, 6, 10), 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ExpectTorsionConstants(c);
    }
}

TEST(SectionTorsion, DimensionsWithoutAFiniteResultGiveZero)
{
    // a channel of depth 0 divides by H; an I of no thickness by max(tw, tf)
    NLIB_Section channel = TorsionSection(8, 0, 80, 8, 8);
    EXPECT_EQ(0.0f, SectionWarpingConstant(&channel));
    NLIB_Section plate = TorsionSection(2, 200, 100, 0, 0);
    ComputeTorsionModuli(&plate);
    EXPECT_EQ(0.0f, plate.TorsionModuli[kElasticStVenant]);
    for (float m : plate.TorsionModuli) {
        EXPECT_TRUE(std::isfinite(m));
    }
}

}  // namespace
