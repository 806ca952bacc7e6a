// A timber section's size as a whole and its plate sizes, at the door of every timber module
// through member files as a user writes them: the smallest stud and the largest glulam beam
// written in m pass the door, the same typed wholly in cm or mm is refused naming its area and the
// unit; a width written in mm beside a section in m is refused naming it, and so is a width or
// depth in cm where the file gives no fibre distances.
#include <iterator>
#include <map>
#include <string>
#include <vector>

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

    // The example with its section's properties (and code) changed, written as name.
    std::string Member(const TimberMember& member, const CatalogueJson& properties,
                       const std::string& name = "member.json")
    {
        return ChangedMember<CatalogueJson>(
            TimberExample(member.example),
            [&](CatalogueJson& m) {
                m["section"]["properties"] = properties;
                if (*member.code) m["code"] = member.code;
            },
            name);
    }
};

// The file's error, "" where it was checked.
std::string ErrorOf(const std::map<std::string, CatalogueJson>& rows, const std::string& file)
{
    const CatalogueJson& row = rows.at(file);
    return row.value("error", std::string());
}

// A 38 x 63 stud in cm has an area of 23.94 "m²", a 3000 x 300 glulam beam 9000 "m²": beyond the
// 5 m² of any timber section, as each in mm; written in m, the glulam beam's 0.9 m² lies within.
// Each module's members in one run.
TEST_F(TimberSectionSizes, TheSmallestAndLargestPassTheDoorInMetresAndAreRefusedInCentimetresOrMillimetres)
{
    const struct {
        double perMetre;
        const char* area;
    } units[] = {{1.0, ""}, {100.0, "cm²"}, {1000.0, "mm²"}};
    for (const TimberMember& member : kStuds) {
        SCOPED_TRACE(std::string(member.example) + " " + member.code);
        std::vector<std::string> files;
        for (const TimberSection& s : section_catalogue::TimberSections())
            for (const auto& unit : units)
                files.push_back(Member(member, section_catalogue::InSmallerUnit(s.properties, unit.perMetre),
                                       std::to_string(files.size()) + ".json"));
        const std::map<std::string, CatalogueJson> rows = SummaryRows<CatalogueJson>(files);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto& unit = units[i % std::size(units)];
            SCOPED_TRACE(section_catalogue::TimberSections()[i / std::size(units)].name + std::string(" ") + unit.area);
            const std::string error = ErrorOf(rows, files[i]);
            if (unit.perMetre == 1.0) {
                EXPECT_EQ(error, "");
                continue;
            }
            EXPECT_EQ(error.rfind(files[i] + ": section.properties.A = ", 0), 0u) << error;
            EXPECT_NE(error.find("above the area of any timber section (5 m² at most); written in "), std::string::npos)
                << error;
            EXPECT_NE(error.find(unit.area), std::string::npos) << error;
        }
    }
}

// A glulam column 90 x 240 in fire (each module's fire member: N 150 kN, 30 minutes on four
// faces; A = 0.0216 m², Iy = 0.09 x 0.24³/12 = 1.0368e-4 m⁴, Iz = 0.24 x 0.09³/12 = 1.458e-5
// m⁴), its file without ey1 and ey2 as the format allows, fails in m (woodeu at 24.6), as a tie
// (N −150 kN) and a 90 x 90 post do. Its b typed in cm (9: 2.16 "m²" of b·h against its area of
// 0.0216 m²), the tie's too, and the post's h in cm are refused naming the field and cm: they
// passed at a hundredth of their ratio. Each module's members in one run.
TEST_F(TimberSectionSizes, AWidthOrDepthInCentimetresIsRefusedWithoutFibreDistances)
{
    const TimberMember columns[] = {
        {"woodeu/glulam_column_in_fire", ""},
        {"woodeu/glulam_column_in_fire", "EC5 - Finnish NAD"},
        {"woodfr/glulam_column_in_fire", ""},
        {"woodpol/glulam_column_in_fire", ""},
    };
    const auto section = [](double b, double h) {
        const double inM = h < 1.0 ? h : h / 100.0;
        return CatalogueJson{{"h", h},  {"b", b}, {"A", 0.09 * inM}, {"Iy", 0.09 * inM * inM * inM / 12.0},
                             {"Iz", inM * 0.09 * 0.09 * 0.09 / 12.0}, {"ez1", inM / 2.0}, {"ez2", inM / 2.0}};
    };
    const struct {
        const char* name;
        double b;
        double h;
        double N;
        const char* refusal;  // the field named and its guess; null: checked, and failed
    } cases[] = {
        {"column", 0.09, 0.24, 150e3, nullptr},
        {"tie", 0.09, 0.24, -150e3, nullptr},
        {"post", 0.09, 0.09, 150e3, nullptr},
        {"column, b in cm", 9.0, 0.24, 150e3, "section.properties.b = 9 m and section.properties.h = 0.24 m cannot "
                                              "belong with section.properties.A = 0.0216 m²"},
        {"tie, b in cm", 9.0, 0.24, -150e3, "; b written in cm? 9 cm is 0.09 m; --trust-units checks it as written"},
        {"post, h in cm", 0.09, 9.0, 150e3, "; h written in cm? 9 cm is 0.09 m; --trust-units checks it as written"},
    };
    for (const TimberMember& member : columns) {
        SCOPED_TRACE(std::string(member.example) + " " + member.code);
        std::vector<std::string> files;
        for (const auto& c : cases)
            files.push_back(ChangedMember<CatalogueJson>(
                TimberExample(member.example),
                [&](CatalogueJson& m) {
                    m["section"]["properties"] = section(c.b, c.h);
                    m["points"] = {{{"position", 0.5}, {"forces", {{"N", c.N}}}}};
                    if (*member.code) m["code"] = member.code;
                },
                std::string(c.name) + ".json"));
        const std::map<std::string, CatalogueJson> rows = SummaryRows<CatalogueJson>(files);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].name);
            if (!cases[i].refusal) {
                EXPECT_EQ(rows.at(files[i]).at("verdict"), "failed") << rows.at(files[i]).dump();
                continue;
            }
            const std::string error = ErrorOf(rows, files[i]);
            EXPECT_NE(error.find(": a timber rectangle of one piece (shape "), std::string::npos) << error;
            EXPECT_NE(error.find(cases[i].refusal), std::string::npos) << error;
        }
    }
}

