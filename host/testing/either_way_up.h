// One member written either way up. A member turned over about its y axis has its z+ side below:
// its file gives the plates of each side and their fibres the other way round, and each moment
// about y with the other sign, so that the same member bends the same way. A section symmetric
// about z (an I, a tee) is the same member then; the checks of a steel code read each flange by
// the side the moment compresses, so both files give one ratio.
#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "host/testing/cli_fixture.h"
#include "host/testing/member_turned.h"

namespace codecheck_test {

// A welded girder of unequal flanges (host index 47), 1250 mm deep: a 350 x 20 flange on top, a
// 500 x 30 one below, a web plate of 1200 x 10, as built with its large flange at the bottom.
//   A = 7000 + 12000 + 15000 = 34 000 mm²; from the bottom fibre (15000·15 + 12000·630 +
//   7000·1240)/34000 = 484.264706 mm, so ez1 = 765.735294 mm (top) and ez2 = 484.264706 mm;
//   Iy = (350·20³ + 500·30³ + 10·1200³)/12 + 7000·755.735294² + 15000·469.264706²
//   + 12000·145.735294² = 8 997 314 951 mm⁴; Iz = (20·350³ + 30·500³ + 1200·10³)/12
//   = 384 058 333 mm⁴; It = (350·20³ + 500·30³ + 1200·10³)/3 = 5 833 333 mm⁴.
template <class Json>
Json UnequalGirderAsBuilt()
{
    return {{"h", 1.25},           {"hw", 1.2},           {"h4", 1.2},             {"b", 0.35},
            {"tf", 0.02},          {"b2", 0.5},           {"tf2", 0.03},           {"tw", 0.01},
            {"ey1", 0.25},         {"ey2", 0.25},         {"ez1", 0.7657352941},   {"ez2", 0.4842647059},
            {"It", 5.833333333e-6}, {"Iy", 8.997314951e-3}, {"Iz", 3.840583333e-4}, {"A", 0.034}};
}

// A tee of the plates of a half IPE 600, its root radius left out (host index 26, hanging from its
// flange): a 220 x 19 flange and a 281 x 12 stem, h 300 mm.
//   A = 4180 + 3372 = 7552 mm²; from the flange's face (4180·9.5 + 3372·159.5)/7552 = 76.475636 mm,
//   so the flange's fibre ez1 = 76.475636 mm, the stem's tip ez2 = 223.524364 mm;
//   Iy = 220·19³/12 + 4180·66.975636² + 12·281³/12 + 3372·83.024364² = 64 307 513 mm⁴;
//   Iz = (19·220³ + 281·12³)/12 = 16 899 797 mm⁴; It = (220·19³ + 281·12³)/3 = 664 849 mm⁴;
//   Wpl,y about the axis halving the area, 3776/220 = 17.163636 mm below the flange's face:
//   220·17.163636²/2 + 220·1.836364²/2 + 3372·(1.836364 + 140.5) = 512 734.1 mm³.
template <class Json>
Json HalfIpe600TeeHanging()
{
    return {{"h", 0.3},          {"b", 0.22},           {"tw", 0.012},          {"tf", 0.019},
            {"ey1", 0.11},       {"ey2", 0.11},         {"ez1", 0.07647563559}, {"ez2", 0.2235243644},
            {"It", 6.648493333e-7}, {"Iy", 6.430751285e-5}, {"Iz", 1.689979733e-5}, {"A", 7.552e-3},
            {"Wply", 5.127341091e-4}};
}

// A member of `code` in S355 (E 210 000, fy 355 and fu 510 MPa), `length` long, of the section
// given, bent by My at its middle, with the definition's parameters.
template <class Json>
Json S355Member(const std::string& code, double length, int shape, const Json& properties, double My,
                const Json& parameters)
{
    return {{"code", code},
            {"definition", {{"name", "member"}, {"memberLength", length}, {"parameters", parameters}}},
            {"section", {{"shapeIndex", shape}, {"properties", properties}}},
            {"material", {{"name", "S355"}, {"reals", {{"E", 2.1e11}, {"fy", 3.55e8}, {"7", 5.1e8}}}}},
            {"points", {{{"position", 0.5}, {"forces", {{"My", My}}}}}}};
}

// A member and a name for the test's trace.
template <class Json>
using NamedMember = std::pair<std::string, Json>;

// The member as written and turned over.
template <class Json>
std::vector<NamedMember<Json>> BothWaysUp(const Json& member)
{
    return {{"as written", member}, {"turned over", TurnedOver(member)}};
}

// A tee's member both ways up, each the same member: `hanging` (its flange on fibre 1) under index
// 26 as written, and turned over under 32, which stands on its flange (the index says the side).
template <class Json>
std::vector<NamedMember<Json>> TeeBothWaysUp(Json hanging)
{
    hanging["section"]["shapeIndex"] = 26;
    Json standing = TurnedOver(hanging);
    standing["section"]["shapeIndex"] = 32;
    return {{"26 as written", hanging}, {"32 turned over", standing}};
}

// Members checked through codecheck with the module registered, each to the verdict and ratio
// worked by hand, without a warning.
class EitherWayUpCli : public RegisteredModuleCli {
protected:
    // The member's check, which ends with exitCode: its JSON with the items, none for a refusal.
    template <class Json>
    Json Checked(const Json& member, int exitCode)
    {
        const fs::path file = dir_ / "member.json";
        std::ofstream(file) << member.dump(2);
        const CliRun run = Codecheck("check --items --format json '" + file.string() + "'");
        EXPECT_EQ(run.exitCode, exitCode) << run.err;
        if (run.exitCode == 2) return Json::parse(R"({"points": [{"items": []}], "warnings": []})");
        return Json::parse(run.out);
    }

    // The member's check, which gives `verdict` at `ratio`: its JSON with the items.
    template <class Json>
    Json CheckedAt(const Json& member, const std::string& verdict, double ratio)
    {
        const Json out = Checked(member, verdict == "passed" ? 0 : 1);
        EXPECT_EQ(out["points"][0]["verdict"], verdict);
        EXPECT_NEAR(out["points"][0]["ratio"].template get<double>(), ratio, 5e-6);
        EXPECT_EQ(out["warnings"], Json::array());
        return out;
    }
};

}  // namespace codecheck_test
