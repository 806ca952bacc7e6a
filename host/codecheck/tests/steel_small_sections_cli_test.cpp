// The smallest real sections of each family a steel module checks, bent with lateral(-torsional)
// buckling asked where the module has it, through member files as a user writes them: each point
// is checked to a verdict, never refused for a zero it found in a product of small quantities
// (A^2 H of a 100 mm channel is about 1e-15 m^10, A J of a 20 mm angle 4e-14 m^6).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codecheck/tests/section_catalogue.h"
#include "host/testing/cli_fixture.h"
#include "host/testing/sweep.h"
#include "platform/testing/test_paths.h"

namespace {

using codecheck_test::CliRun;
using codecheck_test::CodecheckCli;
using nlohmann::json;
using section_catalogue::ComSection;
using section_catalogue::NenSection;
namespace fs = std::filesystem;

// A framework-A module with the key value that asks for lateral(-torsional) buckling and the
// shapes it has no rule for.
struct FrameworkAModule {
    const char* dll;
    const char* code;
    int lateralBuckling;
    std::vector<int> shapesWithoutRule;
};

const FrameworkAModule kModules[] = {
    {"steeljp.dll", "AIJ-ASD 05", 0, {}},
    {"steelru.dll", "SNiP II-23-81", 0, {}},
    {"steelno.dll", "NS 3472:2001", 0, {}},
    {"steeluk.dll", "BS 5950:2000", 0, {50}},
};

class SmallSections : public CodecheckCli {
protected:
    void SetUp() override
    {
        CodecheckCli::SetUp();
        RegisterFromBin({"steeljp.dll", "steelru.dll", "steelno.dll", "steeluk.dll"});
    }

    // A beam of 1 m in S275, the moment at mid-span, written as `file` in the test's folder.
    std::string Beam(const FrameworkAModule& module, const ComSection& s, const std::string& file)
    {
        const json member = section_catalogue::BeamMember(module.code, module.lateralBuckling, s);
        const fs::path path = dir_ / file;
        std::ofstream(path) << member.dump(1);
        return path.string();
    }
};

TEST_F(SmallSections, EveryFamilyOfEachFrameworkAModuleIsChecked)
{
    // Under the sanitizers, each family once and each module with one of them at least.
    std::vector<std::pair<ComSection, FrameworkAModule>> beams;
    for (const auto& beam : codecheck_test::InTurns(section_catalogue::SmallestSections(), kModules)) {
        const std::vector<int>& withoutRule = beam.second.shapesWithoutRule;
        if (std::find(withoutRule.begin(), withoutRule.end(), beam.first.shape) == withoutRule.end())
            beams.push_back(beam);
    }
    const auto familyOf = [](const auto& beam) { return beam.first.name; };
    const auto moduleOf = [](const auto& beam) { return beam.second.code; };
    for (const auto& [s, module] : codecheck_test::Swept(beams, familyOf, moduleOf)) {
        SCOPED_TRACE(std::string(module.code) + ", " + s.name);
        const CliRun run = Codecheck("check --format json '" + Beam(module, s, "beam.json") + "'");
        ASSERT_NE(run.exitCode, 2) << run.err;
        const json out = json::parse(run.out);
        const json& point = out["points"][0];
        EXPECT_EQ(point["status"], 1) << run.out;
        EXPECT_GT(point["ratio"].get<double>(), 0.0);
        EXPECT_LT(point["ratio"].get<double>(), 1.0);
    }
}

// The beam-column of steelnl's examples shortened to 1 m, with the section, its forces and the
// largest compression of its buckling lengths changed.
TEST_F(SmallSections, EverySectionKindOfSteelnlIsChecked)
{
    const std::string example = test_paths::FromBin(EXAMPLES_DIR) + "steelnl/ipe300_beam_column_s235.json";
    for (const NenSection& s : section_catalogue::SmallestNenSections()) {
        SCOPED_TRACE(s.name);
        const std::string file = ChangedMember<json>(example, [&](json& m) {
            for (const char* length : {"lengthY", "lengthZ", "referenceLength"}) m["definition"][length] = 1.0;
            m["definition"]["axialForceY"] = 2.0;
            m["definition"]["axialForceZ"] = 2.0;
            m["profile"].erase("wplY");
            m["profile"].erase("wplZ");
            m["profile"]["sectionName"] = s.name;
            m["profile"].update(s.profile);
            m["forces"]["point"] = {{"Fx", 2.0}, {"Fy", 0.0}, {"Fz", 0.0}, {"Mx", 0.0}, {"My", s.moment}, {"Mz", 0.0}};
            m["forces"]["momentsY"] = {{"start", s.moment}, {"quarter1", s.moment}, {"span", s.moment},
                                       {"quarter3", s.moment}, {"end", s.moment}};
            m["forces"]["momentsZ"] = {{"start", 0.0}, {"span", 0.0}, {"end", 0.0}};
            m["forces"]["verticalLoads"] = {{"y", 0.0}, {"z", 0.0}};
        });
        const CliRun run = Codecheck("check --format json '" + file + "'");
        ASSERT_NE(run.exitCode, 2) << run.err;
        const json out = json::parse(run.out);
        const json& point = out["points"][0];
        const int status = point["status"].get<int>();
        EXPECT_TRUE(status == 0 || status == 1) << run.out;
        EXPECT_GT(point["ratio"].get<double>(), 0.0);
        EXPECT_TRUE(std::isfinite(point["ratio"].get<double>()));
    }
}

}  // namespace
