// A steel section's size as a whole and its plate sizes, at the door of every steel module through
// member files as a user writes them: each section of the catalogue written in m passes the door,
// the same typed wholly in cm or mm is refused naming its area and the unit; a plate size written
// in mm or cm beside a section in m is refused naming it; --trust-units checks either as written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/section_catalogue.h"
#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace steel_section_sizes {

using codecheck_test::CliRun;
using section_catalogue::CatalogueJson;
using section_catalogue::ComSection;
using section_catalogue::NenSection;

struct SteelModule {
    const char* dll;
    const char* code;
};

const SteelModule kSteelModules[] = {
    {"steeljp.dll", "AIJ-ASD 05"},
    {"steelru.dll", "SNiP II-23-81"},
    {"steelno.dll", "NS 3472:2001"},
    {"steeluk.dll", "BS 5950:2000"},
};

// A unit smaller than m and its symbols of a length and an area.
struct SmallerUnit {
    double perMetre;
    const char* length;
    const char* area;
};

const SmallerUnit kSmallerUnits[] = {{100.0, "cm", "cm²"}, {1000.0, "mm", "mm²"}};

class SteelSectionSizes : public codecheck_test::CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    }

    std::string Write(const CatalogueJson& member, const std::string& name = "member.json") const
    {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path) << member.dump(1);
        return path.string();
    }
};

// The member passed the door: checked to a verdict.
void ExpectChecked(const std::map<std::string, CatalogueJson>& rows, const std::string& file)
{
    const CatalogueJson& row = rows.at(file);
    EXPECT_NE(row.at("verdict"), "error") << row.dump();
}

// The member was refused before its check, the refusal starting with `said` and naming `unit`.
void ExpectRefused(const std::map<std::string, CatalogueJson>& rows, const std::string& file, const std::string& said,
                   const std::string& unit)
{
    const CatalogueJson& row = rows.at(file);
    ASSERT_EQ(row.at("verdict"), "error") << row.dump();
    const std::string error = row.at("error");
    EXPECT_EQ(error.rfind(file + ": " + said, 0), 0u) << error;
    const std::size_t guess = error.find("written in ");
    ASSERT_NE(guess, std::string::npos) << error;
    EXPECT_NE(error.find(unit, guess), std::string::npos) << error;
}

CatalogueJson WithSection(const CatalogueJson& member, const CatalogueJson& properties)
{
    CatalogueJson changed = member;
    changed["section"]["properties"] = properties;
    return changed;
}

// The smallest (a 20 x 20 x 3 angle in cm has an area of 1.12 "m²", its legs 0.3 "m" thick; a
// 10 mm round bar 0.785 "m²", a 20 x 2 flat 0.4 "m²", above the 0.3 m² of any solid bar; a
// 17.2 x 1.8 tube's wall 0.18 "m", above the 0.15 m of any tube's) and the largest (a welded box
// of 0.76 m², a column of 200 mm flanges, a girder 4.5 m deep, a 600 mm round bar, an offshore
// can 2032 x 120) in every framework-A module, each module's in one run: checked in m, refused in
// cm and mm by the first of their values that no steel section (or none of their family) has.
TEST_F(SteelSectionSizes, EveryCatalogueSectionPassesTheDoorInMetresAndIsRefusedInCentimetresOrMillimetres)
{
    std::vector<ComSection> sections = section_catalogue::SmallestSections();
    for (const auto* more : {&section_catalogue::LargestSections(), &section_catalogue::BarsAndTubes()})
        sections.insert(sections.end(), more->begin(), more->end());
    // The door is the host's, whatever the code: under the sanitizers, at the first module's.
    for (const SteelModule& module : codecheck_test::Swept(kSteelModules)) {
        SCOPED_TRACE(module.code);
        std::vector<std::string> files;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const CatalogueJson member = section_catalogue::BeamMember(module.code, 0, sections[i]);
            files.push_back(Write(member, std::to_string(i) + "_m.json"));
            for (const SmallerUnit& unit : kSmallerUnits) {
                const CatalogueJson slipped =
                    WithSection(member, section_catalogue::InSmallerUnit(sections[i].properties, unit.perMetre));
                files.push_back(Write(slipped, std::to_string(i) + "_" + unit.length + ".json"));
            }
        }
        const std::map<std::string, CatalogueJson> rows = SummaryRows<CatalogueJson>(files);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            SCOPED_TRACE(sections[i].name);
            ExpectChecked(rows, files[3 * i]);
            // The first value of the file beyond what any steel section has, or than its family's,
            // is named, with the smaller unit that makes it real.
            for (std::size_t u = 0; u < std::size(kSmallerUnits); ++u)
                ExpectRefused(rows, files[3 * i + 1 + u], "section.properties.", kSmallerUnits[u].length);
        }
    }
}

