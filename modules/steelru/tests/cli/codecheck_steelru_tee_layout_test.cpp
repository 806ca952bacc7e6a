// steelru's tees, and pairs of angles set back to back as a tee, written either way up: the
// flange lies on the fibre nearer the centroid, so one member gives one verdict whichever fibre
// (ez1 or ez2) the file gives the flange and whichever tee index it names. A welded I with
// unequal flanges likewise, whichever fibre its larger flange is written on.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using TeeLayoutJson = nlohmann::json;

// One way of writing a member: its shape index, the fibre distances ez1 and ez2, and the moment My
// (a positive My compresses fibre 1).
struct TeeLayoutCase {
    std::string what;
    int shape;
    double ez1, ez2, my;
};

// One member written four ways: as each of two shape indexes, with its flange on fibre 1 under
// the moment `my` and on fibre 2 under -my (a positive My compresses fibre 1).
std::array<TeeLayoutCase, 4> FourLayouts(int shape, int otherShape, double flange, double tip, double my)
{
    const auto named = [](int s, int fibre) {
        return "shape " + std::to_string(s) + ", flange on fibre " + std::to_string(fibre);
    };
    return {{{named(shape, 1), shape, flange, tip, my},
             {named(shape, 2), shape, tip, flange, -my},
             {named(otherShape, 1), otherShape, flange, tip, my},
             {named(otherShape, 2), otherShape, tip, flange, -my}}};
}

// A half IPE 300: flange 150 x 10.7, stem 139.3 x 7.1, h 150 mm, no root radius; its plates and
// second moments (worked below), and its fibres' distances from the centroid, in m.
TeeLayoutJson HalfIpe300()
{
    return {{"h", 0.15},           {"b", 0.15},          {"tw", 0.0071},          {"tf", 0.0107},
            {"ey1", 0.075},        {"ey2", 0.075},       {"It", 7.7871151e-8},    {"Iy", 5.056782706e-6},
            {"Iz", 3.01352975e-6}, {"A", 2.59403e-3}};
}
constexpr double kHalfIpeFlange = 0.033945370909;
constexpr double kHalfIpeTip = 0.116054629091;

class SteelruTeeLayout : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // A column in C245 pinned about both axes, of the section's plates and second moments, with
    // one point at mid-length of a simple load case.
    std::string Column(const TeeLayoutCase& c, double length, TeeLayoutJson properties, TeeLayoutJson forces)
    {
        return Member(c, length, std::move(properties), std::move(forces), {{"LaterBuck", 3}});
    }

    // The same member in C345 (fy 345 MPa) with its lateral buckling asked in pure bending (load
    // type 5).
    std::string LateralBuckling(const TeeLayoutCase& c, double length, TeeLayoutJson properties,
                                TeeLayoutJson forces)
    {
        return Member(c, length, std::move(properties), std::move(forces), {{"LaterBuck", 0}, {"LoadY", 4}},
                      {{"name", "C345"}, {"reals", {{"E", 2.06e11}, {"fy", 3.45e8}, {"7", 4.9e8}}}});
    }

    // The member file: the example's member with the section, its definition's parameters, the
    // material when given, and the point's forces.
    std::string Member(const TeeLayoutCase& c, double length, TeeLayoutJson properties, TeeLayoutJson forces,
                       TeeLayoutJson parameters, const TeeLayoutJson& material = nullptr)
    {
        // A fibre distance of 0 is left out of the file: one written 0 of a tee is refused where
        // it enters, and the host answers 0 for one left out.
        if (c.ez1 != 0.0) properties["ez1"] = c.ez1;
        if (c.ez2 != 0.0) properties["ez2"] = c.ez2;
        forces["My"] = c.my;
        parameters["SuppCondY"] = 0;
        parameters["SuppCondZ"] = 0;
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "rolled_column_both_axes.json";
        return ChangedMember<TeeLayoutJson>(example, [&](TeeLayoutJson& m) {
            m["definition"] = {{"name", c.what},
                               {"memberLength", length},
                               {"bucklingLengthY", -1},
                               {"bucklingLengthZ", -1},
                               {"parameters", parameters}};
            m["section"] = {{"shapeIndex", c.shape}, {"properties", properties}};
            if (!material.is_null()) m["material"] = material;
            m["case"] = {{"kind", 1}};
            m["points"] = {{{"position", 0.5}, {"forces", forces}}};
        });
    }

    // The member's check, which gives `verdict` at `ratio`: its JSON with the items.
    TeeLayoutJson CheckedAt(const std::string& member, const std::string& verdict, double ratio)
    {
        const CliRun run = Codecheck("check --items --format json '" + member + "'");
        EXPECT_EQ(run.exitCode, verdict == "passed" ? 0 : 1) << run.err;
        if (run.exitCode == 2) return TeeLayoutJson::parse(R"({"points": [{"items": []}]})");
        const TeeLayoutJson out = TeeLayoutJson::parse(run.out);
        EXPECT_EQ(out["points"][0]["verdict"], verdict);
        EXPECT_NEAR(out["points"][0]["ratio"].get<double>(), ratio, 5e-6);
        return out;
    }

    TeeLayoutJson FailedAt(const std::string& member, double ratio) { return CheckedAt(member, "failed", ratio); }
};

