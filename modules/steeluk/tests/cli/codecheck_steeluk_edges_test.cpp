// steeluk members at the edges of its checks, written as a user writes them and worked by hand
// (S275: py = 275 N/mm², E = 205 kN/mm²): the lateral-torsional buckling of a channel, whose
// products of section values are far below 1e-12; an effective-length factor below 1e-6; the
// limit slenderness of a slender strut; the high-shear reduction over a net shear area; a shear
// beyond its capacity; what the result items show of a point not checkable; and where the report
// notes a slender section.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "host/codecheck/testing/unrtf_text.h"
#include "host/testing/cli_fixture.h"
#include "modules/steeluk/tests/cli/steeluk_cli.h"

namespace {

using codecheck_test::FirstPointItemValue;
using steeluk_cli::SteelukCli;
using steeluk_cli::UkJson;

const UkJson kS275 = {{"name", "S275"}, {"reals", {{"E", 2.05e11}, {"fy", 2.75e8}}}};

// A segment over the whole member with the same moment at its five places.
UkJson UniformSegment(double moment)
{
    return UkJson::array({codecheck_test::SegmentFromStart<UkJson>(1.0, 1.0, moment, moment, moment, moment, moment)});
}

// PFC 200 x 90 x 30 (h 200, B 90, t 7, T 14 mm; A 37.9 cm², Iy 2520, Iz 314, J 19.4 cm⁴, Sy 291
// cm³), a beam of 3 m (member type 3: the flanges' case 2, LE = L = 3 m) under My = 20 kN·m
// uniform (mLT = 0.2 + (0.15 + 0.5 + 0.15) 20/20 = 1.0):
//   H = (B - t/2)²/3 (Sf² + 2 Sf Ih)/Iy, Sf = (B - t) T ((h - T)/2)² + (B - t) T³/12 =
//     1.006912e-5 m⁴, Ih = t h³/12 = 4.666667e-6 m⁴: H = 2.494083e-3 x 7.752640e-6 = 1.933563e-8 m⁶
//   gamma = 1 - 314/2520 = 0.875397; u = (Sy² Iz gamma / (A² H))^0.25 = 0.838077^0.25 = 0.956800
//   x = 1.132 sqrt(A H / (Iz J)) = 1.132 sqrt(120.300) = 12.4159
//   rz = sqrt(314/37.9) = 28.7836 mm, lambda = 3000/28.7836 = 104.226
//   v = 1/(1 + 0.05 (104.226/12.4159)²)^0.25 = 1/4.52335^0.25 = 0.685699
//   lambdaLT = u v lambda = 68.3802 > lambdaL0 = 0.4 sqrt(pi² E/py) = 34.3100
//   etaLT = 0.007 (68.3802 - 34.3100) = 0.238492, pE = pi² E/lambdaLT² = 432.706 N/mm²,
//   phiLT = (275 + 1.238492 x 432.706)/2 = 405.451, pb = pE py/(phiLT + sqrt(phiLT² - pE py)) =
//   192.386 N/mm², Mb = pb Sy = 55.9844 kN·m: mLT MLT/Mb = 20/55.9844 = 0.357242, above
//   My/Mcy = 20/(275 x 291e-6 = 80.025) = 0.249922.
UkJson Pfc200Beam()
{
    return {
        {"code", "BS 5950:2000"},
        {"definition", {{"name", "PFC 200 x 90 x 30 beam, 3 m"}, {"memberLength", 3.0}, {"memberType", 3}}},
        {"section",
         {{"shapeIndex", 37},
          {"properties",
           {{"h", 0.2}, {"b", 0.09}, {"tw", 0.007}, {"tf", 0.014}, {"r", 0.012}, {"ey1", 0.0588}, {"ey2", 0.0312},
            {"ez1", 0.1}, {"ez2", 0.1}, {"It", 1.94e-7}, {"Iy", 2.52e-5}, {"Iz", 3.14e-6}, {"A", 3.79e-3},
            {"Wply", 2.91e-4}}}}},
        {"material", kS275},
        {"subjects", {{"upperFlange", UniformSegment(2.0e4)}, {"lowerFlange", UniformSegment(2.0e4)}}},
        {"points", {{{"position", 0.5}, {"forces", {{"My", 2.0e4}}}}}},
    };
}

TEST_F(SteelukCli, ChannelBucklesLaterallyAsWorkedByHand)
{
    const UkJson out = Checked(Written(Pfc200Beam()), 0, "--items");
    ASSERT_TRUE(out.contains("points"));
    EXPECT_EQ(out["points"][0]["status"], 1);
    EXPECT_NEAR(out["ratio"].get<double>(), 0.357242, 5e-6);
    EXPECT_EQ(out["governingCheck"]["clause"], "4.3.6.2");
    EXPECT_NEAR(FirstPointItemValue(out, 62, "u"), 0.956800, 5e-5);
    EXPECT_NEAR(FirstPointItemValue(out, 63, "x"), 12.4159, 5e-4);
    EXPECT_NEAR(FirstPointItemValue(out, 64, "v"), 0.685699, 5e-6);
    EXPECT_NEAR(FirstPointItemValue(out, 65, "lambda,LT"), 68.3802, 5e-4);
    EXPECT_NEAR(FirstPointItemValue(out, 70, "Mb"), 55.9844, 5e-4);
}

// The UC 254 x 254 x 73 column of the examples buckles about z at 0.544874 and about y at
// 0.421664 (examples/steeluk/README.md). A factor below 1e-6 about z, of the segment or of the
// definition, would leave only y and pass at 0.421664: the point is not checkable, saying why.
// A factor of exactly 0 leaves buckling about z out on purpose.
TEST_F(SteelukCli, AFactorBelowOneMillionthIsNotCheckable)
{
    constexpr const char* kReason =
        "Not checkable: an effective-length factor at the point is no number or beyond 1e12, or below 1e-6 about an "
        "axis checked for buckling";
    const struct {
        const char* what;
        double segmentFactor;  // -1: none, the definition's
        int supportZ;
        double coefZ;
        int exitCode;
        double ratio;  // -1: not checkable
    } cases[] = {
        {"segment factor 1e-13", 1e-13, 0, 1.0, 1, -1.0},
        {"user factor 1e-13", -1.0, 31, 1e-13, 1, -1.0},
        {"user factor 1e-7", -1.0, 31, 1e-7, 1, -1.0},
        {"user factor 0: z left out", -1.0, 31, 0.0, 0, 0.421664},
        {"segment factor 1", 1.0, 0, 1.0, 0, 0.544874},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string member = ChangedMember<UkJson>(Example("minimal_uc254_column"), [&](UkJson& m) {
            m["definition"]["parameters"] = {{"SuppCondZ", c.supportZ}, {"CoefZ", c.coefZ}};
            m["subjects"]["bucklingZ"] = UkJson::array({{{"from", 0.0}, {"to", 1.0}, {"factor", c.segmentFactor}}});
        });
        // --trust-units: a segment's length shorter than any member's reaches the module, whose defence this is.
        const UkJson out = Checked(member, c.exitCode, "--trust-units");
        ASSERT_TRUE(out.contains("points"));
        const UkJson& point = out["points"][0];
        if (c.ratio < 0.0) {
            EXPECT_EQ(point["status"], -2);
            EXPECT_EQ(point["lines"][0], kReason);
        } else {
            EXPECT_EQ(point["status"], 1);
            EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 5e-6);
        }
    }
}

