// The moments of eccentric compression reach the checks through codecheck: each value the checks
// read, fed distinct through a member file, found where the eccentric-compression rules put it
// (the design moment My,d, item 32, and the factor c, item 85).
//
// Section H-400x200x8x13: A = 8.337e-3 m², Iy = 2.35e-4 m⁴, ez = 0.2 m, so Wy = 1.175e-3 m³;
// N = 1000 kN. m = A·M / (N·Wy) = 7.095319e-6·M (M in N·m).
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using MemberJson = nlohmann::json;

class SteelruHostValues : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    static std::string Example(const std::string& name)
    {
        return test_paths::FromBin(EXAMPLES_DIR) + name + ".json";
    }

    // The column's last point alone (N = 1000 kN, My = 50 kN·m) in a load combination, with the
    // moment-diagram code and the moments of its segments.
    std::string Combination(int coeffNoY, const MemberJson& inPlane, const MemberJson& outOfPlane)
    {
        MemberJson subjects = MemberJson::object();
        if (!inPlane.is_null()) subjects["bucklingY"] = Whole(inPlane);
        if (!outOfPlane.is_null()) subjects["outOfPlaneMy"] = Whole(outOfPlane);
        return PointAtTop({{"CoeffNoY", coeffNoY}}, {{"N", 1.0e6}, {"My", 5.0e4}}, subjects);
    }

    // The column's last point alone with the forces given, in a load combination (kind 2) or a
    // simple load case (kind 1), with the definition's parameters set and the subjects' segments.
    std::string PointAtTop(const MemberJson& parameters, const MemberJson& forces, const MemberJson& subjects,
                           int kind = 2, const MemberJson& section = {})
    {
        return ChangedMember<MemberJson>(Example("eccentric_column_h400"), [&](MemberJson& m) {
            m["definition"]["parameters"].update(parameters);
            m["case"]["kind"] = kind;
            m["points"] = MemberJson::array({{{"position", 1.0}, {"forces", forces}}});
            m["subjects"] = subjects;
            if (!section.is_null()) m["section"] = section;
        });
    }

    // One segment over the whole member with its five moments.
    static MemberJson Whole(const MemberJson& moments)
    {
        return MemberJson::array({{{"from", 0.0}, {"to", 1.0}, {"moments", moments}}});
    }

    // The value column of the item of symbol in the printout of member; empty when none.
    std::string Item(const std::string& member, const std::string& symbol)
    {
        CliRun run = Codecheck("check --items '" + member + "'");
        EXPECT_NE(run.exitCode, 2) << run.err;
        last_ = run.out;
        std::smatch found;
        const std::regex item("\\[7\\] \\| " + symbol + " \\| ([^ |]+) \\|");
        return std::regex_search(run.out, found, item) ? found[1].str() : std::string();
    }

    std::string last_;
};

MemberJson Moments(double start, double quarter, double mid, double threeQuarter, double end)
{
    return {{"start", start}, {"quarter", quarter}, {"mid", mid}, {"threeQuarter", threeQuarter}, {"end", end}};
}

// In the default simple load case every moment is the point's own (the single moment), and the
// column fails out of plane (examples/steelru/README.md):
//   m = 7.095319e-6 x 180000 = 1.277157; alpha = 1 - (0.35 - 0.05 m) = 0.713858 (equal flanges,
//   m > 1), beta = 1 (Lamb,y = 0.81321); c = 1 / (1 + alpha m) = 0.523092
//   Lamb,z = (4 / 0.0456846) x sqrt(240e6 / 2.06e11) = 2.988562;
//   phi_z = 1.47 - 13 Ry/E - (0.371 - 27.3 Ry/E) Lamb + (0.0275 - 5.53 Ry/E) Lamb² = 0.629225
//   N / (c phi_z A Ry) = 1e6 / (0.523092 x 0.629225 x 8.337e-3 x 240e6) = 1.51843
TEST_F(SteelruHostValues, EccentricColumnFailsOutOfPlaneWithTheSingleMoment)
{
    CliRun run = Codecheck("check '" + Example("eccentric_column_h400") + "'");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("point 3 at 1: failed, ratio 1.5184\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(N/(c*Fiz*A)) / (Ry*gc2/gn) = 1.51843 > 1"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("not given"), std::string::npos) << run.out;
    // point 2 (My = 90 kN·m): m = 0.638579 <= 1, alpha = 0.7, c = 1 / 1.447005 = 0.691083
    EXPECT_EQ(Item(Example("eccentric_column_h400"), "c"), "0.691083") << last_;
    EXPECT_NE(last_.find("[7] | c | 0.523092 |"), std::string::npos) << last_;
}