// A welded tee of a 300 x 20 flange and a 130 x 12 stem, h 150 mm, 3 m, N 500 kN, Mz 10 kN·m and
// My 15 kN·m compressing the flange, worked by hand:
//   A = 7560 mm², the flange's fibre 25.476190 mm from the centroid, the stem's tip 124.523810 mm;
//   Iy = 9 361 285.7 mm⁴, Iz = 45 018 720 mm⁴; C245 with t = 20 mm: Ry = 235 MPa, k = Ry/E = 235/206000;
//   lambdabar_y = (3000/35.188994) sqrt(k) = 2.879484, phi_y = 0.652265 (formula 9);
//   state 7, Iz > Iy: |M| = 1.25 x 15 = 18.75 kN·m on W = Iy/25.476190 = 367 452.34 mm³ of the
//   flange's fibre: m = 7560 x 18.75e6/(5e5 x 367 452.34) = 0.771529;
//   eta (Set T, flange compressed, rho = 6000/1320 > 2) = 3.0 + 0.25 m + 0.1 lambdabar = 3.480831,
//   m_ef = 2.685560; phi_e (table 74, lambdabar 2.5..3, m_ef 2.5..3: 294.2309 and 266.5078 at
//   lambdabar) = 283.9423/1000 = 0.283942;
//   c (bending plane z: m_z = 7560 x 10e6/(5e5 x 300 124.8) = 0.503790; flange compressed: alpha
//   0.7, beta 1) = 1/1.352653 = 0.739288; phi_exy = phi_e (0.6 c^0.333 + 0.4 c^0.25) = 0.259378;
//   UFB[NMyMz] = 5e5/(0.259378 x 7560e-6 x 235e6) = 1.085043;
//   UFS[NMyMzpl]: e = N/(A R) = 0.281436, e^1.5 = 0.149304; the stem's tip, without Mz:
//   0.149304 - 199.530/(1.6 x 235) = -0.381361 (the flange's corners 0.161419 and 0.354324).
TEST_F(SteelruTeeLayout, WeldedTeeFailsAlikeWhicheverWayItIsWritten)
{
    const TeeLayoutJson plates = {{"h", 0.15},   {"b", 0.3},           {"tw", 0.012}, {"tf", 0.02},
                                  {"ey1", 0.15}, {"ey2", 0.15},        {"Iy", 9.361285714e-6},
                                  {"Iz", 4.501872e-5}, {"A", 7.56e-3}};
    // the welded tee (32), and the same as a rolled tee (26)
    for (const TeeLayoutCase& c : FourLayouts(32, 26, 0.025476190476, 0.124523809524, 1.5e4)) {
        SCOPED_TRACE(c.what);
        const TeeLayoutJson out = FailedAt(Column(c, 3.0, plates, {{"N", 5.0e5}, {"Mz", 1.0e4}}), 1.085043);
        EXPECT_NEAR(FirstPointItemValue(out, 69, "my"), 0.771529, 5e-6);
        EXPECT_NEAR(FirstPointItemValue(out, 70, "mef,y"), 2.68556, 5e-6);
        EXPECT_NEAR(FirstPointItemValue(out, 86, "Fieyz"), 0.259378, 5e-7);
        EXPECT_NEAR(FirstPointItemValue(out, 108, "UFS[NMyMzpl]"), 0.381361, 5e-7);
    }
}