// A point not checkable keeps no worked value of the check in its result items (its record was
// reset: py 0, Mb 0, lambda 1 would read as computed): only the material's name, the forces the
// host gave and the verdict with its reason stay, the governing ratio without a number.
TEST_F(SteelukCli, APointNotCheckableShowsNoWorkedItems)
{
    const std::string member = ChangedMember<UkJson>(Example("minimal_uc254_column"), [](UkJson& m) {
        m["subjects"]["bucklingZ"] = UkJson::array({{{"from", 0.0}, {"to", 1.0}, {"factor", 1e-13}}});
    });
    const UkJson out = Checked(member, 1, "--items --trust-units");
    ASSERT_TRUE(out.contains("points"));
    std::set<int> shown;
    for (const UkJson& row : out["points"][0]["items"]) shown.insert(row["item"].get<int>());
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 71, 72, 133, 134}));
    for (const UkJson& row : out["points"][0]["items"]) {
        if (row["item"] == 72) {
            EXPECT_EQ(row["columns"][1], "1000");
        }
        if (row["item"] != 134) continue;
        EXPECT_EQ(row["columns"][1], "");
        EXPECT_EQ(row["columns"][4].get<std::string>().rfind("Not checkable: ", 0), 0u);
    }
}

// A welded I of flanges 150 x 12 and a web 376 x 5 (h 400 mm, shape 30), pinned, 3.2 m, under
// Fc = 500 kN, the limit slenderness 85 checked:
//   A = 2 x 150 x 12 + 376 x 5 = 5480 mm², Iz = 2 x 12 x 150³/12 + 376 x 5³/12 = 6 753 917 mm⁴,
//   rz = sqrt(Iz/A) = 35.1065 mm: LE/rz = 3200/35.1065 = 91.151, which reaches the limit 85.
//   The web is slender: d/t = 376/5 = 75.2 > 120/(1 + 2 r2) = 72.134 with r2 = Fc/(A py) =
//   0.331785; Aeff = A - (h - 2T - 40 t) t = 5480 - 176 x 5 = 4600 mm².
//   pc takes lambda sqrt(Aeff/A) = 91.151 x 0.916196 = 83.512 (below 85, which the limit must not
//   take): curve c, py - 20 = 255 N/mm², lambda0 = 17.815, eta = 5.5 (83.512 - 17.815)/1000 =
//   0.361335, pE = 290.103, phi = 324.963, pc = 147.129 N/mm², Pcz = 4600 pc = 676.793 kN:
//   500/676.793 = 0.738778.
UkJson SlenderStrut(int stopOnLimit)
{
    return {
        {"code", "BS 5950:2000"},
        {"definition",
         {{"name", "welded slender strut, 3.2 m"},
          {"memberLength", 3.2},
          {"memberType", 4},
          {"parameters", {{"SuppCondY", 0}, {"SuppCondZ", 0}, {"LaterBuck", 3}}}}},
        {"section",
         {{"shapeIndex", 30},
          {"properties",
           {{"h", 0.4}, {"hw", 0.376}, {"h4", 0.376}, {"b", 0.15}, {"tw", 0.005}, {"tf", 0.012}, {"tf2", 0.012},
            {"r", 0.0}, {"ey1", 0.075}, {"ey2", 0.075}, {"ez1", 0.2}, {"ez2", 0.2}, {"It", 1.5392e-7},
            {"Iy", 1.57682133e-4}, {"Iz", 6.7539167e-6}, {"A", 5.48e-3}}}}},
        {"material", kS275},
        {"case", {{"kind", 1}, {"integers", {{"slendernessCheck", stopOnLimit}}}, {"reals", {{"limitSlenderness", 85.0}}}}},
        {"points", {{{"position", 0.5}, {"forces", {{"N", 5.0e5}}}}}},
    };
}

