// steeluk's members written either way up: a welded girder of unequal flanges and a tee each give
// one effective modulus, one buckling resistance moment and one verdict whichever flange the file
// writes first and whichever fibre it gives the tee's flange; under an axial force beside a moment
// of noise size the girder's web is laid as under the force alone.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/either_way_up.h"

namespace {

using codecheck_test::FirstPointItemValue;
using UkJson = nlohmann::json;

// A member in S355 (fy 355 MPa; py 345 MPa for plates of 16 to 40 mm), bent by My at its middle;
// LaterBuck 3 leaves its lateral-torsional buckling out, 0 checks it as a beam's.
UkJson Member(int shape, const UkJson& properties, double My, int laterBuck)
{
    return codecheck_test::S355Member<UkJson>("BS 5950:2000", 6.0, shape, properties, My,
                                              {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", laterBuck}});
}

using SteelukEitherWayUp = codecheck_test::EitherWayUpCli;

// The girder of codecheck_test::UnequalGirderAsBuilt, its large flange below, py 345 MPa by its
// 30 mm plate, eps = sqrt(275/345) = 0.892805. Worked by hand:
//   flanges (B - tw)/2T = 8.5 (350 x 20) and 8.167 (500 x 30) between 9 eps = 8.04 and 13 eps =
//   11.61: semi-compact where compressed, plastic where not; web (h - T - T2)/tw = 120 > 120 eps
//   = 107.14 under My alone: slender, the section class 4 either way.
//   Sagging (My M): the web's edges f1 = M·765.735/Iy, f2 = -M·484.265/Iy, psi = f2/f1 =
//   -0.632418; beff = 120·10 eps/((1 + (f1 + f2)/345)(1 + |f2|/f1)), over the plate depth 1200
//   the web loses dw = 1200 - (0.632418·1200/1.632418 + beff), 0.4 beff below the plate's top
//   edge; the plate lies between the flanges' faces, from 30 mm above the bottom fibre:
//   zw = 1200 - 0.4 beff - dw/2 + 30. Aeff = 34000 - 10 dw; zb = (34000·484.264706 - 10 dw zw)/
//   Aeff; Ieff = Iy - 10 dw (484.264706 - zw)² - 10 dw³/12 - (zb - 484.264706)² Aeff;
//   Zeff = Ieff/(1250 - zb); Mcy = 345 Zeff.
//   3670 kN·m: f1 = 312.3430, f2 = -197.5313 MPa, beff = 492.4314, dw = 242.6744, zw = 911.6902,
//   Aeff = 31 573.26, zb = 451.4125, Ieff = 8 507 981 304 mm⁴, Zeff = 10 653 787 mm³, Mcy =
//   3675.5564 kN·m: 0.998488, passed.
//   3680 kN·m: f1 = 313.1941, f2 = -198.0695 MPa, beff = 492.0966, dw = 243.0092, zw = 911.6567,
//   Aeff = 31 569.91, zb = 451.3662, Ieff = 8 507 297 469 mm⁴, Zeff = 10 652 314 mm³, Mcy =
//   3675.0482 kN·m: 1.001347, failed.
//   Hogging (My -4000 kN·m, the large flange compressed): fc = 215.2930 (below), fo = 340.4284 MPa,
//   psi = -1.581233, beff = 120·10 eps/((1 - 125.1354/345)(1 + 340.4284/215.2930)) = 651.290 mm;
//   with the plate's part in tension, 1.581233·1200/2.581233 = 735.106 mm, it exceeds the 1200 mm:
//   the web loses nothing, Zeff = Zy = Iy/765.735294 = 11 749 902 mm³, Mcy = 4053.7163 kN·m:
//   0.986749, passed.
// The girder turned over writes the 500 x 30 flange first, on fibre 1 at 484.265 mm, and the moment
// with the other sign. (The web plate placed past the second flange and a weld, and the uniform
// web's depth from the first flange's thickness twice, each moment failed one way up and passed
// the other.)
TEST_F(SteelukEitherWayUp, WeldedGirderOfUnequalFlangesGivesOneRatio)
{
    const struct {
        const char* what;
        double My;
        const char* verdict;
        double ratio, Zeff, Mc;
    } cases[] = {
        {"sagging, passed", 3.67e6, "passed", 0.998488, 10653800.0, 3675.56},
        {"sagging, failed", 3.68e6, "failed", 1.001347, 10652300.0, 3675.05},
        {"hogging", -4.0e6, "passed", 0.986749, 11749900.0, 4053.72},
    };
    for (const auto& c : cases) {
        const UkJson asBuilt = Member(47, codecheck_test::UnequalGirderAsBuilt<UkJson>(), c.My, 3);
        for (const auto& [way, member] : codecheck_test::BothWaysUp(asBuilt)) {
            SCOPED_TRACE(std::string(c.what) + ", " + way);
            const UkJson out = CheckedAt(member, c.verdict, c.ratio);
            EXPECT_EQ(FirstPointItemValue(out, 27, "Class"), 4.0);
            EXPECT_NEAR(FirstPointItemValue(out, 30, "Zeff,y"), c.Zeff, 100.0);  // six digits shown
            EXPECT_NEAR(FirstPointItemValue(out, 94, "Mcy"), c.Mc, 5e-3);
        }
    }
}

// The girder above, 10 m long, under an axial force N with its lateral-torsional buckling asked.
// Under N alone no moment compresses either side: the slender web in uniform compression loses
// h - 2 T - 40 tw eps at mid-depth, T the upper flange's thickness, so the girder gives its own
// effective area written as built and turned over; a moment below 1e-4 of the plastic moment is
// noise beside N, and lays the web so too. Sx = 15 495 000 mm³ (the plastic axis 200 mm up the web:
// 15000·215 + 10·200²/2 + 10·1000²/2 + 7000·1010), Mpl = 345 Sx = 5345.775 kN·m, its noise 534.58
// N·m. Worked by hand:
//   as built dw = 1250 - 40 - 357.122 = 852.878 mm, Aeff = 25 471.22 mm², ey = (34000·484.264706
//   - 8528.78·625)/Aeff - 484.264706 = -47.1238 mm; turned over (T 30 mm) dw = 832.878 mm, Aeff =
//   25 671.22 mm², ey = (34000·765.735294 - 8328.78·625)/Aeff - 765.735294 = +45.6602 mm.
//   Fc/Pcz governs (N makes no moment in it): rz = sqrt(Iz/A) = 106.2819 mm, lambda = 10000/rz
//   sqrt(Aeff/A); welded, curve c (a = 5.5) with py - 20 = 325 MPa: lambda_0 = 0.2 sqrt(pi² E/325)
//   = 15.9716, eta = 0.0055 (lambda - lambda_0), pE = pi² E/lambda², phi = (325 + (eta + 1) pE)/2,
//   pc = pE 325/(phi + sqrt(phi² - 325 pE)). As built lambda 81.4378, eta 0.360064, pE 312.5118,
//   pc 177.3511 MPa, Pcz = 4517.349 kN: N 4520 kN gives 1.000587, failed; turned over lambda
//   81.7569, pc 176.5871 MPa, Pcz 4533.206 kN: 0.997087, passed.
// My 2e-6 and 53 N·m (1e-5 of Mpl) lay the web as N alone does, 2e-6 N·m adding nothing to the
// ratio. (Any moment above 1e-6 N·m laid it between both flanges: Aeff 25 571.22 mm², 0.998829
// under 2e-6 N·m and 0.998863 under 53 N·m either way up, passing the girder as built that fails
// under N alone.) Above the noise
// (540 N·m) it lies so: dw = 1250 - 20 - 30 - 357.122 = 842.878 mm at 30 + 600 = 630 mm up, Aeff
// = 25 571.22 mm², ey = (34000·484.264706 - 8428.78·630)/Aeff - 484.264706 = -48.0372 mm (+48.0372
// turned over), one ratio either way up.
TEST_F(SteelukEitherWayUp, GirderUnderAxialForceWithAMomentOfNoiseSizeIsLaidAsUnderNAlone)
{
    const struct {
        const char* what;
        double My, Aeff, ey;
        const char* verdict;
        double ratio;  // 0: not worked by hand
    } cases[] = {
        {"N alone, as built", 0.0, 25471.22, -47.1238, "failed", 1.000587},
        {"N alone, turned over", 0.0, 25671.22, 45.6602, "passed", 0.997087},
        {"My 2e-6, as built", 2e-6, 25471.22, -47.1238, "failed", 1.000587},
        {"My 2e-6, turned over", -2e-6, 25671.22, 45.6602, "passed", 0.997087},
        {"My 53, as built", 53.0, 25471.22, -47.1238, "failed", 0.0},
        {"My 540 above the noise, as built", 540.0, 25571.22, -48.0372, "passed", 0.0},
        {"My 540 above the noise, turned over", -540.0, 25571.22, 48.0372, "passed", 0.0},
    };
    std::vector<double> aboveTheNoise;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        const UkJson parameters = {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", 0}};
        UkJson member = codecheck_test::S355Member<UkJson>("BS 5950:2000", 10.0, 47,
                                                           codecheck_test::UnequalGirderAsBuilt<UkJson>(), 0.0, parameters);
        if (what.ends_with("turned over")) member = codecheck_test::TurnedOver(member);
        member["points"][0]["forces"] = {{"N", 4.52e6}, {"My", c.My}};
        const UkJson out = c.ratio > 0.0 ? CheckedAt(member, c.verdict, c.ratio)
                                         : Checked(member, std::string(c.verdict) == "passed" ? 0 : 1);
        EXPECT_EQ(out["points"][0]["verdict"], c.verdict);
        EXPECT_NEAR(FirstPointItemValue(out, 29, "Aeff"), c.Aeff, 0.05);  // six digits shown
        EXPECT_NEAR(FirstPointItemValue(out, 34, "ey"), c.ey, 5e-4);
        if (what.starts_with("My 540")) aboveTheNoise.push_back(out["points"][0]["ratio"].get<double>());
    }
    ASSERT_EQ(aboveTheNoise.size(), 2u);
    EXPECT_NEAR(aboveTheNoise[0], aboveTheNoise[1], 1e-12);
}

// The tee of codecheck_test::HalfIpe600TeeHanging, py 345 MPa (19 mm), eps 0.892805, a beam of
// 6 m (LE = 6 m) with its lateral-torsional buckling asked, written both ways up
// (codecheck_test::TeeBothWaysUp). Worked by hand:
//   flange B/2T = 5.789 <= 9 eps = 8.04: plastic; stem h/tw = 25 > 18 eps = 16.07: slender.
//   Flange compressed: the stem's tip in tension loses nothing: Zeff = Zy = Iy/223.524364 =
//   287 698.0 mm³. Stem compressed, the whole 223.524 mm below the axis: beyond 15 tw eps = 160.705
//   mm from the flange it loses dw = 62.819396 mm at its tip: Aeff = 6798.1673 mm², zb = 244.827507
//   (eNy = 21.303143), Ieff = Iy - 753.8328·(223.524364 - 31.409698)² - 12·62.819396³/12
//   - 21.303143²·Aeff = 33 151 946 mm⁴; Zeff = min(Ieff/(zb - dw), Ieff/(300 - zb)) = 182 145.4 mm³.
//   rz = sqrt(Iz/A) = 47.305295, lambda = 6000/rz = 126.835695; lambda_L0 = 0.4 sqrt(pi² E/py)
//   = 31.003446; hs = 300 - 9.5; u = (4 (Sy/(A hs))² (1 - Iz/Iy))^0.25 = 0.633511;
//   x = 0.566 hs sqrt(A/J) = 17.523947; the flange at dt = 76.475636, yf = 66.975636:
//   K = B³ T yf/12 + B T yf³ + tw ((dt - T)⁴ - (h - dt)⁴)/4 = -5.071225e9, psi = (2 yf - K/Iy)/hs
//   = 0.732565, positive where the flange is compressed; H = 0 (a tee's warping constant);
//   v = 1/sqrt(psi + sqrt(0.05 (lambda/x)² + psi²)); betaW = Zeff/Sy; lambdaLT = u v lambda
//   sqrt(betaW); eta = 0.007 (lambdaLT - lambda_L0); pb by Perry (pE = pi² E/lambdaLT²);
//   Mb = pb Zeff.
//   Flange compressed: v = 0.631311, betaW = 0.561106, lambdaLT = 37.998034, pb = 324.4733 MPa,
//   Mb = 93.3503 kN·m; 95 kN·m: 1.017672, failed.
//   Stem compressed: v = 0.978728, betaW = 0.355243, lambdaLT = 46.872747, pb = 296.8770 MPa,
//   Mb = 54.0748 kN·m; 52 kN·m: 0.961631, passed.
// (The flange's fibre read as fibre 1 and compressed where fibre 1 is, the tee standing gave v
// 0.559291 and 1.104760: 0.979 passed and 1.030 failed.)
TEST_F(SteelukEitherWayUp, TeeGivesOneRatioWhicheverFibreItsFlangeIsOn)
{
    const struct {
        const char* what;
        double flangeMoment;
        const char* verdict;
        double ratio, Zeff, v, Mb;
    } cases[] = {
        {"flange compressed", 9.5e4, "failed", 1.017672, 287698.0, 0.631311, 93.3503},
        {"stem compressed", -5.2e4, "passed", 0.961631, 182145.0, 0.978728, 54.0748},
    };
    for (const auto& c : cases) {
        const UkJson hanging = Member(26, codecheck_test::HalfIpe600TeeHanging<UkJson>(), c.flangeMoment, 0);
        for (const auto& [way, member] : codecheck_test::TeeBothWaysUp(hanging)) {
            SCOPED_TRACE(way + ", " + c.what);
            const UkJson out = CheckedAt(member, c.verdict, c.ratio);
            EXPECT_NEAR(FirstPointItemValue(out, 30, "Zeff,y"), c.Zeff, 1.0);
            EXPECT_NEAR(FirstPointItemValue(out, 64, "v"), c.v, 5e-7);
            EXPECT_NEAR(FirstPointItemValue(out, 70, "Mb"), c.Mb, 5e-5);
            EXPECT_NEAR(FirstPointItemValue(out, 127, "UFB[My]"), c.ratio, 5e-6);
        }
    }
}

}  // namespace