// The same through steelnl's profiles, in one run (an IPE 80 in cm: its web 0.38 "m", flanges 0.52
// "m", area 7.64 "m²").
TEST_F(SteelSectionSizes, EverySteelnlCatalogueSectionPassesTheDoorInMetresAndIsRefusedInSmallerUnits)
{
    const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";
    std::vector<NenSection> sections = section_catalogue::SmallestNenSections();
    for (const NenSection& s : section_catalogue::LargestNenSections()) sections.push_back(s);
    std::vector<std::string> files;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        for (const double perMetre : {1.0, 100.0, 1000.0}) {
            const auto change = [&](CatalogueJson& m) {
                m["profile"].erase("wplY");
                m["profile"].erase("wplZ");
                m["profile"]["sectionName"] = sections[i].name;
                m["profile"].update(section_catalogue::InSmallerUnit(sections[i].profile, perMetre));
            };
            const std::string name = std::to_string(i) + "_" + std::to_string(static_cast<int>(perMetre)) + ".json";
            files.push_back(ChangedMember<CatalogueJson>(example, change, name));
        }
    }
    const std::map<std::string, CatalogueJson> rows = SummaryRows<CatalogueJson>(files);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(sections[i].name);
        ExpectChecked(rows, files[3 * i]);
        for (std::size_t u = 0; u < std::size(kSmallerUnits); ++u)
            ExpectRefused(rows, files[3 * i + 1 + u], "profile.", kSmallerUnits[u].length);
    }
}

// A tie of the smallest bar, flat and tube (a 10 mm round bar, A = 7.854e-5 m²; a 20 x 2 flat,
// 4e-5 m²; a CHS 17.2 x 1.8, 8.708e-5 m²) in S275 (fu 410 N/mm²) under 2.5 A fy fails in m in
// every module that has a rule for its shape (steeluk has none for 56); typed in cm it passed at a
// ten-thousandth of that, and is refused naming the area or the wall and cm. Each module's ties
// in one run.
TEST_F(SteelSectionSizes, AFailingTieOfABarFlatOrTubeTypedInCentimetresIsRefusedInEveryModule)
{
    const std::vector<ComSection>& bars = section_catalogue::BarsAndTubes();
    // The door is the host's, whatever the code: under the sanitizers, at the first module's.
    for (const SteelModule& module : codecheck_test::Swept(kSteelModules)) {
        SCOPED_TRACE(module.code);
        std::vector<std::string> files;
        for (std::size_t i = 0; i < 3; ++i) {
            CatalogueJson tie = section_catalogue::BeamMember(module.code, 0, bars[i]);
            const double area = bars[i].properties.at("A").get<double>();
            tie["points"] = {{{"position", 0.5}, {"forces", {{"N", -2.5 * area * 2.75e8}}}}};
            tie["material"]["reals"]["7"] = 4.1e8;  // steelno's net section in tension takes fu
            files.push_back(Write(tie, std::to_string(i) + "_m.json"));
            files.push_back(Write(WithSection(tie, section_catalogue::InSmallerUnit(bars[i].properties, 100.0)),
                                  std::to_string(i) + "_cm.json"));
        }
        const std::map<std::string, CatalogueJson> rows = SummaryRows<CatalogueJson>(files);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(bars[i].name);
            const std::string verdict = rows.at(files[2 * i]).at("verdict");
            EXPECT_TRUE(verdict == "failed" || (verdict == "not checked" && bars[i].shape == 56)) << verdict;
            const std::string field = bars[i].refusedInCm;
            ExpectRefused(rows, files[2 * i + 1], "section.properties." + field + " = ", field == "A" ? "cm²" : "cm");
        }
    }
}

// An IPE 300 under N = 1.2 A fy = 1.2 x 0.005381 x 2.35e8 = 1517442 N fails in every module; with
// its section in mm (A = 5381, Iy = 8.356e7, ...) it is refused: 5381 mm² is 0.005381 m², 5381 cm²
// 0.5381 m², the former nearer the middle of what steel sections span (2.5e-5 to 1 m²). Let through
// with --trust-units, it is checked as written and the refusal said as a warning.
TEST_F(SteelSectionSizes, AFailingIpe300TypedInMillimetresIsRefusedInEveryModule)
{
    const ComSection ipe300{"IPE 300", 10,
                            {{"h", 0.3}, {"h4", 0.2786}, {"b", 0.15}, {"tw", 0.0071}, {"tf", 0.0107}, {"r", 0.015},
                             {"ey1", 0.075}, {"ey2", 0.075}, {"ez1", 0.15}, {"ez2", 0.15}, {"It", 2.012e-7},
                             {"Iy", 8.356e-5}, {"Iz", 6.038e-6}, {"A", 0.005381}, {"Wply", 6.284e-4},
                             {"Wplz", 1.252e-4}},
                            "N", 1517442.0};
    const std::string refusal = "section.properties.A = 5381 m² is above the area of any steel section (1 m² at "
                                "most); written in mm² or cm²? 5381 mm² is 0.005381 m², 5381 cm² is 0.5381 m²; "
                                "--trust-units checks it as written\n";
    for (const SteelModule& module : kSteelModules) {
        SCOPED_TRACE(module.code);
        CatalogueJson member = section_catalogue::BeamMember(module.code, 0, ipe300);
        member["material"]["reals"]["fy"] = 2.35e8;
        const CliRun failing = Codecheck("check '" + Write(member) + "'");
        EXPECT_EQ(failing.exitCode, 1) << failing.err;
        EXPECT_NE(failing.out.find("\nverdict: failed\n"), std::string::npos) << failing.out;

        const std::string file =
            Write(WithSection(member, section_catalogue::InSmallerUnit(ipe300.properties, 1000.0)), "in_mm.json");
        const CliRun refused = Codecheck("check '" + file + "'");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.err, "codecheck: " + file + ": " + refusal);
        const CliRun trusted = Codecheck("check --trust-units '" + file + "'");
        EXPECT_NE(trusted.exitCode, 2);
        EXPECT_NE(trusted.err.find("codecheck: warning: " + file + ": " + refusal), std::string::npos) << trusted.err;
    }
}