// The design moment by the moment-diagram code, from the segment of buckling about y
// (0.25 steps): start S, 70, 100, 60, -120 kN·m.
//   code 0: the larger of the segment's extremes, 100 and -120: -120
//   code 1 (cantilever): the larger of the moment a third along, 70 + (100 - 70)/3 = 80, and the
//     start moment S: 80 with S = 40, -95 with S = -95
//   code 2: the larger of the middle third's extremes: at 1/3 80, at 1/2 100, at 2/3
//     100 - 40 x 2/3 = 73.333: 100
TEST_F(SteelruHostValues, DesignMomentsComeFromTheInPlaneSegment)
{
    const struct {
        int code;
        double start;
        const char* designMoment;
    } cases[] = {{0, 4.0e4, "-120"}, {1, 4.0e4, "80"}, {1, -9.5e4, "-95"}, {2, 4.0e4, "100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CoeffNoY " << c.code << ", start " << c.start);
        const std::string member = Combination(c.code, Moments(c.start, 7.0e4, 1.0e5, 6.0e4, -1.2e5), {});
        EXPECT_EQ(Item(member, "My,d"), c.designMoment) << last_;
    }
}

// The moment for c from the segment held out of the plane of My: Ma the larger of its middle
// third's extremes, Mb the larger of its extremes; M = 0.5 Mb when that is larger, else Ma.
// m <= 1: alpha = 0.7, beta = 1, c = 1 / (1 + 0.7 m).
//   0, 30, 50, 30, 0: Ma = 50 (mid), Mb = 50; M = 50: m = 0.354766, c = 0.801066
//   160, 20, 10, 0, -40: Ma = 20 - 10/3 = 16.667, Mb = 160; M = 80: m = 0.567626, c = 0.715647
TEST_F(SteelruHostValues, MomentForCComesFromTheOutOfPlaneSegment)
{
    const struct {
        MemberJson moments;
        const char* c;
    } cases[] = {{Moments(0.0, 3.0e4, 5.0e4, 3.0e4, 0.0), "0.801066"},
                 {Moments(1.6e5, 2.0e4, 1.0e4, 0.0, -4.0e4), "0.715647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moments.dump());
        const std::string member = Combination(2, Moments(0.0, 0.0, 5.0e4, 0.0, 0.0), c.moments);
        EXPECT_EQ(Item(member, "c"), c.c) << last_;
    }
}

// A combination whose segments give no moments: each moment the checks read is reported as not
// given, never silently 0.
TEST_F(SteelruHostValues, MomentsNotGivenAreReported)
{
    CliRun run = Codecheck("check '" + Combination(2, {}, {}) + "'");
    EXPECT_NE(run.exitCode, 2) << run.err;
    for (const char* note :
         {"  not given: no moments given for the segment of buckling about y: the largest moment in its middle "
          "third taken as 0\n",
          "  not given: no moments given for the segment held out of the plane of My: the largest moment taken as 0\n"})
        EXPECT_NE(run.out.find(note), std::string::npos) << note << run.out;
}

// Code 4 (a member loaded by end moments): m_ef from the end moments Ma (id 5) and Mb (id 6) of the
// segment of buckling about y, the design moment from its extremes (ids 17, 18). Segment 150 kN·m
// at mid-length, so the design moment is no end moment.
//   M = 150: m = 7.095319e-6 x 150000 = 1.064298; Lamb,y = 0.813210 <= 5, m <= 5: table 73 set I,
//   rho = Af/Aw = (5.2e-3 / 2) / (0.374 x 0.008) = 0.868984 in (0.5, 1]:
//     eta2 = 1.75 - 0.1 m - 0.02 (5 - m) Lamb = 1.686570, eta3 = 1.9 - 0.1 m - 0.02 (6 - m) Lamb = 1.822836
//     eta = eta2 + (eta3 - eta2)(rho - 0.5)/0.5 = 1.678252
//   Mmax = 120 (the end of larger magnitude): u = eta x 7.095319e-6 x 120000 = 1.428928
//   Lamb,y below the first row (1): the row Lamb = 1 of each m_ef table, linear in u between the
//   columns 1 and 1.5 (share 0.857856):
//     ratio 0 (third table):    0.7  + 0.42 x 0.857856 = 1.060299
//     ratio 0.5 (fourth table): 0.8  + 0.43 x 0.857856 = 1.168878
//     ratio -0.5 (second):      0.68 + 0.44 x 0.857856 = 1.057457
//   120 ... 30: r = Mb/Ma = 0.25, halfway between ratios 0 and 0.5: 1.114589
//   30 ... -120: r = -120/30 beyond -1, so r = Ma/Mb = -0.25 and Mmax = |Mb|: halfway between
//     ratios -0.5 and 0: 1.058878
TEST_F(SteelruHostValues, EndMomentsOfCode4GiveMefAboutY)
{
    const struct {
        MemberJson moments;
        const char* mef;
    } cases[] = {{Moments(1.2e5, 1.0e5, 1.5e5, 8.0e4, 3.0e4), "1.11459"},
                 {Moments(3.0e4, 1.0e5, 1.5e5, 8.0e4, -1.2e5), "1.05888"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moments.dump());
        const std::string member = Combination(4, c.moments, Moments(0.0, 0.0, 5.0e4, 0.0, 0.0));
        EXPECT_EQ(Item(member, "mef,y"), c.mef) << last_;
        EXPECT_NE(last_.find("[7] | My,d | 150 |"), std::string::npos) << last_;
    }
}

// About z the same vocabulary reads the segment of buckling about z (ids 19/20, 10 with 7,
// 23/24): start S, 7, 10, 6, -12 kN·m, N = 1000 kN with Mz = 10 kN·m at the point.
//   code 0: the larger extreme, -12; code 1: a third along 7 + (10 - 7)/3 = 8, or S = -9.5 when
//   larger; code 2: the middle third's extremes 8, 10 and 10 - 4 x 2/3 = 7.333: 10.
// In a simple load case (id 16) the point's own Mz, 15 kN·m, whatever the segment says.
TEST_F(SteelruHostValues, DesignMomentsAboutZComeFromTheSegmentOfBucklingAboutZ)
{
    const struct {
        int code;
        double start;
        const char* designMoment;
    } cases[] = {{0, 4.0e3, "-12"}, {1, 4.0e3, "8"}, {1, -9.5e3, "-9.5"}, {2, 4.0e3, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "CoeffNoZ " << c.code << ", start " << c.start);
        const MemberJson subjects = {{"bucklingZ", Whole(Moments(c.start, 7.0e3, 1.0e4, 6.0e3, -1.2e4))}};
        EXPECT_EQ(Item(PointAtTop({{"CoeffNoZ", c.code}}, {{"N", 1.0e6}, {"Mz", 1.0e4}}, subjects), "Mz,d"),
                  c.designMoment)
            << last_;
    }
    const MemberJson subjects = {{"bucklingZ", Whole(Moments(4.0e3, 7.0e3, 1.0e4, 6.0e3, -1.2e4))}};
    EXPECT_EQ(Item(PointAtTop({{"CoeffNoZ", 0}}, {{"N", 1.0e6}, {"Mz", 1.5e4}}, subjects, 1), "Mz,d"), "15") << last_;
}

// Code 4 about z: m_ef from the end moments Ma (id 7) and Mb (id 8) of the segment of buckling
// about z; design moment 15 kN·m at mid-length.
//   Wz = 1.74e-5 / 0.1 = 1.74e-4 m³: m = 8.337e-3 x 15000 / (1e6 x 1.74e-4) = 0.718707;
//   Lamb,z = 2.988562; table 73 set C: Af doubled, rho = Aw/Af = 2.992e-3 / 5.2e-3 = 0.575385:
//     eta_e = 0.5 + 0.1 m + 0.02 (5 - m) Lamb = 0.827769, eta_c = 0.25 + 0.15 m + 0.03 (5 - m) Lamb
//     = 0.741653; eta = eta_e + (eta_c - eta_e)(rho - 0.5)/0.5 = 0.814785
//   Mmax = 12: u = 0.814785 x 8.337e-3 x 12000 / 174 = 0.468473; rows Lamb 2 and 3 (share 0.988562),
//   columns m 0.1 and 0.5 (share 0.921184):
//     ratio 0:    column 0.5: 0.28 - 0.01 x 0.988562 = 0.270114; 0.1 + 0.170114 x 0.921184 = 0.256707
//     ratio 0.5:  0.1 + 0.3 x 0.921184 = 0.376355
//     ratio -0.5: column 0.5: 0.22 - 0.05 x 0.988562 = 0.170572; 0.1 + 0.070572 x 0.921184 = 0.165010
//   12 ... 3: r = 0.25: (0.256707 + 0.376355) / 2 = 0.316531
//   3 ... -12: r = Ma/Mb = -0.25, Mmax = |Mb|: (0.165010 + 0.256707) / 2 = 0.210858
TEST_F(SteelruHostValues, EndMomentsOfCode4GiveMefAboutZ)
{
    const struct {
        MemberJson moments;
        const char* mef;
    } cases[] = {{Moments(1.2e4, 9.0e3, 1.5e4, 5.0e3, 3.0e3), "0.316531"},
                 {Moments(3.0e3, 9.0e3, 1.5e4, 5.0e3, -1.2e4), "0.210858"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moments.dump());
        const std::string member =
            PointAtTop({{"CoeffNoZ", 4}}, {{"N", 1.0e6}, {"Mz", 1.0e4}}, {{"bucklingZ", Whole(c.moments)}});
        EXPECT_EQ(Item(member, "mef,z"), c.mef) << last_;
        EXPECT_NE(last_.find("[7] | Mz,d | 15 |"), std::string::npos) << last_;
    }
}

// The moment for c about z: a box 200 x 300 x 10 (group 2) bent about its stronger axis z, held
// out of the plane of Mz. Ma the larger of the middle third's extremes (ids 25, 26), Mb of the
// segment's (ids 13, 14); box sections take M = the larger of |Ma| and 0.5 |Mb|.
//   A = 2 x 0.3 x 0.01 + 2 x 0.18 x 0.01 = 9.6e-3 m²; Iy = (0.3 x 0.2³ - 0.28 x 0.18³)/12 = 6.392e-5,
//   Iz = (0.2 x 0.3³ - 0.18 x 0.28³)/12 = 1.2072e-4 m⁴, Wz = Iz / 0.15 = 8.048e-4 m³;
//   m = A M / (N Wz) = 1.192843e-5 M; boxes with m <= 1: alpha = 0.6, beta = 1 (Lamb,y 1.67 < 3.14)
//   0, 30, 50, 30, 0: Ma = 50, Mb = 50: M = 50, m = 0.596421, c = 1 / 1.357853 = 0.736457
//   160, 20, 10, 0, -40: Ma = 20 - 10/3 = 16.667, Mb = 160: M = 80, m = 0.954274, c = 0.635904
TEST_F(SteelruHostValues, MomentForCAboutZComesFromTheSegmentHeldOutOfThePlaneOfMz)
{
    const MemberJson box = {
        {"shapeIndex", 16},
        {"properties", {{"h", 0.2}, {"hw", 0.18}, {"b", 0.3}, {"b2", 0.3}, {"tw", 0.01}, {"tf", 0.01}, {"tf2", 0.01},
                        {"ey1", 0.15}, {"ey2", 0.15}, {"ez1", 0.1}, {"ez2", 0.1}, {"It", 1.0e-4}, {"Iy", 6.392e-5},
                        {"Iz", 1.2072e-4}, {"A", 9.6e-3}, {"Avy", 6.0e-3}, {"Avz", 4.0e-3}}}};
    const struct {
        MemberJson moments;
        const char* c;
    } cases[] = {{Moments(0.0, 3.0e4, 5.0e4, 3.0e4, 0.0), "0.736457"},
                 {Moments(1.6e5, 2.0e4, 1.0e4, 0.0, -4.0e4), "0.635904"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moments.dump());
        const MemberJson subjects = {{"bucklingZ", Whole(Moments(0.0, 0.0, 5.0e3, 0.0, 0.0))},
                                     {"outOfPlaneMz", Whole(c.moments)}};
        const std::string member =
            PointAtTop({{"CoeffNoZ", 2}}, {{"N", 1.0e6}, {"Mz", 1.0e4}}, subjects, 2, box);
        EXPECT_EQ(Item(member, "c"), c.c) << last_;
    }
}

}  // namespace
