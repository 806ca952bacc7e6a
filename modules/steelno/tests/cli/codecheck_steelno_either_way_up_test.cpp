// steelno's members written either way up: a welded girder of unequal flanges, a tee and a welded I
// each give one class, one moment resistance and one verdict whichever flange the file writes
// first, whichever fibre it gives the tee's flange and whichever sign the moment takes; under an
// axial force alone, which compresses neither side more, and beside a moment of noise size, the
// girder's web is laid from its bottom fibre.
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "host/testing/either_way_up.h"

namespace {

using codecheck_test::FirstPointItemValue;
using NsJson = nlohmann::json;

// A member in S355 (fy 355 MPa, gammaM0 = gammaM1 = 1.1), its lateral buckling not asked, bent by
// My at its middle.
NsJson Member(int shape, const NsJson& properties, double My)
{
    return codecheck_test::S355Member<NsJson>("NS 3472:2001", 14.0, shape, properties, My,
                                              {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", 3}});
}

using SteelnoEitherWayUp = codecheck_test::EitherWayUpCli;

// The girder of codecheck_test::UnequalGirderAsBuilt, its large flange below, in S355 (its 30 mm
// plate is not above 40 mm: fy stays 355 MPa), eps = sqrt(235/355) = 0.813617. Worked by hand:
//   web d/tw = (1250 - 20 - 30 - 2·10)/10 = 118; flanges c/tf = (b/2 - 1.5 tw)/tf = 8.0 (350 x 20)
//   and 7.833 (500 x 30), both by their ratio alone (no Mz) between 9 eps = 7.32 and 10 eps = 8.14:
//   class 2, whichever is written first.
//   Sagging, the small flange compressed: the web's edges at +765.735 and -484.265 (fibre
//   distances): alpha = 0.612588 > 0.5, psi = -0.632418: limits 396 eps/(13 alpha - 1) = 46.27,
//   456 eps/(13 alpha - 1) = 53.28, 42 eps/(0.67 + 0.33 psi) = 74.08: 118 is class 4.
//   The web's effective width: k = 16/(sqrt((1 + psi)² + 0.112 (1 - psi)²) + 1 + psi) = 15.593864,
//   lambda_p = (1200/10)/(28.4 eps sqrt(k)) = 1.315123, rho = (lambda_p - 0.22)/lambda_p²
//   = 0.633184; beff = rho 1200/(1 - psi) = 465.457576, the hole 1200 - beff - 1200 (-psi)/(1 - psi)
//   = 269.648284 mm deep, 0.4 beff below the web plate's top edge; the plate lies between the
//   flanges' faces, from 30 mm above the bottom fibre: its centre at 1200 - 186.183030 - 134.824142
//   + 30 = 908.992819 mm. Aeff = 34000 - 2696.482838 = 31 303.517162 mm²; its centroid
//   (34000·484.264706 - 2696.482838·908.992819)/Aeff = 447.678655 mm up (eNy = -36.586051);
//   Iy,eff = Iy - 2696.482838·424.728113² - 10·269.648284³/12 - 36.586051²·Aeff = 8 452 646 242 mm⁴;
//   Weff,y = Iy,eff/802.321345 = 10 535 237.9 mm³; Md,y = Weff,y·355/1.1 = 3400.0086 kN·m.
//   3396 kN·m: 0.998821, passed; 3404 kN·m: 1.001174, failed.
//   Hogging, the large flange compressed: alpha = 484.265/1250 = 0.387412, psi = -1.581233: limits
//   36 eps/alpha = 75.61, 41.5 eps/alpha = 87.16, 62 eps (1 - psi) sqrt(-psi) = 163.7: 118 is class
//   3; Md,y = Wel,y·355/1.1 with Wel,y = Iy/765.735294 = 11 749 902 mm³: 3792.0139 kN·m;
//   3750 kN·m: 0.988920, passed.
// The girder turned over writes the 500 x 30 flange first, on fibre 1 at 484.265 mm, and the moment
// with the other sign. (The web plate placed past the second flange and a weld, its Md,y was
// 3386.25 kN·m as built and 3413.56 turned over: each moment failed one way and passed the other.)
TEST_F(SteelnoEitherWayUp, WeldedGirderOfUnequalFlangesGivesOneRatio)
{
    const struct {
        const char* what;
        double My;
        const char* verdict;
        double ratio, sectionClass, Md;
    } cases[] = {
        {"sagging, passed", 3.396e6, "passed", 0.998821, 4, 3400.01},
        {"sagging, failed", 3.404e6, "failed", 1.001174, 4, 3400.01},
        {"hogging", -3.75e6, "passed", 0.988920, 3, 3792.01},
    };
    for (const auto& c : cases) {
        const NsJson asBuilt = Member(47, codecheck_test::UnequalGirderAsBuilt<NsJson>(), c.My);
        for (const auto& [way, member] : codecheck_test::BothWaysUp(asBuilt)) {
            SCOPED_TRACE(std::string(c.what) + ", " + way);
            const NsJson out = CheckedAt(member, c.verdict, c.ratio);
            EXPECT_EQ(FirstPointItemValue(out, 13, "Class"), c.sectionClass);
            EXPECT_NEAR(FirstPointItemValue(out, 69, "Md,y"), c.Md, 5e-3);
        }
    }
}

// The girder above, 10 m long, under N 3000 kN alone with its lateral-torsional buckling checked
// (LoadY 0, a distributed load: C1 1.132, C2 0.459; zg 0, k 1). Its web (118 > 42 eps =
// 34.17) is slender in uniform compression, its flanges (class 2) are not. No moment compresses
// either side, so the web plate is laid as the section is from the bottom fibre: past the bottom
// flange and a weld as thick as the web (tf2 + tw), its 1200 mm running on from there. Worked by
// hand:
//   axial: psi 1, k 4, lambda_p = 120/(28.4 eps 2) = 2.596663, rho = 0.352483, beff = 422.98 mm,
//   a hole 777.02 mm deep at its plate's middle: Aeff = 34000 - 7770.20 = 26 229.80 mm²;
//   as built at 40 + 600 = 640 mm: eN,y = (34000·484.264706 - 7770.20·640)/Aeff - 484.264706
//   = -46.1343 mm; turned over (the 350 x 20 flange below, ez2 765.735 mm) at 30 + 600 = 630 mm:
//   eN,y = (34000·765.735294 - 7770.20·630)/Aeff - 765.735294 = +40.2096 mm.
//   N eN,y about y: as built the top edge at sigma = -N eNy/(Iy/765.735) = 11.7791 MPa, the bottom
//   at -7.4493: psi = -0.632418, k = 15.593864, rho = 0.633184, beff = 465.4576 mm, a hole
//   269.648 mm deep at 1200 - 0.4 beff - 134.824 + 40 = 918.993 mm; zb = 446.817 mm, Iy,eff =
//   8 427 474 852 mm⁴, Weff,y = Iy,eff/(1250 - zb) = 10 492 599 mm³. Turned over the bottom edge is
//   compressed (10.2664 MPa, the top -6.4926): the hole at 134.824 + 186.183 + 30 = 351.007 mm,
//   zb = 801.460 mm, Iy,eff = 8 477 231 881 mm⁴, Weff,y = Iy,eff/zb = 10 577 237 mm³.
//   Lateral: Iz = 384 058 333 mm⁴, It = (1200·10³ + 500·30³ + 350·20³)/3 = 5 833 333 mm⁴, Iw =
//   I1 I2 hs²/(I1 + I2) = 71 458 333·312 500 000·1225²/383 958 333 = 8.727523e13 mm⁶: Mcr =
//   1.132 pi² E Iz/L² sqrt(Iw/Iz + L² G It/(pi² E Iz)) = 4817.786 kN·m; betaW Wpl,y = Weff,y:
//   lambda_LT = sqrt(Weff,y 355/Mcr) = 0.879290, phi_LT = 1.004001 (alpha 0.49), chi_LT = 0.671757,
//   Mb,d = chi_LT Weff,y 355/1.1 = 2274.737 kN·m as built; turned over 0.882829, 0.669141,
//   2284.155 kN·m (2284.15495).
//   About z: betaA = Aeff/A = 0.771465, lambda_z = 10000/sqrt(Iz/A) = 94.0894, its relative
//   slenderness 1.081567, phi_z = 1.300878 (curve c), chi_z = 0.494140: Nkd,z = A chi_z betaA 355/1.1
//   = 4182.934 kN.
//   UFB[N_My] with lateral buckling governs: N/Nkd,z + N |eN,y|/Mb,d = 0.717200 + 0.060844 =
//   0.778043 as built, 0.717200 + 0.052811 = 0.770011 turned over.
// A moment below 1e-4 of the plastic moment is noise beside the axial force: the plate is laid as
// under N alone. Wpl,y with its neutral axis in the web, a = (34000/2 - 15000)/10 = 200 mm above
// the bottom flange: 15000·215 + 10·200²/2 + 10·1000²/2 + 7000·1010 = 15 495 000 mm³, Mpl,y =
// Wpl,y·355 = 5500.725 kN·m, its noise 550.07 N·m. Each term above grows with N (Aeff, eN,y and
// Weff,y do not depend on its size) and My joins N eN,y in the moment N eN,y + kLT My, with kLT =
// 1 - muLT N/(A chi_z betaA fy), muLT = 0.15·1.081567·1.3 - 0.15 = 0.060906 (a distributed load),
// A chi_z betaA fy = 4601.225 kN:
//   N 3870 kN, My 53 N·m (kLT 0.948774): 3870/4182.934 + |-178.5399 + 0.0503|/2274.737 = 0.925188
//   + 0.078466 = 1.003654, failed as under N alone (1.003676); turned over, N 3880 kN, My 2e-6:
//   0.927579 + 0.068302 = 0.995881, passed.
//   N 3000 kN, My 540 N·m (kLT 0.960290): 0.717200 + |-138.4030 + 0.5186|/2274.737 = 0.777816.
// Above the noise (My 560 N·m) the plate lies midway between the flanges' faces, at 630 mm as built
// and 620 turned over, one member either way up: eN,y -/+43.1720 mm, Weff,y 10 535 238 mm³,
// lambda_LT 0.881074, chi_LT 0.670438, Mb,d 2279.494 kN·m, 0.717200 + |-129.5159 + 0.5378|/2279.494
// = 0.773782. (Any moment above 1e-6 N·m laid it so: the girder under N 3870 kN with 53 N·m passed
// at 0.998461, the other way up under N 3880 kN with 2e-6 N·m it failed at 1.001063. Laid midway
// under N alone too, the girder gave 0.774018 either way up in place of 0.778043 and 0.770011.)
TEST_F(SteelnoEitherWayUp, GirderUnderAxialForceAloneIsLaidFromItsBottomFibre)
{
    const struct {
        const char* what;
        double N, My, eNy, Mb;
        const char* verdict;
        double ratio;
    } cases[] = {
        {"N alone, as built", 3.0e6, 0.0, -46.13433, 2274.73683, "passed", 0.778043},
        {"N alone, turned over", 3.0e6, 0.0, 40.20962, 2284.15495, "passed", 0.770011},
        {"My at the zero, as built", 3.0e6, 1e-6, -46.13433, 2274.73683, "passed", 0.778043},
        {"My 2e-6, as built", 3.0e6, 2e-6, -46.13433, 2274.73683, "passed", 0.778043},
        {"My 2e-6, turned over", 3.0e6, -2e-6, 40.20962, 2284.15495, "passed", 0.770011},
        {"N 3870 kN, My 53, as built", 3.87e6, 53.0, -46.13433, 2274.73683, "failed", 1.003654},
        {"N 3880 kN, My 2e-6, turned over", 3.88e6, -2e-6, 40.20962, 2284.15495, "passed", 0.995881},
        {"My 540 within the noise, as built", 3.0e6, 540.0, -46.13433, 2274.73683, "passed", 0.777816},
        {"My 560 above the noise, as built", 3.0e6, 560.0, -43.17198, 2279.49352, "passed", 0.773782},
        {"My 560 above the noise, turned over", 3.0e6, -560.0, 43.17198, 2279.49352, "passed", 0.773782},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool turned = std::string(c.what).ends_with("turned over");
        const NsJson parameters = {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", 0}, {"LoadY", 0}};
        const NsJson girder = codecheck_test::UnequalGirderAsBuilt<NsJson>();
        NsJson member = codecheck_test::S355Member<NsJson>("NS 3472:2001", 10.0, 47, girder, 0.0, parameters);
        if (turned) member = codecheck_test::TurnedOver(member);
        member["points"][0]["forces"] = {{"N", c.N}, {"My", c.My}};
        const NsJson out = CheckedAt(member, c.verdict, c.ratio);
        EXPECT_NEAR(FirstPointItemValue(out, 57, "eN,y"), c.eNy, 5e-4);
        EXPECT_NEAR(FirstPointItemValue(out, 67, "Mb,d"), c.Mb, 5e-3);
    }
}

// The tee of codecheck_test::HalfIpe600TeeHanging in S355 (19 mm: fy 355 MPa, eps 0.813617),
// written both ways up (codecheck_test::TeeBothWaysUp). Its stem h/tw = 25, its flange b/(2 tf) = 5.789.
//   Flange compressed: the flange's root and tips at +76.476, the stem's tip at -223.524: the stem
//   (root compressed, tip not): a = 76.476/300 = 0.254919, f = a sqrt(a) = 0.128707, psi =
//   1/(-2.922818) = -0.342136, k = 1.7 - 5 psi + 17.1 psi² = 5.412348: limits 10 eps/f = 63.21,
//   11 eps/f = 69.54, 23 eps sqrt(k) = 43.54: 25 is class 1; the flange (psi 1, k 0.578/1.34):
//   limits 10 eps = 8.14 ...: 5.789 is class 1. Md,y = Wpl,y·355/1.1 = 165.4733 kN·m;
//   163.8 kN·m: 0.989888, passed.
//   Stem compressed: its tip at +223.524, the root at -76.476: f = 0.745081, psi = -0.342136,
//   k = 0.57 - 0.21 psi + 0.07 psi² = 0.650042: 23 eps sqrt(k) = 15.09: 25 is class 4, and a tee
//   has no effective section: Md,y = Wel,y·355/1.1, Wel,y = Iy/223.524 = 287 698.0 mm³: 92.8480
//   kN·m; 93.8 kN·m: 1.010254, failed.
// (Read off the index instead, the tee standing under 26 and hanging under 32 had the classes of
// the other side: 1.764 failed where it passes, 0.567 passed where it fails.)
TEST_F(SteelnoEitherWayUp, TeeGivesOneRatioWhicheverFibreItsFlangeIsOn)
{
    const struct {
        const char* what;
        double flangeMoment;
        const char* verdict;
        double ratio, sectionClass, Md;
    } cases[] = {
        {"flange compressed", 1.638e5, "passed", 0.989888, 1, 165.473},
        {"stem compressed", -9.38e4, "failed", 1.010254, 4, 92.848},
    };
    for (const auto& c : cases) {
        const NsJson hanging = Member(26, codecheck_test::HalfIpe600TeeHanging<NsJson>(), c.flangeMoment);
        for (const auto& [way, member] : codecheck_test::TeeBothWaysUp(hanging)) {
            SCOPED_TRACE(way + ", " + c.what);
            const NsJson out = CheckedAt(member, c.verdict, c.ratio);
            EXPECT_EQ(FirstPointItemValue(out, 13, "Class"), c.sectionClass);
            EXPECT_NEAR(FirstPointItemValue(out, 69, "Md,y"), c.Md, 5e-4);
        }
    }
}

// A welded I (host index 46) of 400 x 10 flanges and a 580 x 10 web, h 600 mm, in S355: its
// flanges one size, so a moment of either sign strips the flange it compresses. Worked by hand:
//   A = 13 800 mm², Iy = 2 (400·10³/12 + 4000·295²) + 10·580³/12 = 858 860 000 mm⁴;
//   web (600 - 20 - 20)/10 = 56 <= 36 eps/0.5 = 58.58: class 1; flanges c/tf = (200 - 15)/10 =
//   18.5 > 14 eps = 11.39: class 4.
//   The compressed flange's plate parts (b8 = 195 mm, an outstand under psi 1: k 0.43):
//   lambda_p = 19.5/(28.4 eps sqrt(0.43)) = 1.286952, rho = 0.644199, each loses 69.381141 mm;
//   Aeff = 13800 - 2·693.81141 = 12 412.377170 mm²; the centroid moves 32.979076 mm away from it;
//   Iy,eff = Iy - 1387.622829·295² - 10³·138.762283/12 - 32.979076²·Aeff = 724 590 617 mm⁴;
//   Weff,y = Iy,eff/332.979076 = 2 176 084.5 mm³; Md,y = Weff,y·355/1.1 = 702.2818 kN·m.
//   695 kN·m: 0.989631, passed; 709 kN·m: 1.009566, failed; either sign, with or without b9.
// (Without a second flange of its own the bottom flange was never stripped, 709 kN·m passing on
// the elastic modulus at 0.767, and a file giving b9 was not checkable.)
TEST_F(SteelnoEitherWayUp, WeldedIOfOneFlangeSizeGivesOneRatioUnderEitherSign)
{
    const NsJson plates = {{"h", 0.6},  {"hw", 0.58},       {"h4", 0.58},      {"b", 0.4},
                           {"tw", 0.01}, {"tf", 0.01},       {"b8", 0.195},     {"ey1", 0.2},
                           {"ey2", 0.2}, {"ez1", 0.3},       {"ez2", 0.3},      {"Iy", 8.5886e-4},
                           {"Iz", 1.06715e-4}, {"A", 0.0138}};
    const struct {
        double My;
        const char* verdict;
        double ratio;
    } cases[] = {{6.95e5, "passed", 0.989631}, {-6.95e5, "passed", 0.989631},
                 {7.09e5, "failed", 1.009566}, {-7.09e5, "failed", 1.009566}};
    for (const auto& c : cases) {
        for (bool b9 : {false, true}) {
            SCOPED_TRACE(std::to_string(c.My) + (b9 ? ", b9 given" : ""));
            NsJson properties = plates;
            if (b9) properties["b9"] = 0.195;
            const NsJson out = CheckedAt(Member(46, properties, c.My), c.verdict, c.ratio);
            EXPECT_NEAR(FirstPointItemValue(out, 69, "Md,y"), 702.282, 5e-4);
        }
    }
}

// A slender flange loses its strips over its plate part: b8 of the first flange, b9 of the
// second. The girder of a 350 x 20 flange on top, a slender 500 x 12 one below ((250 - 15)/12 =
// 19.6 > 14 eps) and a 1200 x 10 web, bent by -1500 kN·m that compresses the slender flange, is
// checked alike with the part given, written as built (b9) or turned over (b8), well within its
// resistance; with it left out it is not checkable either way, where the flange written second
// counted whole before.
TEST_F(SteelnoEitherWayUp, SlenderFlangeNeedsItsPlatePartWhicheverIsWrittenFirst)
{
    // A = 7000 + 12000 + 6000 = 25 000 mm²; from the bottom fibre (6000·6 + 12000·612 +
    // 7000·1222)/25000 = 637.36 mm, the top 594.64 mm.
    const NsJson plates = {{"h", 1.232},  {"hw", 1.2},       {"h4", 1.2},        {"b", 0.35},
                           {"tf", 0.02},  {"b2", 0.5},       {"tf2", 0.012},     {"tw", 0.01},
                           {"ey1", 0.25}, {"ey2", 0.25},     {"ez1", 0.59464},   {"ez2", 0.63736},
                           {"It", 1.621333e-6}, {"Iy", 6.232343093e-3}, {"Iz", 1.965583333e-4}, {"A", 0.025}};
    NsJson withPart = plates;
    withPart["b9"] = 0.245;
    const auto given = codecheck_test::BothWaysUp(Member(47, withPart, -1.5e6));
    const NsJson asBuilt = Checked(given[0].second, 0);
    const NsJson turned = Checked(given[1].second, 0);
    EXPECT_NEAR(turned["points"][0]["ratio"].get<double>(), asBuilt["points"][0]["ratio"].get<double>(), 1e-12);
    for (const auto& [way, member] : codecheck_test::BothWaysUp(Member(47, plates, -1.5e6))) {
        SCOPED_TRACE(way);
        const NsJson out = Checked(member, 1);
        EXPECT_EQ(out["points"][0]["verdict"], "not checkable");
        EXPECT_EQ(out["points"][0]["lines"][0],
                  "Not checkable: a section value the checks divide by is zero, negative or no number");
    }
}

}  // namespace