// Two angles 100 x 100 x 8 set back to back as a tee (plates without root radius), b 200 mm over
// both, 2 m, N 300 kN and My 6 kN·m compressing the flange, worked by hand:
//   A = 2 (800 + 736) = 3072 mm², the flange's fibre (1600 x 4 + 1472 x 54)/3072 = 27.958333 mm
//   from the centroid, the stems' tips 72.041667 mm;
//   Iy = 2 x 100 x 8³/12 + 1600 x 23.958333² + 2 x 8 x 92³/12 + 1472 x 26.041667² = 2 963 450.7 mm⁴,
//   Iz = 2 x 8 x 100³/3 + 2 x 92 x 8³/3 = 5 364 736 mm⁴; C245 with t = 8 mm: Ry = 245 MPa;
//   lambdabar_y = (2000/31.059056) sqrt(245/206000) = 2.220707, phi_y = 0.780186 (formula 8);
//   state 5: m = 3072 x 6e6/(3e5 x 105 994.34) = 0.579649 on W = Iy/27.958333;
//   eta (Set T, flange compressed, rho = 2 x 8 x 200/(2 x 100 x 8) = 2) = 3.0 + 0.25 m
//   + 0.1 lambdabar = 3.366983, m_ef = 1.951667; phi_e (table 74, lambdabar 2..2.5, m_ef 1.75..2:
//   406.4606 and 379.3435 at lambdabar) = 384.5861/1000 = 0.384586;
//   UFB[NMy] = 3e5/(0.384586 x 3072e-6 x 245e6) = 1.036431;
//   UFS[NMypl]: n = 3 (flange compressed), (3e5/(3072e-6 x 245e6))³ = 0.398597³ = 0.063329; the
//   stems' tips: 0.063329 - 145.860/(1.6 x 245) = -0.308764.
// The pair written as shape 6 and as shape 70 (a pair whose gap is 0) checks its flange alike.
TEST_F(SteelruTeeLayout, AnglePairFailsAlikeWhicheverWayItIsWritten)
{
    const TeeLayoutJson plates = {{"h", 0.1},  {"b", 0.2},   {"tw", 0.008},          {"tf", 0.008},
                                  {"ey1", 0.1}, {"ey2", 0.1}, {"Iy", 2.963450667e-6}, {"Iz", 5.364736e-6},
                                  {"A", 3.072e-3}, {"32", 0.0}};
    for (const TeeLayoutCase& c : FourLayouts(6, 70, 0.027958333333, 0.072041666667, 6.0e3)) {
        SCOPED_TRACE(c.what);
        const TeeLayoutJson out = FailedAt(Column(c, 2.0, plates, {{"N", 3.0e5}}), 1.036431);
        EXPECT_NEAR(FirstPointItemValue(out, 69, "my"), 0.579649, 5e-6);
        EXPECT_NEAR(FirstPointItemValue(out, 71, "eta,y"), 3.36698, 5e-6);
        EXPECT_NEAR(FirstPointItemValue(out, 72, "Fiey"), 0.384586, 5e-7);
        EXPECT_NEAR(FirstPointItemValue(out, 106, "UFS[NMypl]"), 0.308764, 5e-7);
    }
}

