// A steel section's size as a whole and its plate sizes, at the door of every steel module through
// member files as a user writes them: each section of the catalogue written in m passes the door,
// the same typed wholly in cm or mm is refused naming its area and the unit; a plate size written
// in mm or cm beside a section in m is refused naming it; --trust-units checks either as written.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/section_catalogue.h"
#include "host/testing/cli_fixture.h"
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

// A unit smaller than m and the symbol of an area in it.
struct SmallerUnit {
    double perMetre;
    const char* area;
};

const SmallerUnit kSmallerUnits[] = {{100.0, "cm²"}, {1000.0, "mm²"}};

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

    // The member passes the door: checked, nothing refused (a warning may be said).
    void ExpectChecked(const std::string& file)
    {
        const CliRun run = Codecheck("check '" + file + "'");
        EXPECT_NE(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err.find("codecheck: " + file + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("\nverdict: "), std::string::npos) << run.out;
    }

    // The member is refused before its check, the refusal starting with `said` and naming `unit`.
    void ExpectRefused(const std::string& file, const std::string& said, const std::string& unit)
    {
        const CliRun run = Codecheck("check '" + file + "'");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("codecheck: " + file + ": " + said, 0), 0u) << run.err;
        const std::size_t guess = run.err.find("; written in ");
        ASSERT_NE(guess, std::string::npos) << run.err;
        EXPECT_NE(run.err.find(unit, guess), std::string::npos) << run.err;
    }
};

CatalogueJson WithSection(const CatalogueJson& member, const CatalogueJson& properties)
{
    CatalogueJson changed = member;
    changed["section"]["properties"] = properties;
    return changed;
}

// The smallest (a 20 x 20 x 3 angle in cm has an area of 1.12 "m²", its legs 0.3 "m" thick) and
// the largest (a welded box of 0.76 m², a column of 200 mm flanges, a girder 4.5 m deep) in every
// framework-A module: refused in cm and mm by their area, beyond the 1 m² of any steel section.
TEST_F(SteelSectionSizes, EveryCatalogueSectionPassesTheDoorInMetresAndIsRefusedInCentimetresOrMillimetres)
{
    std::vector<ComSection> sections = section_catalogue::SmallestSections();
    for (const ComSection& s : section_catalogue::LargestSections()) sections.push_back(s);
    for (const SteelModule& module : kSteelModules) {
        for (const ComSection& s : sections) {
            SCOPED_TRACE(std::string(module.code) + ", " + s.name);
            const CatalogueJson member = section_catalogue::BeamMember(module.code, 0, s);
            ExpectChecked(Write(member));
            for (const SmallerUnit& unit : kSmallerUnits) {
                SCOPED_TRACE(unit.area);
                const CatalogueJson slipped =
                    WithSection(member, section_catalogue::InSmallerUnit(s.properties, unit.perMetre));
                ExpectRefused(Write(slipped), "section.properties.A = ", unit.area);
            }
        }
    }
}

// The same through steelnl's profiles (an IPE 80 in cm: area 7.64 "m²", flanges 0.52 "m").
TEST_F(SteelSectionSizes, EverySteelnlCatalogueSectionPassesTheDoorInMetresAndIsRefusedInSmallerUnits)
{
    const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";
    std::vector<NenSection> sections = section_catalogue::SmallestNenSections();
    for (const NenSection& s : section_catalogue::LargestNenSections()) sections.push_back(s);
    for (const NenSection& s : sections) {
        SCOPED_TRACE(s.name);
        const auto member = [&](double perMetre) {
            return ChangedMember<CatalogueJson>(example, [&](CatalogueJson& m) {
                m["profile"].erase("wplY");
                m["profile"].erase("wplZ");
                m["profile"]["sectionName"] = s.name;
                m["profile"].update(section_catalogue::InSmallerUnit(s.profile, perMetre));
            });
        };
        ExpectChecked(member(1.0));
        for (const SmallerUnit& unit : kSmallerUnits) {
            SCOPED_TRACE(unit.area);
            ExpectRefused(member(unit.perMetre), "profile.area = ", unit.area);
        }
    }
}

// An IPE 300 under N = 1.2 A fy = 1.2 x 0.005381 x 2.35e8 = 1517442 N fails in every module; with
// its section in mm (A = 5381, Iy = 8.356e7, ...) it is refused: 5381 mm² is 0.005381 m², 5381 cm²
// 0.5381 m², the former nearer the middle of what steel sections span (7e-5 to 1 m²). Let through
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
// examples write it: beyond the diagonal of the rectangle of the extreme fibres, √(0.2² + 0.4²) =
// 0.447214 m of the H-400 x 200, √(0.15² + 0.3²) = 0.33541 m of the IPE 300, √(0.1899² + 0.4534²)
// = 0.491562 m of the UB 457. The units named are those that bring it within the section and what
// real plates have (1 mm and up; steel plates up to 0.25 m thick), the nearer the middle first;
// h × 1e12 is no unit's.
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
         "section.properties.h = 400 m cannot belong with section.properties.ey1 = 0.1 m, section.properties.ey2 = "
         "0.1 m, section.properties.ez1 = 0.2 m and section.properties.ez2 = 0.2 m: no cross-section has a size "
         "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = "
         "0.447214 m; written in mm? 400 mm is 0.4 m; --trust-units checks it as written\n"},
        {"steelno/ipe300_beam_column_ltb.json", "h", 3e11,
         "section.properties.h = 3e+11 m cannot belong with section.properties.ey1 = 0.075 m, section.properties.ey2 "
         "= 0.075 m, section.properties.ez1 = 0.15 m and section.properties.ez2 = 0.15 m: no cross-section has a size "
         "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = "
         "0.33541 m; the file takes m; --trust-units checks it as written\n"},
        // 16 mm and 16 cm both fit; 0.016 m lies nearer the middle of 0.001 to 0.469574 m.
        {"steelru/beam_column_h400.json", "r", 16.0,
         "section.properties.r = 16 m cannot belong with section.properties.ey1 = 0.1 m, section.properties.ey2 = "
         "0.1 m, section.properties.ez1 = 0.2 m and section.properties.ez2 = 0.2 m: no cross-section has a size "
         "within it above the diagonal of the rectangle of its extreme fibres √((ey1 + ey2)² + (ez1 + ez2)²) = "
         "0.447214 m; written in mm or cm? 16 mm is 0.016 m, 16 cm is 0.16 m; --trust-units checks it as written\n"},
        // 1.27 cm and 1.27 mm both fit; 0.0127 m lies nearer the middle of 0.001 to 0.25 m.
        {"steeluk/ub457_beam_bending_shear.json", "tf", 1.27,
         "section.properties.tf = 1.27 m cannot belong with section.properties.ey1 = 0.09495 m, "
         "section.properties.ey2 = 0.09495 m, section.properties.ez1 = 0.2267 m and section.properties.ez2 = 0.2267 "
         "m: no cross-section has a size within it above the diagonal of the rectangle of its extreme fibres √((ey1 + "
         "ey2)² + (ez1 + ez2)²) = 0.491562 m; written in cm or mm? 1.27 cm is 0.0127 m, 1.27 mm is 0.00127 m; "
         "--trust-units checks it as written\n"},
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
