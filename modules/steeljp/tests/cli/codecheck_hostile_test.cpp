// Member files a user could write by mistake, through codecheck check: none of them passes on
// data the module could not read or use, and each point that is not checkable says why, in its
// verification line and in the member's messages. (Codes outside their maps and files without
// a case: codecheck_check_test.cpp; an admissible ratio outside above 0 to 2, which codecheck
// refuses before the module sees it: made_up_values_cli_test.cpp.)
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using Json = nlohmann::ordered_json;

// H-400x200x8x13, 6 m, N = 200 kN, My = 40 kN·m: passes at 0.845133 as written.
constexpr const char* kBase = "aij_beam_column_h400.json";

constexpr const char* kSectionRange = "a section value is negative or too large to be a physical size";
constexpr const char* kLtbSection =
    "lateral-torsional buckling needs the section's depth, plates, Iz and torsion constant It above 0";

struct HostileCase {
    const char* name;
    std::function<void(Json&)> change;
    const char* reason;  // the language text of the reason
};

void GapBetweenSegments(Json& m)
{
    m["subjects"] = {{"bucklingZ", {{{"from", 0.0}, {"to", 0.4}}, {{"from", 0.6}, {"to", 1.0}}}}};
    m["points"][0]["position"] = 0.5;
}

const HostileCase kNotCheckable[] = {
    {"a point between two buckling segments", GapBetweenSegments,
     "the buckling or lateral-buckling segment of the point could not be read from the host"},
    {"member length 0", [](Json& m) { m["definition"]["memberLength"] = 0.0; },
     "a buckling length relative to the member needs a member length above 0"},
    {"Iy 1e-13 under My", [](Json& m) { m["section"]["properties"]["Iy"] = 1e-13; },
     "bending about y needs Iy, ez1 and ez2 above 0"},
    {"Iz 1e-13 under Mz",
     [](Json& m) {
         m["section"]["properties"]["Iz"] = 1e-13;
         m["points"][0]["forces"]["Mz"] = 1.0e4;
     },
     "bending about z needs Iz, ey1 and ey2 above 0"},
    {"shape index 0", [](Json& m) { m["section"]["shapeIndex"] = 0; }, "the section shape is not supported by this code"},
    {"shape index 104", [](Json& m) { m["section"]["shapeIndex"] = 104; },
     "the section shape is not supported by this code"},
    {"area 0", [](Json& m) { m["section"]["properties"]["A"] = 0.0; }, "the section area is not above 0"},
    {"no yield strength", [](Json& m) { m["material"].erase("reals"); },
     "the yield strength of the material is missing or not above 0"},
    {"forces of 1e308", [](Json& m) { m["points"][0]["forces"]["My"] = 1e308; },
     "a value of the check is not a finite number (forces or section values out of range)"},
    {"torsion constant 0 under My", [](Json& m) { m["section"]["properties"]["It"] = 0.0; }, kLtbSection},
    {"depth 1e-13 under My", [](Json& m) { m["section"]["properties"]["h"] = 1e-13; }, kLtbSection},
    {"depth negative", [](Json& m) { m["section"]["properties"]["h"] = -0.4; }, kSectionRange},
    {"web thickness 1e308", [](Json& m) { m["section"]["properties"]["tw"] = 1e308; }, kSectionRange},
    {"second flange 1e308", [](Json& m) { m["section"]["properties"]["tf2"] = 1e308; }, kSectionRange},
    {"area 1e308", [](Json& m) { m["section"]["properties"]["A"] = 1e308; }, kSectionRange},
    {"Iz 0 under N", [](Json& m) { m["section"]["properties"]["Iz"] = 0.0; },
     "compression needs a radius of gyration about each axis checked for buckling"},
    {"yield strength 1e308", [](Json& m) { m["material"]["reals"]["fy"] = 1e308; },
     "the yield strength of the material is too large to be physical"},
    {"flange width 0", [](Json& m) { m["section"]["properties"]["b"] = 0.0; },
     "a plate of the section has a thickness and no width"},
};

class CodecheckHostile : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        ASSERT_EQ(Codecheck("register '" + Module() + "'").exitCode, 0);
    }

    // The base member with one change, written to a file of the test.
    std::string Write(const std::string& name, const std::function<void(Json&)>& change) const
    {
        return ChangedMember<Json>(test_paths::FromBin(EXAMPLES_DIR) + kBase, change, name + ".json");
    }
};

