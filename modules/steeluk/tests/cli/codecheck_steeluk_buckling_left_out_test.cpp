// A beam-column whose definition leaves buckling about z out on purpose: the printout says so in a
// line of its own, and a check whose Fc/Pcz the section's Pc stands in for says so in its own line;
// the check of N with My alone, which needs buckling about z, is not formed.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "modules/steeluk/tests/cli/steeluk_cli.h"

namespace {

using steeluk_cli::SteelukCli;
using steeluk_cli::UkJson;

constexpr const char* kFactorZero = "buckling about z: not asked (factor 0)";
constexpr const char* kNoBucklingType = "buckling about z: not asked (no buckling type)";
constexpr const char* kSectionPcz = "(Pcz is the section's Pc: buckling about z not asked)";

// examples/steeluk/ub457_beam_column_ltb.json, worked in its README: UB 457x191x67, 4 m, N = 250
// kN, My 100 to 200 kN·m over the lateral segments, mLT = 0.8, Mb = 245.968 kN·m, Pc = py A =
// 2351.25 kN, Pcz = 1250.51 kN. Mz = 2 kN·m at the point, mz = 0.8 given: Mcz = 1.2 py Zz =
// 1.2·275·152.712e3 = 50.3949 kN·m (below py Sz = 65.175).
//   c = Fc/Pcz = 0.199919 about z: 0.199919 + 0.650492 + 1.199919·0.8·2/50.3949 = 0.888508.
//   Buckling about z left out, Pcz is Pc: c = 250/2351.25 = 0.106326, and
//   0.106326 + 0.650492 + 1.106326·0.8·2/50.3949 = 0.791943.
//   Without Mz, Fc/Pcz + mLT MLT/Mb needs buckling about z and is not formed: mLT MLT/Mb =
//   0.8·200/245.968 = 0.650492 governs.
struct ZCase {
    const char* what;
    int supportZ;       // SuppCondZ
    double factorZ;     // CoefZ
    bool withMz;        // Mz = 2 kN·m at the point, mz = 0.8
    const char* leftOut;  // the line of z left out; null: none
    const char* governing;  // the governing line's start
    double ratio;
};

const ZCase kCases[] = {
    {"asked, with Mz", 31, 1.0, true, nullptr, "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz = 0.888508 < 1", 0.888508},
    {"factor 0, with Mz", 31, 0.0, true, kFactorZero,
     "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz (Pcz is the section's Pc: buckling about z not asked) = "
     "0.791943 < 1   (4.8.3.3.2c)",
     0.791943},
    {"no buckling type, with Mz", 28, 1.0, true, kNoBucklingType,
     "Fc/Pcz + mlt*Mlt/Mb + (1+Fc/Pcz)*mz*Mzmax/Mcz (Pcz is the section's Pc: buckling about z not asked) = "
     "0.791943 < 1   (4.8.3.3.2c)",
     0.791943},
    {"factor 0, N and My", 31, 0.0, false, kFactorZero, "mlt*Mlt/Mb = 0.650492 < 1   (4.3.6.2)", 0.650492},
};

UkJson Member(const std::string& example, const ZCase& c)
{
    UkJson member = UkJson::parse(std::ifstream(example));
    UkJson& parameters = member["definition"]["parameters"];
    parameters["SuppCondZ"] = c.supportZ;
    parameters["CoefZ"] = c.factorZ;
    UkJson& point = member["points"][1];
    member["points"] = UkJson::array({point});
    if (!c.withMz) return member;
    parameters["TypCoefmZ"] = 11;
    parameters["CoefmZ"] = 0.8;
    member["points"][0]["forces"]["Mz"] = 2.0e3;
    return member;
}

bool HasLine(const UkJson& point, const std::string& start)
{
    for (const UkJson& line : point["lines"])
        if (line.get<std::string>().rfind(start, 0) == 0) return true;
    return false;
}

TEST_F(SteelukCli, BucklingAboutZLeftOutIsSaidAndTheSectionsPcNamedWhereItStandsIn)
{
    for (const ZCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const UkJson out = Checked(Written(Member(Example("ub457_beam_column_ltb"), c)), 0);
        ASSERT_TRUE(out.contains("points"));
        const UkJson& point = out["points"][0];
        EXPECT_NEAR(point["ratio"].get<double>(), c.ratio, 1e-6);
        EXPECT_TRUE(HasLine(point, c.governing)) << point["lines"].dump(1);
        const std::string lines = point["lines"].dump();
        EXPECT_EQ(lines.find("Fc/Pcz + mlt*Mlt/Mb = "), std::string::npos) << lines;
        if (!c.leftOut) {
            EXPECT_EQ(lines.find("not asked"), std::string::npos) << lines;
            continue;
        }
        EXPECT_EQ(point["lines"].back(), c.leftOut);
        const UkJson& said = point["verification"].back();
        EXPECT_EQ(said["text"], c.leftOut);
        EXPECT_TRUE(said["ratio"].is_null());
        EXPECT_TRUE(said["comparison"].is_null());
        // Pcz stands in only where the line reads it: the y-buckling line is whole.
        for (const UkJson& line : point["lines"]) {
            const std::string text = line.get<std::string>();
            if (text.rfind("Fc/Pcy", 0) == 0) {
                EXPECT_EQ(text.find(kSectionPcz), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
