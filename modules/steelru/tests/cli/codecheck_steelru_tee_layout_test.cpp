// steelru's tees, and pairs of angles set back to back as a tee, written either way up: the
// flange lies on the fibre nearer the centroid, so one member gives one verdict whichever fibre
// (ez1 or ez2) the file gives the flange and whichever tee index it names.
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using codecheck_test::FirstPointItemValue;
using TeeLayoutJson = nlohmann::json;

// One way of writing a section: its shape index, the fibre distances ez1 and ez2, and the moment
// My that compresses its flange (positive with the flange on fibre 1, negative on fibre 2).
struct TeeLayoutCase {
    std::string what;
    int shape;
    double ez1, ez2, my;
};

// One section written four ways: as each of two shape indexes, with its flange on fibre 1 and on
// fibre 2, under the moment `my` (positive) that compresses the flange on fibre 1.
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
        properties["ez1"] = c.ez1;
        properties["ez2"] = c.ez2;
        forces["My"] = c.my;
        const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "rolled_column_both_axes.json";
        return ChangedMember<TeeLayoutJson>(example, [&](TeeLayoutJson& m) {
            m["definition"] = {{"name", c.what},
                               {"memberLength", length},
                               {"bucklingLengthY", -1},
                               {"bucklingLengthZ", -1},
                               {"parameters", {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", 3}}}};
            m["section"] = {{"shapeIndex", c.shape}, {"properties", properties}};
            m["case"] = {{"kind", 1}};
            m["points"] = {{{"position", 0.5}, {"forces", forces}}};
        });
    }

    // The column's check, which fails at `ratio` (exit code 1): its JSON with the items.
    TeeLayoutJson FailedAt(const std::string& member, double ratio)
    {
        const CliRun run = Codecheck("check --items --format json '" + member + "'");
        EXPECT_EQ(run.exitCode, 1) << run.err;
        if (run.exitCode == 2) return TeeLayoutJson::parse(R"({"points": [{"items": []}]})");
        const TeeLayoutJson out = TeeLayoutJson::parse(run.out);
        EXPECT_EQ(out["points"][0]["verdict"], "failed");
        EXPECT_NEAR(out["points"][0]["ratio"].get<double>(), ratio, 5e-6);
        return out;
    }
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

// Fibre distances that do not tell the flange's side: a bent tee is not checkable and says why;
// in pure compression no check reads the side, and the tee is checked.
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
        {{"equal fibres, N alone", 32, 0.075, 0.075, 0.0}, 0.0, 0, "passed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout.what);
        const std::string member = Column(c.layout, 3.0, plates, {{"N", 5.0e5}, {"Mz", c.mz}});
        const CliRun run = Codecheck("check --format json '" + member + "'");
        ASSERT_EQ(run.exitCode, c.exitCode) << run.err;
        const TeeLayoutJson point = TeeLayoutJson::parse(run.out)["points"][0];
        EXPECT_EQ(point["verdict"], c.verdict);
        if (c.exitCode == 0) continue;
        EXPECT_EQ(point["lines"][0],
                  "Not checkable: a tee, or a pair of angles laid as one, bent about either axis needs ez1 and ez2 "
                  "above 0 and unequal: its flange lies on the nearer fibre");
    }
}

}  // namespace