TEST_F(SteelukCli, TheLimitSlendernessHoldsLeOverRNotTheReducedSlenderness)
{
    const UkJson stops = Checked(Written(SlenderStrut(1)), 1, "--items");
    ASSERT_TRUE(stops.contains("points"));
    EXPECT_EQ(stops["points"][0]["verdict"], "limit slenderness reached");
    EXPECT_EQ(stops["verdict"], "failed");
    EXPECT_NEAR(stops["points"][0]["ratio"].get<double>(), 0.738778, 5e-6);
    EXPECT_NEAR(FirstPointItemValue(stops, 29, "Aeff"), 4600.0, 5e-3);
    EXPECT_NEAR(FirstPointItemValue(stops, 50, "lambda,z"), 83.5124, 5e-4);
    EXPECT_NEAR(FirstPointItemValue(stops, 55, "pcz"), 147.129, 5e-3);

    // Without the stop the strut passes, its flag of the limit set.
    const UkJson flagged = Checked(Written(SlenderStrut(0)), 0);
    ASSERT_TRUE(flagged.contains("points"));
    EXPECT_EQ(flagged["points"][0]["status"], 1);
    EXPECT_NEAR(flagged["ratio"].get<double>(), 0.738778, 5e-6);
}

// The report's note of a slender section stands where the point's section is class 4 (the strut's
// web above, d/t = 75.2 > 72.134), in its field and in the report file, and nowhere else: not for
// the UC 254 of the examples (class 3: d/t = 200.3/8.6 = 23.29, b/T = 127.3/14.2 = 8.96), nor for
// that column without an area, which is not checkable.
TEST_F(SteelukCli, TheSlenderSectionNoteStandsOnlyWhereTheSectionIsClassFour)
{
    const std::string note = "Note: a slender (class 4) section is checked with its effective section properties";
    UkJson noArea = UkJson::parse(codecheck_test::ReadFile(Example("uc254_column_both_axes")));
    noArea["section"]["properties"]["A"] = 0.0;
    const struct {
        const char* name;
        std::string file;
        int exitCode;
        const char* sectionClass;
        bool noted;
    } cases[] = {
        {"the slender strut", Written(SlenderStrut(0), "strut.json"), 0, "Section class = 4", true},
        {"the UC 254", Example("uc254_column_both_axes"), 0, "Section class = 3", false},
        {"the UC 254 without an area", Written(noArea, "no_area.json"), 1, "", false},
    };
    const bool unrtf = codecheck_test::HasUnrtf();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rtf = (dir_ / "report.rtf").string();
        const UkJson out = Checked(c.file, c.exitCode, "--report --report-file '" + rtf + "'");
        ASSERT_TRUE(out.contains("points"));
        std::map<std::string, std::string> fields;
        for (const UkJson& field : out["points"][0]["report"])
            if (field["kind"] == "value") fields[field["key"].get<std::string>()] = field["text"].get<std::string>();
        EXPECT_EQ(fields["SectClass"], c.sectionClass);
        EXPECT_EQ(fields["Class4Warning"], c.noted ? note : "");
        if (!unrtf) continue;
        const auto lines = codecheck_test::UnrtfLines(rtf, dir_);
        ASSERT_TRUE(lines) << "unrtf could not read " << rtf;
        EXPECT_EQ(std::count(lines->begin(), lines->end(), note), c.noted ? 1 : 0);
    }
}