// Fibre distances that do not tell the flange's side (equal, or one left out): a bent tee is not
// checkable and says why; in pure compression no check reads the side, and the tee is checked. No
// tee's centroid lies there: the door refuses them, and --trust-units hands them to the module.
TEST_F(SteelruTeeLayout, BentTeeWithoutAFlangeSideIsNotCheckable)
{
    const TeeLayoutJson plates = {{"h", 0.15}, {"b", 0.3}, {"tw", 0.012}, {"tf", 0.02}, {"ey1", 0.15}, {"ey2", 0.15},
                                  {"Iy", 9.361285714e-6}, {"Iz", 4.501872e-5}, {"A", 7.56e-3}};
    const struct {
        TeeLayoutCase layout;
        double mz;
        int exitCode;
        const char* verdict;
    } cases[] = {
        {{"equal fibres, My", 32, 0.075, 0.075, 1.5e4}, 0.0, 1, "not checkable"},
        {{"equal fibres, Mz", 26, 0.075, 0.075, 0.0}, 1.0e4, 1, "not checkable"},
        {{"no fibre 2, Mz", 33, 0.075, 0.0, 0.0}, 1.0e4, 1, "not checkable"},
        {{"no fibre 1, My", 32, 0.0, 0.075, 1.5e4}, 0.0, 1, "not checkable"},
        {{"equal fibres, N alone", 32, 0.075, 0.075, 0.0}, 0.0, 0, "passed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.what);
        const std::string member = Column(c.layout, 3.0, plates, {{"N", 5.0e5}, {"Mz", c.mz}});
        const CliRun run = Codecheck("check --trust-units --format json '" + member + "'");
        ASSERT_EQ(run.exitCode, c.exitCode) << run.err;
        const TeeLayoutJson point = TeeLayoutJson::parse(run.out)["points"][0];
        EXPECT_EQ(point["verdict"], c.verdict);
        if (c.exitCode == 0) continue;
        EXPECT_EQ(point["lines"][0],
                  "Not checkable: a tee, or a pair of angles laid as one, bent about either axis needs ez1 and ez2 "
                  "above 0 and unequal: its flange lies on the nearer fibre");
    }
}

// A half IPE 300 (flange 150 x 10.7, stem 139.3 x 7.1, h 150 mm, no root radius) in C345 with its
// lateral buckling asked in pure bending (load type 5: D = 4.315, C = 0.0253 alpha), worked by hand:
//   A = 1605 + 989.03 = 2594.03 mm², the flange's fibre 33.945371 mm from the centroid, the stem's
//   tip 116.054629 mm; Iy = 5 056 782.7 mm⁴, Iz = 3 013 529.75 mm⁴; tf 10.7 mm > 10 mm: Ry = 325 MPa;
//   It = (139.3 x 7.1³ + 150 x 10.7³)/3 = 77 871.15 mm⁴; n = 1, b/h = 1: Delta = delta = 0.47
//   - 0.035 x 1.928 = 0.40252; flange A is the flange, hA = 33.945371 - 5.35 mm, hB = 116.054629 mm;
//   phi = k psi h_i with k = (Iz/Iy) 2h/lef² E/Ry. A moment compressing the stem takes B = -Delta
//   and phi_b of phi2 whichever fibre the flange lies on, one compressing the flange B = +Delta and
//   phi_b of phi1.
// 8 m, My 13.81 kN·m: alpha = 1.54 (It/Iz)(8/0.15)² = 113.192926, C = 2.863781, k = 1.7706239;
//   stem compressed: psi = 4.315 (sqrt(0.162022 + 2.863781) - 0.40252) = 5.768998, phi1 = 0.292094,
//   phi2 = 1.185466 > 0.85: phi_b = 0.68 + 0.21 phi2 = 0.928948; UFB[My] = 13.81e3 x 0.116055/
//   (0.928948 Iy 325e6) = 1.049801;
//   flange compressed: psi = 4.315 (0.40252 + 1.739483) = 9.242746, phi1 = 0.467975, phi2 =
//   1.899284: phi_b = 0.21 phi1 + 0.68 = 0.778275; UFB[My] = 13.81e3 x 0.033945/(0.778275 Iy
//   325e6) = 0.366508; the stem's tip governs: UFS[My] = 13.81e3 x 0.116055/(Iy 325e6) = 0.975211.
TEST_F(SteelruTeeLayout, LateralBucklingReadsTheFlangeTheMomentCompresses)
{
    const TeeLayoutJson plates = HalfIpe300();
    const struct {
        const char* what;
        double my;  // on fibre 1
        const char* verdict;
        double ratio, b, psi, phi1, phi2, phiB, ltb;
    } cases[] = {
        {"stem compressed", -1.381e4, "failed", 1.049801, -0.40252, 5.768998, 0.292094, 1.185466, 0.928948, 1.049801},
        {"flange compressed", 1.381e4, "passed", 0.975211, 0.40252, 9.242746, 0.467975, 1.899284, 0.778275, 0.366508},
    };
    for (const auto& k : cases) {
        // the welded tee (32) and the rolled one (26), each with its flange on either fibre
        for (const TeeLayoutCase& c : FourLayouts(32, 26, kHalfIpeFlange, kHalfIpeTip, k.my)) {
            SCOPED_TRACE(c.what + ", " + k.what);
            const std::string member = LateralBuckling(c, 8.0, plates, TeeLayoutJson::object());
            const TeeLayoutJson out = CheckedAt(member, k.verdict, k.ratio);
            EXPECT_NEAR(FirstPointItemValue(out, 53, "B"), k.b, 1e-9);
            EXPECT_NEAR(FirstPointItemValue(out, 56, "psi"), k.psi, 5e-6);
            EXPECT_NEAR(FirstPointItemValue(out, 57, "Fi1"), k.phi1, 5e-7);
            EXPECT_NEAR(FirstPointItemValue(out, 58, "Fi2"), k.phi2, 5e-6);
            EXPECT_NEAR(FirstPointItemValue(out, 59, "Fib"), k.phiB, 5e-7);
            EXPECT_NEAR(FirstPointItemValue(out, 92, "UFS[My]"), 0.975211, 5e-7);
            EXPECT_NEAR(FirstPointItemValue(out, 116, "UFB[My]"), k.ltb, 5e-6);
        }
    }
}

// The same tee as a 14 m beam-column, N 15.2 kN and My 6.01 kN·m, pinned about both axes: phi_b
// enters the out-of-plane factor c, worked by hand:
//   alpha = 1.54 (It/Iz)(14/0.15)² = 346.653336, C = 8.770329, k = 0.5781629;
//   lambda_z = 14/sqrt(Iz/A) = 410.7502, lambdabar_z = 410.7502 sqrt(325/206000) = 16.314954 > 4.5:
//   phi_z = 332/(lambdabar_z² (51 - lambdabar_z)) = 0.0359604;
//   stem compressed: psi = 4.315 (sqrt(0.162022 + 8.770329) - 0.40252) = 11.159384, phi2 =
//   0.748778 <= 0.85: phi_b = phi2; m = A (M/N)/(Iy/0.116055) = 23.539328 > 10: c = 1/(1 + m
//   phi_z/phi_b) = 0.469376; UFB[NMyz] = 15.2e3/(c phi_z A 325e6) = 1.068169;
//   flange compressed: psi = 14.633132, phi1 = 0.241926, phi2 = 0.981861 > 0.85: phi_b = 0.21 phi1
//   + 0.68 = 0.730805; m = A (M/N)/(Iy/0.033945) = 6.885130, 5 < m <= 10: with the flange
//   compressed alpha = 0.65 + 0.05 x 5 = 0.9, lambdabar_y = 12.59 > 3.14: beta = sqrt(phi_c/phi_z),
//   phi_c = 1.47 - 13k - (0.371 - 27.3k) 3.14 + (0.0275 - 5.53k) 3.14² = 0.604910 (k = 325/206000),
//   beta = 4.101412; c5 = beta/(1 + 5 alpha) = 0.745711, c10 = 1/(1 + 10 phi_z/phi_b) = 0.670212,
//   c = (2 - 0.2m) c5 + (0.2m - 1) c10 = 0.717246; UFB[NMyz] = 15.2e3/(c phi_z A 325e6) = 0.699025,
//   above UFB[N] = 15.2e3/(phi_z A 325e6) = 0.501373 and the in-plane check (eta 2.4 of Set T,
//   5 < m <= 20 and rho = 1605/989.03 > 1: m_ef = 16.524312, phi_e = 0.0312864 between rows 12, 13
//   and columns 14, 17 of table 74: 0.576274).
TEST_F(SteelruTeeLayout, OutOfPlaneFactorReadsTheSamePhiB)
{
    const TeeLayoutJson plates = HalfIpe300();
    const struct {
        const char* what;
        double my;
        const char* verdict;
        double ratio, phiB, c;
    } cases[] = {
        {"stem compressed", -6.01e3, "failed", 1.068169, 0.748778, 0.469376},
        {"flange compressed", 6.01e3, "passed", 0.699025, 0.730805, 0.717246},
    };
    for (const auto& k : cases) {
        for (const TeeLayoutCase& c : FourLayouts(32, 26, kHalfIpeFlange, kHalfIpeTip, k.my)) {
            SCOPED_TRACE(c.what + ", " + k.what);
            const TeeLayoutJson out = CheckedAt(LateralBuckling(c, 14.0, plates, {{"N", 1.52e4}}), k.verdict, k.ratio);
            EXPECT_NEAR(FirstPointItemValue(out, 59, "Fib"), k.phiB, 5e-7);
            EXPECT_NEAR(FirstPointItemValue(out, 85, "c"), k.c, 5e-7);
            EXPECT_NEAR(FirstPointItemValue(out, 121, "UFB[NMyz]"), k.ratio, 5e-6);
        }
    }
}

// The angle pairs of AnglePairFailsAlikeWhicheverWayItIsWritten in C345 (Ry 345 MPa at 8 mm),
// bent by 13.9 kN·m with lateral buckling asked: a pair has no lateral-buckling factor, either way
// up and under either sign, and the stems' tips govern its strength:
// 13.9e3/(2 963 450.7/72.041667 mm³ x 345 MPa) = 13.9e3/(41 135.23 mm³ x 345 MPa) = 0.979449.
TEST_F(SteelruTeeLayout, AnglePairHasNoLateralBucklingFactorEitherWayUp)
{
    const TeeLayoutJson plates = {{"h", 0.1},  {"b", 0.2},   {"tw", 0.008},          {"tf", 0.008},
                                  {"ey1", 0.1}, {"ey2", 0.1}, {"Iy", 2.963450667e-6}, {"Iz", 5.364736e-6},
                                  {"A", 3.072e-3}, {"It", 6.5e-8}, {"32", 0.0}};
    const auto flangeCompressed = FourLayouts(6, 70, 0.027958333333, 0.072041666667, 1.39e4);
    const auto stemCompressed = FourLayouts(70, 6, 0.027958333333, 0.072041666667, -1.39e4);
    const std::pair<const char*, TeeLayoutCase> cases[] = {
        {"flange compressed", flangeCompressed[0]}, {"flange compressed", flangeCompressed[3]},
        {"stem compressed", stemCompressed[0]},     {"stem compressed", stemCompressed[3]},
    };
    for (const auto& [compressed, c] : cases) {
        SCOPED_TRACE(c.what + ", " + compressed);
        const std::string member = LateralBuckling(c, 2.0, plates, TeeLayoutJson::object());
        const TeeLayoutJson out = CheckedAt(member, "passed", 0.979449);
        EXPECT_EQ(out["points"][0]["lines"][2], "No check of this kind is required");
        for (const TeeLayoutJson& row : out["points"][0]["items"]) EXPECT_NE(row["item"], 116);
    }
}

// A welded crane girder 800 with unequal flanges (host index 47): flanges 500 x 30 and 250 x 15,
// web 755 x 10, in C345 (30 mm: Ry = 345 - 40 = 305 MPa), lateral buckling asked in pure bending
// (load type 5: D = 4.315), its small flange compressed; written with the large flange on fibre 1
// (My < 0) and on fibre 2 (My > 0). Worked by hand:
//   A = 15000 + 7550 + 3750 = 26 300 mm²; the large flange's fibre 238.536122 mm from the
//   centroid, the small one's 561.463878 mm; Iy = 2 475 690 307 mm⁴, Iz = 332 094 167 mm⁴,
//   It = (755·10³ + 250·15³ + 500·30³)/3 = 5 032 916.7 mm⁴; the flange-width rule's limit
//   (0.41 + 0.0032·16.67 + 0.3311·(0.73 - 0.016·16.67))/sqrt(305/206000) = 16.0 lies below
//   lef/bc = 80 and 48: the factor is needed;
//   flange A is the large flange (the nearer fibre) whichever fibre it is written on:
//   IA = 500³·30/12 = 3.125e8, IB = 250³·15/12 = 1.953125e7 mm⁴, n = 16/17 = 0.941176;
//   hA = 223.536, hB = 553.964 mm; alpha of flange A = 8 (lef·30/(770·500))² (1 + 0.5·770·10³/
//   (500·30³)); mu = 0.385 It (IA + IB)/(IA IB) (lef/800)²; C on the line from 0.101·0.09·(mu +
//   9.87) at n = 0.9 to 0.0253 alpha at n = 1; bA/h = 0.625: delta = 0.435068, Delta = (2n - 1)
//   delta = 0.383884, B = -Delta (flange B compressed); psi = D (B + sqrt(B² + C));
//   phi_i = (Iz/Iy) psi 2h h_i/lef² E/Ry; lef/bB = 80 and 48 lie beyond 25: phi2 is not lowered,
//   and phi2 <= 0.85: phi_b = phi2; UFB[My] = |My|·561.464/(phi_b Iy 305 MPa).
//   20 m: alpha = 19.984033, mu = 65.880879, C = 0.688575 + (0.505596 - 0.688575)·0.411765 =
//   0.613231, psi = 2.106750, phi1 = 0.170668, phi2 = 0.422948; My 597.24212 kN·m: 1.050000;
//   12 m: alpha = 7.194252, mu = 23.717117, C = 0.305307 + (0.182015 - 0.305307)·0.411765 =
//   0.2545395, psi = 1.079082, phi1 = 0.242824, phi2 = 0.601763; My 768.81815 kN·m: 0.950000.
//   (Read off the fibres instead, the layout with the large flange on fibre 2 took alpha from the
//   small flange and lef/b2 from the large one's 500 mm: 0.964702 at 20 m, 1.315270 at 12 m.)
TEST_F(SteelruTeeLayout, WeldedGirderWithUnequalFlangesGivesOneVerdictEitherWayUp)
{
    constexpr double kLargeFibre = 0.238536121673;
    constexpr double kSmallFibre = 0.561463878327;
    const TeeLayoutJson section = {{"h", 0.8},           {"h4", 0.755},           {"tw", 0.01},
                                   {"ey1", 0.25},        {"ey2", 0.25},           {"It", 5.0329166667e-6},
                                   {"Iy", 2.475690307351e-3}, {"Iz", 3.320941666667e-4}, {"A", 0.0263},
                                   {"Avy", 0.01875},     {"Avz", 0.00755}};
    const TeeLayoutJson largeFirst = {{"b", 0.5}, {"tf", 0.03}, {"b2", 0.25}, {"tf2", 0.015}};
    const TeeLayoutJson largeSecond = {{"b", 0.25}, {"tf", 0.015}, {"b2", 0.5}, {"tf2", 0.03}};
    const struct {
        double length, moment;
        const char* verdict;
        double ratio, alpha, c, psi, phiB;
        const char* summary;
    } lengths[] = {
        {20.0, 5.9724212e5, "failed", 1.05, 19.984033, 0.613231, 2.106750, 0.422948, " | 1.0500 | failed\n"},
        {12.0, 7.6881815e5, "passed", 0.95, 7.194252, 0.2545395, 1.079082, 0.601763, " | 0.9500 | passed\n"},
    };
    for (const auto& l : lengths) {
        const std::pair<TeeLayoutCase, const TeeLayoutJson*> layouts[] = {
            {{"large flange on fibre 1", 47, kLargeFibre, kSmallFibre, -l.moment}, &largeFirst},
            {{"large flange on fibre 2", 47, kSmallFibre, kLargeFibre, l.moment}, &largeSecond},
        };
        for (const auto& [c, plates] : layouts) {
            SCOPED_TRACE(c.what + ", " + std::to_string(l.length) + " m");
            TeeLayoutJson properties = section;
            properties.update(*plates);
            const std::string member = LateralBuckling(c, l.length, properties, TeeLayoutJson::object());
            const TeeLayoutJson out = CheckedAt(member, l.verdict, l.ratio);
            const CliRun summary = Codecheck("check --summary '" + member + "'");
            EXPECT_NE(summary.out.find(l.summary), std::string::npos) << summary.out;
            // items show six significant digits
            EXPECT_NEAR(FirstPointItemValue(out, 52, "alfa"), l.alpha, 5e-5);
            EXPECT_NEAR(FirstPointItemValue(out, 54, "C"), l.c, 5e-6);
            EXPECT_NEAR(FirstPointItemValue(out, 56, "psi"), l.psi, 5e-6);
            EXPECT_NEAR(FirstPointItemValue(out, 59, "Fib"), l.phiB, 5e-7);
            EXPECT_NEAR(FirstPointItemValue(out, 116, "UFB[My]"), l.ratio, 5e-6);
        }
    }
}

// The girder above in C345 (Ry 305 MPa), 3 m, its lateral buckling not asked, bent by My with
// N = -2000 kN pulling it (no stability check runs), its small flange's fibre in tension: the
// plastic interaction of SNiP formula 49 (state 5, |N|/(A Ry) = 0.249 above 0.1). Worked by hand:
//   Af = 500·30 + 250·15 = 18 750 mm², over 1.5 for unequal flanges: 12 500 mm²; Aw = (800 - 30
//   - 15)·10 = 7 550 mm², the web between the flanges whichever is written first;
//   Af/Aw = 1.655629: cx = 1.28 + (1.18 - 1.28)·0.655629 = 1.214437 (table 66, between 1 and 2);
//   n = 2 (state 5); e = 2e6/(26 300·305) = 0.249330, e² = 0.062165;
//   the small flange's fibre: |My|·561.463878/(Iy·cx·305) = 0.612281·|My| in MN·m;
//   1530 kN·m: 0.062165 + 0.936790 = 0.998955; 1550 kN·m: 0.062165 + 0.949035 = 1.011201.
// (Taken from the first flange written, h - 2 tf, Aw was 7 400 or 7 700 mm², cx 1.211081 or
// 1.217662: 1.001551 and 0.996475 at 1530 kN·m, a failure one way up and a pass the other.)
TEST_F(SteelruTeeLayout, WeldedGirderUnderTensionAndBendingGivesOneVerdictEitherWayUp)
{
    constexpr double kLargeFibre = 0.238536121673;
    constexpr double kSmallFibre = 0.561463878327;
    const TeeLayoutJson section = {{"h", 0.8},           {"h4", 0.755},           {"tw", 0.01},
                                   {"ey1", 0.25},        {"ey2", 0.25},           {"It", 5.0329166667e-6},
                                   {"Iy", 2.475690307351e-3}, {"Iz", 3.320941666667e-4}, {"A", 0.0263},
                                   {"Avy", 0.01875},     {"Avz", 0.00755}};
    const TeeLayoutJson largeFirst = {{"b", 0.5}, {"tf", 0.03}, {"b2", 0.25}, {"tf2", 0.015}};
    const TeeLayoutJson largeSecond = {{"b", 0.25}, {"tf", 0.015}, {"b2", 0.5}, {"tf2", 0.03}};
    const TeeLayoutJson c345 = {{"name", "C345"}, {"reals", {{"E", 2.06e11}, {"fy", 3.45e8}, {"7", 4.9e8}}}};
    const struct {
        double moment;
        const char* verdict;
        double ratio;
    } moments[] = {{1.53e6, "passed", 0.998955}, {1.55e6, "failed", 1.011201}};
    for (const auto& m : moments) {
        // a positive My compresses fibre 1: the small flange's fibre is pulled either way up
        const std::pair<TeeLayoutCase, const TeeLayoutJson*> layouts[] = {
            {{"large flange on fibre 1", 47, kLargeFibre, kSmallFibre, m.moment}, &largeFirst},
            {{"large flange on fibre 2", 47, kSmallFibre, kLargeFibre, -m.moment}, &largeSecond},
        };
        for (const auto& [c, plates] : layouts) {
            SCOPED_TRACE(c.what + ", My " + std::to_string(m.moment));
            TeeLayoutJson properties = section;
            properties.update(*plates);
            const std::string member =
                Member(c, 3.0, properties, {{"N", -2.0e6}}, {{"LaterBuck", 3}}, c345);
            const TeeLayoutJson out = CheckedAt(member, m.verdict, m.ratio);
            EXPECT_NEAR(FirstPointItemValue(out, 30, "cy"), 1.214437, 5e-6);
            EXPECT_NEAR(FirstPointItemValue(out, 106, "UFS[NMypl]"), m.ratio, 5e-6);
        }
    }
}

// A girder of a 500 x 30 and a thin 250 x 8 flange, web 762 x 10, h 800, in C345 (Ry 305 MPa by
// its 30 mm plate), 3 m, bent by My = 900 kN·m alone, its lateral buckling not asked; written with
// the large flange on fibre 1 and on fibre 2. Worked by hand:
//   A = 15 000 + 7 620 + 2 000 = 24 620 mm², the centroid (15 000·15 + 7 620·411 + 2 000·796)/
//   24 620 = 201.008123 mm from the large flange's face, 598.991877 mm from the thin one's;
//   Iy = 500·30³/12 + 15 000·186.008123² + 10·762³/12 + 7 620·209.991877² + 250·8³/12
//   + 2 000·594.991877² = 1 932 876 605 mm⁴; Iz = (30·500³ + 762·10³ + 8·250³)/12 = 322 980 167 mm⁴;
//   It = (762·10³ + 250·8³ + 500·30³)/3 = 4 796 666.7 mm⁴;
//   k = sqrt(305/206 000) = 0.0384783; a flange of a beam without plastic design, a = L: limit
//   0.5, (bef/tf)u = 0.5/k = 12.99433;
//   the thin flange compressed: bef/tf = (250 - 10)/(2·8) = 15: 15/12.99433 = 1.154350 > 1, the
//   plates fail; the large one compressed: (500 - 10)/(2·30) = 8.166667: 0.628480, and the thin
//   flange, in tension, is not checked;
//   UFS[My] = 900e6·598.991877/(Iy·305) = 0.914449 either way, web (762/10)·k/3.2 = 0.916265.
TEST_F(SteelruTeeLayout, EachCompressedFlangeOfAnUnequalGirderIsCheckedForItsOverhang)
{
    constexpr double kLargeFibre = 0.201008123477;
    constexpr double kThinFibre = 0.598991876523;
    const TeeLayoutJson section = {{"h", 0.8},           {"h4", 0.762},        {"tw", 0.01},
                                   {"ey1", 0.25},        {"ey2", 0.25},        {"It", 4.7966666667e-6},
                                   {"Iy", 1.932876605042e-3}, {"Iz", 3.229801666667e-4}, {"A", 0.02462},
                                   {"Avy", 0.017},       {"Avz", 0.00762}};
    const TeeLayoutJson largeFirst = {{"b", 0.5}, {"tf", 0.03}, {"b2", 0.25}, {"tf2", 0.008}};
    const TeeLayoutJson largeSecond = {{"b", 0.25}, {"tf", 0.008}, {"b2", 0.5}, {"tf2", 0.03}};
    const TeeLayoutJson c345 = {{"name", "C345"}, {"reals", {{"E", 2.06e11}, {"fy", 3.45e8}, {"7", 4.9e8}}}};
    const struct {
        const char* what;
        double myLargeFirst;  // My of the layout with the large flange on fibre 1
        const char* verdict;
        double tf, slenderness, local;
    } cases[] = {
        {"thin flange compressed", -9.0e5, "local stability not satisfied", 8.0, 15.0, 1.154350},
        {"large flange compressed", 9.0e5, "passed", 30.0, 8.166667, 0.628480},
    };
    for (const auto& k : cases) {
        const std::pair<TeeLayoutCase, const TeeLayoutJson*> layouts[] = {
            {{"large flange on fibre 1", 47, kLargeFibre, kThinFibre, k.myLargeFirst}, &largeFirst},
            {{"large flange on fibre 2", 47, kThinFibre, kLargeFibre, -k.myLargeFirst}, &largeSecond},
        };
        for (const auto& [c, plates] : layouts) {
            SCOPED_TRACE(c.what + ", " + k.what);
            TeeLayoutJson properties = section;
            properties.update(*plates);
            const std::string member = Member(c, 3.0, properties, TeeLayoutJson::object(), {{"LaterBuck", 3}}, c345);
            const CliRun run = Codecheck("check --items --format json '" + member + "'");
            const bool passes = std::string(k.verdict) == "passed";
            ASSERT_EQ(run.exitCode, passes ? 0 : 1) << run.err;
            const TeeLayoutJson out = TeeLayoutJson::parse(run.out);
            EXPECT_EQ(out["points"][0]["verdict"], k.verdict);
            EXPECT_NEAR(out["points"][0]["ratio"].get<double>(), 0.914449, 5e-6);
            EXPECT_NEAR(FirstPointItemValue(out, 21, "tf"), k.tf, 1e-9);
            EXPECT_NEAR(FirstPointItemValue(out, 22, "bef/tf"), k.slenderness, 5e-6);
            EXPECT_NEAR(FirstPointItemValue(out, 89, "UFS[LocStab]"), std::max(k.local, 0.916265), 5e-6);
            if (passes) continue;
            // the plates fail the point: named as the check they fail, not as a limit slenderness
            const CliRun summary = Codecheck("check --summary '" + member + "'");
            EXPECT_NE(summary.out.find("| local stability: UFS[LocStab] 1.15435 > 1 | 0.9144 | failed\n"),
                      std::string::npos)
                << summary.out;
            EXPECT_EQ(summary.out.find("limit slenderness"), std::string::npos) << summary.out;
        }
    }
}

}  // namespace
