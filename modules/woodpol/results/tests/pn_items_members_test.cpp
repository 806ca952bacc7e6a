// woodpol's result items over records of the real PN-B-03150 check of a point (the driver over
// the fake accessors), each value worked by hand: a C24 beam in bending and shear, the same beam
// in fire by the reduced cross-section, and a tapered glulam beam. The host of the results gives
// the same forces, section and material; values are compared with the hand value formatted the
// same way.
#include <gtest/gtest.h>

#include <vector>

#include "modules/woodpol/results/tests/pn_members_fixture.h"

namespace pn_items_members_test {
namespace {

using namespace woodpol_test::member_units;
using PnItemsMembersTest = woodpol_test::PnMembersFixture;

// C24 100 x 200 mm, My = 8 kNm, Vz = 10 kN, medium-term, service class 1, gammaM0 1.3:
// sigma_m = 8000 * 0.1 / 6.6667e-5 = 12 MPa at fibre 1, -12 MPa at fibre 2;
// fm,y,d = 0.8 * 24 / 1.3 = 14.769231 MPa (kh,y 1.0: h 200 >= 150); ratio 12 / 14.769231 = 0.8125;
// tau_z = 10000 / (2/3 0.02) = 0.75 MPa; fv,d = 0.8 * 2.5 / 1.3 = 1.538462 MPa.
TEST_F(PnItemsMembersTest, SolidBeamInBendingAndShear)
{
    Check(8e3, 1e4);
    EXPECT_EQ(Present(), (std::vector<SHORT>{1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 33, 36, 39, 40, 43,
                                             50, 51, 53, 55, 60, 62, 64, 65, 71, 93, 94}));
    EXPECT_EQ(h.Text(36, 2), Shown(kMoment, 8e3));
    EXPECT_EQ(h.Text(39, 2), Shown(kForce, 1e4));
    EXPECT_EQ(h.Text(43, 1), "sigma m,y,d");
    EXPECT_EQ(h.Text(43, 2), Shown(kStress, 12e6));
    EXPECT_EQ(h.Text(43, 4), "Governing design bending stress about the y axis");  // 12 - (-12) apart
    EXPECT_EQ(h.Text(50, 2), Shown(kStress, 0.75e6));
    EXPECT_EQ(h.Text(53, 2), Shown(kStress, 0.8 * 24e6 / 1.3));
    EXPECT_EQ(h.Text(55, 2), Shown(kStress, 0.8 * 2.5e6 / 1.3));
    EXPECT_EQ(h.Text(62, 2), Shown(kPlain, 1.0));
    EXPECT_EQ(h.Text(64, 2), Shown(kPlain, 0.8));
    EXPECT_EQ(h.Text(94, 2), Shown(kPlain, 0.8125));
    EXPECT_EQ(h.Text(94, 5), "Satisfied");
    EXPECT_EQ(h.Text(1, 2), Shown(kStress, 24e6));

    // 10 kNm: 15 MPa, 15 / 14.769231 = 1.015625 fails.
    Check(10e3, 1e4);
    EXPECT_EQ(h.Text(94, 2), Shown(kPlain, 1.015625));
    EXPECT_EQ(h.Text(94, 5), "Not satisfied");
}

// The same beam in fire, 30 min, four sides exposed, by the reduced cross-section (beta_n
// 0.8 mm/min): d_char = 30 0.0008 = 0.024 m, d_ef = 0.024 + 0.007 = 0.031 m, residual
// 38 x 138 mm: A = 0.005244 m2, Iy = 0.038 0.138^3 / 12 = 8.322228e-6 m4, Iz = 0.138 0.038^3 / 12
// = 6.31028e-7 m4; kmod,fi 1, kfi 1.25: fm,y,d,fi = min(24, 1.25 24) = 24 MPa.
// My = 2 kNm: sigma_m = 2000 0.069 / 8.322228e-6 = 16.582098 MPa; ratio 0.6909207.
TEST_F(PnItemsMembersTest, SolidBeamInFireByTheReducedCrossSection)
{
    in.fireSituation = 1;
    in.def.Fire_resist = 0.5;
    Check(2e3, 0.0);
    EXPECT_EQ(Present(), (std::vector<SHORT>{1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18,
                                             19, 22, 23, 24, 27, 29, 30, 31, 33, 36, 40, 43, 51, 53, 60, 65, 66,
                                             67, 68, 69, 71, 93, 94}));
    EXPECT_EQ(h.Text(13, 4), "Reduced cross-section");
    EXPECT_EQ(h.Text(14, 1), "beta n");
    EXPECT_EQ(h.Text(14, 2), Shown(kPlain, 0.8));
    EXPECT_EQ(h.Text(15, 2), Shown(kPlain, 0.5));
    for (SHORT side = 16; side <= 19; ++side) EXPECT_EQ(h.Text(side, 2), "Exposed") << side;
    EXPECT_EQ(h.Text(22, 2), Shown(kDim, 0.024));
    EXPECT_EQ(h.Text(23, 2), Shown(kDim, 0.031));
    EXPECT_EQ(h.Text(24, 2), Shown(kDim, 0.038));
    EXPECT_EQ(h.Text(27, 2), Shown(kDim, 0.138));
    EXPECT_EQ(h.Text(29, 2), Shown(kArea, 0.038 * 0.138));
    EXPECT_EQ(h.Text(30, 2), Shown(kInertia, 0.038 * 0.138 * 0.138 * 0.138 / 12.0));
    EXPECT_EQ(h.Text(31, 2), Shown(kInertia, 0.138 * 0.038 * 0.038 * 0.038 / 12.0));
    EXPECT_EQ(h.Text(43, 1), "sigma m,y,d,fi");
    EXPECT_EQ(h.Text(43, 2), Shown(kStress, 2000.0 * 0.069 / (0.038 * 0.138 * 0.138 * 0.138 / 12.0)));
    EXPECT_EQ(h.Text(53, 1), "f m,y,d,fi");
    EXPECT_EQ(h.Text(53, 2), Shown(kStress, 24e6));
    EXPECT_EQ(h.Text(53, 5), "[EC5-1-2, 2.3]");
    EXPECT_EQ(h.Text(66, 2), Shown(kPlain, 1.25));
    EXPECT_EQ(h.Text(67, 2), Shown(kPlain, 1.0));
    EXPECT_EQ(h.Text(94, 2), Shown(kPlain, 0.6909207));
    EXPECT_EQ(h.Text(94, 5), "Satisfied");
}

// GL24h 100 x 200 mm tapered on one edge at 5 degrees, My = 8 kNm, medium-term:
// kh,y = min((600/200)^0.2, 1.15) = 1.15; fm,y,d = 0.8 1.15 24 / 1.3 = 16.984615 MPa,
// fc,90,d = 0.8 2.7 / 1.3 = 1.6615385 MPa, ft,90,d = 0.8 0.4 / 1.3 = 0.24615385 MPa;
// sin^2 5 = 0.00759612, cos^2 5 = 0.99240388, tan^2 5 = 0.00765427:
// fm,alpha,d = 16.984615 / (10.222222 0.00759612 + 0.99240388) = 15.872684 MPa;
// sigma = 12 MPa: straight edge 12 (1 + 4 tan^2) = 12.367405, tapered edge 12 (1 - 4 tan^2) =
// 11.632595 MPa; ratios 11.632595 / 15.872684 = 0.7328688 and 12.367405 / 16.984615 = 0.7281534.
TEST_F(PnItemsMembersTest, TaperedGlulamBeam)
{
    TaperedGlulam();
    Check(8e3, 0.0);
    EXPECT_EQ(Present(), (std::vector<SHORT>{1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 33, 36, 40, 43, 45, 46, 51,
                                             53, 56, 58, 59, 60, 62, 64, 65, 71, 93, 94}));
    EXPECT_EQ(h.Text(62, 2), Shown(kPlain, 1.15));
    EXPECT_EQ(h.Text(45, 2), Shown(kStress, 12.367405e6));
    EXPECT_EQ(h.Text(46, 2), Shown(kStress, 11.632595e6));
    EXPECT_EQ(h.Text(53, 2), Shown(kStress, 0.8 * 1.15 * 24e6 / 1.3));
    EXPECT_EQ(h.Text(56, 2), Shown(kStress, 15.872684e6));
    EXPECT_EQ(h.Text(56, 5), "[4.2.3(1)]");
    EXPECT_EQ(h.Text(58, 2), Shown(kStress, 0.8 * 2.7e6 / 1.3));
    EXPECT_EQ(h.Text(59, 2), Shown(kStress, 0.8 * 0.4e6 / 1.3));
    EXPECT_EQ(h.Text(94, 2), Shown(kPlain, 0.7328688));
}

// The verification lines of the same three members, from their real records.
// Beam, My = 8 kNm, Vz = 10 kN: stress case 1, sigma 12 / fm,y,d 14.769231 = 0.8125; shear only
// along z: 0.75 / 1.538462 = 0.4875; no lateral buckling asked, no tapered beam.
TEST_F(PnItemsMembersTest, VerificationLinesOfTheBeam)
{
    Check(8e3, 1e4);
    EXPECT_EQ(Verif(1), "Sig_m,y,d/f m,y,d = " + Shown(kStress, 12e6) + "/" + Shown(kStress, 0.8 * 24e6 / 1.3) +
                            " = " + Shown(kPlain, 0.8125) + " < " + Shown(kPlain, 1.0) + "   [4.1.5(1)]");
    EXPECT_EQ(Verif(2), "");
    EXPECT_EQ(Verif(3), "Tau z,d/f v,d = " + Shown(kStress, 0.75e6) + "/" + Shown(kStress, 0.8 * 2.5e6 / 1.3) +
                            " = " + Shown(kPlain, 0.4875) + " < " + Shown(kPlain, 1.0) + "    [4.1.8.1(1)]");
    EXPECT_EQ(Verif(4), "");
    // 10 kNm: 15 / 14.769231 = 1.015625 fails.
    Check(10e3, 1e4);
    EXPECT_EQ(Verif(1), "Sig_m,y,d/f m,y,d = " + Shown(kStress, 15e6) + "/" + Shown(kStress, 0.8 * 24e6 / 1.3) +
                            " = " + Shown(kPlain, 1.015625) + " > " + Shown(kPlain, 1.0) + "   [4.1.5(1)]");
}

// Fire, My = 2 kNm: the governing stress 16.582098 MPa over fm,y,d,fi 24 MPa = 0.6909207; no shear.
TEST_F(PnItemsMembersTest, VerificationLinesOfTheBeamInFire)
{
    in.fireSituation = 1;
    in.def.Fire_resist = 0.5;
    Check(2e3, 0.0);
    const double sigma = 2000.0 * 0.069 / (0.038 * 0.138 * 0.138 * 0.138 / 12.0);
    EXPECT_EQ(Verif(1), "Sig_m,y,d,fi/f m,y,d,fi = " + Shown(kStress, sigma) + "/" + Shown(kStress, 24e6) + " = " +
                            Shown(kPlain, 0.6909207) + " < " + Shown(kPlain, 1.0) + "   [4.1.5(1)]");
    EXPECT_EQ(Verif(3), "");
    EXPECT_EQ(Verif(4), "");  // no tapered line in fire
}

// Tapered on one edge, My > 0: the straight edge 12.367405 / 16.984615 = 0.7281534, the tapered
// edge in compression 11.632595 / 15.872684 = 0.7328688.
TEST_F(PnItemsMembersTest, VerificationLinesOfTheTaperedBeam)
{
    woodpol::testing::SetGL24h(in);
    h.Material(9, 24e6), h.Material(10, 16.5e6), h.Material(11, 24e6), h.Material(12, 2.7e6);
    in.def.DoVerify = 1;
    in.def.CurveType = 1;
    in.def.CurveAngle = 5.0;
    Check(8e3, 0.0);
    const std::string limit = Shown(kPlain, 1.0);
    EXPECT_EQ(Verif(4), "Sig_m,0,d/f m,d = " + Shown(kStress, 12.367405e6) + "/" +
                            Shown(kStress, 0.8 * 1.15 * 24e6 / 1.3) + "  = " + Shown(kPlain, 0.7281534) + " < " +
                            limit + "      Sig_m,alf,d/f m,alf,dc = " + Shown(kStress, 11.632595e6) + "/" +
                            Shown(kStress, 15.872684e6) + "  = " + Shown(kPlain, 0.7328688) + " < " + limit +
                            "     [4.2.3]");
    // No bending: no tapered line even though it was asked for.
    Check(0.0, 1e4);
    EXPECT_EQ(Verif(4), "");
}

}  // namespace
}  // namespace pn_items_members_test
