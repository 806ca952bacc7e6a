// A timber section's size as a whole and its plate sizes, at the door of every timber module
// through member files as a user writes them: the smallest stud and the largest glulam beam
// written in m pass the door, the same typed wholly in cm or mm is refused naming its area and the
// unit; a width written in mm beside a section in m is refused naming it.
#include <string>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/section_catalogue.h"
#include "host/testing/cli_fixture.h"
#include "platform/testing/test_paths.h"

namespace timber_section_sizes {

using codecheck_test::CliRun;
using section_catalogue::CatalogueJson;
using section_catalogue::TimberSection;

std::string TimberExample(const std::string& member) { return test_paths::FromBin(EXAMPLES_DIR) + member + ".json"; }

// Each timber module's member of the smallest stud, and the code it is checked to (empty: the
// file's own; woodfi checks woodeu's members under its own code name).
struct TimberMember {
    const char* example;
    const char* code;
};

const TimberMember kStuds[] = {
    {"woodeu/c24_joist_38x63", ""},
    {"woodeu/c24_joist_38x63", "EC5 - Finnish NAD"},
    {"woodfr/c24_joist_38x63", ""},
    {"woodpol/c24_stud_38x63", ""},
};

class TimberSectionSizes : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"woodeu.dll", "woodfi.dll", "woodfr.dll", "woodpol.dll"});
    }

    // The example with its section's properties (and code) changed.
    std::string Member(const TimberMember& member, const CatalogueJson& properties)
    {
        return ChangedMember<CatalogueJson>(TimberExample(member.example), [&](CatalogueJson& m) {
            m["section"]["properties"] = properties;
            if (*member.code) m["code"] = member.code;
        });
    }
};

// A 38 x 63 stud in cm has an area of 23.94 "m²", a 3000 x 300 glulam beam 9000 "m²": beyond the
// 5 m² of any timber section, as each in mm; written in m, the glulam beam's 0.9 m² lies within.
TEST_F(TimberSectionSizes, TheSmallestAndLargestPassTheDoorInMetresAndAreRefusedInCentimetresOrMillimetres)
{
    const struct {
        double perMetre;
        const char* area;
    } units[] = {{100.0, "cm²"}, {1000.0, "mm²"}};
    for (const TimberMember& member : kStuds) {
        for (const TimberSection& s : section_catalogue::TimberSections()) {
            SCOPED_TRACE(std::string(member.example) + " " + member.code + ", " + s.name);
            const std::string file = Member(member, s.properties);
            const CliRun checked = Codecheck("check '" + file + "'");
            EXPECT_NE(checked.exitCode, 2) << checked.err;
            EXPECT_NE(checked.out.find("\nverdict: "), std::string::npos) << checked.out;
            for (const auto& unit : units) {
                SCOPED_TRACE(unit.area);
                const std::string slipped = Member(member, section_catalogue::InSmallerUnit(s.properties, unit.perMetre));
                const CliRun refused = Codecheck("check '" + slipped + "'");
                EXPECT_EQ(refused.exitCode, 2);
                EXPECT_EQ(refused.err.rfind("codecheck: " + slipped + ": section.properties.A = ", 0), 0u) << refused.err;
                EXPECT_NE(refused.err.find("above the area of any timber section (5 m² at most); written in "),
                          std::string::npos)
                    << refused.err;
                EXPECT_NE(refused.err.find(unit.area), std::string::npos) << refused.err;
            }
        }
    }
}

// A width written in mm beside a section in m, in each module's fire member and woodpol's
// built-up column (b × 1000), beyond the diagonal of the rectangle of the extreme fibres:
// √(0.18² + 0.24²) = 0.3 m of the 180 x 240 columns, √(0.2² + 0.2²) = 0.282843 m of woodpol's
// 200 x 200, √(0.15² + 0.2²) = 0.25 m of the built-up column (two 50 mm pieces 50 mm apart). In cm
// each is still beyond the section; in mm within it.
TEST_F(TimberSectionSizes, AWidthInMillimetresIsRefusedNamingIt)
{
    const std::string column180 =
        "section.properties.b = 180 m cannot belong with section.properties.ey1 = 0.09 m, section.properties.ey2 = "
        "0.09 m, section.properties.ez1 = 0.12 m and section.properties.ez2 = 0.12 m: no cross-section has a size "
        "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = 0.3 m; "
        "written in mm? 180 mm is 0.18 m; --trust-units checks it as written\n";
    const struct {
        TimberMember member;
        double b;
        std::string said;
    } cases[] = {
        {{"woodeu/glulam_column_in_fire", ""}, 180.0, column180},
        {{"woodeu/glulam_column_in_fire", "EC5 - Finnish NAD"}, 180.0, column180},
        {{"woodfr/glulam_column_in_fire", ""}, 180.0, column180},
        {{"woodpol/glulam_column_in_fire", ""}, 200.0,
         "section.properties.b = 200 m cannot belong with section.properties.ey1 = 0.1 m, section.properties.ey2 = "
         "0.1 m, section.properties.ez1 = 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has a size "
         "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = "
         "0.282843 m; written in mm? 200 mm is 0.2 m; --trust-units checks it as written\n"},
        {{"woodpol/c24_built_up_column", ""}, 50.0,
         "section.properties.b = 50 m cannot belong with section.properties.ey1 = 0.075 m, section.properties.ey2 = "
         "0.075 m, section.properties.ez1 = 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has a size "
         "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = 0.25 "
         "m; written in mm? 50 mm is 0.05 m; --trust-units checks it as written\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member.example) + " " + c.member.code);
        const std::string file = ChangedMember<CatalogueJson>(TimberExample(c.member.example), [&](CatalogueJson& m) {
            m["section"]["properties"]["b"] = c.b;
            if (*c.member.code) m["code"] = c.member.code;
        });
        const CliRun refused = Codecheck("check '" + file + "'");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "codecheck: " + file + ": " + c.said);
        const CliRun trusted = Codecheck("check --trust-units '" + file + "'");
        EXPECT_NE(trusted.exitCode, 2);
        EXPECT_NE(trusted.err.find("codecheck: warning: " + file + ": " + c.said), std::string::npos) << trusted.err;
    }
}

}  // namespace timber_section_sizes