TEST_F(CodecheckHostile, EachNotCheckablePointNamesItsReason)
{
    // Under the sanitizers, one change of each reason.
    for (const HostileCase& c : codecheck_test::Swept(kNotCheckable, [](const HostileCase& h) { return h.reason; })) {
        SCOPED_TRACE(c.name);
        const std::string file = Write("member", c.change);
        // --trust-units: a far-off strength reaches the module, whose defence this is.
        const CliRun text = Codecheck("check --trust-units '" + file + "'");
        EXPECT_EQ(text.exitCode, 1) << text.err;
        EXPECT_NE(text.out.find(": not checkable\n  Not checkable: " + std::string(c.reason) + "\n"),
                  std::string::npos)
            << text.out;
        EXPECT_NE(text.out.find("message: Not checkable because " + std::string(c.reason) + ": 1\n"), std::string::npos)
            << text.out;
        // Not checked, and why, apart from a failed check.
        EXPECT_NE(text.out.find("not checked: 1 point (1), because: Not checkable: " + std::string(c.reason) +
                                "\nverdict: not checked\n"),
                  std::string::npos)
            << text.out;

        const CliRun json = Codecheck("check --trust-units --format json '" + file + "'");
        const Json printed = Json::parse(json.out);
        EXPECT_EQ(printed["points"][0]["status"], -2);
        EXPECT_EQ(printed["points"][0]["outcome"], "not checked");
        EXPECT_EQ(printed["passed"], false);
        EXPECT_EQ(printed["verdict"], "not checked");
        EXPECT_EQ(printed["ratio"], nullptr);
        EXPECT_EQ(printed["governingPoint"], nullptr);
        EXPECT_EQ(printed["notChecked"]["points"], Json::array({1}));
    }
}

// A section value in a smaller unit is refused where it enters, naming the unit it seems written
// in: the H-400x200's area in cm² above any steel section's (1 m²), Iz and It in cm⁴ and mm⁴ more
// than 2 times above any steel section's (2 m⁴, 1 m⁴); within those, a value the rest of the
// section cannot have beside it: A ≤ 0.2 * 0.4 = 0.08 m², Iz ≤ A·ey1·ey2 = 0.008337 * 0.1 * 0.1 =
// 8.337e-5 m⁴, It ≤ Iy + Iz = 2.35e-4 + 1.74e-5 = 2.524e-4 m⁴.
TEST_F(CodecheckHostile, ASectionValueInASmallerUnitIsRefused)
{
    const struct {
        const char* field;
        double value;
        const char* said;
    } cases[] = {
        {"A", 83.37,
         "section.properties.A = 83.37 m² is above the area of any steel section (1 m² at most); written in cm² or "
         "mm²? 83.37 cm² is 0.008337 m², 83.37 mm² is 8.337e-05 m²"},
        {"Iz", 1740.0,
         "section.properties.Iz = 1740 m⁴ is more than 2 times above the second moment of any steel section (1e-12 "
         "to 2 m⁴): written in cm⁴ or mm⁴? 1740 cm⁴ is 1.74e-05 m⁴"},
        {"It", 357000.0,
         "section.properties.It = 357000 m⁴ is more than 2 times above the torsion constant of any steel section "
         "(1e-12 to 1 m⁴): written in mm⁴ or cm⁴? 357000 mm⁴ is 3.57e-07 m⁴"},
        {"A", 0.09,
         "section.properties.A = 0.09 m² cannot belong with section.properties.ey1 = 0.1 m, section.properties.ey2 "
         "= 0.1 m, section.properties.ez1 = 0.2 m and section.properties.ez2 = 0.2 m: no cross-section has an area "
         "above (ey1 + ey2)·(ez1 + ez2) = 0.08 m²"},
        {"Iz", 1.74e-3,
         "section.properties.Iz = 0.00174 m⁴ cannot belong with section.properties.A = 0.008337 m², "
         "section.properties.ey1 = 0.1 m and section.properties.ey2 = 0.1 m: no cross-section has a second moment "
         "about z above A·ey1·ey2 = 8.337e-05 m⁴"},
        {"It", 3.57e-3,
         "section.properties.It = 0.00357 m⁴ cannot belong with section.properties.Iy = 0.000235 m⁴ and "
         "section.properties.Iz = 1.74e-05 m⁴: no cross-section has a torsion constant above Iy + Iz = 0.0002524 m⁴"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string file = Write("member", [&c](Json& m) { m["section"]["properties"][c.field] = c.value; });
        const CliRun refused = Codecheck("check '" + file + "'");
        EXPECT_EQ(refused.exitCode, 2) << refused.out;
        EXPECT_NE(refused.err.find(c.said), std::string::npos) << refused.err;
    }
}

}  // namespace