// One plate size written in a smaller unit beside a section in m, each module's member as its
// examples write it. Beyond what any steel section has (a depth up to 10 m, a root radius a factor 2
// beyond 0.04 m, a plate up to 0.25 m, a width from 0.0005 m), its row refuses it naming the units
// that bring it within what real sections have, the nearer the middle of the span first; h × 1e12
// is no unit's. Within those, what the rest of its section cannot have beside it: an I's depth
// within its fibre distances, ez1 + ez2 = 0.4 m of the H-400 x 200; an I's flange width at least
// √(12 Iz / A): a flange of 1 mm gives A·b²/12 = 0.002849 * 0.001² / 12 = 2.37417e-10 m⁴.
TEST_F(SteelSectionSizes, APlateSizeInASmallerUnitIsRefusedNamingIt)
{
    const std::string examples = test_paths::FromBin(EXAMPLES_DIR);
    const struct {
        const char* example;
        const char* field;
        double value;
        const char* said;
    } cases[] = {
        {"steeljp/aij_beam_lateral_buckling_h400.json", "h", 400.0,
         "section.properties.h = 400 m is above the depth of any steel section (10 m at most); written in mm or cm? "
         "400 mm is 0.4 m, 400 cm is 4 m; --trust-units checks it as written\n"},
        {"steelno/ipe300_beam_column_ltb.json", "h", 3e11,
         "section.properties.h = 3e+11 m is above the depth of any steel section (10 m at most); the file takes m; "
         "--trust-units checks it as written\n"},
        {"steelru/beam_column_h400.json", "r", 16.0,
         "section.properties.r = 16 m is more than 2 times above the root or corner radius of any steel section "
         "(0.001 to 0.09 m): written in mm or cm? 16 mm is 0.016 m, 16 cm is 0.16 m; --trust-units checks it as "
         "written\n"},
        // 1.27 cm and 1.27 mm both fit; 0.0127 m lies nearer the middle of 0.001 to 0.25 m.
        {"steeluk/ub457_beam_bending_shear.json", "tf", 1.27,
         "section.properties.tf = 1.27 m is above the plate thickness of any steel section (0.25 m at most); written "
         "in cm or mm? 1.27 cm is 0.0127 m, 1.27 mm is 0.00127 m; --trust-units checks it as written\n"},
        // A flange width a thousand times too small made the flange stockier and passed a lower
        // ratio; a hundred times, an area above 4·h·b = 4 × 0.2 × 0.001 = 0.0008 m², the most of
        // four pieces each within h × b.
        {"steelru/rolled_beam_bending_shear.json", "b", 0.0001,
         "section.properties.b = 0.0001 m is more than 2 times below the width of any steel section (0.001 to 5 m): "
         "the file takes m; --trust-units checks it as written\n"},
        {"steelru/rolled_beam_bending_shear.json", "b", 0.001,
         "section.properties.h = 0.2 m and section.properties.b = 0.001 m cannot belong with section.properties.A = "
         "0.002849 m²: no cross-section has an area above 4·h·b = 0.0008 m², four pieces each within the rectangle "
         "of its depth and width; the file takes m; --trust-units checks it as written\n"},
        {"steeljp/aij_beam_lateral_buckling_h400.json", "h", 4.0,
         "section.properties.h = 4 m cannot belong with section.properties.ez1 = 0.2 m and section.properties.ez2 = "
         "0.2 m: no cross-section has a depth above ez1 + ez2 = 0.4 m; the file takes m; --trust-units checks it as "
         "written\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.field);
        const std::string file = ChangedMember<CatalogueJson>(
            examples + c.example, [&](CatalogueJson& m) { m["section"]["properties"][c.field] = c.value; });
        const CliRun refused = Codecheck("check '" + file + "'");
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.err, "codecheck: " + file + ": " + c.said);
        EXPECT_NE(Codecheck("check --trust-units '" + file + "'").exitCode, 2);
    }
}

}  // namespace steel_section_sizes