// The detailed checks of a 100 x 200 beam without its ey1 and ey2 (compression across the grain at
// its support, a notch, an opening): in m they are made as their READMEs work them (woodeu's notch
// fails at 1.29756, woodfr's detailed checks pass at 0.620883); its b typed in cm is refused
// before them.
TEST_F(TimberSectionSizes, ABeamsWidthInCentimetresIsRefusedBeforeItsDetailedChecks)
{
    const struct {
        const char* example;
        const char* verdict;
    } beams[] = {
        {"woodeu/solid_beam_detailed_checks_c24", "failed"},
        {"woodfr/solid_beam_detailed_checks_c24", "passed"},
    };
    for (const auto& beam : beams) {
        SCOPED_TRACE(beam.example);
        std::vector<std::string> files;
        for (const double b : {0.1, 10.0})
            files.push_back(ChangedMember<CatalogueJson>(
                TimberExample(beam.example),
                [&](CatalogueJson& m) {
                    CatalogueJson& properties = m["section"]["properties"];
                    properties.erase("ey1");
                    properties.erase("ey2");
                    properties["b"] = b;
                },
                std::to_string(files.size()) + ".json"));
        const std::map<std::string, CatalogueJson> rows = SummaryRows<CatalogueJson>(files);
        EXPECT_EQ(rows.at(files[0]).at("verdict"), beam.verdict) << rows.at(files[0]).dump();
        EXPECT_NE(ErrorOf(rows, files[1]).find("; b written in cm? 10 cm is 0.1 m;"), std::string::npos)
            << ErrorOf(rows, files[1]);
    }
}

// A width in mm, 180 of the 180 x 240 columns, 200 of woodpol's 200 x 200, 50 of the built-up
// column's 50 mm pieces, lies beyond the 10 m of any timber section: refused naming the width and
// the units that make a real one, the likelier first (nearer the middle of 0.016 to 10 m on a log
// scale, 0.4 m). With --trust-units it is said as a warning, and so is its section's diagonal.
TEST_F(TimberSectionSizes, AWidthInMillimetresIsRefusedNamingIt)
{
    const std::string column180 = "section.properties.b = 180 m is above the width of any timber section (10 m at "
                                  "most); written in mm or cm? 180 mm is 0.18 m, 180 cm is 1.8 m; --trust-units "
                                  "checks it as written\n";
    const struct {
        TimberMember member;
        double b;
        std::string said;
    } cases[] = {
        {{"woodeu/glulam_column_in_fire", ""}, 180.0, column180},
        {{"woodeu/glulam_column_in_fire", "EC5 - Finnish NAD"}, 180.0, column180},
        {{"woodfr/glulam_column_in_fire", ""}, 180.0, column180},
        {{"woodpol/glulam_column_in_fire", ""}, 200.0,
         "section.properties.b = 200 m is above the width of any timber section (10 m at most); written in mm or cm? "
         "200 mm is 0.2 m, 200 cm is 2 m; --trust-units checks it as written\n"},
        {{"woodpol/c24_built_up_column", ""}, 50.0,
         "section.properties.b = 50 m is above the width of any timber section (10 m at most); written in cm or mm? "
         "50 cm is 0.5 m, 50 mm is 0.05 m; --trust-units checks it as written\n"},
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
