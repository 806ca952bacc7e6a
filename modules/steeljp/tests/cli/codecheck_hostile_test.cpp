// Member files a user could write by mistake, through codecheck check: none of them passes on
// data the module could not read or use, and each point that is not checkable says why, in its
// verification line and in the member's messages. (Codes outside their maps and files without
// a case: codecheck_check_test.cpp.)
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "host/codecheck/testing/cli_fixture.h"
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
constexpr const char* kLimitRatio = "the admissible ratio is not above 0 or too large to be physical";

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
    {"admissible ratio 1e308", [](Json& m) { m["case"]["reals"]["admissibleRatio"] = 1e308; }, kLimitRatio},
    {"admissible ratio 0", [](Json& m) { m["case"]["reals"]["admissibleRatio"] = 0.0; }, kLimitRatio},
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
    for (const HostileCase& c : kNotCheckable) {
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

}  // namespace