// The UB 457 x 191 x 67 of the examples (t 8.5, h 453.4 mm, Sy 1470 cm³, Sv = t h²/4 = 436.8396
// cm³) with Avnetto 0.3, Fvz = 165 kN and My = 390 kN·m: Av = 3853.9 mm², and Av,net = 0.3 Av is
// below 0.85 Av/Ke (Ke 1.2), so Pv = 0.7 py Ke Av,net = 0.252 x 275 x 3853.9 = 267.075 kN; the
// shear is high (165 > 0.6 Pv = 160.245), rho = (2 x 165/267.075 - 1)² = 0.055511 over that Pv,
// Mcy = py (Sy - rho Sv) = 275 (1470 - 24.2494) = 397.581 kN·m, below 1.2 py Zy:
// 390/397.581 = 0.980931.
TEST_F(SteelukCli, HighShearReducesTheMomentOverTheNetShearCapacity)
{
    const std::string member = ChangedMember<UkJson>(Example("ub457_beam_bending_shear"), [](UkJson& m) {
        m["definition"]["parameters"] = {{"Avnetto", 0.3}};
        m["points"] = {{{"position", 0.5}, {"forces", {{"Vz", 1.65e5}, {"My", 3.9e5}}}}};
    });
    const UkJson out = Checked(member, 0, "--items");
    ASSERT_TRUE(out.contains("points"));
    EXPECT_NEAR(out["ratio"].get<double>(), 0.980931, 5e-6);
    EXPECT_NEAR(FirstPointItemValue(out, 94, "Mcy"), 397.581, 5e-3);
    EXPECT_NEAR(FirstPointItemValue(out, 100, "Pvz"), 267.075, 5e-3);
}

// A rolled tee (shape 26) of a 250 x 12 mm stem under a 120 x 10 mm flange in S275, no plastic
// modulus given, so S = the smaller fibre modulus:
//   A = 1200 + 2880 = 4080 mm², centroid 93.235 mm below the flange top, ez2 = 156.765 mm,
//   Iy = 10000 + 1200 x 88.235² + 12 x 240³/12 + 2880 x 36.765² = 2.70693e7 mm⁴,
//   S = Iy / ez2 = 172674 mm³; Av = h t = 3000 mm², Pv = 0.6 x 275 x 3000 = 495 kN;
//   Sv = t h²/4 = 187500 mm³, above S. N = -100 kN (tension) and My = 5 kN·m leave it in class 1.
// With Avnetto 0.5, Av,net = 1500 mm² is below 0.85 x 3000 / 1.2, so Pv = 0.7 x 1.2 x 275 x 1500 =
// 346.5 kN. Beyond Pv rho = (2 Fv/Pv - 1)² is capped at 1 and py (S - Sv) < 0 leaves no moment
// capacity: the shear fails the section all the same (4.2.3), at Fv/Pv. Below Pv, at Fv = 341.55
// kN, rho = (2 x 341.55/346.5 - 1)² = 0.943673 still leaves none (rho Sv = 176939 > S): the
// section strength cannot be evaluated, and says so. At 0.6 Pv there is no high shear: Mc = py S
// = 47.4855 kN·m, Ft/Pt + My/Mc = 100/1122 + 5/47.4855 = 0.0891266 + 0.105295 = 0.194422, and
// the shear 0.6 governs.
TEST_F(SteelukCli, AShearAboveItsCapacityFailsTheSectionWhateverMomentCapacityItLeaves)
{
    const UkJson tee = {{"h", 0.25},     {"b", 0.12},     {"tw", 0.012},      {"tf", 0.01},
                        {"ey1", 0.06},   {"ey2", 0.06},   {"ez1", 0.093235},  {"ez2", 0.156765},
                        {"It", 1.7824e-7}, {"Iy", 2.70693e-5}, {"Iz", 1.47456e-6}, {"A", 4.08e-3}};
    const char* noMoment = "Not checkable: the section-strength check could not be evaluated: an axial or moment "
                           "capacity it divides by is not above 0 (under high shear py (S - rho Sv) may leave none)";
    const struct {
        const char* name;
        double avnetto;
        double vz;
        int exitCode;
        int status;
        double ratio;
        const char* line;
    } rows[] = {
        {"1.05 Pv", 1.0, -519.75e3, 1, 0, 1.05, "Fvz/Pvz = 1.05 > 1   (4.2.3)"},
        {"beyond the net Pv", 0.5, -445.5e3, 1, 0, 1.285714, "Fvz/Pvz = 1.28571 > 1   (4.2.3)"},
        {"just below the net Pv", 0.5, -341.55e3, 1, -2, 0.0, nullptr},
        {"no high shear", 1.0, -297.0e3, 0, 1, 0.6, "Ft/Pt + My/Mcy = 0.194422 < 1   (4.8.2.2)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const UkJson member = {
            {"code", "BS 5950:2000"},
            {"definition",
             {{"name", "tee 250 x 120"}, {"memberLength", 1.0}, {"memberType", 3},
              {"parameters", {{"Avnetto", row.avnetto}}}}},
            {"section", {{"shapeIndex", 26}, {"properties", tee}}},
            {"material", kS275},
            {"points", {{{"position", 0.5}, {"forces", {{"N", -1.0e5}, {"Vz", row.vz}, {"My", 5.0e3}}}}}},
        };
        const UkJson out = Checked(Written(member), row.exitCode);
        ASSERT_TRUE(out.contains("points"));
        const UkJson& point = out["points"][0];
        EXPECT_EQ(point["status"], row.status) << point.dump();
        const std::string lines = point["lines"].dump();
        if (row.status == -2) {
            EXPECT_EQ(point["lines"][0], noMoment);
            EXPECT_EQ(out["verdict"], "not checked");
            continue;
        }
        EXPECT_NEAR(point["ratio"].get<double>(), row.ratio, 5e-6);
        EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        // The moment checks a shear beyond Pv leaves without a capacity say so, never a ratio.
        EXPECT_EQ(lines.find(noMoment) != std::string::npos, row.status == 0) << lines;
        if (row.status == 0) {
            EXPECT_EQ(lines.find("My/Mcy"), std::string::npos) << lines;
        }
    }
}

}  // namespace
